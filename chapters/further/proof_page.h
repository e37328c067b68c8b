#pragma once

#include "page/page.h"

#include <array>

namespace thales::further {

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
    FirstAq = 8,         // AQ/AM = AP/AB after "(MB)//(QP) donc"
    FirstAm = 9,
    FirstAp = 10,
    FirstAb = 11,
    Likewise = 12,       // "On démontrerait de même que"
    LikewiseAp = 13,
    LikewiseAb = 14,
    Hence = 15,          // "On en déduit que"
    HenceAq = 16,
    HenceAm = 17,
    HenceAr = 18,
    HenceAn = 19,
    QrParallelMn = 20,   // "puis que (QR)//(MN)"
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

// The page each reminder button shows.
inline constexpr std::array<const char *, proof::reminderCount> reminderPages = {"p1", "d", "p2", "quorvex0",
                                                                                  "recithales0"};

// The display-attribute lines of the proof's first two steps: the right-angle
// marks at M, then at Q, drawn in blue.
inline constexpr std::array<const char *, 2> rightAngleAtM = {"Objet dessinable [a2m2], particularités :bleu",
                                                              "Objet dessinable [m2b2], particularités :bleu"};
inline constexpr std::array<const char *, 2> rightAngleAtQ = {"Objet dessinable [a20m20], particularités :bleu",
                                                              "Objet dessinable [m20b20], particularités :bleu"};

// The guided proof page: "Démonstration" reveals a ready-made proof that
// (QR)//(MN), one step per click, each step with the button of the reminder
// page it rests on; the first two steps draw the right-angle marks at M and at
// Q in blue. After the fifth step the button reads "Démonstration" again and
// is disabled. The figure is never locked.
class ProofPage : public page::Page
{
    Q_OBJECT
public:
    ProofPage();

    static constexpr const char *windowName = "autresex6";

    int step() const { return step_; }
    page::CommandButton *nextButton() const { return command1(); }
    page::CommandButton *reminderButton(proof::Reminder reminder) const { return command2(reminder); }

protected:
    void load() override;

private:
    void next();

    int step_ = 0;
};

} // namespace thales::further
