/*
 * Sizes and centres the window, then sizes the figure from the screen, not from the window's
 * read-back size, all through calls on the target.
 */
#include "page/frame.h"

namespace thales::page {

namespace {

double figureWidthFactor(FigureLayout layout)
{
    switch (layout) {
    case FigureLayout::Wide: return 0.6;
    case FigureLayout::Half: return 0.5;
    case FigureLayout::Full: return 1.0;
    }
    return 1.0;
}

// Left edge of the figure as a fraction of W; none for the full layout.
double figureLeftFactor(FigureLayout layout) { return layout == FigureLayout::Wide ? 0.4 : 0.5; }

} // namespace

void applyPageFrame(FigureLayout layout, FrameTarget &target)
{
    target.setWindowWidth(target.screenSize().width());
    target.setWindowHeight(target.screenSize().height());
    // Relies on the width set above: with a screen 15360 wide and a window read back as 15000,
    // left becomes 180.
    target.setWindowLeft((target.screenSize().width() - target.windowWidth()) / 2);
    target.setWindowTop((target.screenSize().height() - target.windowHeight()) / 2);
    target.setFigureWidth(static_cast<float>(figureWidthFactor(layout) * target.screenSize().width()));
    target.setFigureHeight(static_cast<float>(target.screenSize().height()));
    // Full must skip the move: figureLeftFactor returns 0.5 for it, which would shift the figure
    // to mid-screen.
    if (layout != FigureLayout::Full)
        target.moveFigureLeft(static_cast<float>(figureLeftFactor(layout) * target.screenSize().width()));
}

} // namespace thales::page
