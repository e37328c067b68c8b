#include "chapters/further/further_pages.h"

#include "chapters/direct/direct_pages.h"

namespace thales::further {

using namespace chapters;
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
     .lengths = direct::triangleLengths,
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
     .lengths = direct::triangleLengths,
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
     .lengths = direct::triangleLengths,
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

} // namespace thales::further
