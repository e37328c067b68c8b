#pragma once

#include "figure/figure_model.h"
#include "figure/point_drawing.h"
#include "figure/view_transform.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace thales::figure {

// Draws a plane figure as a school figure on a white ground: lines and
// half-lines to the edges of `area`, segments, circles and arcs, graduations,
// points as small crosses with their names (or labels) set clear of the lines,
// and nothing of what is hidden or does not exist now.
void paintFigure(QPainter &painter, const Figure &figure, const ViewTransform &view, const QRectF &area,
                 const QFont &font);

} // namespace thales::figure
