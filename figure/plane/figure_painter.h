#pragma once

#include "figure/common/point_drawing.h"
#include "figure/model/figure_model.h"
#include "figure/model/view_transform.h"

#include <QColor>
#include <QFont>
#include <QRectF>

#include <span>
#include <vector>

class QPainter;
class QRegion;

namespace thales::figure {

// A figure laid out at one size: everything it draws, in the order it is drawn.
struct FigureFrame
{
    QRectF area;
    QFont font;
    std::vector<DrawnItem> items;
};

// Lays out a plane figure as a school figure on a white ground: lines and
// half-lines to the edges of `area`, segments, circles and arcs, graduations,
// points as small crosses with their names (or labels) set clear of the lines,
// and nothing of what is hidden or does not exist now. `measures`, when given
// in `font`, keeps the names' sizes from one frame to the next.
FigureFrame layoutFigure(const Figure &figure, const ViewTransform &view, const QRectF &area, const QFont &font,
                         NameMeasures *measures = nullptr);

// Draws a frame: the white ground of its area, then its calls in order. With
// `within`, the calls that reach no part of it are left out; the painter must
// then be clipped to it, and every pixel it holds is as the whole frame draws it.
void drawFrame(QPainter &painter, const FigureFrame &frame, const QRegion *within = nullptr);

// Where two frames of a figure differ: outside it both draw the same pixels,
// and drawn within it (clipped to it) a frame gives every pixel as it does
// drawn whole.
QRegion changedRegion(const FigureFrame &before, const FigureFrame &after);

// A pale glow over the given objects: the one a click would take, and those
// already taken by a running command.
void drawGlow(QPainter &painter, const Figure &figure, const ViewTransform &view, const QRectF &area,
              std::span<const int> objects);

// Lays out and draws a plane figure.
void paintFigure(QPainter &painter, const Figure &figure, const ViewTransform &view, const QRectF &area,
                 const QFont &font);

} // namespace thales::figure
