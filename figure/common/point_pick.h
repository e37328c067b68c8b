#pragma once
// How both figure controls find the point under the pointer.
#include <QLineF>
#include <QPointF>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace thales::figure {

// How near the pointer must come to a point to take it, in pixels: a few, more
// on a screen set to a larger size.
inline double pickDistance(const QWidget &figure) { return 7.0 * std::max(1.0, figure.logicalDpiX() / 96.0); }

// The point nearest to `pointer` among the `count` objects, within `reach`
// pixels; -1 when none is that near. `screenPlaceOf(i)` gives where object i
// shows as a point that may be taken, or nothing. Of two points at the same
// distance the later one wins, as it is drawn over the earlier.
template <typename ScreenPlaceOf>
int nearestPoint(int count, QPointF pointer, double reach, ScreenPlaceOf screenPlaceOf)
{
    int best = -1;
    double bestDistance = reach;
    for (int i = 0; i < count; ++i) {
        const std::optional<QPointF> at = screenPlaceOf(i);
        if (!at)
            continue;
        const double d = QLineF(*at, pointer).length();
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace thales::figure
