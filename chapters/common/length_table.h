#pragma once

#include <array>

namespace thales::chapters {

// The six rows of a length table, as the pages that measure or compute
// lengths lay it out: row 0 to 5, each a label the page shows ("AM") and the
// figure's length object that measures it ("am").
inline constexpr int lengthRows = 6;

struct LengthRow
{
    const char *label;  // the segment's name on the page, without " ="
    const char *object; // the figure's length object
};

using LengthTable = std::array<LengthRow, lengthRows>;

// The length table of the triangle ABC with M on (AB) and N on (AC), which the
// theorem's pages and the further length exercises measure.
inline constexpr LengthTable triangleLengths = {{
    {"AM", "am"},
    {"AB", "ab"},
    {"AN", "an"},
    {"AC", "ac"},
    {"MN", "mn"},
    {"BC", "bc"},
}};

} // namespace thales::chapters
