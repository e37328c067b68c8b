#pragma once

#include <QPalette>

namespace thales::figure {

// The style keeps each button it draws in a pixmap cache, under a key made of
// the button's state, its size and its palette's identity. Every window builds
// its palettes afresh, so each opening of a page would store its buttons again
// under keys that no later page finds, and the cache's table of keys would
// grow with every page opened and closed. Buttons are drawn with the palette
// this returns instead: one per set of colours, kept for the whole run, so
// that the same button of a page opened again finds its pixmap.
QPalette keptPalette(const QPalette &palette);

} // namespace thales::figure
