#pragma once

#include "figure/style.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPen>
#include <QRectF>

#include <vector>

class QPainter;

// The look that plane and space figures share: colours, stroke widths, point
// marks, and names set clear of what is drawn around them.
namespace thales::figure {

QColor colourOf(Colour colour);

// Sizes in logical pixels.
inline constexpr double strokeWidth = 1.4;
inline constexpr double thickStrokeWidth = 2.8;

// The pen of a stroke of this style: flat caps, as round ones would send every
// stroke through the painter's slow general rasteriser.
QPen strokePen(const Style &s, double width);
inline QPen strokePen(const Style &s) { return strokePen(s, s.thickStroke ? thickStrokeWidth : strokeWidth); }

struct Ring
{
    QPointF centre;
    double r;
};

// What names keep clear of: the drawn lines, circles and marks, and the names
// already placed.
struct NameObstacles
{
    std::vector<QLineF> strokes;
    std::vector<Ring> rings;
    std::vector<QRectF> boxes;

    int crossings(const QRectF &rect) const;
};

// Draws a point's mark, a small cross (thicker for "marque épaisse" or "trait
// épais"), unless its style hides it or it lies outside `area`; the mark
// becomes an obstacle.
void drawPointMark(QPainter &painter, QPointF at, const Style &s, const QRectF &area, NameObstacles &obstacles);

// Draws a point's name or label beside it within `area`: where its style
// says ("nom au-dessus", "nom au-dessous", "nom à gauche"), otherwise at the
// first place around the point that crosses the fewest obstacles; with a thin
// white halo. A name is kept inside `area` unless its point lies outside. The
// name becomes an obstacle.
void drawPointName(QPainter &painter, QPointF at, const QString &text, const Style &s, const QFont &font,
                   const QFontMetricsF &metrics, const QRectF &area, NameObstacles &obstacles);

} // namespace thales::figure
