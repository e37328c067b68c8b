#include "figure/common/point_drawing.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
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

QPen strokePen(QColor colour, double width)
{
    QPen pen(colour, width);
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
        // A stroke whose box stays clear of the rectangle can neither end in
        // it nor cross its edges.
        if (std::max(s.x1(), s.x2()) < rect.left() || std::min(s.x1(), s.x2()) > rect.right() ||
            std::max(s.y1(), s.y2()) < rect.top() || std::min(s.y1(), s.y2()) > rect.bottom())
            continue;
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

void layPointMark(QPointF at, const Style &s, const QRectF &area, NameObstacles &obstacles,
                  std::vector<DrawnItem> &items)
{
    if (s.markHidden)
        return;
    const bool thick = thickPoint(s);
    const double h = thick ? thickMarkHalf : markHalf;
    if (area.adjusted(-h - 4, -h - 4, h + 4, h + 4).contains(at)) {
        DrawnItem mark;
        mark.colour = colourOf(s.colour);
        mark.penWidth = thick ? thickMarkWidth : markWidth;
        mark.lines = {QLineF(at + QPointF(-h, -h), at + QPointF(h, h)), QLineF(at + QPointF(-h, h), at + QPointF(h, -h))};
        items.push_back(std::move(mark));
    }
    obstacles.boxes.push_back(QRectF(at - QPointF(h, h), at + QPointF(h, h)));
}

const NameMeasures::Boxes &NameMeasures::of(const QString &text)
{
    const auto known = boxes_.constFind(text);
    if (known != boxes_.cend())
        return *known;
    // Labels that show a length change as it changes: keep the cache small.
    if (boxes_.size() >= 256)
        boxes_.clear();
    QTextLayout layout(text, font_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    line.setPosition(QPointF(0, -line.ascent()));
    return *boxes_.insert(text, {metrics_.tightBoundingRect(text), metrics_.boundingRect(text), layout.glyphRuns()});
}

void layPointName(QPointF at, const QString &text, const Style &s, NameMeasures &measures, const QRectF &area,
                  NameObstacles &obstacles, std::vector<DrawnItem> &items)
{
    if (s.nameHidden || text.trimmed().isEmpty())
        return;
    const NameMeasures::Boxes &boxes = measures.of(text);
    const QRectF tight = boxes.ink;
    const double mark = s.markHidden ? 0 : thickPoint(s) ? thickMarkHalf : markHalf;
    const QRectF box = placeName(obstacles, at, tight.size(), s, mark, area);
    if (!box.intersects(area))
        return;
    obstacles.boxes.push_back(box);
    DrawnItem name;
    name.kind = DrawnItem::Kind::Name;
    name.colour = colourOf(s.colour);
    name.baseline = box.topLeft() - tight.topLeft();
    name.text = text;
    name.glyphs = boxes.glyphs;
    // The glyphs' ink and their advance, with the halo and the smoothing of
    // their edges around them.
    name.inkBox = (tight | boxes.advance).translated(name.baseline).adjusted(-3, -3, 3, 3);
    items.push_back(std::move(name));
}

void drawItem(QPainter &painter, const DrawnItem &item, const QFont &font)
{
    switch (item.kind) {
    case DrawnItem::Kind::Strokes:
        painter.setPen(strokePen(item.colour, item.penWidth));
        for (const QLineF &line : item.lines)
            painter.drawLine(line);
        break;
    case DrawnItem::Kind::JoinedStrokes:
        painter.setPen(strokePen(item.colour, item.penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawLines(item.lines.data(), int(item.lines.size()));
        break;
    case DrawnItem::Kind::Name:
        // A thin white halo keeps the name legible where a stroke passes.
        painter.setFont(font);
        for (const QPointF shift : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1), QPointF()}) {
            painter.setPen(shift.isNull() ? item.colour : QColor(Qt::white));
            for (const QGlyphRun &run : item.glyphs)
                painter.drawGlyphRun(item.baseline + shift, run);
        }
        break;
    }
}

namespace {

// Exact comparisons: a point that moved by the least amount is drawn again.
bool same(QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }
bool same(const QLineF &a, const QLineF &b) { return same(a.p1(), b.p1()) && same(a.p2(), b.p2()); }

} // namespace

bool DrawnItem::sameAs(const DrawnItem &other) const
{
    if (kind != other.kind || colour != other.colour)
        return false;
    if (kind == Kind::Name)
        return same(baseline, other.baseline) && text == other.text;
    return penWidth == other.penWidth &&
           std::equal(lines.begin(), lines.end(), other.lines.begin(), other.lines.end(),
                      [](const QLineF &a, const QLineF &b) { return same(a, b); });
}

void DrawnItem::measureReach()
{
    std::vector<QRect> &rects = reach;
    rects.clear();
    if (kind == Kind::Name) {
        rects.push_back(inkBox.toAlignedRect());
        return;
    }
    // Long strokes are cut into short pieces, and runs of short ones (chords,
    // ticks, a cross) gathered, so that a slanted line reaches a thin band of
    // boxes rather than the whole box around it.
    const double margin = penWidth / 2 + 2;
    std::optional<QRectF> run;
    auto close = [&] {
        if (run)
            rects.push_back(run->adjusted(-margin, -margin, margin, margin).toAlignedRect());
        run.reset();
    };
    for (const QLineF &line : lines) {
        const int pieces = int(std::clamp(std::ceil(line.length() / reachPiece), 1.0, 4096.0));
        for (int k = 0; k < pieces; ++k) {
            const QPointF from = line.pointAt(double(k) / pieces);
            const QPointF to = line.pointAt(double(k + 1) / pieces);
            const QRectF piece(QPointF(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                               QPointF(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
            if (run) {
                const QRectF grown(QPointF(std::min(run->left(), piece.left()), std::min(run->top(), piece.top())),
                                   QPointF(std::max(run->right(), piece.right()),
                                           std::max(run->bottom(), piece.bottom())));
                if (std::max(grown.width(), grown.height()) <= reachPiece) {
                    run = grown;
                    continue;
                }
                close();
            }
            run = piece;
        }
    }
    close();
}

void drawPointMark(QPainter &painter, QPointF at, const Style &s, const QRectF &area, NameObstacles &obstacles)
{
    std::vector<DrawnItem> items;
    layPointMark(at, s, area, obstacles, items);
    for (const DrawnItem &item : items)
        drawItem(painter, item, painter.font());
}

void drawPointName(QPainter &painter, QPointF at, const QString &text, const Style &s, NameMeasures &measures,
                   const QRectF &area, NameObstacles &obstacles)
{
    std::vector<DrawnItem> items;
    layPointName(at, text, s, measures, area, obstacles, items);
    for (const DrawnItem &item : items)
        drawItem(painter, item, measures.font());
}

} // namespace thales::figure
