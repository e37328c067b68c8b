#include "chapters/further/further_pages.h"

#include "chapters/common/design_rows.h"
#include "chapters/common/length_table.h"

namespace thales::further {

using namespace chapters;
using page::colours::black;
using page::colours::red;
using page::colours::white;
using page::colours::windowBackground;

// --- Length exercises on fixed data ---------------------------------------

namespace {

// The figures measure their lengths under the names of the direct chapter's
// triangle: `am` is EI on the first page, RU on the second, and so on.
enum LengthRow { AM, AB, AN, AC, MN, BC };

} // namespace

const std::array<LengthExerciseInstance, 3> lengthExercises = {{
    {.name = "autresex1",
     .caption = "Exercice 1",
     .instruction = "On sait que (IJ)//(FG) et que EI = 2.37, EF = 6.24, EJ = 1.57. Calculer EG",
     .instructionWidth = 4212,
     .lengths = triangleLengths,
     .proportion = {AM, AB, AN, AC},
     .soughtPlace = SecondDenominator,
     .soughtName = "EG",
     .proportionTexts = {"EI", "EF", "EJ", "EG"},
     .proportionNames = ProportionNames::Typed,
     .tableShows = LengthTableShows::Nothing,
     .rightColumnLeft = 1680,
     .maskedColour = windowBackground,
     .blackValueBoxes = {},
     .soughtNameEditable = false,
     .proportionBarsEnabled = false,
     .measurement = Measurement::AtActivation,
     .activationLockLine = "Objets libres bloqués:E,F,G,I",
     .readOrder = {AN, AM, AB, AC},
     .writeOrder = {AM, AN, AB, AC},
     .tops = firstRowTops,
     .calculator = "minical2",
     .checkLockLine = nullptr,
     .failure = {.text = " Vérifier", .appends = true}},
    {.name = "autresex2",
     .caption = "Exercice 2",
     .instruction = "On sait que (UV)//(ST) et que RS = 5.38, RV = 7.1, RT = 4.55. Calculer RU",
     .instructionWidth = 3372,
     .lengths = triangleLengths,
     .proportion = {AM, AB, AN, AC},
     .soughtPlace = FirstNumerator,
     .soughtName = "RU",
     .proportionTexts = {"RU", "RS", "RV", "RT"},
     .proportionNames = ProportionNames::Typed,
     .tableShows = LengthTableShows::Nothing,
     .rightColumnLeft = 1800,
     .maskedColour = windowBackground,
     .blackValueBoxes = {},
     .soughtNameEditable = true,
     .proportionBarsEnabled = false,
     .measurement = Measurement::AtActivation,
     .activationLockLine = "Objets libres bloqués:R,S,T,U",
     .readOrder = {AN, AM, AB, AC},
     .writeOrder = {AM, AN, AB, AC},
     .tops = lowerRowTops(6000, 6360),
     .calculator = "minical2",
     .checkLockLine = "Objets libres bloqués:R,S,T,U",
     .failure = {.text = "  Vérifier", .appends = true}},
    {.name = "autresex3",
     .caption = "Exercice 3",
     .instruction = "On sait que (AB)//(JK) et que IB = 4, IK = 7.18, AB = 2.7. Calculer JK",
     .instructionWidth = 3972,
     .lengths = triangleLengths,
     .proportion = {AN, AC, MN, BC},
     .soughtPlace = SecondDenominator,
     .soughtName = "JK",
     .proportionTexts = {"IB", "IK", "AB", "JK"},
     .proportionNames = ProportionNames::Typed,
     .tableShows = LengthTableShows::Nothing,
     .rightColumnLeft = 1680,
     .maskedColour = white,
     .blackValueBoxes = {},
     .soughtNameEditable = false,
     .proportionBarsEnabled = false,
     .measurement = Measurement::AtActivation,
     .activationLockLine = "Objets libres bloqués:I,J,K,A",
     .readOrder = {AN, AC, MN, BC},
     .writeOrder = {AN, AC, MN, BC},
     .tops = firstRowTops,
     .calculator = "minical2",
     .checkLockLine = nullptr,
     .failure = {.text = "  Vérifier", .appends = true}},
}};

// --- Parallelism exercises on the triangle DEF ----------------------------

namespace {

using namespace parallelism;

constexpr QuotientNames diDeDjDf = {"DI", "DE", "DJ", "DF"};

// The model solution of quotients that differ: "Donc" and DI/DE <> DJ/DF,
// the same once more, the red conclusion and the direct theorem.
page::ControlTable differentQuotientsSolution()
{
    return {
        label("Text2", Therefore, QStringLiteral("Donc"), {120, 4320, 612, 372}),
        label("Text1", FirstLineFirstNumerator, QStringLiteral("DI"), {840, 4080, 612, 300}, black),
        label("Text2", FirstLineFirstBar, QStringLiteral("---- <>"), {840, 4320, 852, 276}, black),
        label("Text1", FirstLineFirstDenominator, QStringLiteral("DE"), {840, 4560, 612, 372}, black),
        label("Text1", FirstLineSecondNumerator, QStringLiteral("DJ"), {1680, 4080, 612, 300}, black),
        label("Text2", FirstLineSecondBar, QStringLiteral("---- "), {1680, 4320, 612, 276}, black),
        label("Text1", FirstLineSecondDenominator, QStringLiteral("DF"), {1680, 4560, 612, 372}, black),
        label("Text1", SecondLineFirstNumerator, QStringLiteral("DI"), {120, 4920, 612, 300}, black),
        label("Text2", SecondLineFirstBar, QStringLiteral("---- <>"), {120, 5160, 732, 276}, black),
        label("Text1", SecondLineFirstDenominator, QStringLiteral("DE"), {120, 5400, 612, 372}, black),
        label("Text1", SecondLineSecondNumerator, QStringLiteral("DJ"), {840, 4920, 612, 300}, black),
        label("Text2", SecondLineSecondBar, QStringLiteral("---- "), {840, 5160, 612, 348}, black),
        label("Text1", SecondLineSecondDenominator, QStringLiteral("DF"), {840, 5400, 612, 372}, black),
        label("Text1", Conclusion, QStringLiteral("donc (IJ) et (EF) ne sont pas parallèles"), {120, 5760, 4092, 372}, red),
        label("Text2", TheoremUsed, QStringLiteral("(d'après le théorème de Thalès)"), {120, 6240, 3492, 372}),
    };
}

const char *const lockTriangleDef = "Objets libres bloqués:D,E,F";

} // namespace

const std::array<ParallelismExerciseInstance, 2> parallelismExercises = {{
    {.name = "autresex4",
     .caption = "Réciproque du théorème de Thalès : exercice 1",
     .statement = "On sait que DI = 3.125, DE = 5, DJ = 4.5 et DF = 7.2. Les droites (IJ) et (EF) sont-elles "
                  "parallèles ?",
     .statementWidth = 5652,
     .question = diDeDjDf,
     .expected = {.first = 0.625, .second = 0.625},
     .solution = sameOrderSolution({.firstLine = diDeDjDf,
                                    .secondLine = diDeDjDf,
                                    .pointsOrder = "et D, I, E et D, J, F ",
                                    .conclusion = "donc (IJ) et (EF) sont parallèles"}),
     .lockLine = lockTriangleDef,
     .activation = Activation::LockOnly,
     .revealHidesTools = false,
     .calculator = "minical3"},
    {.name = "autresex5",
     .caption = "exercice 5",
     .statement = "On sait que DI = 6.91, DE = 5.3, DJ = 7.8 et DF = 6. Les droites (IJ) et (EF) sont-elles "
                  "parallèles ?",
     .statementWidth = 5652,
     .question = diDeDjDf,
     .expected = {.first = 1.304, .second = 1.3},
     .solution = differentQuotientsSolution(),
     .lockLine = lockTriangleDef,
     .activation = Activation::LockOnly,
     .revealHidesTools = false,
     .calculator = "minical3"},
}};

// --- Reminder pages of the guided proof -----------------------------------

const std::array<ReminderInstance, 3> proofReminders = {{
    {.name = "d",
     .caption = "Définition",
     .statement = "Le projeté orthogonal d'un point sur une droite est le pied \r\n"
                  "de la perpendiculaire menée par ce point à cette droite\r\n",
     .statementWidth = 6012},
    {.name = "p1",
     .caption = "Propriété 1",
     .statement = "Si un point est sur un cercle\r\n"
                  "alors, de ce point, on voit un diamètre sous un angle droit\r\n",
     .statementWidth = 6012},
    {.name = "p2",
     .caption = "Proporiété 2",
     .statement = "Si deux droites sont perpendiculaires à une même troisième\r\n"
                  "alors ces deux droites sont parallèles\r\n",
     .statementWidth = 6372},
}};

} // namespace thales::further
