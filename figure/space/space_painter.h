#pragma once

#include "figure/space_model/space_scene.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace thales::figure {

// Draws a space figure as a textbook draws a solid, on a white ground: the
// seen pieces of edges, lines and segments solid, the hidden ones dotted,
// points as small crosses with their names set clear of the strokes; in the
// colours and strokes of the plane figures.
void paintSpaceFigure(QPainter &painter, const SpaceFigure &figure, const SpaceScene &scene, const QRectF &area,
                      const QFont &font);

} // namespace thales::figure
