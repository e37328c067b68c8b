#include "figure/space_model/space_model.h"

#include <algorithm>
#include <numeric>

namespace thales::figure {

namespace {

// Lengths below this, relative to the size of the points involved, count as
// nothing: two such points coincide, such a solid is flat.
double tolerance(const std::vector<Point3> &points)
{
    double size = 1;
    for (const Point3 &p : points)
        size = std::max({size, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    return 1e-9 * size;
}

} // namespace

std::optional<Polyhedron3> convexHull(const std::vector<Point3> &vertices)
{
    const int n = int(vertices.size());
    const double eps = tolerance(vertices);
    Polyhedron3 solid;
    solid.vertices = vertices;
    bool hasVolume = false;
    // Every plane through three vertices that leaves all the others on one
    // side carries a face; its corners are all the vertices in that plane.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            for (int k = j + 1; k < n; ++k) {
                Point3 normal = cross(vertices[j] - vertices[i], vertices[k] - vertices[i]);
                const double length = norm(normal);
                if (length <= eps * 1e9 * eps)
                    continue; // three vertices on one line
                normal = (1 / length) * normal;
                // So near one line, the three can leave their own plane
                // (rounding tilts it); such a plane is no face.
                if (std::abs(dot(normal, vertices[j] - vertices[i])) > eps ||
                    std::abs(dot(normal, vertices[k] - vertices[i])) > eps)
                    continue;
                bool above = false;
                bool below = false;
                std::vector<int> corners;
                for (int m = 0; m < n; ++m) {
                    const double h = dot(normal, vertices[m] - vertices[i]);
                    if (h > eps)
                        above = true;
                    else if (h < -eps)
                        below = true;
                    else
                        corners.push_back(m);
                }
                if (above && below)
                    continue;
                if (!above && !below)
                    continue; // all in one plane: no face yet
                hasVolume = true;
                if (above)
                    normal = -1.0 * normal;
                // The first triple of a plane found in this order is its lowest.
                if (corners[0] != i || corners[1] != j || corners[2] != k)
                    continue;
                // Corners counter-clockwise about the outward normal.
                Point3 middle;
                for (int m : corners)
                    middle = middle + vertices[m];
                middle = (1.0 / double(corners.size())) * middle;
                const Point3 u = vertices[corners[0]] - middle;
                const Point3 v = cross(normal, u);
                std::sort(corners.begin(), corners.end(), [&](int a, int b) {
                    const Point3 pa = vertices[a] - middle;
                    const Point3 pb = vertices[b] - middle;
                    return std::atan2(dot(pa, v), dot(pa, u)) < std::atan2(dot(pb, v), dot(pb, u));
                });
                solid.faces.push_back({corners, normal, dot(normal, vertices[i])});
            }
        }
    }
    if (!hasVolume || solid.faces.size() < 4)
        return std::nullopt;
    for (const Face3 &f : solid.faces) {
        for (std::size_t c = 0; c < f.corners.size(); ++c) {
            const int a = f.corners[c];
            const int b = f.corners[(c + 1) % f.corners.size()];
            const std::array<int, 2> edge{std::min(a, b), std::max(a, b)};
            if (std::find(solid.edges.begin(), solid.edges.end(), edge) == solid.edges.end())
                solid.edges.push_back(edge);
        }
    }
    return solid;
}

SpaceFigure::SpaceFigure(Figure definitions) : figure_(std::move(definitions)) { recompute(); }

const Point3 *SpaceFigure::operandPoint(int object) const
{
    return object >= 0 && object < int(values_.size()) ? std::get_if<Point3>(&values_[object]) : nullptr;
}

SpaceValue SpaceFigure::compute(const FigureObject &o) const
{
    const auto points = [&](std::initializer_list<int> objects, std::vector<Point3> &out) {
        for (int k : objects) {
            const Point3 *p = operandPoint(k);
            if (!p)
                return false;
            out.push_back(*p);
        }
        return true;
    };
    std::vector<Point3> p;
    switch (o.kind) {
    case Kind::FreeSpacePoint: return Point3{o.parameters[0], o.parameters[1], o.parameters[2]};
    case Kind::Centroid:
        if (!points({o.operands[0].a, o.operands[1].a, o.operands[2].a}, p))
            return Undefined{};
        return (1.0 / 3) * (p[0] + p[1] + p[2]);
    case Kind::Midpoint:
        if (!points({o.operands[0].a, o.operands[0].b}, p))
            return Undefined{};
        return 0.5 * (p[0] + p[1]);
    case Kind::Segment:
    case Kind::StraightLine:
    case Kind::HalfLine: {
        if (!points({o.operands[0].a, o.operands[0].b}, p))
            return Undefined{};
        const Point3 d = p[1] - p[0];
        if (norm(d) <= tolerance(p))
            return Undefined{};
        const auto extent = o.kind == Kind::Segment    ? Line::Extent::Segment
                            : o.kind == Kind::HalfLine ? Line::Extent::Half
                                                       : Line::Extent::Whole;
        return Line3{p[0], d, extent};
    }
    case Kind::Polyhedron: {
        std::vector<int> objects;
        for (int k = 0; k < o.operandCount; ++k)
            objects.push_back(o.operands[k].a);
        for (int k : objects) {
            const Point3 *q = operandPoint(k);
            if (!q)
                return Undefined{};
            p.push_back(*q);
        }
        auto solid = convexHull(p);
        if (!solid)
            return Undefined{};
        solid->vertexObjects = objects;
        return *solid;
    }
    default:
        // The plane constructions have no meaning in space.
        return Undefined{};
    }
}

// As in the plane: a value that is not finite is undefined, and so is all
// that is built on it, until its operands give a finite value again.
void SpaceFigure::recompute()
{
    values_.assign(figure_.count(), Undefined{});
    for (int i = 0; i < figure_.count(); ++i) {
        SpaceValue v = compute(figure_.object(i));
        values_[i] = isFinite(v) ? std::move(v) : SpaceValue(Undefined{});
    }
}

int SpaceFigure::add(FigureObject object)
{
    const int i = figure_.add(std::move(object));
    recompute();
    return i;
}

void SpaceFigure::removeLast()
{
    figure_.removeLast();
    recompute();
}

bool SpaceFigure::isMovable(int i) const
{
    if (i < 0 || i >= count())
        return false;
    const FigureObject &o = figure_.object(i);
    return o.kind == Kind::FreeSpacePoint && !o.locked && !o.style.hidden;
}

bool SpaceFigure::moveTo(int i, Point3 to)
{
    if (!isMovable(i) || !std::isfinite(to.x) || !std::isfinite(to.y) || !std::isfinite(to.z))
        return false;
    figure_.object(i).parameters = {to.x, to.y, to.z};
    recompute();
    return true;
}

Point3 SpaceFigure::freePointsCentre() const
{
    Point3 sum;
    int n = 0;
    for (int i = 0; i < count(); ++i) {
        if (figure_.object(i).kind != Kind::FreeSpacePoint)
            continue;
        sum = sum + *point(i);
        ++n;
    }
    return n ? (1.0 / n) * sum : sum;
}

} // namespace thales::figure
