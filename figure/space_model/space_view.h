#pragma once

#include "figure/space_model/space_geometry.h"

#include <QPointF>
#include <QSizeF>

#include <array>

// How a space figure is seen: a turn of the frame Rxyz in front of the pupil,
// then a parallel projection onto the screen.
//
// The view frame: X to the right of the screen, Y up, Z out of the screen
// towards the pupil. Unturned, Rxyz stands as in a school drawing: x towards
// the pupil, y to the right, z up. The stored rotations, in degrees, move the
// pupil's eye about the figure, each right-handed, in this order:
//  - horizontale h: about the figure's vertical axis z (counter-clockwise
//    seen from above for h > 0);
//  - verticale v: about the screen's horizontal axis X; v < 0 raises the eye
//    above the figure's horizontal plane, so that "verticale: -20" shows the
//    figure from 20 degrees above;
//  - frontale f: about the line of sight Z.
// The figure turns the other way. The parallel projection keeps parallel
// lines parallel, as the exercises need.
namespace thales::figure {

// A rotation of space, as the matrix that takes figure directions to view
// directions.
struct Rotation
{
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    Point3 operator()(Point3 v) const
    {
        return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
                m[6] * v.x + m[7] * v.y + m[8] * v.z};
    }
    Point3 inverse(Point3 v) const
    {
        return {m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
                m[2] * v.x + m[5] * v.y + m[8] * v.z};
    }
    friend Rotation operator*(const Rotation &a, const Rotation &b); // b first, then a

    // The turn by `angle` radians about the unit vector `axis`, right-handed.
    static Rotation about(Point3 axis, double angle);
    // The view of the stored rotations (degrees), as described above.
    static Rotation fromStored(double vertical, double horizontal, double frontal);
    // Back to an exact rotation after many small turns.
    void orthonormalise();
};

// The smallest turn of the view that brings the view direction `facing` (a
// unit vector of the view frame) onto the pupil's line of sight, +Z, as a
// turn by an angle about an axis; half a turn about Y when
// `facing` points straight away from the pupil.
struct Turn
{
    Point3 axis{0, 1, 0};
    double angle = 0;
};
Turn turnToFace(Point3 facing);

// The passage between a space figure and the control's pixels: the view's
// rotation about a fixed centre of the figure, which the projection puts at
// the middle of the control; `scale` pixels per Uxyz. Pixels are the widget's
// logical pixels, y downwards.
struct Projection
{
    Rotation rotation;
    Point3 centre;
    double scale = 1;
    QPointF middle;

    // The unit is `unitFraction` of the control's smaller side.
    Projection(const Rotation &r, Point3 centre, QSizeF size, double unitFraction);
    Projection() = default;

    Point3 toView(Point3 p) const { return rotation(p - centre); }
    QPointF toScreen(Point3 p) const
    {
        const Point3 v = toView(p);
        return {middle.x() + scale * v.x, middle.y() - scale * v.y};
    }
    // The figure's displacement for a move of `pixels` across the screen,
    // parallel to the screen.
    Point3 screenShift(QPointF pixels) const { return rotation.inverse({pixels.x() / scale, -pixels.y() / scale, 0}); }
};

} // namespace thales::figure
