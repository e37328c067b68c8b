#pragma once

class QWidget;

namespace thales::figure {

// What every figure control does when built: it answers assistive technology
// and automated interface tools as a graphic named "Figure".
void prepareFigureWidget(QWidget &control);

} // namespace thales::figure
