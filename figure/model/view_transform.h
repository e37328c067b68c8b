#pragma once

#include "figure/model/figure_model.h"

#include <QPointF>
#include <QSizeF>

namespace thales::figure {

// The one passage between figure units and the control's pixels. One scale for
// both axes, chosen so that the window's square [xmin, xmax] x
// [ymax - (xmax - xmin), ymax] is always wholly visible: its top at the
// control's top; Xmin at the left edge when the control is taller than wide;
// the square centred horizontally when it is wider. Pixels are the widget's
// logical pixels, y downwards.
class ViewTransform
{
public:
    ViewTransform() = default;
    ViewTransform(const Window &window, QSizeF size);

    QPointF toScreen(Point p) const { return {left_ + (p.x - window_.xmin) * scale_, (window_.ymax - p.y) * scale_}; }
    Point toFigure(QPointF s) const { return {window_.xmin + (s.x() - left_) / scale_, window_.ymax - s.y() / scale_}; }
    double scale() const { return scale_; } // pixels per figure unit

private:
    Window window_;
    double scale_ = 1;
    double left_ = 0;
};

} // namespace thales::figure
