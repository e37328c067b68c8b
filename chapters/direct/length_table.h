#pragma once

#include <array>

namespace thales::direct {

// The six lengths of the chapter's length tables, row by row: the segment's
// name as the page shows it, and the figure's length object that measures it.
inline constexpr int lengthRows = 6;
inline constexpr std::array<const char *, lengthRows> lengthNames = {"AM", "AB", "AN", "AC", "MN", "BC"};
inline constexpr std::array<const char *, lengthRows> lengthObjects = {"am", "ab", "an", "ac", "mn", "bc"};

} // namespace thales::direct
