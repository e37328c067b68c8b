#pragma once

#include <QSizeF>

namespace thales::page {

// How a page places its figure beside its texts.
enum class FigureLayout {
    Wide, // figure 0.6 of the screen wide, from 0.4 of its width to its right edge
    Half, // figure the right half of the screen
    Full, // figure over the whole window, at its design place
};

// Design size of every figure control, before the frame replaces it (twips).
inline constexpr double figureDesignSide = 4572.0;

// What the page frame sizes and moves, all in twips. A page implements it on
// its real window and figure; the sizes set on the window may be adjusted by
// the windowing system and are read back.
class FrameTarget
{
public:
    virtual ~FrameTarget() = default;

    // The screen's size, W and H; read again at every step.
    virtual QSizeF screenSize() const = 0;

    virtual void setWindowWidth(double twips) = 0;
    virtual void setWindowHeight(double twips) = 0;
    virtual double windowWidth() const = 0;
    virtual double windowHeight() const = 0;
    virtual void setWindowLeft(double twips) = 0;
    virtual void setWindowTop(double twips) = 0;

    virtual void setFigureWidth(float twips) = 0;
    virtual void setFigureHeight(float twips) = 0;
    // Moves the figure's left edge; its top stays where it is.
    virtual void moveFigureLeft(float twips) = 0;
};

// The page frame, step by step:
//  1. window width  = W;   2. window height = H;
//  3. window left   = (W - window width as read back) / 2;
//  4. window top    = (H - window height as read back) / 2;
//  5. figure width  = 0.6 W (wide), 0.5 W (half) or W (full);
//  6. figure height = H;
//  7. wide and half only: figure left edge = 0.4 W or 0.5 W.
// Each product is computed in double precision and handed on as a float.
void applyPageFrame(FigureLayout layout, FrameTarget &target);

} // namespace thales::page
