#pragma once

#include "figure/model/figure_model.h"
#include "figure/model/view_transform.h"

#include <QStringView>

// The instruction lines a page sends to its figure, and the test line.
namespace thales::figure {

// Applies one instruction line:
//  - "Objets libres bloqués:A,B": locks these free objects, on top of earlier locks;
//  - "Débloquer N": frees one object, the other locks stay;
//  - "Objet dessinable <object>, particularités:<words>" (or " :"): the
//    object's whole style becomes these words, the others fall back to the default.
// Names are case-sensitive. A line that cannot be read whole, or that names an
// object the figure lacks, changes nothing and gives false.
bool applyInstruction(Figure &figure, QStringView line);

// Results of the test line; only `Same` means the points coincide.
enum TestResult : int {
    Same = 0,
    Apart = 1,
    MissingPoint = 2, // a named point is not in the figure, or does not exist now
    Unreadable = 3,
};

// "Teste égalité de M et M10 (tolérance:3)": whether both points exist and lie
// within the tolerance of each other, measured in pixels of the figure as drawn.
int runTest(const Figure &figure, QStringView line, const ViewTransform &view);

} // namespace thales::figure
