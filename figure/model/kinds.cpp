#include "figure/model/kinds.h"

#include <algorithm>
#include <vector>

namespace thales::figure {
namespace {

// Choices this program makes where the figure language leaves them open; each
// is applied here and nowhere else:
//  - A line through two points X, Y runs from X (its first point) towards Y.
//    A parallel keeps the direction of its model line; a perpendicular to
//    (XY) runs along Y - X turned by +90 degrees, so that a right-angle mark
//    built on its intersection 1 lies on the left of (XY) seen from X.
//  - Intersection 1 of a line and a circle is the one beyond the foot of the
//    centre on the line, in the line's direction; intersection 2 the other.
//  - The parameter of a point on a circle is its angle in radians,
//    counter-clockwise from the direction of the x axis.
//  - A half circle "d'origine X et d'extrémité Y" runs counter-clockwise from
//    X to Y about the middle of [XY]: it lies on the right of (XY) seen from X.
//  - The parameter of a point on an arc runs from 0 at the arc's origin to 1 at
//    its extremity, in proportion to the angle; on a segment [XY] it runs from
//    0 at X to 1 at Y, like the abscissa of a point bound to the line (XY).

const Point &pointAt(const Arguments &a, int i) { return std::get<Point>(a.operands[i]); }
const Line &lineAt(const Arguments &a, int i) { return std::get<Line>(a.operands[i]); }
const Circle &circleAt(const Arguments &a, int i) { return std::get<Circle>(a.operands[i]); }
double numberAt(const Arguments &a, int i) { return std::get<Number>(a.operands[i]).v; }

// Whether the point at parameter s lies on the drawn part of a straight object:
// anywhere on a line, s >= 0 on a half-line, 0 <= s <= 1 on a segment.
bool within(const Line &l, double s)
{
    constexpr double slack = 1e-9;
    switch (l.extent) {
    case Line::Extent::Whole: return true;
    case Line::Extent::Half: return s >= -slack;
    case Line::Extent::Segment: return s >= -slack && s <= 1 + slack;
    }
    return true;
}

// The common point of two straight objects, where both pass.
Value intersect(const Line &l1, const Line &l2)
{
    const double den = cross(l1.d, l2.d);
    if (std::abs(den) <= 1e-12 * norm(l1.d) * norm(l2.d))
        return Undefined{};
    const double s1 = cross(l2.p - l1.p, l2.d) / den;
    const double s2 = cross(l2.p - l1.p, l1.d) / den;
    if (!within(l1, s1) || !within(l2, s2))
        return Undefined{};
    return l1.at(s1);
}

Point foot(Point q, const Line &l) { return l.at(dot(q - l.p, l.d) / dot(l.d, l.d)); }

// The angle of `angle` past the arc's start, in [0, 2*pi).
double pastStart(const Circle &c, double angle)
{
    double past = std::fmod(angle - c.start, 2 * M_PI);
    return past < 0 ? past + 2 * M_PI : past;
}

Value freePoint(const Arguments &a) { return Point{a.parameters[0], a.parameters[1]}; }
Value freeSpacePoint(const Arguments &a) { return Point3{a.parameters[0], a.parameters[1], a.parameters[2]}; }
Value pointOnLine(const Arguments &a) { return lineAt(a, 0).at(a.parameters[0]); }
Value pointOnCircle(const Arguments &a) { return circleAt(a, 0).at(a.parameters[0]); }
Value pointOnArc(const Arguments &a)
{
    const Circle &c = circleAt(a, 0);
    return c.at(c.start + a.parameters[0] * c.sweep);
}
Value freeReal(const Arguments &a) { return Number{a.parameters[0]}; }
Value midpoint(const Arguments &a) { return lineAt(a, 0).at(0.5); }

Value projection(const Arguments &a) { return intersect(Line{pointAt(a, 0), lineAt(a, 2).d}, lineAt(a, 1)); }

Value orthogonalProjection(const Arguments &a) { return foot(pointAt(a, 0), lineAt(a, 1)); }
Value pointAtAbscissa(const Arguments &a) { return lineAt(a, 1).at(numberAt(a, 0)); }
Value parallelLine(const Arguments &a) { return Line{pointAt(a, 1), lineAt(a, 0).d}; }
Value perpendicularLine(const Arguments &a) { return Line{pointAt(a, 1), rotatedQuarter(lineAt(a, 0).d)}; }
Value lineIntersection(const Arguments &a) { return intersect(lineAt(a, 0), lineAt(a, 1)); }

Value lineCircleIntersection(const Arguments &a)
{
    const Line &l = lineAt(a, 1);
    const Circle &c = circleAt(a, 2);
    const Point f = foot(c.centre, l);
    const double away = norm(c.centre - f);
    const double h2 = c.r * c.r - away * away;
    if (h2 < -1e-12 * c.r * c.r)
        return Undefined{};
    const double s = std::sqrt(std::max(h2, 0.0)) / norm(l.d);
    const Point p = numberAt(a, 0) == 1 ? f + s * l.d : f - s * l.d;
    if (!within(l, dot(p - l.p, l.d) / dot(l.d, l.d)))
        return Undefined{};
    if (c.isArc()) {
        const Point v = p - c.centre;
        if (pastStart(c, std::atan2(v.y, v.x)) > c.sweep + 1e-12)
            return Undefined{};
    }
    return p;
}

bool onArc(const Circle &c, Point p)
{
    if (!c.isArc())
        return true;
    const Point v = p - c.centre;
    return pastStart(c, std::atan2(v.y, v.x)) <= c.sweep + 1e-12;
}

// Intersection 1 of two circles lies on the left of the way from the first
// centre to the second, intersection 2 on the right.
Value circleCircleIntersection(const Arguments &a)
{
    const Circle &c1 = circleAt(a, 1);
    const Circle &c2 = circleAt(a, 2);
    const Point d = c2.centre - c1.centre;
    const double dist = norm(d);
    if (dist <= coincidence || dist > c1.r + c2.r + 1e-12 || dist < std::abs(c1.r - c2.r) - 1e-12)
        return Undefined{};
    const double along = (dist * dist + c1.r * c1.r - c2.r * c2.r) / (2 * dist);
    const double h = std::sqrt(std::max(c1.r * c1.r - along * along, 0.0));
    const Point u = (1 / dist) * d;
    const Point foot = c1.centre + along * u;
    const Point p = numberAt(a, 0) == 1 ? foot + h * rotatedQuarter(u) : foot - h * rotatedQuarter(u);
    if (!onArc(c1, p) || !onArc(c2, p))
        return Undefined{};
    return p;
}

Value circle(Point centre, double r)
{
    if (!(r > coincidence))
        return Undefined{};
    return Circle{centre, r, 0, 2 * M_PI};
}

Value circleRadius(const Arguments &a) { return circle(pointAt(a, 0), numberAt(a, 1)); }
Value circleThrough(const Arguments &a) { return circle(pointAt(a, 0), norm(pointAt(a, 1) - pointAt(a, 0))); }
Value circleDiameter(const Arguments &a)
{
    const Line &s = lineAt(a, 0);
    return circle(s.at(0.5), norm(s.d) / 2);
}

Value halfCircle(const Arguments &a)
{
    const Point x = pointAt(a, 0);
    const Point y = pointAt(a, 1);
    const Point centre = 0.5 * (x + y);
    const Point v = x - centre;
    Value c = circle(centre, norm(v));
    if (auto *arc = std::get_if<Circle>(&c)) {
        arc->start = std::atan2(v.y, v.x);
        arc->sweep = M_PI;
    }
    return c;
}

Value pointSymmetry(const Arguments &a) { return 2.0 * pointAt(a, 1) - pointAt(a, 0); }
Value axialSymmetry(const Arguments &a) { return 2.0 * foot(pointAt(a, 0), lineAt(a, 1)) - pointAt(a, 0); }
Value translation(const Arguments &a) { return pointAt(a, 0) + (pointAt(a, 2) - pointAt(a, 1)); }
Value length(const Arguments &a) { return Number{norm(lineAt(a, 0).d)}; }

Value graduatedLine(const Arguments &a)
{
    const Point d = pointAt(a, 2) - pointAt(a, 1);
    if (norm(d) <= coincidence)
        return Undefined{};
    return Line{pointAt(a, 0), d, Line::Extent::Whole, numberAt(a, 3)};
}

Value centroid(const Arguments &a) { return (1.0 / 3) * (pointAt(a, 0) + pointAt(a, 1) + pointAt(a, 2)); }

Value polyhedron(const Arguments &) { return Solid{}; }

Value drawnLine(const Arguments &a, Line::Extent extent)
{
    Line l = lineAt(a, 0);
    if (norm(l.d) <= coincidence)
        return Undefined{};
    l.extent = extent;
    return l;
}
Value segment(const Arguments &a) { return drawnLine(a, Line::Extent::Segment); }
Value straightLine(const Arguments &a) { return drawnLine(a, Line::Extent::Whole); }
Value halfLine(const Arguments &a) { return drawnLine(a, Line::Extent::Half); }

std::array<double, 3> placeFree(const Arguments &, Point target) { return {target.x, target.y, 0}; }

double abscissaOn(const Line &l, Point target) { return dot(target - l.p, l.d) / dot(l.d, l.d); }

// On a half-line or a segment the point stays on the drawn part.
std::array<double, 3> placeOnLine(const Arguments &a, Point target)
{
    const Line &l = lineAt(a, 0);
    double s = abscissaOn(l, target);
    if (l.extent != Line::Extent::Whole)
        s = std::max(s, 0.0);
    if (l.extent == Line::Extent::Segment)
        s = std::min(s, 1.0);
    return {s, 0, 0};
}

std::array<double, 3> placeOnSegment(const Arguments &a, Point target)
{
    return {std::clamp(abscissaOn(lineAt(a, 0), target), 0.0, 1.0), 0, 0};
}

std::array<double, 3> placeOnCircle(const Arguments &a, Point target)
{
    const Point v = target - circleAt(a, 0).centre;
    return {std::atan2(v.y, v.x), 0, 0};
}

std::array<double, 3> placeOnArc(const Arguments &a, Point target)
{
    const Circle &c = circleAt(a, 0);
    const Point v = target - c.centre;
    const double past = pastStart(c, std::atan2(v.y, v.x));
    if (past <= c.sweep)
        return {past / c.sweep, 0, 0};
    // Beyond the arc: the nearer end.
    return {past - c.sweep < 2 * M_PI - past ? 1.0 : 0.0, 0, 0};
}

using VK = ValueKind;

// The rows are laid out by hand, a kind to a line.
// clang-format off
const KindRow table[] = {
    {Kind::FreePoint, nullptr, u"point libre", VK::Point, 2, true, freePoint, placeFree},
    {Kind::FreeSpacePoint, nullptr, u"point libre dans l'espace", VK::Point3, 3, false, freeSpacePoint, nullptr},
    {Kind::PointOnLine, nullptr, u"point libre sur la droite %L", VK::Point, 1, true, pointOnLine, placeOnLine},
    {Kind::PointOnCircle, nullptr, u"point libre sur le cercle %c", VK::Point, 1, true, pointOnCircle, placeOnCircle},
    {Kind::PointOnArc, nullptr, u"point libre sur l'arc %c", VK::Point, 1, true, pointOnArc, placeOnArc},
    {Kind::PointOnSegment, nullptr, u"point libre sur le segment %S", VK::Point, 1, true, pointOnLine, placeOnSegment},
    {Kind::FreeReal, nullptr, u"réel libre", VK::Number, 1, false, freeReal, nullptr},
    {Kind::Midpoint, nullptr, u"milieu du segment %S", VK::Point, 0, false, midpoint, nullptr},
    {Kind::Projection, nullptr, u"projeté de %P sur %L parallèlement à %L", VK::Point, 0, false, projection, nullptr},
    {Kind::OrthogonalProjection, nullptr, u"projeté orthogonal de %P sur %L", VK::Point, 0, false, orthogonalProjection, nullptr},
    {Kind::PointAtAbscissa, nullptr, u"point d'abscisse %e dans le repère %L", VK::Point, 0, false, pointAtAbscissa, nullptr},
    {Kind::ParallelLine, nullptr, u"droite parallèle à %L passant par %P", VK::Line, 0, false, parallelLine, nullptr},
    {Kind::PerpendicularLine, nullptr, u"droite perpendiculaire à %L passant par %P", VK::Line, 0, false, perpendicularLine, nullptr},
    {Kind::LineIntersection, nullptr, u"point d'intersection des droites %l et %l", VK::Point, 0, false, lineIntersection, nullptr},
    {Kind::LineCircleIntersection, nullptr, u"point d'intersection %k de la droite %l et du cercle %c", VK::Point, 0, false, lineCircleIntersection, nullptr},
    {Kind::CircleRadius, nullptr, u"cercle de centre %P et de rayon %r (unité Uoxy)", VK::Circle, 0, false, circleRadius, nullptr},
    {Kind::CircleThrough, nullptr, u"cercle de centre %P passant par %P", VK::Circle, 0, false, circleThrough, nullptr},
    {Kind::CircleDiameter, nullptr, u"cercle de diamètre %S", VK::Circle, 0, false, circleDiameter, nullptr},
    {Kind::HalfCircle, nullptr, u"demi-cercle d'origine %P et d'extrémité %P", VK::Circle, 0, false, halfCircle, nullptr},
    {Kind::PointSymmetry, nullptr, u"image de %P par la symétrie de centre %P", VK::Point, 0, false, pointSymmetry, nullptr},
    {Kind::AxialSymmetry, nullptr, u"image de %P par la symétrie d'axe %L", VK::Point, 0, false, axialSymmetry, nullptr},
    {Kind::Translation, nullptr, u"image de %P par la translation transformant %P en %P", VK::Point, 0, false, translation, nullptr},
    {Kind::Length, nullptr, u"longueur du segment %S (unité de longueur Uoxy)", VK::Number, 0, false, length, nullptr},
    {Kind::GraduatedLine, nullptr, u"droite munie du repère (%P,vec(%P,%P)) graduation %g", VK::Line, 0, false, graduatedLine, nullptr},
    {Kind::Centroid, nullptr, u"centre de gravité du triangle %3", VK::Point, 0, false, centroid, nullptr},
    {Kind::Polyhedron, nullptr, u"polyèdre convexe de sommets %4", VK::Solid, 0, false, polyhedron, nullptr},
    {Kind::Segment, u"Segment", u"%S", VK::Line, 0, false, segment, nullptr},
    {Kind::StraightLine, u"Droite", u"%L", VK::Line, 0, false, straightLine, nullptr},
    {Kind::HalfLine, u"Demi-droite", u"%R", VK::Line, 0, false, halfLine, nullptr},
};
// clang-format on

// Kinds that only the control's own commands build; the figure language has no
// words for them.
const KindRow builtOnly[] = {
    {Kind::CircleCircleIntersection, nullptr, u"", VK::Point, 0, false, circleCircleIntersection, nullptr},
};

} // namespace

int fixedLength(const KindRow &kindRow)
{
    const QStringView pattern(kindRow.pattern);
    return int(pattern.size()) - 2 * int(pattern.count(u'%'));
}

std::span<const KindRow> kindTable()
{
    static const std::vector<KindRow> sorted = [] {
        std::vector<KindRow> kinds(std::begin(table), std::end(table));
        std::stable_sort(kinds.begin(), kinds.end(),
                         [](const KindRow &a, const KindRow &b) { return fixedLength(a) > fixedLength(b); });
        return kinds;
    }();
    return sorted;
}

const KindRow &kindRowOf(Kind kind)
{
    const int i = static_cast<int>(kind);
    constexpr int language = int(std::size(table));
    return i < language ? table[i] : builtOnly[i - language];
}

} // namespace thales::figure
