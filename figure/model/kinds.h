#pragma once

#include "figure/model/geometry.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <span>

// The definition kinds of the figure language, in one table: the fixed words of
// each kind with the places of its operands, the kind of value it yields, its
// free parameters, and how its value is computed.
namespace thales::figure {

enum class Kind : std::uint8_t {
    FreePoint,              // "point libre"
    FreeSpacePoint,         // "point libre dans l'espace"
    PointOnLine,            // "point libre sur la droite (XY)"
    PointOnCircle,          // "point libre sur le cercle c"
    PointOnArc,             // "point libre sur l'arc c"
    PointOnSegment,         // "point libre sur le segment [XY]"
    FreeReal,               // "réel libre"
    Midpoint,               // "milieu du segment [XY]"
    Projection,             // "projeté de Q sur (XY) parallèlement à (ZW)"
    OrthogonalProjection,   // "projeté orthogonal de Q sur (XY)"
    PointAtAbscissa,        // "point d'abscisse e dans le repère (XY)"
    ParallelLine,           // "droite parallèle à (XY) passant par P"
    PerpendicularLine,      // "droite perpendiculaire à (XY) passant par P"
    LineIntersection,       // "point d'intersection des droites l et l"
    LineCircleIntersection, // "point d'intersection k de la droite l et du cercle c"
    CircleRadius,           // "cercle de centre C et de rayon r (unité Uoxy)"
    CircleThrough,          // "cercle de centre C passant par P"
    CircleDiameter,         // "cercle de diamètre [XY]"
    HalfCircle,             // "demi-cercle d'origine X et d'extrémité Y"
    PointSymmetry,          // "image de Q par la symétrie de centre C"
    AxialSymmetry,          // "image de Q par la symétrie d'axe (XY)"
    Translation,            // "image de Q par la translation transformant X en Y"
    Length,                 // "longueur du segment [XY] (unité de longueur Uoxy)"
    GraduatedLine,          // "droite munie du repère (O,vec(O,I)) graduation g"
    Centroid,               // "centre de gravité du triangle XYZ"
    Polyhedron,             // "polyèdre convexe de sommets ABCD"
    Segment,                // "Segment [XY]"
    StraightLine,           // "Droite (XY)"
    HalfLine,               // "Demi-droite [XY)"
    // Built only by the control's own commands, never read from a text:
    CircleCircleIntersection, // intersection k of two circles
};

// What a definition yields, known from its kind before anything is computed.
enum class ValueKind : std::uint8_t { Point, Point3, Line, Circle, Number, Solid };

// The operand places of the kinds' fixed words. In a pattern each is written
// as '%' followed by its letter.
enum class Slot : char {
    Point = 'P',       // a point name
    PointPair = 'L',   // "(XY)": the line through two points
    Line = 'l',        // "(XY)" or the name of a line
    Segment = 'S',     // "[XY]"
    Ray = 'R',         // "[XY)"
    Curve = 'c',       // the name of a circle or an arc
    Number = 'r',      // a number
    Which = 'k',       // "1" or "2"
    Whole = 'g',       // a whole number
    Abscissa = 'e',    // a free real's name, "x+y" or "2/3"
    Triangle = '3',    // three one-letter point names written together
    Tetrahedron = '4', // four one-letter point names written together
};

// The values an object's computation receives: its operands' values (each
// already known to be defined and of the slot's kind) and its free parameters.
struct Arguments
{
    std::array<Value, 4> operands;
    std::array<double, 3> parameters{};
};

struct KindRow
{
    Kind kind;
    const char16_t *keyword; // the first word of an unnamed kind ("Droite"), else null
    const char16_t *pattern; // the words after the name or keyword; see Slot
    ValueKind yields;
    int freeParameters; // 0 for a constructed object
    bool draggable;     // a free object the pupil moves with the mouse
    Value (*compute)(const Arguments &);
    // For a draggable point: the parameters that bring it nearest to `target`.
    std::array<double, 3> (*place)(const Arguments &, Point target);
};

// Every kind of the figure language, with the kinds of longer fixed words first.
std::span<const KindRow> kindTable();
const KindRow &kindRowOf(Kind kind);

// The fixed words of a pattern, without its operand places: what "longest
// fixed words first" measures.
int fixedLength(const KindRow &kindRow);

} // namespace thales::figure
