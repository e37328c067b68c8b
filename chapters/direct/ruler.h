#pragma once

#include <array>
#include <cmath>

namespace thales::direct {

// Within this distance (figure units, compared strictly) a dragged point counts
// as standing on a target point.
inline constexpr double positionTolerance = 0.05;

// A distance read from the figure puts two points together. A distance that is
// not a number (the figure cannot build one of the points) never does.
inline bool standsOn(double distance) { return std::fabs(distance) < positionTolerance; }

// The eleven lengths an introduction page reads from its figure at every
// change, in the order it reads them: the ruler [u1u2], then the distances from
// each of A, M, B, N, C to the ruler's ends u1 and u2.
enum Reading { Ruler, A1, A2, M1, M2, B1, B2, N1, N2, C1, C2, ReadingCount };
inline constexpr std::array<const char *, ReadingCount> readingNames = {
    "a", "a1", "a2", "m1", "m2", "b1", "b2", "n1", "n2", "c1", "c2"};
using Readings = std::array<double, ReadingCount>;

// One segment of the length table: the ruler measures it when one of its ends
// lies on each of the segment's two points, either way round.
struct RulerSegment
{
    Reading p1, p2; // distances from the first point to u1 and u2
    Reading q1, q2; // distances from the second point to u1 and u2
    int row;        // row of the length table (0 AM, 1 AB, 2 AN, 3 AC, 4 MN, 5 BC)
    const char *lockLine;

    bool measuredBy(const Readings &r) const
    {
        return (standsOn(r[p1]) && standsOn(r[q2])) || (standsOn(r[p2]) && standsOn(r[q1]));
    }
};

// In the order the page tries them.
inline constexpr std::array<RulerSegment, 6> rulerSegments = {{
    {A1, A2, M1, M2, 0, "Objets libres bloqués:A,B"}, // AM
    {A1, A2, N1, N2, 2, "Objets libres bloqués:A,C"}, // AN
    {A1, A2, B1, B2, 1, "Objets libres bloqués:A,B"}, // AB
    {A1, A2, C1, C2, 3, "Objets libres bloqués:A,C"}, // AC
    {M1, M2, N1, N2, 4, "Objets libres bloqués:A,B"}, // MN
    {B1, B2, C1, C2, 5, "Objets libres bloqués:B,C"}, // BC
}};

} // namespace thales::direct
