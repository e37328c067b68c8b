#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace thales::page {

// Places and sizes of the program's windows are designed in twips: 1440 to the
// inch. A TwipScale turns them into pixels at a given logical resolution, the
// same for every control, so a design keeps its proportions on any screen.
class TwipScale
{
public:
    static constexpr double twipsPerInch = 1440.0;

    constexpr TwipScale(double dpiX, double dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

    // The logical resolution of the primary screen (96 dots per inch when the
    // program has no screen).
    static TwipScale screen();

    // Twips to the nearest pixel.
    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    QPoint toPixels(QPointF twips) const;
    QSize toPixels(QSizeF twips) const;
    // Each edge rounded on its own, so that touching boxes stay touching.
    QRect toPixels(const QRectF &twips) const;

    double toTwipsX(double pixels) const { return pixels * twipsPerInch / dpiX_; }
    double toTwipsY(double pixels) const { return pixels * twipsPerInch / dpiY_; }
    QSizeF toTwips(QSize pixels) const { return {toTwipsX(pixels.width()), toTwipsY(pixels.height())}; }

private:
    double dpiX_;
    double dpiY_;
};

// The primary screen's size in twips (W and H of the page frame).
QSizeF screenSizeInTwips();

} // namespace thales::page
