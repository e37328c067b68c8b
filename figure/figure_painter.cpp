#include "figure/figure_painter.h"

#include "page/numbers.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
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

    void drawCurve(int i)
    {
        const Style &s = figure_.object(i).style;
        const QPen stroke = strokePen(s);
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
        if (const auto at = pointOf(i))
            drawPointMark(p_, *at, figure_.object(i).style, area_, obstacles_);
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

    void drawName(int i)
    {
        if (const auto at = pointOf(i))
            drawPointName(p_, *at, nameText(i), figure_.object(i).style, font_, metrics_, area_, obstacles_);
    }

    QPainter &p_;
    const Figure &figure_;
    const ViewTransform &view_;
    QRectF area_;
    QFont font_;
    QFontMetricsF metrics_;
    NameObstacles obstacles_;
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
