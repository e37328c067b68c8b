#pragma once

#include "figure/model/figure_model.h"
#include "figure/space_model/space_geometry.h"

#include <vector>

// A space figure as the program holds it: the definitions, drawing styles and
// locks read from its figure text (a Figure), and the values of its objects in
// space, computed in definition order. Headless.
namespace thales::figure {

class SpaceFigure
{
public:
    SpaceFigure() = default;
    // Takes a figure read from a "Figure d'espace" text and computes it.
    explicit SpaceFigure(Figure definitions);

    // Names, kinds, styles and locks. Instruction lines act on these; after a
    // change of anything but styles and locks, call recompute().
    Figure &definitions() { return figure_; }
    const Figure &definitions() const { return figure_; }

    int count() const { return figure_.count(); }
    const FigureObject &object(int i) const { return figure_.object(i); }
    int indexOf(const QString &name) const { return figure_.indexOf(name); }
    const SpaceValue &value(int i) const { return values_[i]; }
    const Point3 *point(int i) const { return std::get_if<Point3>(&values_[i]); }

    // Computes every object again, in definition order. An object whose
    // construction does not exist now (a flat solid, a line through one point)
    // is undefined, and so is everything built on it.
    void recompute();

    // Adds an object the pupil builds at the end, or takes the last one back,
    // and recomputes.
    int add(FigureObject object);
    void removeLast();

    // A free point that the pupil may move now: free, unlocked, drawn.
    bool isMovable(int i) const;
    // Puts a movable point at `to` and recomputes; false when it may not move
    // or `to` is not finite.
    bool moveTo(int i, Point3 to);

    // The middle of the free points as they stand: where the view turns about.
    Point3 freePointsCentre() const;

private:
    SpaceValue compute(const FigureObject &o) const;
    const Point3 *operandPoint(int object) const;

    Figure figure_;
    std::vector<SpaceValue> values_;
};

} // namespace thales::figure
