#include "figure/construction/plane_commands.h"

namespace thales::figure {
namespace {

using E = CommandEffect;
using A = PlaneAction;

constexpr int act(A a) { return static_cast<int>(a); }

// The tree, in order: each group before what it holds. The hint is the first
// thing the pupil is asked to click; the control asks for the rest.
const Command rows[] = {
    {"1", u"Édition"},
    {"1-1", u"Annuler", u"Annuler", E::Undo, act(A::Undo)},
    {"1-2", u"Supprimer un objet construit", u"Supprimer", E::Undo, act(A::RemoveBuilt)},

    {"2", u"Construire"},
    {"2-1", u"Point"},
    {"2-1-1", u"Point libre"},
    {"2-1-1-1", u"Point libre (dans le plan ou sur une ligne)", u"Point", E::Build, act(A::PointAnywhere)},
    {"2-1-1-2", u"Point libre dans le plan", nullptr, E::Build, act(A::PointInPlane)},
    {"2-1-1-3", u"Point libre sur une droite", nullptr, E::Build, act(A::PointOnLine)},
    {"2-1-1-4", u"Point libre sur une demi-droite", nullptr, E::Build, act(A::PointOnHalfLine)},
    {"2-1-1-5", u"Point libre sur un segment", nullptr, E::Build, act(A::PointOnSegment)},
    {"2-1-1-6", u"Point libre sur un cercle", nullptr, E::Build, act(A::PointOnCircle)},
    {"2-1-1-7", u"Point de coordonnées données", nullptr, E::Build, act(A::PointAtCoordinates)},
    {"2-1-1-8", u"Point d'abscisse donnée dans un repère", nullptr, E::Build, act(A::PointAtAbscissa)},
    {"2-1-1-9", u"Point d'un cercle à un angle donné", nullptr, E::Build, act(A::PointAtAngle)},
    {"2-1-2", u"Milieu d'un segment", nullptr, E::Build, act(A::Midpoint)},
    {"2-1-3", u"Point d'intersection de deux droites", u"Intersection", E::Build, act(A::LineIntersection)},
    {"2-1-4", u"Intersection avec un cercle"},
    {"2-1-4-1", u"Point d'intersection d'une droite et d'un cercle", u"Droite ∩ cercle", E::Build,
     act(A::LineCircleIntersection)},
    {"2-1-4-2", u"Point d'intersection de deux cercles", nullptr, E::Build, act(A::CircleCircleIntersection)},
    {"2-1-5", u"Projeté orthogonal d'un point sur une droite", nullptr, E::Build, act(A::OrthogonalProjection)},
    {"2-1-6", u"Projeté d'un point sur une droite parallèlement à une autre", nullptr, E::Build,
     act(A::Projection)},
    {"2-1-7", u"Centre de gravité d'un triangle", nullptr, E::Build, act(A::Centroid)},
    {"2-1-8", u"Symétrique d'un point par rapport à un point", nullptr, E::Build, act(A::PointSymmetry)},
    {"2-1-9", u"Symétrique d'un point par rapport à une droite", nullptr, E::Build, act(A::AxialSymmetry)},

    {"2-2", u"Ligne"},
    {"2-2-1", u"Ligne passant par des points"},
    {"2-2-1-1", u"Droite passant par deux points", u"Droite", E::Build, act(A::LineThrough)},
    {"2-2-1-2", u"Demi-droite d'origine donnée passant par un point", u"Demi-droite", E::Build,
     act(A::HalfLineThrough)},
    {"2-2-1-3", u"Segment", nullptr, E::Build, act(A::SegmentThrough)},
    {"2-2-1-4", u"Droite graduée", nullptr, E::Build, act(A::GraduatedLine)},
    {"2-2-1-5", u"Médiatrice d'un segment", nullptr, E::Build, act(A::PerpendicularBisector)},
    {"2-2-1-6", u"Bissectrice d'un angle", nullptr, E::Build, act(A::AngleBisector)},
    {"2-2-1-7", u"Médiane d'un triangle", nullptr, E::Build, act(A::Median)},
    {"2-2-1-8", u"Triangle", nullptr, E::Build, act(A::Triangle)},
    {"2-2-1-9", u"Quadrilatère", nullptr, E::Build, act(A::Quadrilateral)},
    {"2-2-2", u"Droite de direction donnée"},
    {"2-2-2-1", u"Parallèle à une droite passant par un point", u"Parallèle", E::Build, act(A::Parallel)},
    {"2-2-2-2", u"Perpendiculaire à une droite passant par un point", nullptr, E::Build, act(A::Perpendicular)},
    {"2-2-3", u"Hauteur d'un triangle", nullptr, E::Build, act(A::Altitude)},
    {"2-2-4", u"Cercle"},
    {"2-2-4-1", u"Cercle de centre donné passant par un point", u"Compas", E::Build, act(A::CircleThrough)},
    {"2-2-4-2", u"Cercle de centre et de rayon donnés", nullptr, E::Build, act(A::CircleRadius)},
    {"2-2-4-3", u"Cercle de diamètre donné", nullptr, E::Build, act(A::CircleDiameter)},
    {"2-2-4-4", u"Demi-cercle de diamètre donné", nullptr, E::Build, act(A::HalfCircle)},
    {"2-2-4-5", u"Cercle de centre donné et de rayon égal à une longueur", nullptr, E::Build,
     act(A::CircleCarriedLength)},
    {"2-2-4-6", u"Cercle passant par trois points", nullptr, E::Build, act(A::CircleThreePoints)},
    {"2-2-4-7", u"Cercle de centre donné tangent à une droite", nullptr, E::Build, act(A::CircleTangent)},
    {"2-2-5", u"Tangente à un cercle de centre donné en un de ses points", nullptr, E::Build, act(A::Tangent)},
    {"2-2-6", u"Symétrique d'un segment par rapport à un point", nullptr, E::Build, act(A::SegmentPointSymmetry)},
    {"2-2-7", u"Symétrique d'un segment par rapport à une droite", nullptr, E::Build,
     act(A::SegmentAxialSymmetry)},
    {"2-2-8", u"Translaté d'un segment", nullptr, E::Build, act(A::SegmentTranslation)},

    {"2-3", u"Translaté d'un point", nullptr, E::Build, act(A::Translation)},
    {"2-4", u"Image d'un point par une homothétie", nullptr, E::Build, act(A::Homothety)},
    {"2-5", u"Parallélogramme", nullptr, E::Build, act(A::Parallelogram)},
    {"2-6", u"Point à une distance donnée sur une demi-droite", nullptr, E::Build, act(A::PointAtDistance)},
    {"2-7", u"Centre du cercle circonscrit à un triangle", nullptr, E::Build, act(A::Circumcentre)},
    {"2-8", u"Rectangle", nullptr, E::Build, act(A::Rectangle)},
    {"2-9", u"Carré", nullptr, E::Build, act(A::Square)},
    {"2-10", u"Triangle équilatéral", nullptr, E::Build, act(A::EquilateralTriangle)},
    {"2-11", u"Cercle inscrit dans un triangle", nullptr, E::Build, act(A::Incircle)},

    {"3", u"Mesurer"},
    {"3-1", u"Longueur d'un segment", nullptr, E::Build, act(A::MeasureLength)},
    {"3-2", u"Distance d'un point à une droite", nullptr, E::Build, act(A::MeasureDistanceToLine)},

    {"4", u"Aspect d'un objet"},
    {"4-1", u"En rouge", nullptr, E::Restyle, act(A::Red)},
    {"4-2", u"En bleu", nullptr, E::Restyle, act(A::Blue)},
    {"4-3", u"En vert", nullptr, E::Restyle, act(A::Green)},
    {"4-4", u"En noir", nullptr, E::Restyle, act(A::Black)},
    {"4-5", u"Trait épais", nullptr, E::Restyle, act(A::ThickStroke)},
    {"4-6", u"Cacher un objet", nullptr, E::Restyle, act(A::Hide)},

    {"5", u"Nom d'un point"},
    {"5-1", u"Renommer un point construit", nullptr, E::Rename, act(A::RenameBuilt)},
    {"5-2", u"Cacher ou montrer le nom d'un point", nullptr, E::Restyle, act(A::ToggleName)},

    {"6", u"Copier la figure", u"Copier", E::View, act(A::CopyPicture)},
};

} // namespace

const CommandTree &planeCommandTree()
{
    static const CommandTree tree(rows);
    return tree;
}

} // namespace thales::figure
