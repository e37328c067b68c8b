/*
 * Fits the window's width into the control's shorter side: 800 by 600 pixels over ten units gives
 * scale 60, left 100.
 */
#include "figure/model/view_transform.h"

#include <algorithm>

namespace thales::figure {

ViewTransform::ViewTransform(const Window &window, QSizeF size) : window_(window)
{
    // At least one pixel keeps scale_ from being zero, since toFigure divides by it.
    const double side = std::max(1.0, std::min(size.width(), size.height()));
    scale_ = side / (window.xmax - window.xmin);
    left_ = std::max(0.0, (size.width() - size.height()) / 2);
}

} // namespace thales::figure
