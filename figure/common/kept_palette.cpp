#include "figure/common/kept_palette.h"

#include <vector>

namespace thales::figure {

QPalette keptPalette(const QPalette &palette)
{
    static std::vector<QPalette> palettes;
    for (const QPalette &kept : palettes) {
        if (kept == palette) {
            // A copy, with the kept palette's identity and the colour group
            // (active, inactive, disabled) the button is drawn in now.
            QPalette drawn = kept;
            drawn.setCurrentColorGroup(palette.currentColorGroup());
            return drawn;
        }
    }
    // The program has a handful of colour sets; past that, no more are kept.
    if (palettes.size() >= 64)
        return palette;
    palettes.push_back(palette);
    return palette;
}

} // namespace thales::figure
