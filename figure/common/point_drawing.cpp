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

// The places a name may take around its point, as the centre of its box
// relative to the point, in half-widths of the ring of places: (1, -1) is
// above right, (1, 0) right, (0, -1) straight above. "nom au-dessus" keeps the
// name above the point (straight above, or anywhere along the top side),
// "nom au-dessous" below, "nom à gauche" on the left; both together fix one
// corner. The eight first places of each list are tried first.
struct Place
{
    double x, y;
};
constexpr Place anywhere[] = {{1, -1},   {-1, -1},   {1, 1},   {-1, 1},   {1, 0},    {-1, 0},    {0, -1},  {0, 1},
                              {1, -0.5}, {-1, -0.5}, {1, 0.5}, {-1, 0.5}, {0.5, -1}, {-0.5, -1}, {0.5, 1}, {-0.5, 1}};
constexpr Place above[] = {{0, -1}, {1, -1}, {-1, -1}, {0.5, -1}, {-0.5, -1}};
constexpr Place below[] = {{0, 1}, {1, 1}, {-1, 1}, {0.5, 1}, {-0.5, 1}};
constexpr Place left[] = {{-1, 0}, {-1, -1}, {-1, 1}, {-1, -0.5}, {-1, 0.5}};
constexpr Place aboveLeft[] = {{-1, -1}};
constexpr Place belowLeft[] = {{-1, 1}};
constexpr int firstPlaces = 8;

// How much farther from the point a name goes, in pixels, when no place
// nearer is free; and how many obstacles around a point make it a thicket,
// where only the first places are tried.
constexpr double fartherSteps[] = {0, 6, 12};
constexpr std::size_t thicket = 48;

// Where a name goes: among the places allowed, on the ring nearest to the
// point that has one, the first that crosses the fewest strokes and names.
QRectF placeName(const NameObstacles &obstacles, QPointF at, QSizeF size, const Style &s, double mark,
                 const QRectF &area)
{
    const double g = mark + nameGap;
    const double w = size.width();
    const double h = size.height();
    std::span<const Place> allowed = anywhere;
    if (s.nameAbove)
        allowed = s.nameLeft ? std::span<const Place>(aboveLeft) : above;
    else if (s.nameBelow)
        allowed = s.nameLeft ? std::span<const Place>(belowLeft) : below;
    else if (s.nameLeft)
        allowed = left;
    constexpr double margin = 1.5; // kept clear around the name's ink
    const double farthest = fartherSteps[std::size(fartherSteps) - 1];
    const QPointF reach(g + 2 + farthest + w + margin + 1, g + farthest + h + margin + 1);
    const std::vector<NameObstacles::Near> around = obstacles.gather(QRectF(at - reach, at + reach));
    const bool crowded = around.size() > thicket;
    QRectF best;
    int bestScore = std::numeric_limits<int>::max();
    for (const double farther : fartherSteps) {
        const double halfX = g + farther + w / 2;
        const double halfY = g + farther + h / 2;
        int tried = 0;
        for (const Place &p : allowed) {
            if (crowded && ++tried > firstPlaces)
                break;
            // The places beside the point keep two pixels more from its mark.
            const double beside = std::abs(p.x) == 1 ? 2 * (1 - std::abs(p.y)) : 0;
            const QPointF centre = at + QPointF(p.x * halfX + std::copysign(beside, p.x), p.y * halfY);
            const QRectF rect(centre - QPointF(w / 2, h / 2), size);
            // A count is cut short once the place can no longer beat the best.
            const int outside = area.contains(rect) ? 0 : 5;
            const int score = outside + obstacles.crossings(rect.adjusted(-margin, -margin, margin, margin), around,
                                                            bestScore - outside);
            if (score < bestScore) {
                bestScore = score;
                best = rect;
                if (score == 0)
                    break;
            }
        }
        if (bestScore == 0 || crowded)
            break;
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

std::optional<std::pair<double, double>> clipToBox(QPointF a, QPointF d, double smin, double smax, const QRectF &box)
{
    // A line not placed by finite numbers (a space figure seen from a middle
    // beyond the range of a double) meets no box; the tests below would pass
    // over what is not a number and keep all of it.
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(d.x()) || !std::isfinite(d.y()))
        return std::nullopt;
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return std::nullopt;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            smin = std::max(smin, r);
        else
            smax = std::min(smax, r);
    }
    // A line whose direction is lost on screen (shorter than a double counts
    // at its place) reaches no end of the box: there is nothing to draw.
    if (!(smin <= smax) || !std::isfinite(smin) || !std::isfinite(smax))
        return std::nullopt;
    return std::make_pair(smin, smax);
}

QPen strokePen(QColor colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

namespace {

constexpr double cellSide = 32;   // pixels
constexpr double gridMargin = 64; // around the area
// A safety margin for what is filed: a little more than the rounding of the
// exact tests.
constexpr double filingSlack = 0.5;

bool strokeCrosses(const QLineF &s, const QRectF &rect)
{
    // A stroke whose box stays clear of the rectangle can neither end in it
    // nor cross its edges.
    if (std::max(s.x1(), s.x2()) < rect.left() || std::min(s.x1(), s.x2()) > rect.right() ||
        std::max(s.y1(), s.y2()) < rect.top() || std::min(s.y1(), s.y2()) > rect.bottom())
        return false;
    // Nor can one whose line leaves all four corners clearly on one side.
    const QPointF d = s.p2() - s.p1();
    double least = std::numeric_limits<double>::infinity();
    double most = -least;
    double scale = 0;
    for (QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        const QPointF w = corner - s.p1();
        const double side = d.x() * w.y() - d.y() * w.x();
        least = std::min(least, side);
        most = std::max(most, side);
        scale = std::max(scale, (std::abs(d.x()) + std::abs(d.y())) * (std::abs(w.x()) + std::abs(w.y())));
    }
    const double rounding = 1e-9 * scale;
    if (least > rounding || most < -rounding)
        return false;
    if (rect.contains(s.p1()) || rect.contains(s.p2()))
        return true;
    const QLineF edges[4] = {{rect.topLeft(), rect.topRight()},
                             {rect.topRight(), rect.bottomRight()},
                             {rect.bottomRight(), rect.bottomLeft()},
                             {rect.bottomLeft(), rect.topLeft()}};
    for (const QLineF &edge : edges)
        if (s.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

bool ringCrosses(const Ring &c, const QRectF &rect)
{
    const double nx = std::clamp(c.centre.x(), rect.left(), rect.right());
    const double ny = std::clamp(c.centre.y(), rect.top(), rect.bottom());
    // Squares first; the distances themselves only where the squares are too
    // close to the radius's to tell.
    const double r2 = c.r * c.r;
    const double near2 = (c.centre.x() - nx) * (c.centre.x() - nx) + (c.centre.y() - ny) * (c.centre.y() - ny);
    double far2 = 0;
    for (QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        const QPointF w = corner - c.centre;
        far2 = std::max(far2, w.x() * w.x() + w.y() * w.y());
    }
    constexpr double rounding = 1e-9;
    if (near2 > r2 * (1 + rounding) || far2 < r2 * (1 - rounding))
        return false;
    if (near2 < r2 * (1 - rounding) && far2 > r2 * (1 + rounding))
        return true;
    const double nearest = std::hypot(c.centre.x() - nx, c.centre.y() - ny);
    double farthest = 0;
    for (QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        farthest = std::max(farthest, QLineF(c.centre, corner).length());
    return nearest <= c.r && c.r <= farthest;
}

// The part of a segment within `box`, if any (the segment clipped to it).
std::optional<QLineF> clipped(const QLineF &s, const QRectF &box)
{
    const auto range = clipToBox(s.p1(), s.p2() - s.p1(), 0, 1, box);
    if (!range)
        return std::nullopt;
    return QLineF(s.pointAt(range->first), s.pointAt(range->second));
}

QRectF boxOf(QPointF a, QPointF b)
{
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace

NameObstacles::NameObstacles(const QRectF &area)
{
    const QRectF a = area.isValid() && std::isfinite(area.width()) && std::isfinite(area.height()) ? area
                                                                                                   : QRectF(0, 0, 1, 1);
    columns_ = std::clamp(int(std::ceil((a.width() + 2 * gridMargin) / cellSide)), 1, 1024);
    rows_ = std::clamp(int(std::ceil((a.height() + 2 * gridMargin) / cellSide)), 1, 1024);
    bounds_ = QRectF(a.left() - gridMargin, a.top() - gridMargin, columns_ * cellSide, rows_ * cellSide);
    cells_.resize(std::size_t(columns_) * rows_);
}

NameObstacles::Cells NameObstacles::cellsOf(const QRectF &rect) const
{
    Cells c;
    if (!(rect.right() >= bounds_.left() && rect.left() <= bounds_.right() && rect.bottom() >= bounds_.top() &&
          rect.top() <= bounds_.bottom()))
        return c; // clear of the grid, or not a number
    auto column = [this](double x) {
        return std::clamp(int(std::floor((x - bounds_.left()) / cellSide)), 0, columns_ - 1);
    };
    auto row = [this](double y) { return std::clamp(int(std::floor((y - bounds_.top()) / cellSide)), 0, rows_ - 1); };
    c.left = column(std::max(rect.left(), bounds_.left()));
    c.right = column(std::min(rect.right(), bounds_.right()));
    c.top = row(std::max(rect.top(), bounds_.top()));
    c.bottom = row(std::min(rect.bottom(), bounds_.bottom()));
    return c;
}

void NameObstacles::file(std::uint32_t what, const QRectF &rect)
{
    const Cells c = cellsOf(rect.adjusted(-filingSlack, -filingSlack, filingSlack, filingSlack));
    for (int row = c.top; row <= c.bottom && c.left <= c.right; ++row)
        for (int column = c.left; column <= c.right; ++column) {
            std::vector<std::uint32_t> &cell = cells_[std::size_t(row) * columns_ + column];
            if (cell.empty() || cell.back() != what)
                cell.push_back(what);
        }
}

void NameObstacles::addStroke(const QLineF &stroke)
{
    strokes_.push_back(stroke);
    const std::uint32_t what = record(StrokeSort, strokes_.size() - 1);
    if (!inside(boxOf(stroke.p1(), stroke.p2())))
        fileBeyond(what);
    // Along the part within the grid, in pieces no longer than a cell.
    const auto within = clipped(stroke, bounds_);
    if (!within)
        return;
    const int pieces = int(std::clamp(std::ceil(within->length() / cellSide), 1.0, 4096.0));
    for (int k = 0; k < pieces; ++k)
        file(what, boxOf(within->pointAt(double(k) / pieces), within->pointAt(double(k + 1) / pieces)));
}

void NameObstacles::addRing(const Ring &ring)
{
    rings_.push_back(ring);
    const std::uint32_t what = record(RingSort, rings_.size() - 1);
    const QRectF box(ring.centre - QPointF(ring.r, ring.r), ring.centre + QPointF(ring.r, ring.r));
    if (!inside(box))
        fileBeyond(what);
    if (!box.intersects(bounds_))
        return;
    // Larger rings than the grid is wide are tested against every place.
    const double circumference = 2 * M_PI * ring.r;
    if (!(circumference <= 4 * (bounds_.width() + bounds_.height()))) {
        everywhere_.push_back(what);
        return;
    }
    // Around it in arcs no longer than a cell, each filed with the box of its
    // ends grown by the arc's height over its chord.
    const int arcs = std::max(8, int(std::ceil(circumference / cellSide)));
    const double step = 2 * M_PI / arcs;
    const double height = ring.r * (1 - std::cos(step / 2));
    auto at = [&](int k) { return ring.centre + ring.r * QPointF(std::cos(k * step), std::sin(k * step)); };
    QPointF previous = at(0);
    for (int k = 1; k <= arcs; ++k) {
        const QPointF next = at(k);
        file(what, boxOf(previous, next).adjusted(-height, -height, height, height));
        previous = next;
    }
}

void NameObstacles::addBox(const QRectF &box)
{
    boxes_.push_back(box);
    const std::uint32_t what = record(BoxSort, boxes_.size() - 1);
    if (!inside(box))
        fileBeyond(what);
    file(what, box);
}

template <typename Visit>
void NameObstacles::near(const QRectF &rect, Visit &&visit) const
{
    if (++query_ == 0) { // a new round of stamps
        for (auto &seen : seen_)
            std::fill(seen.begin(), seen.end(), 0);
        query_ = 1;
    }
    auto once = [&](std::uint32_t what) {
        const auto sort = Sort(what >> sortShift);
        const std::uint32_t index = what & ((1u << sortShift) - 1);
        std::uint32_t &seen = seen_[sort][index];
        if (seen == query_)
            return;
        seen = query_;
        visit(sort, index);
    };
    for (std::uint32_t what : everywhere_)
        once(what);
    if (!inside(rect))
        for (std::uint32_t what : beyond_)
            once(what);
    const Cells c = cellsOf(rect);
    for (int row = c.top; row <= c.bottom && c.left <= c.right; ++row)
        for (int column = c.left; column <= c.right; ++column)
            for (std::uint32_t what : cells_[std::size_t(row) * columns_ + column])
                once(what);
}

std::vector<NameObstacles::Near> NameObstacles::gather(const QRectF &region) const
{
    std::vector<Near> found;
    near(region, [&](Sort sort, std::uint32_t i) { found.push_back(near_[sort][i]); });
    return found;
}

std::uint32_t NameObstacles::record(Sort sort, std::size_t i)
{
    QRectF box;
    switch (sort) {
    case StrokeSort: box = boxOf(strokes_[i].p1(), strokes_[i].p2()); break;
    case RingSort: {
        const Ring &c = rings_[i];
        box = QRectF(c.centre - QPointF(c.r, c.r), c.centre + QPointF(c.r, c.r));
        break;
    }
    case BoxSort: box = boxes_[i].normalized(); break;
    }
    Near o{box.left(), box.top(), box.right(), box.bottom(), 0, 0, 0, entry(sort, i)};
    if (sort == StrokeSort) {
        const QLineF &line = strokes_[i];
        const double length = line.length();
        if (length > 0 && std::isfinite(length)) {
            o.nx = -line.dy() / length;
            o.ny = line.dx() / length;
            o.offset = o.nx * line.x1() + o.ny * line.y1();
        }
    }
    near_[sort].push_back(o);
    seen_[sort].push_back(0);
    return o.what;
}

int NameObstacles::crossings(const QRectF &rect, const std::vector<Near> &among, int enough) const
{
    int n = 0;
    const double left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    const double centreX = (left + right) / 2, centreY = (top + bottom) / 2;
    const double halfWidth = (right - left) / 2, halfHeight = (bottom - top) / 2;
    for (const Near &o : among) {
        // Nothing meets a rectangle that its box stays clear of (a box that is
        // not a number is tested in full).
        if (o.right < left || o.left > right || o.bottom < top || o.top > bottom)
            continue;
        // Nor does a stroke whose line passes clearly wide of it.
        const double wide = std::abs(o.nx * centreX + o.ny * centreY - o.offset) -
                            (std::abs(o.nx) * halfWidth + std::abs(o.ny) * halfHeight);
        if (wide > 1e-9 * (std::abs(centreX) + std::abs(centreY) + std::abs(o.offset) + 1))
            continue;
        const std::uint32_t i = o.what & ((1u << sortShift) - 1);
        switch (Sort(o.what >> sortShift)) {
        case StrokeSort: n += strokeCrosses(strokes_[i], rect); break;
        case RingSort: n += ringCrosses(rings_[i], rect); break;
        case BoxSort: n += 3 * rect.intersects(boxes_[i]); break;
        }
        if (n >= enough)
            break;
    }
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
        mark.lines = {QLineF(at + QPointF(-h, -h), at + QPointF(h, h)),
                      QLineF(at + QPointF(-h, h), at + QPointF(h, -h))};
        items.push_back(std::move(mark));
    }
    obstacles.addBox(QRectF(at - QPointF(h, h), at + QPointF(h, h)));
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
    obstacles.addBox(box);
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
    return penWidth == other.penWidth && std::equal(lines.begin(), lines.end(), other.lines.begin(), other.lines.end(),
                                                    [](const QLineF &a, const QLineF &b) { return same(a, b); });
}

namespace {

// Both zeros alike, as == takes them.
std::size_t keyOf(double v) { return qHash(v + 0.0); }
std::size_t keyOf(QPointF p) { return qHashMulti(0, keyOf(p.x()), keyOf(p.y())); }

} // namespace

std::size_t DrawnItem::sameKey() const
{
    std::size_t key = qHashMulti(0, int(kind), colour.rgba());
    if (kind == Kind::Name)
        return qHashMulti(key, keyOf(baseline), text);
    key = qHashMulti(key, keyOf(penWidth));
    for (const QLineF &line : lines)
        key = qHashMulti(key, keyOf(line.p1()), keyOf(line.p2()));
    return key;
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
                const QRectF grown(
                    QPointF(std::min(run->left(), piece.left()), std::min(run->top(), piece.top())),
                    QPointF(std::max(run->right(), piece.right()), std::max(run->bottom(), piece.bottom())));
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
