#include "figure/point_drawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace thales::figure {

QColor colourOf(Colour colour)
{
    switch (colour) {
    case Colour::Default:
    case Colour::Black: return QColor(0, 0, 0);
    case Colour::Red: return QColor(228, 0, 0);
    case Colour::Green: return QColor(0, 158, 0);
    case Colour::Blue: return QColor(0, 0, 232);
    case Colour::Pink: return QColor(232, 0, 150);
    case Colour::DarkGreen: return QColor(0, 100, 0);
    case Colour::DarkBlue: return QColor(0, 0, 128);
    }
    return QColor(0, 0, 0);
}

namespace {

constexpr double markHalf = 3.5; // half the side of a point's cross
constexpr double thickMarkHalf = 5.0;
constexpr double markWidth = 1.4;
constexpr double thickMarkWidth = 2.4;
constexpr double nameGap = 5.0; // between a point's mark and its name

// A point drawn with "trait épais" gets the thick mark as well.
bool thickPoint(const Style &s) { return s.thickMark || s.thickStroke; }

// The places a name may take around its point, as the top-left corner of
// its box. "nom au-dessus" keeps it above the point (straight above, or
// above to the right or left), "nom au-dessous" below, "nom à gauche" on
// the left; both together fix one corner. Among the places allowed, the
// first that crosses the fewest strokes and names wins.
QRectF placeName(const NameObstacles &obstacles, QPointF at, QSizeF size, const Style &s, double mark,
                 const QRectF &area)
{
    const double g = mark + nameGap;
    const double w = size.width();
    const double h = size.height();
    enum Place { AboveRight, AboveLeft, BelowRight, BelowLeft, Right, Left, Above, Below };
    const QPointF candidates[] = {
        {at.x() + g, at.y() - g - h},         // above right
        {at.x() - g - w, at.y() - g - h},     // above left
        {at.x() + g, at.y() + g},             // below right
        {at.x() - g - w, at.y() + g},         // below left
        {at.x() + g + 2, at.y() - h / 2},     // right
        {at.x() - g - 2 - w, at.y() - h / 2}, // left
        {at.x() - w / 2, at.y() - g - h},     // above
        {at.x() - w / 2, at.y() + g},         // below
    };
    static constexpr Place anywhere[] = {AboveRight, AboveLeft, BelowRight, BelowLeft, Right, Left, Above, Below};
    static constexpr Place above[] = {Above, AboveRight, AboveLeft};
    static constexpr Place below[] = {Below, BelowRight, BelowLeft};
    static constexpr Place left[] = {Left, AboveLeft, BelowLeft};
    static constexpr Place aboveLeft[] = {AboveLeft};
    static constexpr Place belowLeft[] = {BelowLeft};
    std::span<const Place> allowed = anywhere;
    if (s.nameAbove)
        allowed = s.nameLeft ? std::span<const Place>(aboveLeft) : above;
    else if (s.nameBelow)
        allowed = s.nameLeft ? std::span<const Place>(belowLeft) : below;
    else if (s.nameLeft)
        allowed = left;
    QRectF best;
    int bestScore = std::numeric_limits<int>::max();
    for (Place k : allowed) {
        const QRectF rect(candidates[k], size);
        const int score = obstacles.crossings(rect.adjusted(-1.5, -1.5, 1.5, 1.5)) + (area.contains(rect) ? 0 : 5);
        if (score < bestScore) {
            bestScore = score;
            best = rect;
        }
    }
    // The name of a point inside the area is never clipped at its edges;
    // that of a point the area does not show is cut with it.
    if (!area.contains(at))
        return best;
    best.moveLeft(std::clamp(best.left(), area.left() + 1, std::max(area.left() + 1, area.right() - 1 - w)));
    best.moveTop(std::clamp(best.top(), area.top() + 1, std::max(area.top() + 1, area.bottom() - 1 - h)));
    return best;
}

} // namespace

QPen strokePen(const Style &s, double width)
{
    QPen pen(colourOf(s.colour), width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

int NameObstacles::crossings(const QRectF &rect) const
{
    int n = 0;
    const QLineF edges[4] = {{rect.topLeft(), rect.topRight()},
                             {rect.topRight(), rect.bottomRight()},
                             {rect.bottomRight(), rect.bottomLeft()},
                             {rect.bottomLeft(), rect.topLeft()}};
    for (const QLineF &s : strokes) {
        bool hit = rect.contains(s.p1()) || rect.contains(s.p2());
        for (int k = 0; k < 4 && !hit; ++k)
            hit = s.intersects(edges[k], nullptr) == QLineF::BoundedIntersection;
        n += hit;
    }
    for (const Ring &c : rings) {
        const double nx = std::clamp(c.centre.x(), rect.left(), rect.right());
        const double ny = std::clamp(c.centre.y(), rect.top(), rect.bottom());
        const double nearest = std::hypot(c.centre.x() - nx, c.centre.y() - ny);
        double farthest = 0;
        for (QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
            farthest = std::max(farthest, QLineF(c.centre, corner).length());
        n += nearest <= c.r && c.r <= farthest;
    }
    for (const QRectF &b : boxes)
        n += 3 * rect.intersects(b);
    return n;
}

void drawPointMark(QPainter &painter, QPointF at, const Style &s, const QRectF &area, NameObstacles &obstacles)
{
    if (s.markHidden)
        return;
    const bool thick = thickPoint(s);
    const double h = thick ? thickMarkHalf : markHalf;
    if (area.adjusted(-h - 4, -h - 4, h + 4, h + 4).contains(at)) {
        painter.setPen(strokePen(s, thick ? thickMarkWidth : markWidth));
        painter.drawLine(QLineF(at + QPointF(-h, -h), at + QPointF(h, h)));
        painter.drawLine(QLineF(at + QPointF(-h, h), at + QPointF(h, -h)));
    }
    obstacles.boxes.push_back(QRectF(at - QPointF(h, h), at + QPointF(h, h)));
}

void drawPointName(QPainter &painter, QPointF at, const QString &text, const Style &s, const QFont &font,
                   const QFontMetricsF &metrics, const QRectF &area, NameObstacles &obstacles)
{
    if (s.nameHidden || text.trimmed().isEmpty())
        return;
    const QRectF tight = metrics.tightBoundingRect(text);
    const double mark = s.markHidden ? 0 : thickPoint(s) ? thickMarkHalf : markHalf;
    const QRectF box = placeName(obstacles, at, tight.size(), s, mark, area);
    if (!box.intersects(area))
        return;
    obstacles.boxes.push_back(box);
    // A thin white halo keeps the name legible where a stroke passes.
    const QPointF baseline = box.topLeft() - tight.topLeft();
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (QPointF shift : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)})
        painter.drawText(baseline + shift, text);
    painter.setPen(colourOf(s.colour));
    painter.drawText(baseline, text);
}

} // namespace thales::figure
