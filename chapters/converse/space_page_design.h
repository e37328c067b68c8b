#pragma once
// What the two pages of the space figure share in their design: the figure
// takes the right of the window, wide, beside the controls.
#include "page/page.h"

namespace thales::converse {

inline page::PageDesign spacePageDesign(const char *name, const char *caption, page::ControlTable controls)
{
    return {.name = QString::fromLatin1(name),
            .caption = QString::fromUtf8(caption),
            .layout = page::FigureLayout::Wide,
            .figurePlace = {4920, 0},
            .controls = std::move(controls)};
}

} // namespace thales::converse
