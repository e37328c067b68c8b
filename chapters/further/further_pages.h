#pragma once

#include "chapters/common/guided_page.h"
#include "chapters/common/length_exercise_page.h"
#include "chapters/common/parallelism_exercise_page.h"
#include "chapters/common/reminder_page.h"

#include <array>

// The instance rows of the "Autres exercices" pages.
namespace thales::further {

extern const std::array<chapters::LengthExerciseInstance, 3> lengthExercises;           // autresex1 to autresex3
extern const std::array<chapters::ParallelismExerciseInstance, 2> parallelismExercises; // autresex4, autresex5
extern const std::array<chapters::ReminderInstance, 3> proofReminders;                  // d, p1, p2
extern const chapters::GuidedInstance guidedProof;                                      // autresex6

// The boxes and buttons of the guided proof page, by array and index.
//
// The proof, read top to bottom: M on the circle, so (MB) is perpendicular
// to (MA); Q the projection of P, so (QP) is perpendicular to (MA); hence
// (MB)//(QP); so AQ/AM = AP/AB; likewise AR/AN = AP/AB; hence AQ/AM = AR/AN,
// then (QR)//(MN). Each fraction is three boxes: numerator, bar, denominator.
namespace proof {
enum Text1Role {
    OnTheCircle = 0,     // "M est sur le cercle de diamètre [AB] donc"
    MbPerpendicular = 1, // "(MB) est perpendiculaire à (MA)"
    QIsProjection = 2,   // "Q est projeté orthogonal de P sur (MA) donc"
    QpPerpendicular = 3, // "(QP) est perpendiculaire à (MA)"
    MbParallelQp = 4,    // "On en déduit que (MB)//(QP)"
    SinceParallel = 5,   // "(MB)//(QP) donc"
    LikewiseAr = 6,      // AR/AN after "On démontrerait de même que"
    LikewiseAn = 7,
    FirstAq = 8, // AQ/AM = AP/AB after "(MB)//(QP) donc"
    FirstAm = 9,
    FirstAp = 10,
    FirstAb = 11,
    Likewise = 12, // "On démontrerait de même que"
    LikewiseAp = 13,
    LikewiseAb = 14,
    Hence = 15, // "On en déduit que"
    HenceAq = 16,
    HenceAm = 17,
    HenceAr = 18,
    HenceAn = 19,
    QrParallelMn = 20, // "puis que (QR)//(MN)"
};
inline constexpr int lastText1 = QrParallelMn;

enum Text2Role {
    LikewiseSecondBar = 0,
    HenceFirstBar = 1,
    HenceSecondBar = 2,
    LikewiseFirstBar = 7,
    FirstFirstBar = 8,
    FirstSecondBar = 10,
};

// The reminder buttons Command2(0) to Command2(4).
enum Reminder { P1, D, P2, P3, P4 };
inline constexpr int reminderCount = 5;
} // namespace proof

} // namespace thales::further
