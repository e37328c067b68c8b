#pragma once

#include "page/page.h"

#include <utility>

namespace thales::chapters {

// The design of a page whose figure takes the right of the window, wide,
// beside the controls. Name in Latin-1, caption in UTF-8.
inline page::PageDesign wideDesign(const char *name, const char *caption, QPoint figurePlace,
                                   page::ControlTable controls)
{
    return {.name = QString::fromLatin1(name),
            .caption = QString::fromUtf8(caption),
            .layout = page::FigureLayout::Wide,
            .figurePlace = figurePlace,
            .controls = std::move(controls)};
}

} // namespace thales::chapters
