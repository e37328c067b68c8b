#pragma once

#include "figure/space_model/space_model.h"
#include "figure/space_model/space_view.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <vector>

// What a space figure looks like from one view, before any pixel is set: the
// pieces of every drawn edge, line and segment, each seen or hidden behind
// the faces of an opaque solid, and the drawn points. Headless, so that the
// hidden parts can be tested and measured without a screen.
namespace thales::figure {

// A range [from, to] of the parameter s of a straight object p + s*d.
struct Span
{
    double from = 0;
    double to = 0;
};

// The faces of the opaque solids that face the pupil, in the view frame: all
// that can hide something.
class Occluders
{
public:
    Occluders(const SpaceFigure &figure, const Projection &projection);

    // The parts of [from, to] where the view-frame point a + s*b lies behind a
    // face, in increasing order, disjoint. Points on a face are not behind it.
    std::vector<Span> hidden(Point3 a, Point3 b, double from, double to) const;
    // Whether the view-frame point lies behind a face.
    bool hides(Point3 viewPoint) const;

private:
    struct FrontFace
    {
        std::vector<Point3> corners; // counter-clockwise seen by the pupil
        Point3 normal;               // unit, out of the solid, towards the pupil
        double offset = 0;
    };
    std::vector<FrontFace> faces_;
    double depthTolerance_ = 0;
    double edgeTolerance_ = 0;
};

struct ScenePiece
{
    QLineF line;
    bool hidden = false;
};

// One drawn straight object, or one edge of a drawn solid (in the solid's
// style), cut into its seen and hidden pieces in order along it.
struct SceneStroke
{
    int object = -1;
    bool edge = false;
    std::vector<ScenePiece> pieces;
};

struct ScenePoint
{
    int object = -1;
    QPointF at;
    bool hidden = false;
};

struct SpaceScene
{
    std::vector<SceneStroke> strokes;
    std::vector<ScenePoint> points;
};

// The scene of the figure within `area`: lines and half-lines run to its
// edges. An edge of a solid that a drawn line or segment covers whole is left
// to that line. Hidden and undefined objects are not in the scene.
SpaceScene buildScene(const SpaceFigure &figure, const Projection &projection, const QRectF &area);

} // namespace thales::figure
