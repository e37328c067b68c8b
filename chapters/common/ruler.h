#pragma once

#include "chapters/common/length_table.h"

#include <array>
#include <cmath>

namespace thales::chapters {

// Within this distance (figure units, compared strictly) a dragged point counts
// as standing on a target point.
inline constexpr double positionTolerance = 0.05;

// A distance read from the figure puts two points together. A distance that is
// not a number (the figure cannot build one of the points) never does.
inline bool standsOn(double distance) { return std::fabs(distance) < positionTolerance; }

// The readings of a ruler page at every change, in the order it takes them:
// the ruler's own length, then the distances from each of five points to the
// ruler's two ends (the first end, the second end).
enum Reading { Ruler, A1, A2, M1, M2, B1, B2, N1, N2, C1, C2, ReadingCount };
using ReadingNames = std::array<const char *, ReadingCount>; // the figure's objects, by reading
using Readings = std::array<double, ReadingCount>;

// One segment of the length table: the ruler measures it when one of its ends
// lies on each of the segment's two points, either way round. The page then
// writes the ruler's length into the segment's row and sends the lock line.
struct RulerSegment
{
    Reading p1, p2; // distances from the first point to the first and second end
    Reading q1, q2; // distances from the second point to the first and second end
    int row;        // row of the length table
    const char *lockLine;

    bool measuredBy(const Readings &r) const
    {
        return (standsOn(r[p1]) && standsOn(r[q2])) || (standsOn(r[p2]) && standsOn(r[q1]));
    }
};

// The segments of a length table, in the order the page tries them.
using RulerSegments = std::array<RulerSegment, lengthRows>;

} // namespace thales::chapters
