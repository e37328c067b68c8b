/*
 * Holds the rows that configure the chapter's introduction, statement and exercise pages; the
 * behaviour belongs to the page types that take them. Ruler segments, quotients and proportions
 * all name lengths through one enum, which keeps them on the same numbering. The readings,
 * segments, M and N attribute lines and lock line are defined once and used by several rows, so an
 * edit to one of them reaches each page that uses it. Designated initializers must follow the
 * order in which the type declares its fields, and a field left out takes its default.
 */
#include "chapters/direct/direct_pages.h"

#include "chapters/common/design_rows.h"

// The page rows are tables laid out by hand, a row's fields grouped as they
// read best; the layout tool leaves them as they are.
// clang-format off
namespace thales::direct {

using namespace chapters;
using page::colours::black;
using page::colours::green;
using page::colours::red;
using page::colours::white;
using page::colours::windowBackground;

// --- Introduction pages ---------------------------------------------------

namespace {

// The values are row numbers counted from 0: AM 0, AB 1, AN 2, AC 3, MN 4, BC 5. Reordering the
// names would silently change the row that each segment, quotient and proportion below refers to.
enum LengthRow { AM, AB, AN, AC, MN, BC };

// Used by thales1 and thales3. The two literals join into one string, so the blank that ends the
// first is what separates "avec" from "l'outil".
const char *const introInstructionOneBlank =
    "Les droites vertes sont parallèles. On peut déplacer les points A, B, C avant de mesurer les longueurs avec "
    "l'outil rouge";
// Differs from the text above only by the second blank after "parallèles."; thales2 uses it, and
// merging the two constants would change what that page shows.
const char *const introInstructionTwoBlanks =
    "Les droites vertes sont parallèles.  On peut déplacer les points A, B, C avant de mesurer les longueurs avec "
    "l'outil rouge";

// The ruler [u1u2] and the distances from A, M, B, N, C to its ends.
constexpr ReadingNames rulerReadings = {"a", "a1", "a2", "m1", "m2", "b1", "b2", "n1", "n2", "c1", "c2"};

// The entries run AM, AN, AB, AC, MN, BC, which is not the order of the rows, so each entry states
// its row instead of relying on its position: AN is second here but has row 2, and AB is third
// with row 1. The p fields belong to the segment's first point and the q fields to its second,
// each paired with ruler ends 1 and 2. The lock lines name only A, B and C, even for segments that
// end at M or N: AM and MN name A and B, AN names A and C.
constexpr RulerSegments triangleSegments = {{
    {.p1 = A1, .p2 = A2, .q1 = M1, .q2 = M2, .row = AM, .lockLine = "Objets libres bloqués:A,B"},
    {.p1 = A1, .p2 = A2, .q1 = N1, .q2 = N2, .row = AN, .lockLine = "Objets libres bloqués:A,C"},
    {.p1 = A1, .p2 = A2, .q1 = B1, .q2 = B2, .row = AB, .lockLine = "Objets libres bloqués:A,B"},
    {.p1 = A1, .p2 = A2, .q1 = C1, .q2 = C2, .row = AC, .lockLine = "Objets libres bloqués:A,C"},
    {.p1 = M1, .p2 = M2, .q1 = N1, .q2 = N2, .row = MN, .lockLine = "Objets libres bloqués:A,B"},
    {.p1 = B1, .p2 = B2, .q1 = C1, .q2 = C2, .row = BC, .lockLine = "Objets libres bloqués:B,C"},
}};

// The instructions speak of green parallel lines, so (MN) has to be given that colour for the text
// to match the figure. All three introduction rows use these lines at activation.
constexpr std::array<const char *, 3> showMAndN = {
    "Objet dessinable M, particularités:trait épais",
    "Objet dessinable (MN), particularités:vert",
    "Objet dessinable N, particularités:trait épais",
};

// AM/AB, AN/AC, MN/BC at the given tops; the first with firstDecimals.
constexpr std::array<QuotientRow, 3> triangleQuotients(QuotientTops first, QuotientTops second, QuotientTops third,
                                                       int firstDecimals)
{
    using namespace intro;
    // Each entry holds two kinds of index: the Quotient names choose the boxes on the page, while
    // AM to BC choose the lengths to divide. The numerators are the sides of triangle AMN and the
    // denominators the matching sides of ABC; the three quotients are equal only with this
    // pairing. With AM 2 and AB 5 the first is 0.4, and so are AN/AC and MN/BC. Only the first
    // entry takes firstDecimals, so thales3, which passes 2, still shows the other two with one
    // decimal.
    return {{
        {.numerator = Quotient1Numerator, .bar = Quotient1Bar, .denominator = Quotient1Denominator, .value = Quotient1Value,
         .numeratorText = "AM ", .barText = "----", .denominatorText = "AB ", .numeratorRow = AM,
         .denominatorRow = AB, .tops = first, .decimals = firstDecimals},
        {.numerator = Quotient2Numerator, .bar = Quotient2Bar, .denominator = Quotient2Denominator, .value = Quotient2Value,
         .numeratorText = "AN", .barText = "----", .denominatorText = "AC", .numeratorRow = AN,
         .denominatorRow = AC, .tops = second, .decimals = 1},
        {.numerator = Quotient3Numerator, .bar = Quotient3Bar, .denominator = Quotient3Denominator, .value = Quotient3Value,
         .numeratorText = "MN", .barText = "----", .denominatorText = "BC", .numeratorRow = MN,
         .denominatorRow = BC, .tops = third, .decimals = 1},
    }};
}

} // namespace

// The extern declaration in the header gives these const rows external linkage, which the
// chapter's registration needs to reach them. The extent 3 is written in both places and has to
// change in both when a page is added. Compared with the other two pages, thales3 places the
// restart button and the length rows 240 higher (1080 to 840, 1560 to 1320) and sets a value width
// of 732, which goes with its two-decimal first quotient.
const std::array<IntroInstance, 3> introPages = {{
    {.name = "thales1",
     .caption = "Théorème de Thalès : introduction 1",
     .instruction = introInstructionOneBlank,
     .finalRemark = "Remarquer l'égalité des trois quotients",
     .abscissa = {.first = 2, .count = 6, .step = 0.1, .reseeds = false},
     .activationLines = showMAndN,
     .restartTop = 1080,
     .firstRowTop = 1560,
     .readings = rulerReadings,
     .segments = triangleSegments,
     .quotients = triangleQuotients({3912, 4200, 4440}, {4992, 5280, 5520}, {6000, 6240, 6480}, 1)},
    {.name = "thales2",
     .caption = "Théorème de Thalès : introduction 2",
     .instruction = introInstructionTwoBlanks,
     .finalRemark = "Remarquer l'égalité des trois quotients",
     .abscissa = {.first = 12, .count = 10, .step = 0.1, .reseeds = true},
     .activationLines = showMAndN,
     .restartTop = 1080,
     .firstRowTop = 1560,
     .readings = rulerReadings,
     .segments = triangleSegments,
     .quotients = triangleQuotients({3912, 4200, 4440}, {4992, 5280, 5520}, {6000, 6240, 6480}, 1)},
    {.name = "thales3",
     .caption = "Théorème de Thalès : introduction 3",
     .instruction = introInstructionOneBlank,
     .finalRemark = "Remarquer l'égalité des trois quotients",
     .abscissa = {.first = 2, .count = 12, .step = -0.1, .reseeds = true},
     .activationLines = showMAndN,
     .restartTop = 840,
     .firstRowTop = 1320,
     .readings = rulerReadings,
     .segments = triangleSegments,
     .quotients = triangleQuotients({3912, 4200, 4440}, {4920, 5160, 5400}, {5880, 6120, 6360}, 2),
     .quotientValueWidth = 732},
}};

// --- Statement page -------------------------------------------------------

const StatementInstance theoremStatement = {
    .name = "quorvex0",
    .caption = "Théorème de Thalès : énoncé",
    .instruction = statementInstruction,
    .hypothesisParagraph = statementHypothesisParagraph,
    .statement = {
        rule("Line1", 0, 120, 1080, 4680, red, 4),
        title(QStringLiteral("Théorème de Thalès"), {960, 1320, 2772, 372}),
        paragraph("Text2", statement::HypothesisParagraph, {}, {120, 1800, 4692, 1212}),
        label("Text2", 2, QStringLiteral("Si "), {120, 3120, 372, 468}, black),
        label("Text2", 1, QStringLiteral("les droites (MN) et (BC) sont parallèles"), {480, 3120, 4332, 468}, green),
        label("Text1", 1, QStringLiteral("alors"), {120, 3960, 732, 300}, black),
        label("Text1", 6, QStringLiteral("AM "), {840, 3720, 612, 300}, red),
        label("Text2", 7, QStringLiteral("---- ="), {840, 3960, 612, 276}, red),
        label("Text1", 7, QStringLiteral("AB "), {840, 4200, 612, 372}, red),
        label("Text1", 8, QStringLiteral("AN"), {1440, 3720, 612, 300}, red),
        label("Text2", 8, QStringLiteral("---- ="), {1440, 3960, 612, 276}, red),
        label("Text1", 9, QStringLiteral("AC"), {1440, 4200, 612, 372}, red),
        label("Text1", 10, QStringLiteral("MN"), {2040, 3720, 372, 300}, red),
        label("Text2", 10, QStringLiteral("----"), {2040, 3960, 372, 276}, red),
        label("Text1", 11, QStringLiteral("BC"), {2040, 4200, 372, 372}, red),
        rule("Line1", 1, 120, 4800, 4680, red, 4),
    }};

// --- Length exercise pages ------------------------------------------------

namespace {

// Names the four points that the exercise instructions let the pupil move; all five rows share it.
const char *const lockTriangleAndM = "Objets libres bloqués:A,B,C,M";

} // namespace

// A proportion lists first numerator, first denominator, second numerator, second denominator, and
// soughtPlace picks the unknown among them, so soughtName and the instruction must name the length
// at that place. In quorvexex1 {AM, AB, AN, AC} with SecondDenominator gives AC: for AM 2, AB 5
// and AN 3 it is 3 * 5 / 2 = 7.5. The texts follow the same order as the proportion, while
// readOrder and writeOrder hold the same four lengths in an order of their own. Changing a
// proportion therefore means changing all of these together.
const std::array<LengthExerciseInstance, 5> exercisePages = {{
    {.name = "quorvexex1",
     .caption = "Théorème de Thalès : exercices 1",
     .instruction = "Les droites vertes sont parallèles. On peut déplacer les points A, B, C ou M puis calculer AC",
     .proportion = {AM, AB, AN, AC},
     .soughtPlace = SecondDenominator,
     .soughtName = "AC",
     .proportionTexts = {"AM ", "AB ", "AN", "AC"},
     .readOrder = {AN, AM, AB, AC},
     .writeOrder = {AM, AN, AB, AC},
     .checkLockLine = lockTriangleAndM},
    {.name = "quorvexex2",
     .caption = "Théorème de Thalès : exercices 2",
     .instruction = "Les droites vertes sont parallèles. On peut déplacer les points A, B, C ou M puis calculer AM",
     .proportion = {AM, AB, AN, AC},
     .soughtPlace = FirstNumerator,
     .soughtName = "AM",
     .proportionTexts = {"AM ", "AB ", "AN", "AC"},
     .rightColumnLeft = 1800,
     .blackValueBoxes = {AC},
     .soughtNameEditable = true,
     .proportionBarsEnabled = true,
     .readOrder = {AN, AM, AB, AC},
     .writeOrder = {AM, AN, AB, AC},
     .tops = lowerRowTops(6000, 6360),
     .checkLockLine = lockTriangleAndM},
    {.name = "quorvexex3",
     .caption = "Théorème de Thalès : exercices 3",
     .instruction = "Les droites vertes sont parallèles. On peut déplacer les points A, B, C ou M puis calculer AB",
     .proportion = {AM, AB, AN, AC},
     .soughtPlace = FirstDenominator,
     .soughtName = "AB",
     .proportionTexts = {"AM ", "AB ", "AN", "AC"},
     .blackValueBoxes = {AM, AC},
     .soughtNameEditable = true,
     .proportionBarsEnabled = true,
     .readOrder = {AN, AM, AB, AC},
     .writeOrder = {AM, AN, AB, AC},
     .tops = lowerRowTops(6120, 6600),
     .checkLockLine = lockTriangleAndM},
    {.name = "quorvexex4",
     .caption = "Théorème de Thalès : exercices 4",
     .instruction = "Les droites vertes sont parallèles. On peut déplacer les points A, B, C ou M puis calculer MN",
     .proportion = {AM, AB, MN, BC},
     .soughtPlace = SecondNumerator,
     .soughtName = "MN",
     .proportionTexts = {"AM ", "AB ", "MN", "BC"},
     .rightColumnLeft = 1560,
     .blackValueBoxes = {AM, AC},
     .soughtNameEditable = true,
     .proportionBarsEnabled = true,
     .readOrder = {AM, AB, MN, BC},
     .writeOrder = {AM, AB, MN, BC},
     .tops = lowerRowTops(6000, 6480),
     .checkLockLine = lockTriangleAndM},
    {.name = "quorvexex5",
     .caption = "Théorème de Thalès : exercices 5",
     .instruction = "Les droites vertes sont parallèles. On peut déplacer les points A, B, C ou M puis calculer BC",
     .proportion = {AN, AC, MN, BC},
     .soughtPlace = SecondDenominator,
     .soughtName = "BC",
     .proportionTexts = {"AN", "AC", "MN", "BC"},
     .maskedColour = white,
     .blackValueBoxes = {AC},
     .proportionBarsEnabled = true,
     .readOrder = {AN, AC, MN, BC},
     .writeOrder = {AN, AC, MN, BC},
     .checkLockLine = lockTriangleAndM},
}};

} // namespace thales::direct
// clang-format on
