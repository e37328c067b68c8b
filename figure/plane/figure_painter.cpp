#include "figure/plane/figure_painter.h"

#include "numbers/numbers.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace thales::figure {

namespace {

constexpr double tickHalf = 4.0; // half the length of a graduation tick

// Strokes anchored farther than this from the drawing are left out: a double
// no longer places them to a pixel there. A circle of a larger radius than
// `bigRadius` is drawn only where it can meet the drawing.
constexpr double farthest = 1e12;
constexpr double bigRadius = 1e5;

bool near(QPointF p) { return std::abs(p.x()) <= farthest && std::abs(p.y()) <= farthest; } // false for NaN

// Lays a figure out as the calls that draw it, in the order they are made:
// curves first, then the points' marks, then their names.
class FrameBuilder
{
public:
    FrameBuilder(const Figure &f, const ViewTransform &v, const QRectF &area, const QFont &font, NameMeasures &measures)
        : figure_(f), view_(v), area_(area), measures_(measures), obstacles_(area)
    {
        frame_.area = area;
        frame_.font = font;
    }

    FigureFrame build()
    {
        for (int i = 0; i < figure_.count(); ++i)
            if (shown(i))
                layCurve(i);
        for (int i = 0; i < figure_.count(); ++i)
            if (shown(i))
                layMark(i);
        for (int i = 0; i < figure_.count(); ++i)
            if (shown(i))
                layName(i);
        for (DrawnItem &item : frame_.items)
            item.measureReach();
        return std::move(frame_);
    }

private:
    bool shown(int i) const { return !figure_.object(i).style.hidden && isDefined(figure_.value(i)); }

    // Starts the call of an object's curve, to which its lines are added.
    DrawnItem &startStrokes(const Style &s, DrawnItem::Kind kind)
    {
        DrawnItem &item = frame_.items.emplace_back();
        item.kind = kind;
        item.colour = colourOf(s.colour);
        item.penWidth = s.thickStroke ? thickStrokeWidth : strokeWidth;
        return item;
    }

    void layCurve(int i)
    {
        const Style &s = figure_.object(i).style;
        if (const auto *l = std::get_if<Line>(&figure_.value(i))) {
            const QPointF a = view_.toScreen(l->p);
            const QPointF d = view_.toScreen(l->p + l->d) - a;
            if (!near(a) || !near(d))
                return;
            const double inf = std::numeric_limits<double>::infinity();
            const double smin = l->extent == Line::Extent::Whole ? -inf : 0;
            const double smax = l->extent == Line::Extent::Segment ? 1 : inf;
            const auto range = clipToBox(a, d, smin, smax, area_.adjusted(-2, -2, 2, 2));
            if (!range)
                return;
            const QLineF drawn(a + range->first * d, a + range->second * d);
            DrawnItem &item = startStrokes(s, DrawnItem::Kind::Strokes);
            item.lines.push_back(drawn);
            obstacles_.addStroke(drawn);
            if (l->graduation > 0)
                layTicks(a, d, l->graduation, *range, item.lines);
        } else if (const auto *c = std::get_if<Circle>(&figure_.value(i))) {
            const QPointF centre = view_.toScreen(c->centre);
            const double r = c->r * view_.scale();
            if (!near(centre) || !(r <= farthest))
                return;
            layRound(s, centre, r, c->start, c->sweep);
            obstacles_.addRing({centre, r});
        }
    }

    // A circle or an arc; one of a huge radius only over the angles from which
    // it can reach the drawing.
    void layRound(const Style &s, QPointF centre, double r, double start, double sweep)
    {
        if (r <= bigRadius) {
            layChords(s, centre, r, start, sweep);
            return;
        }
        const QPointF towards = area_.center() - centre;
        const double distance = std::hypot(towards.x(), towards.y());
        const double reach = std::hypot(area_.width(), area_.height()) / 2 + 8;
        if (distance <= reach || std::abs(distance - r) > reach)
            return;                                                  // it passes wide of the drawing
        const double middle = std::atan2(-towards.y(), towards.x()); // angles count upwards
        const double half = std::asin(reach / distance);
        // The window [middle - half, middle + half], from the arc's start, once
        // as it is and once a turn back, within the arc's sweep.
        double from = std::fmod(middle - half - start, 2 * M_PI);
        if (from < 0)
            from += 2 * M_PI;
        for (const double offset : {from, from - 2 * M_PI}) {
            const double lo = std::max(offset, 0.0);
            const double hi = std::min(offset + 2 * half, sweep);
            if (lo < hi)
                layChords(s, centre, r, start + lo, hi - lo);
        }
    }

    // A circle or an arc as chords of about 16 pixels, which sit within a tenth
    // of a pixel of the curve and draw several times faster than the curve.
    void layChords(const Style &s, QPointF centre, double r, double start, double sweep)
    {
        const int chords = int(std::clamp(std::ceil(r * sweep / 16), 24.0, 2048.0));
        std::vector<QLineF> &lines = startStrokes(s, DrawnItem::Kind::JoinedStrokes).lines;
        lines.reserve(chords);
        auto at = [&](int k) {
            const double a = start + sweep * k / chords;
            return centre + QPointF(r * std::cos(a), -r * std::sin(a)); // y downwards on screen
        };
        QPointF previous = at(0);
        for (int k = 1; k <= chords; ++k) {
            const QPointF next = at(k);
            lines.emplace_back(previous, next);
            previous = next;
        }
    }

    void layTicks(QPointF a, QPointF d, double step, std::pair<double, double> range, std::vector<QLineF> &lines) const
    {
        const double length = std::hypot(d.x(), d.y());
        if (!(step * length >= 3))
            return; // too dense to read
        const QPointF across = QPointF(-d.y(), d.x()) * (tickHalf / length);
        // The clipped range spans the drawing at most: a tick every 3 pixels of
        // its diagonal at most.
        const double first = std::ceil(range.first / step);
        const double ticks = std::floor(range.second / step) - first;
        if (!(ticks >= 0 && ticks <= std::hypot(area_.width(), area_.height()) / 3 + 4))
            return;
        for (int j = 0; j <= int(ticks); ++j) {
            const QPointF at = a + (first + j) * step * d;
            lines.emplace_back(at - across, at + across);
        }
    }

    // Where a point is drawn; nothing when it lies beyond what the screen can
    // place.
    std::optional<QPointF> pointOf(int i) const
    {
        if (const auto *pt = std::get_if<Point>(&figure_.value(i))) {
            const QPointF at = view_.toScreen(*pt);
            if (std::isfinite(at.x()) && std::isfinite(at.y()))
                return at;
        }
        return std::nullopt;
    }

    void layMark(int i)
    {
        if (const auto at = pointOf(i))
            layPointMark(*at, figure_.object(i).style, area_, obstacles_, frame_.items);
    }

    QString nameText(int i) const
    {
        const auto label = figure_.labels.constFind(i);
        if (label == figure_.labels.cend())
            return figure_.object(i).name;
        if (label->numeric < 0)
            return label->text;
        const auto *n = std::get_if<Number>(&figure_.value(label->numeric));
        return n ? page::numbers::display(n->v, label->decimals) : QString();
    }

    void layName(int i)
    {
        if (const auto at = pointOf(i))
            layPointName(*at, nameText(i), figure_.object(i).style, measures_, area_, obstacles_, frame_.items);
    }

    const Figure &figure_;
    const ViewTransform &view_;
    QRectF area_;
    NameMeasures &measures_;
    NameObstacles obstacles_;
    FigureFrame frame_;
};

// The tiles of `tile` pixels that the boxes touch within `bounds`, as a region
// built row by row: one union per box would cost far more than the drawing it
// saves.
QRegion tiledRegion(const std::vector<QRect> &boxes, const QRect &bounds)
{
    constexpr int tile = 16;
    if (boxes.empty() || bounds.isEmpty())
        return {};
    const int columns = (bounds.width() + tile - 1) / tile;
    const int rows = (bounds.height() + tile - 1) / tile;
    std::vector<bool> touched(std::size_t(columns) * rows, false);
    bool any = false;
    for (const QRect &box : boxes) {
        const QRect inside = box.intersected(bounds).translated(-bounds.topLeft());
        if (inside.isEmpty())
            continue;
        any = true;
        for (int row = inside.top() / tile; row <= inside.bottom() / tile; ++row)
            for (int column = inside.left() / tile; column <= inside.right() / tile; ++column)
                touched[std::size_t(row) * columns + column] = true;
    }
    if (!any)
        return {};
    // The painter cuts a stroke that leaves the bounding box of its clip at
    // that box's edges and draws the cut ends flat, which changes the pixels
    // near those edges. With the area's two far corners in the region, the
    // box is the area itself, where the whole drawing cuts its strokes too;
    // and a region of several rectangles clips every pixel as it is.
    touched.front() = true;
    touched.back() = true;
    std::vector<QRect> spans;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns;) {
            if (!touched[std::size_t(row) * columns + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && touched[std::size_t(row) * columns + column])
                ++column;
            spans.push_back(
                QRect(bounds.left() + first * tile, bounds.top() + row * tile, (column - first) * tile, tile)
                    .intersected(bounds));
        }
    }
    QRegion region;
    region.setRects(spans.data(), int(spans.size()));
    return region;
}

} // namespace

FigureFrame layoutFigure(const Figure &figure, const ViewTransform &view, const QRectF &area, const QFont &font,
                         NameMeasures *measures)
{
    if (measures && measures->font() == font)
        return FrameBuilder(figure, view, area, font, *measures).build();
    NameMeasures once(font);
    return FrameBuilder(figure, view, area, font, once).build();
}

void drawFrame(QPainter &painter, const FigureFrame &frame, const QRegion *within)
{
    painter.save();
    painter.fillRect(frame.area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const DrawnItem &item : frame.items) {
        if (within && std::none_of(item.reach.begin(), item.reach.end(),
                                   [within](const QRect &r) { return within->intersects(r); }))
            continue;
        drawItem(painter, item, frame.font);
    }
    painter.restore();
}

QRegion changedRegion(const FigureFrame &before, const FigureFrame &after)
{
    if (before.area != after.area || before.font != after.font)
        return QRegion(before.area.toAlignedRect()) | QRegion(after.area.toAlignedRect());
    // The calls that both frames make, in the same order, draw the same pixels;
    // every other call, of either frame, marks where it reaches.
    std::vector<QRect> reach;
    auto add = [&reach](const DrawnItem &item) { reach.insert(reach.end(), item.reach.begin(), item.reach.end()); };
    // Each call of the frame before is matched with the first same call of the
    // frame after past the last one matched; the calls of the frame after,
    // filed by key, are looked up rather than searched one by one.
    std::unordered_map<std::size_t, std::vector<std::size_t>> byKey;
    for (std::size_t k = 0; k < after.items.size(); ++k)
        byKey[after.items[k].sameKey()].push_back(k);
    auto firstSame = [&](const DrawnItem &old, std::size_t from) {
        const auto filed = byKey.find(old.sameKey());
        if (filed == byKey.end())
            return after.items.size();
        const std::vector<std::size_t> &ks = filed->second;
        for (auto k = std::lower_bound(ks.begin(), ks.end(), from); k != ks.end(); ++k)
            if (old.sameAs(after.items[*k]))
                return *k;
        return after.items.size();
    };
    std::size_t next = 0;
    for (const DrawnItem &old : before.items) {
        const std::size_t k = firstSame(old, next);
        if (k == after.items.size()) {
            add(old);
            continue;
        }
        for (; next < k; ++next)
            add(after.items[next]);
        next = k + 1;
    }
    for (; next < after.items.size(); ++next)
        add(after.items[next]);
    return tiledRegion(reach, after.area.toAlignedRect());
}

void drawGlow(QPainter &painter, const Figure &figure, const ViewTransform &view, const QRectF &area,
              std::span<const int> objects)
{
    constexpr double glowWidth = 8;
    const QColor glow(255, 150, 0, 110);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(glow, glowWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (int i : objects) {
        if (i < 0 || i >= figure.count())
            continue;
        const Value &v = figure.value(i);
        if (const auto *p = std::get_if<Point>(&v)) {
            const QPointF at = view.toScreen(*p);
            if (!near(at))
                continue;
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(at, glowWidth, glowWidth);
            painter.restore();
        } else if (const auto *l = std::get_if<Line>(&v)) {
            const QPointF a = view.toScreen(l->p);
            const QPointF d = view.toScreen(l->p + l->d) - a;
            if (!near(a) || !near(d))
                continue;
            const double inf = std::numeric_limits<double>::infinity();
            const auto range = clipToBox(a, d, l->extent == Line::Extent::Whole ? -inf : 0,
                                         l->extent == Line::Extent::Segment ? 1 : inf, area.adjusted(-2, -2, 2, 2));
            if (range)
                painter.drawLine(QLineF(a + range->first * d, a + range->second * d));
        } else if (const auto *c = std::get_if<Circle>(&v)) {
            const QPointF centre = view.toScreen(c->centre);
            const double r = c->r * view.scale();
            if (!near(centre) || !(r <= bigRadius))
                continue;
            const QRectF box(centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
            painter.drawArc(box, int(std::lround(c->start * 180 / M_PI * 16)),
                            int(std::lround(c->sweep * 180 / M_PI * 16)));
        }
    }
    painter.restore();
}

void paintFigure(QPainter &painter, const Figure &figure, const ViewTransform &view, const QRectF &area,
                 const QFont &font)
{
    drawFrame(painter, layoutFigure(figure, view, area, font));
}

} // namespace thales::figure
