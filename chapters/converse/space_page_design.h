#pragma once
// What the two pages of the space figure share in their design: the figure
// takes the right of the window, wide, beside the controls.
#include "chapters/common/wide_design.h"

namespace thales::converse {

inline page::PageDesign spacePageDesign(const char *name, const char *caption, page::ControlTable controls)
{
    return chapters::wideDesign(name, caption, {4920, 0}, std::move(controls));
}

} // namespace thales::converse
