/*
 * Turns a computed space figure into the strokes and points seen in one view. buildScene gathers
 * the opaque faces turned towards the pupil into an Occluders, then takes the drawn objects in
 * definition order, clips each straight one to the area and cuts it where a face covers it. A
 * position along a straight object is a parameter s that means the same point in the figure, in
 * the view frame and on screen, so a range found in one holds in the others. Clipping and hiding
 * both work by narrowing such a range with linear inequalities.
 */
#include "figure/space_model/space_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thales::figure {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The Z part of the cross product: positive when b points counter-clockwise from a, with Y up.
double cross2(Point3 a, Point3 b) { return a.x * b.y - a.y * b.x; }

// Narrows [from, to] to where alpha + beta*s >= 0; false when nothing is left.
bool keepWhereNonNegative(double alpha, double beta, double &from, double &to)
{
    // A constant condition holds everywhere or nowhere, so the range stays as it is and the
    // division by zero is avoided.
    if (beta == 0)
        return alpha >= 0;
    // With alpha = -2 and beta = 4 the root is 0.5, and [0, 1] becomes [0.5, 1]; with both signs
    // changed it becomes [0, 0.5].
    const double root = -alpha / beta;
    if (beta > 0)
        from = std::max(from, root);
    else
        to = std::min(to, root);
    return from < to;
}

// The largest coordinate of the defined points, hidden ones included, and at least 1, so that
// tolerances grow with the figure and never drop to zero.
double figureSize(const SpaceFigure &figure)
{
    double size = 1;
    for (int i = 0; i < figure.count(); ++i)
        if (const Point3 *p = figure.point(i))
            size = std::max({size, std::abs(p->x), std::abs(p->y), std::abs(p->z)});
    return size;
}

bool drawn(const SpaceFigure &figure, int i) { return !figure.object(i).style.hidden && isDefined(figure.value(i)); }

// The range of s where the screen line a + s*d lies in `area`, within [from, to].
bool clipToArea(QPointF a, QPointF d, const QRectF &area, double &from, double &to)
{
    // One inequality for each side of the area. A direction that is not zero meets two opposite
    // sides, which makes an infinite range finite.
    return keepWhereNonNegative(a.x() - area.left(), d.x(), from, to) &&
           keepWhereNonNegative(area.right() - a.x(), -d.x(), from, to) &&
           keepWhereNonNegative(a.y() - area.top(), d.y(), from, to) &&
           keepWhereNonNegative(area.bottom() - a.y(), -d.y(), from, to);
}

// Whether the straight object covers the segment [p, q] whole.
bool covers(const Line3 &l, Point3 p, Point3 q, double eps)
{
    // s is the foot of the perpendicular from x. For l.p at the origin and l.d = (2, 0, 0), the
    // point (3, 0, 0) has s = 1.5: on a half-line, but past the end of a segment. Testing both
    // ends is enough, as a straight object holds all that lies between two of its points.
    const double dd = dot(l.d, l.d);
    for (Point3 x : {p, q}) {
        const double s = dot(x - l.p, l.d) / dd;
        if (norm(l.at(s) - x) > eps)
            return false;
        if ((l.extent != Line::Extent::Whole && s < -eps) || (l.extent == Line::Extent::Segment && s > 1 + eps))
            return false;
    }
    return true;
}

} // namespace

Occluders::Occluders(const SpaceFigure &figure, const Projection &projection)
{
    const double size = figureSize(figure);
    depthTolerance_ = 1e-7 * size;
    edgeTolerance_ = 1e-9 * size;
    for (int i = 0; i < figure.count(); ++i) {
        const auto *solid = std::get_if<Polyhedron3>(&figure.value(i));
        if (!solid || !drawn(figure, i) || !figure.object(i).style.opaque)
            continue;
        for (const Face3 &f : solid->faces) {
            FrontFace front;
            front.normal = projection.rotation(f.normal);
            if (front.normal.z <= 1e-9)
                continue; // turned away, or seen edge on
            for (int c : f.corners)
                front.corners.push_back(projection.toView(solid->vertices[c]));
            // The face's plane is dot(normal, x) = offset, so any corner gives the same value. The
            // normal points to the pupil, so a smaller product means behind.
            front.offset = dot(front.normal, front.corners[0]);
            faces_.push_back(std::move(front));
        }
    }
}

std::vector<Span> Occluders::hidden(Point3 a, Point3 b, double from, double to) const
{
    std::vector<Span> spans;
    for (const FrontFace &f : faces_) {
        // Each face starts again from the full range. For a face in the plane Z = 0 and a point
        // going from Z = 1 to Z = -1 as s goes from 0 to 1, the first test leaves s from just
        // above 0.5. The factor f.normal.z turns a depth along the line of sight into a distance
        // along the normal.
        double lo = from;
        double hi = to;
        // Behind the face's plane (strictly, so that its own edges stay seen)...
        bool hit = keepWhereNonNegative(-(dot(f.normal, a) - f.offset) - depthTolerance_ * f.normal.z,
                                        -dot(f.normal, b), lo, hi);
        // ... and within the face as the pupil sees it, its border included.
        const std::size_t n = f.corners.size();
        // Inside means to the left of every edge, which relies on counter-clockwise corners and a
        // convex face. cross2 grows with the edge's length, so the tolerance is multiplied by that
        // length.
        for (std::size_t k = 0; hit && k < n; ++k) {
            const Point3 &v = f.corners[k];
            const Point3 e = f.corners[(k + 1) % n] - v;
            hit = keepWhereNonNegative(cross2(e, a - v) + edgeTolerance_ * std::hypot(e.x, e.y), cross2(e, b), lo, hi);
        }
        if (hit)
            spans.push_back({lo, hi});
    }
    std::sort(spans.begin(), spans.end(), [](const Span &x, const Span &y) { return x.from < y.from; });
    // Sorting by start lets one pass join overlaps: [0, 0.4], [0.3, 0.6], [0.8, 1] become [0,
    // 0.6], [0.8, 1]. The max keeps the longer end when one span lies inside another.
    std::vector<Span> merged;
    for (const Span &s : spans) {
        if (!merged.empty() && s.from <= merged.back().to)
            merged.back().to = std::max(merged.back().to, s.to);
        else
            merged.push_back(s);
    }
    return merged;
}

// With a zero direction every condition is constant, so a face keeps the whole range or rejects
// the point.
bool Occluders::hides(Point3 p) const
{
    // A point is a line piece of no length: hidden when a span holds it.
    return !hidden(p, {}, 0, 1).empty();
}

SpaceScene buildScene(const SpaceFigure &figure, const Projection &projection, const QRectF &area)
{
    SpaceScene scene;
    const Occluders occluders(figure, projection);
    const double eps = 1e-9 * figureSize(figure);

    // Collected beforehand, because a line that covers a solid's edge may be defined after the
    // solid.
    std::vector<int> lines;
    for (int i = 0; i < figure.count(); ++i)
        if (drawn(figure, i) && std::holds_alternative<Line3>(figure.value(i)))
            lines.push_back(i);

    // Cuts the figure's straight object p + s*d, s in [from, to], into its
    // seen and hidden pieces on screen.
    auto stroke = [&](int object, bool edge, Point3 p, Point3 d, double from, double to) {
        const Point3 a = projection.toView(p);
        const Point3 b = projection.rotation(d);
        const QPointF sa = projection.toScreen(p);
        const QPointF sd(projection.scale * b.x, -projection.scale * b.y);
        // Without this, a whole line seen as a dot inside the area would keep its infinite range
        // through the clipping.
        if (std::hypot(sd.x(), sd.y()) < 1e-9)
            return; // seen end on
        if (!clipToArea(sa, sd, area, from, to))
            return;
        SceneStroke s{object, edge, {}};
        auto piece = [&](double x, double y, bool hidden) {
            if (y > x)
                s.pieces.push_back({QLineF(sa + x * sd, sa + y * sd), hidden});
        };
        // Relies on sorted, disjoint spans: a hidden span [0.2, 0.5] in [0, 1] gives seen, hidden
        // and seen pieces that meet at 0.2 and 0.5. Empty pieces are dropped, as when a span
        // starts at `from`.
        double at = from;
        for (const Span &h : occluders.hidden(a, b, from, to)) {
            piece(at, h.from, false);
            piece(h.from, h.to, true);
            at = h.to;
        }
        piece(at, to, false);
        if (!s.pieces.empty())
            scene.strokes.push_back(std::move(s));
    };

    for (int i = 0; i < figure.count(); ++i) {
        if (!drawn(figure, i))
            continue;
        if (const auto *solid = std::get_if<Polyhedron3>(&figure.value(i))) {
            for (const auto &[u, v] : solid->edges) {
                const Point3 p = solid->vertices[u];
                const Point3 q = solid->vertices[v];
                const bool covered = std::any_of(lines.begin(), lines.end(), [&](int l) {
                    return covers(std::get<Line3>(figure.value(l)), p, q, eps);
                });
                // One line must cover the edge alone; two segments end to end along it do not
                // suppress it.
                if (!covered)
                    stroke(i, true, p, q - p, 0, 1);
            }
        } else if (const auto *l = std::get_if<Line3>(&figure.value(i))) {
            // The infinite ends are only starting bounds, which stroke clips to the area.
            stroke(i, false, l->p, l->d, l->extent == Line::Extent::Whole ? -infinity : 0,
                   l->extent == Line::Extent::Segment ? 1 : infinity);
        } else if (const Point3 *p = figure.point(i)) {
            scene.points.push_back({i, projection.toScreen(*p), occluders.hides(projection.toView(*p))});
        }
    }
    return scene;
}

} // namespace thales::figure
