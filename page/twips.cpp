/*
 * Converts twips to whole pixels with one resolution per axis, and reads the primary screen to
 * supply them; at 96 dots per inch one pixel is 15 twips.
 */
#include "page/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace thales::page {

namespace {
// Halves go away from zero: 0.5 gives 1 and -0.5 gives -1.
int nearest(double value) { return static_cast<int>(std::lround(value)); }
} // namespace

TwipScale TwipScale::screen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    return {96.0, 96.0};
}

int TwipScale::toPixelsX(double twips) const { return nearest(twips * dpiX_ / twipsPerInch); }
int TwipScale::toPixelsY(double twips) const { return nearest(twips * dpiY_ / twipsPerInch); }

QPoint TwipScale::toPixels(QPointF twips) const { return {toPixelsX(twips.x()), toPixelsY(twips.y())}; }

QSize TwipScale::toPixels(QSizeF twips) const { return {toPixelsX(twips.width()), toPixelsY(twips.height())}; }

QRect TwipScale::toPixels(const QRectF &twips) const
{
    const int left = toPixelsX(twips.left());
    const int top = toPixelsY(twips.top());
    // At 96 dots per inch, two boxes 22 twips wide starting at 0 and 22 get edges 0, 1 and 3:
    // widths of 1 and 2 pixels, with no gap between.
    const int right = toPixelsX(twips.left() + twips.width());
    const int bottom = toPixelsY(twips.top() + twips.height());
    return {left, top, right - left, bottom - top};
}

QSizeF screenSizeInTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return TwipScale::screen().toTwips(screen->geometry().size());
}

} // namespace thales::page
