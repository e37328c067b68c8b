// The rows of the chapter: the first construction, the point M of [AB] with
// AM/AB = 2/3, shown step by step (three equal lengths laid on a half-line
// from A and a parallel) and built by the pupil alone; the fourth
// proportional.
#include "chapters/constructions/constructions_pages.h"

#include "chapters/common/design_rows.h"
#include "chapters/constructions/fourth_proportional.h"

// The page rows are tables laid out by hand, a row's fields grouped as they
// read best; the layout tool leaves them as they are.
// clang-format off
namespace thales::constructions {

using namespace chapters;
using page::colours::black;

namespace {

// What both pages of the first construction show, in design order: the task
// line Text3(0), the six boxes of the fraction AM/AB = 2/3, Command1 "Suite"
// and Text3(1), which holds the step's explanation or the verdict.
page::ControlTable segmentTaskControls()
{
    // Both Text3 boxes are locked and write in the window-text colour.
    return {
        paragraph("Text3", 0, {}, {120, 0, 3732, 612}),
        label("Text1", 6, QStringLiteral("AM "), {120, 720, 612, 300}, black),
        label("Text2", 7, QStringLiteral("---- ="), {120, 960, 612, 276}, black),
        label("Text1", 7, QStringLiteral("AB "), {120, 1200, 612, 372}, black),
        label("Text1", 8, QStringLiteral("2"), {840, 720, 612, 300}, black),
        label("Text2", 8, QStringLiteral("----"), {720, 960, 492, 276}, black),
        label("Text1", 9, QStringLiteral("3"), {840, 1200, 612, 372}, black),
        button("Command1", QStringLiteral("Suite"), {120, 1680, 1452, 372}),
        paragraph("Text3", 1, {}, {120, 2160, 3972, 612}),
    };
}

page::ControlTable segmentConstructionControls()
{
    page::ControlTable controls = segmentTaskControls();
    controls.push_back(button("Command2", QStringLiteral("Refaire"), {120, 3360, 1332, 372}));
    return controls;
}

const char *const segmentTaskLine = "Construire le point M du segment [AB] tel que";

// Design left and top of the figure of both pages (twips).
constexpr QPoint segmentTaskFigurePlace{4560, 0};

// --- The fourth proportional ------------------------------------------------

// The worked computation: hidden at load, shown once the numbers are taken.
const std::vector<ControlRange> computationBoxes = {{"Text1", 0, 9}, {"Text2", 0, 8}};

// A box of the worked computation or the steps: locked, black.
ControlDesign worked(const char *name, int index, const char *text, QRect place)
{
    return label(name, index, QString::fromUtf8(text), place, black);
}

ControlDesign input(int index, const char *preset, QRect place)
{
    ControlDesign box = entry("Text4", index, place);
    box.text = QString::fromLatin1(preset);
    box.maxLength = 1;
    return box;
}

page::ControlTable fourthProportionalControls()
{
    return {
        paragraph("Text3", 0, QStringLiteral("Calculer la quatrième proportionnelle à\r\n"), {120, 0, 4332, 300}),
        input(0, "3", {120, 360, 372, 372}),
        input(1, "4", {600, 360, 372, 372}),
        input(2, "6", {1080, 360, 372, 372}),
        button("Command1", QStringLiteral("Suite"), {2640, 360, 1452, 372}),
        worked("Text2", 5, "C'est à dire le nombre x tel que", {120, 840, 3372, 276}),
        worked("Text1", 6, "", {120, 1320, 252, 300}),
        worked("Text2", 7, "-- =", {120, 1560, 492, 276}),
        worked("Text1", 7, "", {120, 1800, 252, 372}),
        worked("Text1", 8, "", {600, 1320, 252, 300}),
        worked("Text2", 6, "--", {600, 1560, 252, 276}),
        worked("Text1", 9, "x", {600, 1800, 252, 372}),
        worked("Text2", 4, "équivalent à", {840, 1560, 1452, 276}),
        worked("Text1", 0, "", {2280, 1560, 252, 300}),
        worked("Text2", 0, "x =", {2520, 1560, 492, 348}),
        worked("Text1", 2, "", {3000, 1560, 372, 372}),
        worked("Text2", 1, "x =", {2640, 2160, 372, 348}),
        worked("Text1", 1, "", {3000, 1920, 372, 372}),
        worked("Text2", 2, "---", {3000, 2160, 372, 276}),
        worked("Text1", 3, "", {3000, 2400, 372, 372}),
        worked("Text2", 3, "=", {3360, 2160, 252, 276}),
        worked("Text1", 4, "", {3720, 2160, 612, 492}),
        worked("Text2", 8, "", {120, 2880, 2892, 468}),
        worked("Text2", 9, "", {3000, 2880, 492, 468}),
        worked("Text1", 5, "", {120, 3600, 3732, 372}),
        button("Command2", QStringLiteral("Refaire "), {120, 4080, 972, 372}),
        paragraph("Text2", 10, QString::fromUtf8(""), {120, 4560, 4332, 828}, black),
    };
}

} // namespace

const GuidedInstance segmentConstructionShown = {
    .name = "cons1voir",
    .caption = "Construction 1 : voir",
    .figurePlace = segmentTaskFigurePlace,
    .controls = segmentConstructionControls,
    .loadTexts = {{{"Text3", 0}, QString::fromUtf8(segmentTaskLine)}},
    .stepText = ControlRef{"Text3", 1},
    .steps = {
        {.text = "On trace une demi-droite quelconque d'origine A",
         .lines = {"Objet dessinable [Au), particularités :noir",
                   "Objet dessinable u, particularités :noir,marque épaisse"}},
        // Each circle is shown, the point it yields is shown, and the circle is hidden again.
        {.text = "A partir de A, on reporte trois longueurs égales pour obtenir C",
         .lines = {"Objet dessinable c1, particularités :noir",
                   "Objet dessinable M1, particularités :noir,marque épaisse, nom non dessiné",
                   "Objet dessinable c1, particularités :non dessiné",
                   "Objet dessinable c2, particularités :noir",
                   "Objet dessinable M2, particularités :noir,marque épaisse, nom non dessiné",
                   "Objet dessinable c2, particularités :non dessiné",
                   "Objet dessinable c3, particularités :noir",
                   "Objet dessinable C, particularités :noir,marque épaisse",
                   "Objet dessinable c3, particularités :non dessiné"}},
        {.text = "On trace la droite (BC)", .lines = {"Objet dessinable (BC), particularités :rouge"}},
        {.text = "puis la droite qui passe par M2 et qui est parallèle à (BC)",
         .lines = {"Objet dessinable M2, particularités :noir,nom au-dessus,marque épaisse",
                   "Objet dessinable d, particularités :rouge"}},
        {.text = "Cette parallèle coupe (AB) au point M cherché",
         .lines = {"Objet dessinable M, particularités :rouge,marque épaisse"}},
        {.text = "Remarque : M', symétrique de M par rapport à A, vérifie AM'/AB = 2/3",
         .lines = {"Objet dessinable [AB], particularités :non dessiné",
                   "Objet dessinable ca, particularités :noir",
                   "Objet dessinable M', particularités :rouge,marque épaisse",
                   "Objet dessinable (AB), particularités :noir",
                   "Objet dessinable ca, particularités :non dessiné"}},
    },
};

const FreeConstructionInstance segmentConstructionDone = {
    .name = "cons1faire",
    .caption = "Construction 1 : faire",
    .figurePlace = segmentTaskFigurePlace,
    .controls = segmentTaskControls,
    .taskLine = segmentTaskLine,
    .testLine = "Teste égalité de M et M10 (tolérance:3)",
    .success = "Très bien",
    .failure = "Inexact : modifier ou recommencer",
};

// The fourth proportional of three digits a, b and c, the number x with
// a/b = c/x: worked out as a reduced fraction, then constructed on two
// graduated lines with the intercept theorem: A and B on one with OA = a and
// AB = b, C on the other with OC = c, and the parallel to (AC) through B,
// which meets (OC) at M, so that CM = x.
const GuidedInstance fourthProportional = {
    .name = "cons4p",
    .caption = "Quatrième proportionnelle",
    .figurePlace = {4560, 0},
    .controls = fourthProportionalControls,
    .loadTexts = {{controlOf(FourthBox::Hint),
                   QStringLiteral("Il est possible de modifier ces nombres (choisir des entiers entre 1 et 9)")}},
    .hiddenAtLoad = computationBoxes,
    .stepText = controlOf(FourthBox::StepText),
    .stepValue = controlOf(FourthBox::StepValue),
    .prompt = controlOf(FourthBox::Prompt),
    .opening = NumbersOpening{
        .inputs = {controlOf(FourthBox::InputA), controlOf(FourthBox::InputB), controlOf(FourthBox::InputC)},
        .freeReals = {"xa", "xb", "xc"},
        .hint = controlOf(FourthBox::Hint),
        .refusal = "Pas de 0 !",
        .revealed = computationBoxes,
        .workOut = workOutFourthProportional,
        .prompt = "Cliquer sur Suite",
    },
    .steps = {
        {.text = "On contruit A tel que OA =", .value = StepValue::First,
         .lines = {"Objet dessinable A, particularités :noir,marque épaisse",
                   "Objet dessinable a1, particularités :bleu ,nom au-dessus,nom à gauche,marque non dessinée",
                   "Objet dessinable [OA], particularités :bleu,trait épais"}},
        {.text = "On contruit B tel que AB =", .value = StepValue::Second,
         .lines = {"Objet dessinable B, particularités :noir,marque épaisse",
                   "Objet dessinable b1, particularités :bleu foncé,nom au-dessus,nom à gauche,marque non dessinée",
                   "Objet dessinable [AB], particularités :bleu foncé,trait épais"}},
        {.text = "On contruit C tel que OC =", .value = StepValue::Third,
         .lines = {"Objet dessinable C, particularités :noir,marque épaisse",
                   "Objet dessinable c1, particularités :rose,nom au-dessous,marque non dessinée",
                   "Objet dessinable [OC], particularités :rose,trait épais"}},
        {.text = "On trace (AC)", .value = StepValue::Emptied,
         .lines = {"Objet dessinable (AC), particularités :noir"}},
        {.text = "par B,la parallèle à(AC)", .lines = {"Objet dessinable p, particularités :noir"}},
        {.text = "qui coupe (OC) en M", .prompt = "La longueur CM mesure x",
         .lines = {"Objet dessinable M, particularités :rouge, marque épaisse",
                   "Objet dessinable m1, particularités :rouge,marque non dessinée",
                   "Objet dessinable [CM], particularités :rouge,trait épais"}},
    },
};

} // namespace thales::constructions
// clang-format on
