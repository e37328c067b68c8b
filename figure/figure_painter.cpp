#include "figure/figure_painter.h"

#include "page/numbers.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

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

// Sizes in logical pixels.
constexpr double strokeWidth = 1.4;
constexpr double thickStrokeWidth = 2.8;
constexpr double markHalf = 3.5;      // half the side of a point's cross
constexpr double thickMarkHalf = 5.0;
constexpr double markWidth = 1.4;
constexpr double thickMarkWidth = 2.4;
constexpr double tickHalf = 4.0;      // half the length of a graduation tick
constexpr double nameGap = 5.0;       // between a point's mark and its name

// Strokes anchored farther than this from the drawing are left out: a double
// no longer places them to a pixel there. A circle of a larger radius than
// `bigRadius` is drawn only where it can meet the drawing.
constexpr double farthest = 1e12;
constexpr double bigRadius = 1e5;

bool near(QPointF p) { return std::abs(p.x()) <= farthest && std::abs(p.y()) <= farthest; } // false for NaN

// A point drawn with "trait épais" gets the thick mark as well.
bool thickPoint(const Style &s) { return s.thickMark || s.thickStroke; }

// The part of a straight object that lies in `area`, as parameters of the
// screen line a + s*d; nothing when it misses the area.
std::optional<std::pair<double, double>> clip(QPointF a, QPointF d, double smin, double smax, const QRectF &area)
{
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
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
    if (smin > smax)
        return std::nullopt;
    return std::make_pair(smin, smax);
}

struct Ring
{
    QPointF centre;
    double r;
};

// What names keep clear of: the drawn lines, circles and marks, and the names
// already placed.
struct Obstacles
{
    std::vector<QLineF> strokes;
    std::vector<Ring> rings;
    std::vector<QRectF> boxes;

    int crossings(const QRectF &rect) const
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
};

class Painter
{
public:
    Painter(QPainter &p, const Figure &f, const ViewTransform &v, const QRectF &area, const QFont &font)
        : p_(p), figure_(f), view_(v), area_(area), font_(font), metrics_(font)
    {
    }

    void paint()
    {
        p_.fillRect(area_, Qt::white);
        p_.setRenderHint(QPainter::Antialiasing, true);
        for (int i = 0; i < figure_.count(); ++i)
            if (shown(i))
                drawCurve(i);
        for (int i = 0; i < figure_.count(); ++i)
            if (shown(i))
                drawMark(i);
        for (int i = 0; i < figure_.count(); ++i)
            if (shown(i))
                drawName(i);
    }

private:
    bool shown(int i) const { return !figure_.object(i).style.hidden && isDefined(figure_.value(i)); }

    // Flat caps: round ones would send every stroke through the painter's
    // slow general rasteriser.
    QPen pen(const Style &s, double width) const
    {
        QPen pen(colourOf(s.colour), width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }

    void drawCurve(int i)
    {
        const Style &s = figure_.object(i).style;
        const QPen stroke = pen(s, s.thickStroke ? thickStrokeWidth : strokeWidth);
        if (const auto *l = std::get_if<Line>(&figure_.value(i))) {
            const QPointF a = view_.toScreen(l->p);
            const QPointF d = view_.toScreen(l->p + l->d) - a;
            if (!near(a) || !near(d))
                return;
            const double inf = std::numeric_limits<double>::infinity();
            const double smin = l->extent == Line::Extent::Whole ? -inf : 0;
            const double smax = l->extent == Line::Extent::Segment ? 1 : inf;
            const auto range = clip(a, d, smin, smax, area_.adjusted(-2, -2, 2, 2));
            if (!range)
                return;
            const QLineF drawn(a + range->first * d, a + range->second * d);
            p_.setPen(stroke);
            p_.drawLine(drawn);
            obstacles_.strokes.push_back(drawn);
            if (l->graduation > 0)
                drawTicks(a, d, l->graduation, *range);
        } else if (const auto *c = std::get_if<Circle>(&figure_.value(i))) {
            const QPointF centre = view_.toScreen(c->centre);
            const double r = c->r * view_.scale();
            if (!near(centre) || !(r <= farthest))
                return;
            p_.setPen(stroke);
            p_.setBrush(Qt::NoBrush);
            drawRound(centre, r, c->start, c->sweep);
            obstacles_.rings.push_back({centre, r});
        }
    }

    // A circle or an arc; one of a huge radius only over the angles from which
    // it can reach the drawing.
    void drawRound(QPointF centre, double r, double start, double sweep)
    {
        if (r <= bigRadius) {
            drawChords(centre, r, start, sweep);
            return;
        }
        const QPointF towards = area_.center() - centre;
        const double distance = std::hypot(towards.x(), towards.y());
        const double reach = std::hypot(area_.width(), area_.height()) / 2 + 8;
        if (distance <= reach || std::abs(distance - r) > reach)
            return; // it passes wide of the drawing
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
                drawChords(centre, r, start + lo, hi - lo);
        }
    }

    // A circle or an arc as chords of about 16 pixels, which sit within a tenth
    // of a pixel of the curve and draw several times faster than the curve.
    void drawChords(QPointF centre, double r, double start, double sweep)
    {
        const int chords = int(std::clamp(std::ceil(r * sweep / 16), 24.0, 2048.0));
        std::vector<QLineF> lines;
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
        p_.drawLines(lines.data(), int(lines.size()));
    }

    void drawTicks(QPointF a, QPointF d, double step, std::pair<double, double> range)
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
            p_.drawLine(QLineF(at - across, at + across));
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

    void drawMark(int i)
    {
        const Style &s = figure_.object(i).style;
        const auto at = pointOf(i);
        if (!at || s.markHidden)
            return;
        const bool thick = thickPoint(s);
        const double h = thick ? thickMarkHalf : markHalf;
        if (area_.adjusted(-h - 4, -h - 4, h + 4, h + 4).contains(*at)) {
            p_.setPen(pen(s, thick ? thickMarkWidth : markWidth));
            p_.drawLine(QLineF(*at + QPointF(-h, -h), *at + QPointF(h, h)));
            p_.drawLine(QLineF(*at + QPointF(-h, h), *at + QPointF(h, -h)));
        }
        obstacles_.boxes.push_back(QRectF(*at - QPointF(h, h), *at + QPointF(h, h)));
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

    // The places a name may take around its point, as the top-left corner of
    // its box. "nom au-dessus" keeps it above the point (straight above, or
    // above to the right or left), "nom au-dessous" below, "nom à gauche" on
    // the left; both together fix one corner. Among the places allowed, the
    // first that crosses the fewest strokes and names wins.
    QRectF placeName(QPointF at, QSizeF size, const Style &s, double mark) const
    {
        const double g = mark + nameGap;
        const double w = size.width();
        const double h = size.height();
        enum Place { AboveRight, AboveLeft, BelowRight, BelowLeft, Right, Left, Above, Below };
        const QPointF candidates[] = {
            {at.x() + g, at.y() - g - h},       // above right
            {at.x() - g - w, at.y() - g - h},   // above left
            {at.x() + g, at.y() + g},           // below right
            {at.x() - g - w, at.y() + g},       // below left
            {at.x() + g + 2, at.y() - h / 2},   // right
            {at.x() - g - 2 - w, at.y() - h / 2}, // left
            {at.x() - w / 2, at.y() - g - h},   // above
            {at.x() - w / 2, at.y() + g},       // below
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
            const int score = obstacles_.crossings(rect.adjusted(-1.5, -1.5, 1.5, 1.5)) +
                              (area_.contains(rect) ? 0 : 5);
            if (score < bestScore) {
                bestScore = score;
                best = rect;
            }
        }
        // The name of a point inside the area is never clipped at its edges;
        // that of a point the area does not show is cut with it.
        if (!area_.contains(at))
            return best;
        best.moveLeft(std::clamp(best.left(), area_.left() + 1, std::max(area_.left() + 1, area_.right() - 1 - w)));
        best.moveTop(std::clamp(best.top(), area_.top() + 1, std::max(area_.top() + 1, area_.bottom() - 1 - h)));
        return best;
    }

    void drawName(int i)
    {
        const Style &s = figure_.object(i).style;
        const auto at = pointOf(i);
        if (!at || s.nameHidden)
            return;
        const QString text = nameText(i);
        if (text.trimmed().isEmpty())
            return;
        const QRectF tight = metrics_.tightBoundingRect(text);
        const double mark = s.markHidden ? 0 : thickPoint(s) ? thickMarkHalf : markHalf;
        const QRectF box = placeName(*at, tight.size(), s, mark);
        if (!box.intersects(area_))
            return;
        obstacles_.boxes.push_back(box);
        // A thin white halo keeps the name legible where a stroke passes.
        const QPointF baseline = box.topLeft() - tight.topLeft();
        p_.setFont(font_);
        p_.setPen(Qt::white);
        for (QPointF shift : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)})
            p_.drawText(baseline + shift, text);
        p_.setPen(colourOf(s.colour));
        p_.drawText(baseline, text);
    }

    QPainter &p_;
    const Figure &figure_;
    const ViewTransform &view_;
    QRectF area_;
    QFont font_;
    QFontMetricsF metrics_;
    Obstacles obstacles_;
};

} // namespace

void paintFigure(QPainter &painter, const Figure &figure, const ViewTransform &view, const QRectF &area,
                 const QFont &font)
{
    painter.save();
    Painter(painter, figure, view, area, font).paint();
    painter.restore();
}

} // namespace thales::figure
