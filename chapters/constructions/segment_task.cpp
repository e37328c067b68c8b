/*
 * Builds the wording and the controls of the 2/3 task. The fraction is made of separate boxes in
 * two columns, AM/AB and 2/3, with numerators at 720, bars at 960 and denominators at 1200. The
 * table is returned by value, so a page can append its own controls without touching another's.
 */
#include "chapters/constructions/segment_task.h"

#include "chapters/common/design_rows.h"

namespace thales::constructions {

using namespace chapters;
using page::colours::black;

// The sentence stops at "tel que" because the fraction boxes placed below it complete it.
QString segmentTaskLine() { return QStringLiteral("Construire le point M du segment [AB] tel que"); }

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

} // namespace thales::constructions
