/*
 * Holds the data of the chapter on the converse of Thales' theorem: texts, lengths, expected
 * quotients and figure commands, with small helpers that fill in what several rows share. The page
 * classes registered for these tables read the rows and do the work. Some strings are links rather
 * than texts: the space exercise names the pages "p" and "reciex4rem", which must match the names
 * of the reminder and the remark defined further down. Others name objects of a figure and must
 * match that figure.
 */
#include "chapters/converse/converse_pages.h"

#include "chapters/common/design_rows.h"

// The page rows are tables laid out by hand, a row's fields grouped as they
// read best; the layout tool leaves them as they are.
// clang-format off
namespace thales::converse {

using namespace chapters;
using page::colours::black;
using page::colours::green;
using page::colours::red;

// --- Introduction pages ---------------------------------------------------

namespace {

// Row numbers in searchLengths, used by the quotients to say which length goes above and which
// below the bar. The order must follow that table: AM is 0, AB 1, AN 2 and AC 3. Reordering one
// without the other would pair the quotients with the wrong lengths.
enum SearchRow { AM, AB, AN, AC };

// Each row pairs a length's name in capitals with the lower-case name that searchReadings also
// lists, there in another order.
constexpr std::array<LengthRow, 4> searchLengths = {{
    {"AM", "am"},
    {"AB", "ab"},
    {"AN", "an"},
    {"AC", "ac"},
}};

// The two quotients the pupil has to make equal. The first takes rows 0 and 1 of searchLengths, AM
// over AB, and the second rows 2 and 3, AN over AC. In each, numerator, bar and denominator are
// 240 apart, and the second stands 960 below the first, 4080 against 3120, so a move of one part
// should be carried over to the others.
constexpr std::array<QuotientRow, 2> greenQuotients = {{
    {.numerator = intro::Quotient1Numerator, .bar = intro::Quotient1Bar, .denominator = intro::Quotient1Denominator,
     .value = intro::Quotient1Value, .numeratorText = "AM ", .barText = "---- =", .denominatorText = "AB ",
     .numeratorRow = AM, .denominatorRow = AB, .tops = {3120, 3360, 3600}, .decimals = 2},
    {.numerator = intro::Quotient2Numerator, .bar = intro::Quotient2Bar, .denominator = intro::Quotient2Denominator,
     .value = intro::Quotient2Value, .numeratorText = "AN", .barText = "---- =", .denominatorText = "AC",
     .numeratorRow = AN, .denominatorRow = AC, .tops = {4080, 4320, 4560}, .decimals = 2},
}};

// The sentence calls the quotients green, and the messages further down speak of red lines, so a
// change of colour on these pages needs these texts changed too.
constexpr const char *searchInstruction =
    "On peut déplacer les points A, B, C puis on doit déplacer N pour que les quotients verts soient égaux";
// These are commands to the figure, not texts for the pupil: the object names and the words after
// the colon must keep the spelling the figure understands.
constexpr std::array<const char *, 2> showMAndN = {
    "Objet dessinable M, particularités:trait épais",
    "Objet dessinable N, particularités:trait épais",
};
// The order here is not that of searchLengths: index 1 is "an" here but AB there, so an index into
// one table must not be used for the other. The last two names are the distances that positions()
// attaches to the two solutions, and they must stay in this list to be read.
constexpr std::array<const char *, 6> searchReadings = {"am", "an", "ab", "ac", "n1", "n2"};

// The parallel position N1, then the mirror position N2, with their messages.
constexpr std::array<TargetPosition, 2> positions(const char *parallel, const char *mirror)
{
    // Both arguments are plain strings, so swapping them would compile and show each solution's
    // message at the other one. The message about parallel lines goes first, with "n1".
    return {{{.distance = "n1", .message = parallel}, {.distance = "n2", .message = mirror}}};
}

// Builds an introduction row from the parts that differ between the three pages; whatever is set
// in the body is common to them, so an edit there changes all three.
constexpr ConverseIntroInstance searchPage(const char *name, const char *caption, AbscissaRange abscissa,
                                           std::array<TargetPosition, 2> messages)
{
    // The lock line names A, B, C and N, but the unlock line frees N alone. The pupil can thus
    // look for the second solution while the triangle stays as it was when the first was found.
    return {.name = name,
            .caption = caption,
            .instruction = searchInstruction,
            .abscissa = abscissa,
            .activationLines = showMAndN,
            .lengths = searchLengths,
            .quotients = greenQuotients,
            .readOrder = searchReadings,
            .positions = messages,
            .lockLine = "Objets libres bloqués:A,B,C,N",
            .unlockLine = "Débloquer N",
            .searchAgain = "Déplacer N pour trouver une autre solution",
            .bothFound = "Les deux solutions ont été trouvées"};
}

} // namespace

// The quotients compare lengths, which have no sign, so a given AM/AB is matched by two points N
// on (AC), one on each side of A; only one of them makes the lines parallel. That is why each page
// has two messages. The pages differ in the place of M: first times step gives 0.2, 1.2 and -0.2,
// that is between A and B, beyond B, and on the other side of A. The messages name the matching
// orders A, M, B, then A, B, M, then B, A, M, so a range must stay within its zone.
const std::array<ConverseIntroInstance, 3> introPages = {{
    searchPage("recithales1", "Réciproque du théorème de Thalès : introduction 1",
               {.first = 2, .count = 6, .step = 0.1, .reseeds = true},
               positions("Les quotients verts sont égaux et on admet que les droites rouges sont parallèles. "
                         "Remarquer que A, M, B et A, N , C sont alignés dans cet ordre",
                         "Les quotients verts sont égaux et les droites rouges ne sont pas parallèles. Remarquer "
                         "que A, M, B sont alignés dans cet ordre mais pas A, N, C")),
    searchPage("recithales2", "Réciproque du théorème de Thalès : introduction 2",
               {.first = 12, .count = 10, .step = 0.1, .reseeds = true},
               positions("Les quotients verts sont égaux et on admet que les droites rouges sont parallèles. "
                         "Remarquer que A, B, M et A, C, N  sont alignés dans cet ordre",
                         "Les quotients verts sont égaux et les droites rouges ne sont pas parallèles. Remarquer "
                         "que A, B, M sont alignés dans cet ordre mais pas A, C, N")),
    searchPage("recithales3", "Réciproque du théorème de Thalès : introduction 3",
               {.first = 2, .count = 12, .step = -0.1, .reseeds = true},
               positions("Les quotients verts sont égaux et on admet que les droites rouges sont parallèles. "
                         "Remarquer que B, A, M et C, A, N sont alignés dans cet ordre",
                         "Les quotients verts sont égaux et les droites rouges ne sont pas parallèles. Remarquer "
                         "que B, A, M sont alignés dans cet ordre mais pas C, A, N")),
}};

// --- Statement page -------------------------------------------------------

const StatementInstance converseStatement = {
    .name = "recithales0",
    .caption = "Réciproque du théorème de Thalès : énoncé",
    .instruction = statementInstruction,
    .hypothesisParagraph = statementHypothesisParagraph,
    .statement = {
        rule("Line1", 0, 120, 1080, 5040, red, 4),
        title(QStringLiteral("Réciproque du théorème de Thalès"), {240, 1320, 4692, 372}),
        paragraph("Text2", statement::HypothesisParagraph, {}, {120, 1800, 5052, 1212}),
        label("Text2", 2, QStringLiteral("Si "), {120, 3120, 372, 468}, black),
        label("Text1", 6, QStringLiteral("AM "), {480, 3000, 612, 300}, green),
        label("Text2", 7, QStringLiteral("---- ="), {480, 3240, 612, 276}, green),
        label("Text1", 7, QStringLiteral("AB "), {480, 3480, 612, 372}, green),
        label("Text1", 8, QStringLiteral("AN"), {1080, 3000, 612, 300}, green),
        label("Text2", 8, QStringLiteral("---- "), {1080, 3240, 612, 276}, green),
        label("Text1", 9, QStringLiteral("AC"), {1080, 3480, 612, 372}, green),
        paragraph("Text2", 4,
                  QStringLiteral(" et les points A, B, M et les points A, C, N sont dans le même ordre\r\n"),
                  {1680, 3120, 3492, 732}, green),
        label("Text1", 1, QStringLiteral("alors"), {240, 3960, 612, 300}, black),
        label("Text2", 1, QStringLiteral("les droites (MN) et (BC) sont parallèles"), {960, 3960, 4092, 468}, red),
        rule("Line1", 1, 120, 4560, 5040, red, 4),
    }};

// --- Parallelism exercise pages -------------------------------------------

namespace {

// Names in the order numerator, denominator, numerator, denominator, for AM/AB = AN/AC. The three
// exercises use them in the question and in both lines of the solution.
constexpr QuotientNames amAbAnAc = {"AM ", "AB ", "AN", "AC"};

// Builds the solution of an exercise that ends with (MN) parallel to (BC). The order of the points
// is the one part that varies, and it cannot be dropped: equal quotients alone do not prove the
// lines parallel, as the introduction pages show with their second position.
page::ControlTable mnParallelToBc(const char *pointsOrder)
{
    return sameOrderSolution({.firstLine = amAbAnAc,
                              .secondLine = amAbAnAc,
                              .pointsOrder = pointsOrder,
                              .conclusion = "donc (MN) et (BC) sont parallèles"});
}

// AB and AC depend on these three points, and the statements give both lengths as numbers. Unlike
// the lock line of the introduction pages, this one leaves N out.
const char *const lockTriangle = "Objets libres bloqués:A,B,C";

} // namespace

// The expected values are the quotients of the lengths in the statement: 3/5 and 2.7/4.5 give 0.6,
// 8.16/5.1 and 7.36/4.6 give 1.6, 3.57/5.1 and 3.22/4.6 give 0.7. Nothing computes them from the
// text, so a length changed in a statement needs its expected value changed by hand. The quotient
// does not settle the figure either: 0.6 goes with M between A and B, but 0.7 with M on the other
// side of A, so the order of points must be given for each row. The first page locks before taking
// the focus, the other two after.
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
     .revealHidesTools = true},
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
     .revealHidesTools = true},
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
     .revealHidesTools = true},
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
// vertices opposite their faces, red and thick; it hides the ten other objects.
const SpaceRemarkInstance spaceRemark = {
    .name = "reciex4rem",
    .caption = "Réciproque du théorème de Thalès : exercice 4",
    .remark = "On démontrerait de même que la droite qui passe par les centres de gravité de deux faces "
              "quelconques est parallèle à une arète",
    .buttons = {{
        {.caption = "1",
         .lines = {
             "Objet dessinable G1, particularités:rouge,trait épais",
             "Objet dessinable G2, particularités:non dessiné",
             "Objet dessinable G3, particularités:rouge,trait épais",
             "Objet dessinable G4, particularités:non dessiné",
             "Objet dessinable (G1G3), particularités:rouge,trait épais",
             "Objet dessinable (G1G4), particularités:non dessiné",
             "Objet dessinable (G2G3), particularités:non dessiné",
             "Objet dessinable (G2G4), particularités:non dessiné",
             "Objet dessinable (G3G4), particularités:non dessiné",
             "Objet dessinable (AC), particularités:rouge,trait épais",
             "Objet dessinable (AD), particularités:non dessiné",
             "Objet dessinable (BC), particularités:non dessiné",
             "Objet dessinable (BD), particularités:non dessiné",
             "Objet dessinable (CD), particularités:non dessiné",
         }},
        {.caption = "2",
         .lines = {
             "Objet dessinable G1, particularités:rouge,trait épais",
             "Objet dessinable G2, particularités:non dessiné",
             "Objet dessinable G4, particularités:rouge,trait épais",
             "Objet dessinable G3, particularités:non dessiné",
             "Objet dessinable (G1G4), particularités:rouge,trait épais",
             "Objet dessinable (G1G3), particularités:non dessiné",
             "Objet dessinable (G2G3), particularités:non dessiné",
             "Objet dessinable (G2G4), particularités:non dessiné",
             "Objet dessinable (G3G4), particularités:non dessiné",
             "Objet dessinable (AD), particularités:rouge,trait épais",
             "Objet dessinable (AC), particularités:non dessiné",
             "Objet dessinable (BC), particularités:non dessiné",
             "Objet dessinable (BD), particularités:non dessiné",
             "Objet dessinable (CD), particularités:non dessiné",
         }},
        {.caption = "3",
         .lines = {
             "Objet dessinable G2, particularités:rouge,trait épais",
             "Objet dessinable G1, particularités:non dessiné",
             "Objet dessinable G3, particularités:rouge,trait épais",
             "Objet dessinable G4, particularités:non dessiné",
             "Objet dessinable (G2G3), particularités:rouge,trait épais",
             "Objet dessinable (G1G4), particularités:non dessiné",
             "Objet dessinable (G1G3), particularités:non dessiné",
             "Objet dessinable (G2G4), particularités:non dessiné",
             "Objet dessinable (G3G4), particularités:non dessiné",
             "Objet dessinable (BC), particularités:rouge,trait épais",
             "Objet dessinable (AD), particularités:non dessiné",
             "Objet dessinable (AC), particularités:non dessiné",
             "Objet dessinable (BD), particularités:non dessiné",
             "Objet dessinable (CD), particularités:non dessiné",
         }},
        {.caption = "4",
         .lines = {
             "Objet dessinable G4, particularités:rouge,trait épais",
             "Objet dessinable G1, particularités:non dessiné",
             "Objet dessinable G2, particularités:rouge,trait épais",
             "Objet dessinable G3, particularités:non dessiné",
             "Objet dessinable (G2G4), particularités:rouge,trait épais",
             "Objet dessinable (G1G3), particularités:non dessiné",
             "Objet dessinable (G2G3), particularités:non dessiné",
             "Objet dessinable (G1G4), particularités:non dessiné",
             "Objet dessinable (G3G4), particularités:non dessiné",
             "Objet dessinable (BD), particularités:rouge,trait épais",
             "Objet dessinable (AD), particularités:non dessiné",
             "Objet dessinable (BC), particularités:non dessiné",
             "Objet dessinable (AC), particularités:non dessiné",
             "Objet dessinable (CD), particularités:non dessiné",
         }},
        {.caption = "5",
         .lines = {
             "Objet dessinable G3, particularités:rouge,trait épais",
             "Objet dessinable G1, particularités:non dessiné",
             "Objet dessinable G4, particularités:rouge,trait épais",
             "Objet dessinable G2, particularités:non dessiné",
             "Objet dessinable (G3G4), particularités:rouge,trait épais",
             "Objet dessinable (G1G4), particularités:non dessiné",
             "Objet dessinable (G2G3), particularités:non dessiné",
             "Objet dessinable (G2G4), particularités:non dessiné",
             "Objet dessinable (G1G3), particularités:non dessiné",
             "Objet dessinable (CD), particularités:rouge,trait épais",
             "Objet dessinable (AD), particularités:non dessiné",
             "Objet dessinable (BC), particularités:non dessiné",
             "Objet dessinable (BD), particularités:non dessiné",
             "Objet dessinable (AC), particularités:non dessiné",
         }},
    }},
};

// --- Reminder pages -------------------------------------------------------

const ReminderInstance centroidReminder = {
    .name = "p",
    .caption = "Propriété du centre de gravité",
    .statement = "Le centre de gravité d'un triangle est au tiers de chacune des médianes à partir de leur pied\r\n",
};

} // namespace thales::converse
// clang-format on
