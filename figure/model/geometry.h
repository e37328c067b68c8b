#pragma once

#include <array>
#include <cmath>
#include <variant>

// The values a figure object can take, and the few vector operations the
// constructions need. All in figure units (Uoxy), double precision.
namespace thales::figure {

struct Point
{
    double x = 0;
    double y = 0;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
    friend bool operator==(Point, Point) = default;
};

inline double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double norm(Point a) { return std::hypot(a.x, a.y); }
inline Point rotatedQuarter(Point a) { return {-a.y, a.x}; } // a turned by +90 degrees

// Two points closer than this (in figure units) count as one: no line passes
// through them alone. Far below anything a drag can resolve, far above rounding.
inline constexpr double coincidence = 1e-9;

struct Point3
{
    double x = 0;
    double y = 0;
    double z = 0;
};

// A straight object: the points p + s*d. `d` is never null. For a line the
// whole line, for a half-line s >= 0, for a segment 0 <= s <= 1. A graduated
// line carries a tick every `graduation` * |d| from p.
struct Line
{
    enum class Extent { Whole, Half, Segment };
    Point p;
    Point d;
    Extent extent = Extent::Whole;
    double graduation = 0; // 0: no ticks
    Point at(double s) const { return p + s * d; }
};

// A circle, or an arc of it: the points centre + r*(cos a, sin a) for a from
// `start` counter-clockwise over `sweep` radians (a full circle sweeps 2*pi).
struct Circle
{
    Point centre;
    double r = 0;
    double start = 0;
    double sweep = 0;
    bool isArc() const { return sweep < 2 * M_PI; }
    Point at(double angle) const { return centre + r * Point{std::cos(angle), std::sin(angle)}; }
};

struct Number
{
    double v = 0;
};

// A convex polyhedron of space figures; its vertices are its parents.
struct Solid
{
};

struct Undefined
{
};

using Value = std::variant<Undefined, Point, Point3, Line, Circle, Number, Solid>;

inline bool isDefined(const Value &v) { return !std::holds_alternative<Undefined>(v); }

// Whether every number of a value is finite (an undefined value has none).
inline bool isFinite(const Value &v)
{
    auto finite = [](auto... xs) { return (std::isfinite(xs) && ...); };
    if (const auto *p = std::get_if<Point>(&v))
        return finite(p->x, p->y);
    if (const auto *p = std::get_if<Point3>(&v))
        return finite(p->x, p->y, p->z);
    if (const auto *l = std::get_if<Line>(&v))
        return finite(l->p.x, l->p.y, l->d.x, l->d.y, l->graduation);
    if (const auto *c = std::get_if<Circle>(&v))
        return finite(c->centre.x, c->centre.y, c->r, c->start, c->sweep);
    if (const auto *n = std::get_if<Number>(&v))
        return finite(n->v);
    return true;
}

} // namespace thales::figure
