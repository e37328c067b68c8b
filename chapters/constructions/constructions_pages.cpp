// The rows of the first construction, the point M of [AB] with
// AM/AB = 2/3: shown step by step, with three equal lengths laid on a
// half-line from A and a parallel, then built by the pupil alone.
#include "chapters/constructions/constructions_pages.h"

#include "chapters/common/design_rows.h"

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
    ControlDesign taskLine = label("Text3", 0, {}, {120, 0, 3732, 612});
    taskLine.multiLine = true;
    ControlDesign stepBox = label("Text3", 1, {}, {120, 2160, 3972, 612});
    stepBox.multiLine = true;

    return {
        taskLine,
        label("Text1", 6, QStringLiteral("AM "), {120, 720, 612, 300}, black),
        label("Text2", 7, QStringLiteral("---- ="), {120, 960, 612, 276}, black),
        label("Text1", 7, QStringLiteral("AB "), {120, 1200, 612, 372}, black),
        label("Text1", 8, QStringLiteral("2"), {840, 720, 612, 300}, black),
        label("Text2", 8, QStringLiteral("----"), {720, 960, 492, 276}, black),
        label("Text1", 9, QStringLiteral("3"), {840, 1200, 612, 372}, black),
        button("Command1", QStringLiteral("Suite"), {120, 1680, 1452, 372}),
        stepBox,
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

} // namespace

const GuidedInstance segmentConstructionShown = {
    .name = "cons1voir",
    .caption = "Construction 1 : voir",
    .figurePlace = segmentTaskFigurePlace,
    .controls = segmentConstructionControls,
    .loadTexts = {{{"Text3", 0}, QString::fromUtf8(segmentTaskLine)}},
    .stepText = {"Text3", 1},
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

} // namespace thales::constructions
