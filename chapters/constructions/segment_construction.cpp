// The first construction shown step by step: the point M of [AB] with
// AM/AB = 2/3, found with three equal lengths laid on a half-line from A and a
// parallel.
#include "chapters/constructions/guided_instances.h"
#include "chapters/constructions/segment_task.h"
#include "chapters/common/design_rows.h"

namespace thales::constructions {

namespace {

// GuidedPage connects command2() in its constructor and hides it in load(), so the table of this
// page must hold a Command2, which the shared task controls lack. It is placed at 3360, clear of
// the step box, which ends at 2160 + 612 = 2772.
page::ControlTable segmentConstructionControls()
{
    page::ControlTable controls = segmentTaskControls();
    controls.push_back(chapters::button("Command2", QStringLiteral("Refaire"), {120, 3360, 1332, 372}));
    return controls;
}

} // namespace

// With no opening, the first click draws the half-line and the sixth finishes the page. M2 stands
// at two of the three equal lengths from A to C, so AM2/AC = 2/3, and the parallel to (BC) carries
// that ratio over to AM/AB. M2 is first drawn without its name and gets it in step 4, where the
// text speaks of it. The last step replaces the segment [AB] by the line (AB), because M' lies on
// the far side of A, outside the segment.
const GuidedInstance segmentConstructionShown = {
    .name = "cons1voir",
    .caption = "Construction 1 : voir",
    .figurePlace = segmentTaskFigurePlace,
    .controls = segmentConstructionControls,
    .loadTexts = {{{"Text3", 0}, segmentTaskLine()}},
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

} // namespace thales::constructions
