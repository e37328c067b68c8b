/*
 * Builds the rotations that take figure directions to view directions, and the scale and middle
 * that lead on to pixels. The axis and angle from turnToFace have the form Rotation::about takes,
 * with a unit axis.
 */
#include "figure/space_model/space_view.h"

#include <algorithm>
#include <cmath>

namespace thales::figure {

Rotation operator*(const Rotation &a, const Rotation &b)
{
    Rotation r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[3 * i + j] = a.m[3 * i] * b.m[j] + a.m[3 * i + 1] * b.m[3 + j] + a.m[3 * i + 2] * b.m[6 + j];
    return r;
}

Rotation Rotation::about(Point3 axis, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    Rotation r;
    r.m = {t * x * x + c,     t * x * y - s * z, t * x * z + s * y, t * x * y + s * z, t * y * y + c,
           t * y * z - s * x, t * x * z - s * y, t * y * z + s * x, t * z * z + c};
    return r;
}

Rotation Rotation::fromStored(double vertical, double horizontal, double frontal)
{
    const double degree = M_PI / 180;
    // x towards the pupil (Z), y to the right (X), z up (Y).
    Rotation upright;
    upright.m = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    // The eye's turns, undone on the figure.
    const Rotation h = Rotation::about({0, 0, 1}, -horizontal * degree); // about the figure's z
    const Rotation v = Rotation::about({1, 0, 0}, -vertical * degree);   // about the screen's X
    const Rotation f = Rotation::about({0, 0, 1}, -frontal * degree);    // about the screen's Z
    // The rightmost factor acts first: h turns about the figure's own z before the axes are stood
    // upright, v and f about screen axes afterwards.
    return f * v * upright * h;
}

void Rotation::orthonormalise()
{
    Point3 x{m[0], m[1], m[2]};
    Point3 y{m[3], m[4], m[5]};
    // The first row keeps its direction, the second loses its part along it, and the third is
    // rebuilt by the cross product, so the result is no mirror image. The first two rows must not
    // be zero or parallel.
    x = (1 / norm(x)) * x;
    y = y - dot(x, y) * x;
    y = (1 / norm(y)) * y;
    const Point3 z = cross(x, y);
    m = {x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z};
}

Turn turnToFace(Point3 facing)
{
    const Point3 sight{0, 0, 1};
    const Point3 axis = cross(facing, sight);
    const double s = norm(axis);
    const double c = std::clamp(dot(facing, sight), -1.0, 1.0);
    // Parallel directions give no axis to normalise; the sign of c tells facing from turned away.
    if (s < 1e-12)
        return c > 0 ? Turn{} : Turn{{0, 1, 0}, M_PI};
    return Turn{(1 / s) * axis, std::atan2(s, c)};
}

Projection::Projection(const Rotation &r, Point3 c, QSizeF size, double unitFraction)
    : rotation(r),
      centre(c),
      scale(std::max(1.0, std::min(size.width(), size.height())) * unitFraction),
      middle(size.width() / 2, size.height() / 2)
{
}

} // namespace thales::figure
