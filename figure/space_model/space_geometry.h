#pragma once

#include "figure/model/geometry.h"

#include <array>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

// The values of a space figure and the vector algebra they need, in the frame
// Rxyz and its unit Uxyz, double precision.
namespace thales::figure {

inline Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3 operator*(double k, Point3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Point3 cross(Point3 a, Point3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(Point3 a) { return std::sqrt(dot(a, a)); }

// A straight object of space: the points p + s*d, with s limited as for a
// plane line (whole, s >= 0, or 0 <= s <= 1). `d` is never null.
struct Line3
{
    Point3 p;
    Point3 d;
    Line::Extent extent = Line::Extent::Whole;
    Point3 at(double s) const { return p + s * d; }
};

// One face of a convex polyhedron: its corners, counter-clockwise seen from
// outside, and its plane dot(normal, X) = offset with the unit normal pointing
// out of the solid.
struct Face3
{
    std::vector<int> corners; // indices into Polyhedron3::vertices
    Point3 normal;
    double offset = 0;
};

// A convex polyhedron with volume: its vertices, its faces and its edges (each
// edge once, as a pair of vertex indices, the smaller first).
struct Polyhedron3
{
    std::vector<Point3> vertices;
    std::vector<int> vertexObjects; // the figure object of each vertex
    std::vector<Face3> faces;
    std::vector<std::array<int, 2>> edges;
};

using SpaceValue = std::variant<Undefined, Point3, Line3, Polyhedron3>;

inline bool isDefined(const SpaceValue &v) { return !std::holds_alternative<Undefined>(v); }

// Whether every number of a space value is finite (an undefined value has none).
inline bool isFinite(const SpaceValue &v)
{
    auto finite = [](Point3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    if (const auto *p = std::get_if<Point3>(&v))
        return finite(*p);
    if (const auto *l = std::get_if<Line3>(&v))
        return finite(l->p) && finite(l->d);
    if (const auto *solid = std::get_if<Polyhedron3>(&v)) {
        for (const Point3 &p : solid->vertices)
            if (!finite(p))
                return false;
        for (const Face3 &f : solid->faces)
            if (!finite(f.normal) || !std::isfinite(f.offset))
                return false;
    }
    return true;
}

// The convex hull of `vertices`, or nothing when they do not span a volume
// (all in one plane, on one line, or coincident).
std::optional<Polyhedron3> convexHull(const std::vector<Point3> &vertices);

} // namespace thales::figure
