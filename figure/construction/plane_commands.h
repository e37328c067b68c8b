#pragma once

#include "figure/model/command_tree.h"

// The plane figure control's own commands, numbered as the figures'
// "Options interdites" lines name them.
//
// 1       Édition: what acts only on what the pupil built
//   1-1     Annuler (the last step: a construction, a removal, a change)
//   1-2     Supprimer un objet construit (with what is built on it)
// 2       Construire
//   2-1     Point
//     2-1-1   Point libre
//       2-1-1-1 Point libre: in the plane, or bound to the line, half-line,
//               segment or circle under the pointer
//       2-1-1-2 Point libre dans le plan (never bound)
//       2-1-1-3 Point libre sur une droite
//       2-1-1-4 Point libre sur une demi-droite
//       2-1-1-5 Point libre sur un segment
//       2-1-1-6 Point libre sur un cercle
//       2-1-1-7 Point de coordonnées données
//       2-1-1-8 Point d'abscisse donnée dans un repère (O, I)
//       2-1-1-9 Point d'un cercle à un angle donné
//     2-1-2   Milieu d'un segment
//     2-1-3   Point d'intersection de deux droites (lines, half-lines and
//             segments alike; it exists where both pass)
//     2-1-4   Intersection avec un cercle
//       2-1-4-1 d'une droite et d'un cercle
//       2-1-4-2 de deux cercles
//     2-1-5   Projeté orthogonal d'un point sur une droite
//     2-1-6   Projeté d'un point sur une droite parallèlement à une autre
//     2-1-7   Centre de gravité d'un triangle
//     2-1-8   Symétrique d'un point par rapport à un point
//     2-1-9   Symétrique d'un point par rapport à une droite
//   2-2     Ligne
//     2-2-1   Ligne passant par des points
//       2-2-1-1 Droite passant par deux points
//       2-2-1-2 Demi-droite d'origine donnée passant par un point
//       2-2-1-3 Segment
//       2-2-1-4 Droite graduée (origine, point unité, pas)
//       2-2-1-5 Médiatrice d'un segment
//       2-2-1-6 Bissectrice d'un angle
//       2-2-1-7 Médiane d'un triangle
//       2-2-1-8 Triangle
//       2-2-1-9 Quadrilatère
//     2-2-2   Droite de direction donnée
//       2-2-2-1 Parallèle à une droite passant par un point
//       2-2-2-2 Perpendiculaire à une droite passant par un point
//     2-2-3   Hauteur d'un triangle
//     2-2-4   Cercle
//       2-2-4-1 Cercle de centre donné passant par un point: the compass
//               opened from the centre to the point; it carries the length
//       2-2-4-2 Cercle de centre et de rayon donnés
//       2-2-4-3 Cercle de diamètre donné
//       2-2-4-4 Demi-cercle de diamètre donné
//       2-2-4-5 Cercle de centre donné et de rayon égal à une longueur
//       2-2-4-6 Cercle passant par trois points
//       2-2-4-7 Cercle de centre donné tangent à une droite
//     2-2-5   Tangente à un cercle de centre donné en un de ses points
//     2-2-6   Symétrique d'un segment par rapport à un point
//     2-2-7   Symétrique d'un segment par rapport à une droite
//     2-2-8   Translaté d'un segment
//   2-3     Translaté d'un point
//   2-4     Image d'un point par une homothétie
//   2-5     Parallélogramme
//   2-6     Point à une distance donnée sur une demi-droite
//   2-7     Centre du cercle circonscrit à un triangle
//   2-8     Rectangle
//   2-9     Carré
//   2-10    Triangle équilatéral
//   2-11    Cercle inscrit dans un triangle
// 3       Mesurer
//   3-1     Longueur d'un segment (shown beside it)
//   3-2     Distance d'un point à une droite
// 4       Aspect d'un objet
//   4-1 to 4-4  en rouge, en bleu, en vert, en noir
//   4-5     Trait épais
//   4-6     Cacher un objet
// 5       Nom d'un point
//   5-1     Renommer un point construit
//   5-2     Cacher ou montrer le nom d'un point
// 6       Copier la figure (as a picture, to the clipboard)
//
// Why this numbering. Most pages forbid 2 to 6: what is left, 1, acts only on
// what the pupil built, and there is nothing to build, so the figure can only
// be dragged; the figure with "2,3,4,5" keeps the copy of the picture too. The
// free construction of the point M of [AB] with AM/AB = 2/3 leaves 1 and seven
// tools of 2: the free point (2-1-1-1), the intersection of two lines
// (2-1-3), of a line and a circle (2-1-4-1), the line (2-2-1-1) and half-line
// (2-2-1-2) through two points, the parallel (2-2-2-1) and the compass
// (2-2-4-1). Everything that would give the answer away stays forbidden
// there: the midpoint, a point at an abscissa, a length carried as a number,
// measures, the homothety. Undo and removal touch only what the pupil built,
// never an object of the stored figure.
namespace thales::figure {

// What the plane control runs for each runnable command.
enum class PlaneAction : int {
    None = 0,
    Undo,
    RemoveBuilt,
    CopyPicture,
    // Points
    PointAnywhere,
    PointInPlane,
    PointOnLine,
    PointOnHalfLine,
    PointOnSegment,
    PointOnCircle,
    PointAtCoordinates,
    PointAtAbscissa,
    PointAtAngle,
    Midpoint,
    LineIntersection,
    LineCircleIntersection,
    CircleCircleIntersection,
    OrthogonalProjection,
    Projection,
    Centroid,
    PointSymmetry,
    AxialSymmetry,
    // Lines
    LineThrough,
    HalfLineThrough,
    SegmentThrough,
    GraduatedLine,
    PerpendicularBisector,
    AngleBisector,
    Median,
    Triangle,
    Quadrilateral,
    Parallel,
    Perpendicular,
    Altitude,
    // Circles
    CircleThrough,
    CircleRadius,
    CircleDiameter,
    HalfCircle,
    CircleCarriedLength,
    CircleThreePoints,
    CircleTangent,
    Tangent,
    SegmentPointSymmetry,
    SegmentAxialSymmetry,
    SegmentTranslation,
    // More constructions
    Translation,
    Homothety,
    Parallelogram,
    PointAtDistance,
    Circumcentre,
    Rectangle,
    Square,
    EquilateralTriangle,
    Incircle,
    // Measures
    MeasureLength,
    MeasureDistanceToLine,
    // Look
    Red,
    Blue,
    Green,
    Black,
    ThickStroke,
    Hide,
    // Names
    RenameBuilt,
    ToggleName,
};

// The plane control's command tree.
const CommandTree &planeCommandTree();

} // namespace thales::figure
