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

// --- Reminder pages -------------------------------------------------------

const ReminderInstance centroidReminder = {
    .name = "p",
    .caption = "Propriété du centre de gravité",
    .statement = "Le centre de gravité d'un triangle est au tiers de chacune des médianes à partir de leur pied\r\n",
    .statementWidth = 6012,
};

} // namespace thales::converse
