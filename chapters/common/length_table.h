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

} // namespace thales::chapters
