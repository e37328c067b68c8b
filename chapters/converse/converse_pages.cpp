#include "chapters/converse/converse_pages.h"

namespace thales::converse {

using namespace chapters;

// --- Parallelism exercise pages -------------------------------------------

namespace {

constexpr QuotientNames amAbAnAc = {"AM ", "AB ", "AN", "AC"};

page::ControlTable mnParallelToBc(const char *pointsOrder)
{
    return sameOrderSolution({.firstLine = amAbAnAc,
                              .secondLine = amAbAnAc,
                              .pointsOrder = pointsOrder,
                              .conclusion = "donc (MN) et (BC) sont parallèles"});
}

const char *const lockTriangle = "Objets libres bloqués:A,B,C";

} // namespace

const std::array<ParallelismExerciseInstance, 3> exercisePages = {{
    {.name = "reciex1",
     .caption = "Réciproque du théorème de Thalès : exercice 1",
     .statement = "On sait que AM = 3, AB = 5, AN = 2.7 et AC = 4.5. Démontrer que les droites (MN) et (BC) sont "
                  "parallèles",
     .statementWidth = 5652,
     .question = amAbAnAc,
     .expected = {.first = 0.6, .second = 0.6},
     .solution = mnParallelToBc("et A, M, B et A, N C "),
     .lockLine = lockTriangle,
     .activation = Activation::LockThenFocus,
     .revealHidesTools = true,
     .calculator = "minical3"},
    {.name = "reciex2",
     .caption = "Réciproque du théorème de Thalès : exercice 2",
     .statement = "On sait que AM = 8.16, AB = 5.1, AN = 7.36 et AC = 4.6. Démontrer que les droites (MN) et (BC) "
                  "sont parallèles",
     .statementWidth = 6012,
     .question = amAbAnAc,
     .expected = {.first = 1.6, .second = 1.6},
     .solution = mnParallelToBc("et A, B, M et A, C, N "),
     .lockLine = lockTriangle,
     .activation = Activation::FocusThenLock,
     .revealHidesTools = true,
     .calculator = "minical3"},
    {.name = "reciex3",
     .caption = "Réciproque du théorème de Thalès : exercice 3",
     .statement = "On sait que AM = 3.57, AB = 5.1, AN = 3.22 et AC = 4.6. Démontrer que les droites (MN) et (BC) "
                  "sont parallèles",
     .statementWidth = 6012,
     .question = amAbAnAc,
     .expected = {.first = 0.7, .second = 0.7},
     .solution = mnParallelToBc("et B, A, M et C, A, N "),
     .lockLine = lockTriangle,
     .activation = Activation::FocusThenLock,
     .revealHidesTools = true,
     .calculator = "minical3"},
}};

// --- The space exercise and its remark ------------------------------------

const SpaceExerciseInstance spaceExercise = {
    .name = "reciex4",
    .caption = "Réciproque du théorème de Thalès : exercice 4",
    .statement = "Considérer un tétraèdre ABCD, le centre de gravité G1 de BCD et le centre de gravité G2 de ACD. "
                 "Démontrer que (G1G2) et (AB) sont parallèles. (utiliser le milieu I de [CD])",
    .question = {"IG1", "IB", "IG2", "IA"},
    .expected = {.first = 3, .second = 3},
    .solution = sameOrderSolution({.firstLine = {"IG1", "IB", "IG2", "IA"},
                                   .secondLine = {"IG1", "IB ", "IG2", "IA"},
                                   .pointsOrder = "et I, G1, B et I, G2, A",
                                   .conclusion = "donc (G1G2) et (AB) sont parallèles"}),
    .reminder = "p",
    .remark = "reciex4rem",
};

// Each button draws two centroids, their line and the edge through the two
// vertices opposite their faces; it hides the ten other objects.
const SpaceRemarkInstance spaceRemark = {
    .name = "reciex4rem",
    .caption = "Réciproque du théorème de Thalès : exercice 4",
    .remark = "On démontrerait de même que la droite qui passe par les centres de gravité de deux faces "
              "quelconques est parallèle à une arète",
    .buttons = {{
        {"1", {"+G1", "-G2", "+G3", "-G4", "+(G1G3)", "-(G1G4)", "-(G2G3)", "-(G2G4)", "-(G3G4)", "+(AC)", "-(AD)",
               "-(BC)", "-(BD)", "-(CD)"}},
        {"2", {"+G1", "-G2", "+G4", "-G3", "+(G1G4)", "-(G1G3)", "-(G2G3)", "-(G2G4)", "-(G3G4)", "+(AD)", "-(AC)",
               "-(BC)", "-(BD)", "-(CD)"}},
        {"3", {"+G2", "-G1", "+G3", "-G4", "+(G2G3)", "-(G1G4)", "-(G1G3)", "-(G2G4)", "-(G3G4)", "+(BC)", "-(AD)",
               "-(AC)", "-(BD)", "-(CD)"}},
        {"4", {"+G4", "-G1", "+G2", "-G3", "+(G2G4)", "-(G1G3)", "-(G2G3)", "-(G1G4)", "-(G3G4)", "+(BD)", "-(AD)",
               "-(BC)", "-(AC)", "-(CD)"}},
        {"5", {"+G3", "-G1", "+G4", "-G2", "+(G3G4)", "-(G1G4)", "-(G2G3)", "-(G2G4)", "-(G1G3)", "+(CD)", "-(AD)",
               "-(BC)", "-(BD)", "-(AC)"}},
    }},
};

// --- Reminder pages -------------------------------------------------------

const ReminderInstance centroidReminder = {
    .name = "p",
    .caption = "Propriété du centre de gravité",
    .statement = "Le centre de gravité d'un triangle est au tiers de chacune des médianes à partir de leur pied\r\n",
    .statementWidth = 6012,
};

} // namespace thales::converse
