/*
 * One table holds the commands of the plane figure, and a row carries what is needed to run it:
 * the operands to ask for, their prompts, and a recipe or a change of look where it has one. The
 * position of a letter in `operands` is also the position of its prompt and the k that a recipe
 * passes to `pick`, `place` or `number`, so the three must change together. A recipe adds an
 * object before those built on it, and one that returns false does so before adding anything. The
 * command tree is made from the same rows in the same order, which lets a row and its tree command
 * be found from each other by position.
 */
#include "figure/construction/plane_commands.h"

#include "figure/construction/builder.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace thales::figure {
namespace {

// Recipes that several rows share.

bool pointWhereClicked(Builder &m)
{
    // `pick(0)` is -1 when a Spot click found no line or circle to bind to, and the point is then
    // free; otherwise it is bound to the object clicked.
    m.pointAt(m.pick(0), m.place(0));
    return true;
}

// The intersection of two curves nearer to where the second was clicked.
bool twoCurves(Builder &m, Kind kind)
{
    // The click on the second curve decides between the two intersections once, while building.
    // The number is then stored as a constant operand, and the click itself is not kept. Nothing
    // has been added yet when k is 0, so the command is refused as a whole.
    const int k = m.nearer(kind, m.pick(0), m.pick(1), m.place(1));
    if (k == 0)
        return false;
    m.add(kind, {num(k), obj(m.pick(0)), obj(m.pick(1))});
    return true;
}

// The image of the segment [p0 p1] by the symmetry of centre or axis p2.
void imageOfSegment(Builder &m, Kind symmetry)
{
    // Both ends are images under the same pick 2, a point for PointSymmetry and a line for
    // AxialSymmetry. They are new visible points, and the segment refers to them by the indices
    // `add` returned.
    const int a = m.add(symmetry, {obj(m.pick(0)), obj(m.pick(2))});
    const int b = m.add(symmetry, {obj(m.pick(1)), obj(m.pick(2))});
    m.add(Kind::Segment, {seg(a, b)});
}

// The centre of the circle through the three points, drawn or hidden.
int circumcentre(Builder &m, bool hidden)
{
    // Two bisectors are enough, as the point where they meet is at the same distance from the
    // three points. For (0, 0), (4, 0) and (0, 2), the first bisector is x = 2, the second passes
    // through (2, 1), and the centre is (2, 1). Three distinct points in line give parallel
    // bisectors, which have no such meeting point.
    const int d1 = m.bisector(m.pick(0), m.pick(1), false);
    const int d2 = m.bisector(m.pick(1), m.pick(2), false);
    return m.add(Kind::LineIntersection, {obj(d1), obj(d2)}, hidden);
}

// The tree, in order: each group before what it holds. The first prompt is
// the first thing the pupil is asked to click; the control asks for the rest.
// The rows are laid out by hand, a command to a few lines.
// clang-format off
const PlaneCommand rows[] = {
    {.number = "1", .caption = u"Édition"},
    {.number = "1-1", .caption = u"Annuler", .shortCaption = u"Annuler", .act = Act::Undo},
    {.number = "1-2", .caption = u"Supprimer un objet construit", .shortCaption = u"Supprimer",
     .act = Act::Remove, .operands = "b", .prompts = u"Cliquer sur l'objet construit à supprimer",
     .storedRefusal = u"Impossible de supprimer %1, qui fait partie de la figure de départ."},

    {.number = "2", .caption = u"Construire"},
    {.number = "2-1", .caption = u"Point"},
    {.number = "2-1-1", .caption = u"Point libre"},
    // Bound to the line or circle under the click only where the figure leaves
    // the command that builds a point on that kind of object (2-1-1-3 to
    // 2-1-1-6); free in the plane elsewhere.
    {.number = "2-1-1-1", .caption = u"Point libre (dans le plan ou sur une ligne)", .shortCaption = u"Point",
     .act = Act::Build, .operands = "s",
     .prompts = u"Cliquer à l'endroit du point, dans le plan ou sur une ligne", .recipe = pointWhereClicked,
     .placesPoint = true},
    {.number = "2-1-1-2", .caption = u"Point libre dans le plan", .act = Act::Build,
     .operands = "p", .prompts = u"Cliquer à l'endroit du point",
     .recipe = [](Builder &m) { m.pointAt(-1, m.place(0)); return true; }, .placesPoint = true},
    {.number = "2-1-1-3", .caption = u"Point libre sur une droite", .act = Act::Build,
     .operands = "L", .prompts = u"Cliquer sur la droite, à l'endroit du point", .recipe = pointWhereClicked,
     .placesPoint = true},
    {.number = "2-1-1-4", .caption = u"Point libre sur une demi-droite", .act = Act::Build,
     .operands = "H", .prompts = u"Cliquer sur la demi-droite, à l'endroit du point", .recipe = pointWhereClicked,
     .placesPoint = true},
    {.number = "2-1-1-5", .caption = u"Point libre sur un segment", .act = Act::Build,
     .operands = "S", .prompts = u"Cliquer sur le segment, à l'endroit du point", .recipe = pointWhereClicked,
     .placesPoint = true},
    {.number = "2-1-1-6", .caption = u"Point libre sur un cercle", .act = Act::Build,
     .operands = "c", .prompts = u"Cliquer sur le cercle, à l'endroit du point", .recipe = pointWhereClicked,
     .placesPoint = true},
    {.number = "2-1-1-7", .caption = u"Point de coordonnées données", .act = Act::Build,
     .operands = "nn", .prompts = u"Abscisse du point :|Ordonnée du point :",
     .recipe = [](Builder &m) { m.pointAt(-1, {m.number(0), m.number(1)}); return true; }},
    {.number = "2-1-1-8", .caption = u"Point d'abscisse donnée dans un repère",
     .act = Act::Build, .operands = "PPn",
     .prompts = u"Cliquer sur l'origine du repère|Cliquer sur le point d'abscisse 1|Abscisse du point :",
     .recipe = [](Builder &m) {
         // The line operand runs from the origin to the point of abscissa 1 and so sets both the
         // zero and the unit. With these at (1, 0) and (3, 0), the abscissa 2.5 gives (6, 0); with
         // the two picks exchanged it would give another point.
         m.add(Kind::PointAtAbscissa, {num(m.number(2)), line(m.pick(0), m.pick(1))});
         return true;
     }},
    {.number = "2-1-1-9", .caption = u"Point d'un cercle à un angle donné", .act = Act::Build,
     .operands = "cn", .prompts = u"Cliquer sur le cercle|Angle en degrés :",
     .recipe = [](Builder &m) {
         m.add(Kind::PointOnCircle, {obj(m.pick(0))});
         // The angle goes in as radians, so 90 typed becomes about 1.57. `setParameters` writes to
         // the object last added, so it has to come straight after the point.
         m.setParameters({m.number(1) * M_PI / 180, 0, 0});
         return true;
     }},
    {.number = "2-1-2", .caption = u"Milieu d'un segment", .act = Act::Build, .operands = "PP",
     .prompts = u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité",
     .recipe = [](Builder &m) { m.add(Kind::Midpoint, {seg(m.pick(0), m.pick(1))}); return true; }},
    // Lines, half-lines and segments alike; the point exists where both pass.
    {.number = "2-1-3", .caption = u"Point d'intersection de deux droites", .shortCaption = u"Intersection",
     .act = Act::Build, .operands = "ll",
     .prompts = u"Cliquer sur une première droite|Cliquer sur une seconde droite",
     .recipe = [](Builder &m) { m.add(Kind::LineIntersection, {obj(m.pick(0)), obj(m.pick(1))}); return true; }},
    {.number = "2-1-4", .caption = u"Intersection avec un cercle"},
    {.number = "2-1-4-1", .caption = u"Point d'intersection d'une droite et d'un cercle",
     .shortCaption = u"Droite ∩ cercle", .act = Act::Build, .operands = "lc",
     .prompts = u"Cliquer sur la droite|Cliquer sur le cercle, près du point voulu",
     .recipe = [](Builder &m) { return twoCurves(m, Kind::LineCircleIntersection); }},
    {.number = "2-1-4-2", .caption = u"Point d'intersection de deux cercles", .act = Act::Build,
     .operands = "cc", .prompts = u"Cliquer sur un premier cercle|Cliquer sur le second cercle, près du point voulu",
     .recipe = [](Builder &m) { return twoCurves(m, Kind::CircleCircleIntersection); }},
    {.number = "2-1-5", .caption = u"Projeté orthogonal d'un point sur une droite",
     .act = Act::Build, .operands = "Pl", .prompts = u"Cliquer sur le point à projeter|Cliquer sur la droite",
     .recipe = [](Builder &m) { m.add(Kind::OrthogonalProjection, {obj(m.pick(0)), obj(m.pick(1))}); return true; }},
    {.number = "2-1-6", .caption = u"Projeté d'un point sur une droite parallèlement à une autre",
     .act = Act::Build, .operands = "Pll",
     .prompts = u"Cliquer sur le point à projeter|Cliquer sur la droite où il se projette|Cliquer sur la droite qui donne la direction",
     .recipe = [](Builder &m) {
         m.add(Kind::Projection, {obj(m.pick(0)), obj(m.pick(1)), obj(m.pick(2))});
         return true;
     }},
    {.number = "2-1-7", .caption = u"Centre de gravité d'un triangle", .act = Act::Build,
     .operands = "PPP",
     .prompts = u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet|Cliquer sur le troisième sommet",
     .recipe = [](Builder &m) {
         m.add(Kind::Centroid, {obj(m.pick(0)), obj(m.pick(1)), obj(m.pick(2))});
         return true;
     }},
    {.number = "2-1-8", .caption = u"Symétrique d'un point par rapport à un point",
     .act = Act::Build, .operands = "PP", .prompts = u"Cliquer sur le point|Cliquer sur le centre de la symétrie",
     .recipe = [](Builder &m) { m.add(Kind::PointSymmetry, {obj(m.pick(0)), obj(m.pick(1))}); return true; }},
    {.number = "2-1-9", .caption = u"Symétrique d'un point par rapport à une droite",
     .act = Act::Build, .operands = "Pl", .prompts = u"Cliquer sur le point|Cliquer sur l'axe de la symétrie",
     .recipe = [](Builder &m) { m.add(Kind::AxialSymmetry, {obj(m.pick(0)), obj(m.pick(1))}); return true; }},

    {.number = "2-2", .caption = u"Ligne"},
    {.number = "2-2-1", .caption = u"Ligne passant par des points"},
    {.number = "2-2-1-1", .caption = u"Droite passant par deux points", .shortCaption = u"Droite",
     .act = Act::Build, .operands = "PP",
     .prompts = u"Cliquer sur un premier point de la droite|Cliquer sur un second point de la droite",
     .recipe = [](Builder &m) { m.add(Kind::StraightLine, {line(m.pick(0), m.pick(1))}); return true; }},
    {.number = "2-2-1-2", .caption = u"Demi-droite d'origine donnée passant par un point",
     .shortCaption = u"Demi-droite", .act = Act::Build, .operands = "PP",
     .prompts = u"Cliquer sur l'origine de la demi-droite|Cliquer sur un point de la demi-droite",
     .recipe = [](Builder &m) { m.add(Kind::HalfLine, {ray(m.pick(0), m.pick(1))}); return true; }},
    {.number = "2-2-1-3", .caption = u"Segment", .act = Act::Build, .operands = "PP",
     .prompts = u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité",
     .recipe = [](Builder &m) { m.add(Kind::Segment, {seg(m.pick(0), m.pick(1))}); return true; }},
    {.number = "2-2-1-4", .caption = u"Droite graduée", .act = Act::Build, .operands = "PPn",
     .prompts = u"Cliquer sur l'origine|Cliquer sur le point d'abscisse 1|Pas de la graduation :",
     .recipe = [](Builder &m) {
         // Written as a negation, the test refuses zero, a negative step and NaN alike, before
         // anything is added.
         if (!(m.number(2) > 0))
             return false;
         m.add(Kind::GraduatedLine, {obj(m.pick(0)), obj(m.pick(0)), obj(m.pick(1)), num(m.number(2))});
         return true;
     }},
    {.number = "2-2-1-5", .caption = u"Médiatrice d'un segment", .act = Act::Build,
     .operands = "PP", .prompts = u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité",
     .recipe = [](Builder &m) { m.bisector(m.pick(0), m.pick(1), true); return true; }},
    {.number = "2-2-1-6", .caption = u"Bissectrice d'un angle", .act = Act::Build,
     .operands = "PPP",
     .prompts = u"Cliquer sur un point d'un côté de l'angle|Cliquer sur le sommet de l'angle|Cliquer sur un point de l'autre côté",
     .recipe = [](Builder &m) { m.angleBisector(m.pick(0), m.pick(1), m.pick(2), true); return true; }},
    {.number = "2-2-1-7", .caption = u"Médiane d'un triangle", .act = Act::Build,
     .operands = "PPP",
     .prompts = u"Cliquer sur le sommet d'où part la médiane|Cliquer sur un autre sommet|Cliquer sur le troisième sommet",
     .recipe = [](Builder &m) {
         // The midpoint stays hidden but is a real object, so the median follows the side when its
         // ends move. The median is a segment that ends there, not a whole line.
         const int mid = m.helper(Kind::Midpoint, {seg(m.pick(1), m.pick(2))});
         m.add(Kind::Segment, {seg(m.pick(0), mid)});
         return true;
     }},
    {.number = "2-2-1-8", .caption = u"Triangle", .act = Act::Build, .operands = "PPP",
     .prompts = u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet|Cliquer sur le troisième sommet",
     .recipe = [](Builder &m) { m.segments({m.pick(0), m.pick(1), m.pick(2)}); return true; }},
    {.number = "2-2-1-9", .caption = u"Quadrilatère", .act = Act::Build, .operands = "PPPP",
     .prompts = u"Cliquer sur un sommet|Cliquer sur le sommet suivant|Cliquer sur le sommet suivant|Cliquer sur le dernier sommet",
     .recipe = [](Builder &m) { m.segments({m.pick(0), m.pick(1), m.pick(2), m.pick(3)}); return true; }},
    {.number = "2-2-2", .caption = u"Droite de direction donnée"},
    {.number = "2-2-2-1", .caption = u"Parallèle à une droite passant par un point", .shortCaption = u"Parallèle",
     .act = Act::Build, .operands = "lP",
     .prompts = u"Cliquer sur la droite à laquelle tracer une parallèle|Cliquer sur le point par lequel passe la parallèle",
     .recipe = [](Builder &m) { m.add(Kind::ParallelLine, {obj(m.pick(0)), obj(m.pick(1))}); return true; }},
    {.number = "2-2-2-2", .caption = u"Perpendiculaire à une droite passant par un point",
     .act = Act::Build, .operands = "lP",
     .prompts = u"Cliquer sur la droite|Cliquer sur le point par lequel passe la perpendiculaire",
     .recipe = [](Builder &m) { m.add(Kind::PerpendicularLine, {obj(m.pick(0)), obj(m.pick(1))}); return true; }},
    {.number = "2-2-3", .caption = u"Hauteur d'un triangle", .act = Act::Build,
     .operands = "PPP",
     .prompts = u"Cliquer sur le sommet d'où part la hauteur|Cliquer sur un autre sommet|Cliquer sur le troisième sommet",
     .recipe = [](Builder &m) {
         // The altitude is a whole line through the first vertex. The side is given as a line
         // through two points, so it need not be drawn, and the foot may fall outside it.
         m.add(Kind::PerpendicularLine, {line(m.pick(1), m.pick(2)), obj(m.pick(0))});
         return true;
     }},
    {.number = "2-2-4", .caption = u"Cercle"},
    // The compass, opened from the centre to the point: it carries the length.
    {.number = "2-2-4-1", .caption = u"Cercle de centre donné passant par un point", .shortCaption = u"Compas",
     .act = Act::Build, .operands = "PP",
     .prompts = u"Cliquer sur le centre du cercle|Cliquer sur un point du cercle",
     .recipe = [](Builder &m) { m.add(Kind::CircleThrough, {obj(m.pick(0)), obj(m.pick(1))}); return true; }},
    {.number = "2-2-4-2", .caption = u"Cercle de centre et de rayon donnés", .act = Act::Build,
     .operands = "Pn", .prompts = u"Cliquer sur le centre du cercle|Rayon :",
     .recipe = [](Builder &m) { m.add(Kind::CircleRadius, {obj(m.pick(0)), num(m.number(1))}); return true; }},
    {.number = "2-2-4-3", .caption = u"Cercle de diamètre donné", .act = Act::Build,
     .operands = "PP", .prompts = u"Cliquer sur une extrémité du diamètre|Cliquer sur l'autre extrémité",
     .recipe = [](Builder &m) { m.add(Kind::CircleDiameter, {seg(m.pick(0), m.pick(1))}); return true; }},
    {.number = "2-2-4-4", .caption = u"Demi-cercle de diamètre donné", .act = Act::Build,
     .operands = "PP", .prompts = u"Cliquer sur une extrémité du diamètre|Cliquer sur l'autre extrémité",
     .recipe = [](Builder &m) { m.add(Kind::HalfCircle, {obj(m.pick(0)), obj(m.pick(1))}); return true; }},
    {.number = "2-2-4-5", .caption = u"Cercle de centre donné et de rayon égal à une longueur",
     .act = Act::Build, .operands = "PPP",
     .prompts = u"Cliquer sur une extrémité de la longueur à reporter|Cliquer sur l'autre extrémité|Cliquer sur le centre du cercle",
     .recipe = [](Builder &m) {
         // Carries the length over by moving its second end along the vector from its first end to
         // the new centre. For a length from (0, 0) to (3, 0) and the centre (5, 5), `end` is (8,
         // 5), and the circle through it has radius 3. A radius stored as a constant would not
         // follow the length when the figure changes.
         const int end = m.helper(Kind::Translation, {obj(m.pick(1)), obj(m.pick(0)), obj(m.pick(2))});
         m.add(Kind::CircleThrough, {obj(m.pick(2)), obj(end)});
         return true;
     }},
    {.number = "2-2-4-6", .caption = u"Cercle passant par trois points", .act = Act::Build,
     .operands = "PPP",
     .prompts = u"Cliquer sur un premier point du cercle|Cliquer sur un deuxième point|Cliquer sur un troisième point",
     .recipe = [](Builder &m) {
         const int o = circumcentre(m, true);
         m.add(Kind::CircleThrough, {obj(o), obj(m.pick(0))});
         return true;
     }},
    {.number = "2-2-4-7", .caption = u"Cercle de centre donné tangent à une droite",
     .act = Act::Build, .operands = "Pl",
     .prompts = u"Cliquer sur le centre du cercle|Cliquer sur la droite à laquelle il est tangent",
     .recipe = [](Builder &m) {
         // The foot of the perpendicular is the point of the line nearest to the centre, so a
         // circle through it touches the line there without crossing. A centre at (0, 3) above the
         // line y = 0 gives h = (0, 0) and a radius of 3.
         const int h = m.helper(Kind::OrthogonalProjection, {obj(m.pick(0)), obj(m.pick(1))});
         m.add(Kind::CircleThrough, {obj(m.pick(0)), obj(h)});
         return true;
     }},
    {.number = "2-2-5", .caption = u"Tangente à un cercle de centre donné en un de ses points",
     .act = Act::Build, .operands = "PP",
     .prompts = u"Cliquer sur le centre du cercle|Cliquer sur le point du cercle où passe la tangente",
     .recipe = [](Builder &m) {
         // The tangent is perpendicular to the radius at the point of contact. The circle is not
         // an operand: the centre and the point settle the tangent, whether or not a circle is
         // drawn.
         m.add(Kind::PerpendicularLine, {line(m.pick(0), m.pick(1)), obj(m.pick(1))});
         return true;
     }},
    {.number = "2-2-6", .caption = u"Symétrique d'un segment par rapport à un point",
     .act = Act::Build, .operands = "PPP",
     .prompts = u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité|Cliquer sur le centre de la symétrie",
     .recipe = [](Builder &m) { imageOfSegment(m, Kind::PointSymmetry); return true; }},
    {.number = "2-2-7", .caption = u"Symétrique d'un segment par rapport à une droite",
     .act = Act::Build, .operands = "PPl",
     .prompts = u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité|Cliquer sur l'axe de la symétrie",
     .recipe = [](Builder &m) { imageOfSegment(m, Kind::AxialSymmetry); return true; }},
    {.number = "2-2-8", .caption = u"Translaté d'un segment", .act = Act::Build,
     .operands = "PPPP",
     .prompts = u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité|Cliquer sur le point de départ de la translation|Cliquer sur son point d'arrivée",
     .recipe = [](Builder &m) {
         const int a = m.add(Kind::Translation, {obj(m.pick(0)), obj(m.pick(2)), obj(m.pick(3))});
         const int b = m.add(Kind::Translation, {obj(m.pick(1)), obj(m.pick(2)), obj(m.pick(3))});
         m.add(Kind::Segment, {seg(a, b)});
         return true;
     }},

    {.number = "2-3", .caption = u"Translaté d'un point", .act = Act::Build, .operands = "PPP",
     .prompts = u"Cliquer sur le point|Cliquer sur le point de départ de la translation|Cliquer sur son point d'arrivée",
     .recipe = [](Builder &m) {
         m.add(Kind::Translation, {obj(m.pick(0)), obj(m.pick(1)), obj(m.pick(2))});
         return true;
     }},
    {.number = "2-4", .caption = u"Image d'un point par une homothétie", .act = Act::Build,
     .operands = "PPn", .prompts = u"Cliquer sur le centre de l'homothétie|Cliquer sur le point|Rapport :",
     .recipe = [](Builder &m) {
         // An enlargement from a centre is the same calculation as an abscissa on the line from
         // the centre to the point. A ratio of 1 gives the point back, 0 the centre, and -1 the
         // point symmetric about the centre.
         m.add(Kind::PointAtAbscissa, {num(m.number(2)), line(m.pick(0), m.pick(1))});
         return true;
     }},
    {.number = "2-5", .caption = u"Parallélogramme", .act = Act::Build, .operands = "PPP",
     .prompts = u"Cliquer sur un sommet|Cliquer sur le sommet suivant|Cliquer sur le troisième sommet",
     .recipe = [](Builder &m) {
         // The fourth vertex is the first one moved by the vector from the second to the third.
         // From (0, 0), (4, 0) and (5, 2) it is (1, 2). Placed last in the list, it makes the
         // sides run round the figure instead of crossing.
         const int d = m.add(Kind::Translation, {obj(m.pick(0)), obj(m.pick(1)), obj(m.pick(2))});
         m.segments({m.pick(0), m.pick(1), m.pick(2), d});
         return true;
     }},
    {.number = "2-6", .caption = u"Point à une distance donnée sur une demi-droite",
     .act = Act::Build, .operands = "PPn",
     .prompts = u"Cliquer sur l'origine de la demi-droite|Cliquer sur un point de la demi-droite|Distance :",
     .recipe = [](Builder &m) {
         // A distance that is zero, negative or NaN is refused before the helper circle is added.
         if (!(m.number(2) > 0))
             return false;
         const int c = m.helper(Kind::CircleRadius, {obj(m.pick(0)), num(m.number(2))});
         m.add(Kind::LineCircleIntersection, {num(1), ray(m.pick(0), m.pick(1)), obj(c)});
         return true;
     }},
    {.number = "2-7", .caption = u"Centre du cercle circonscrit à un triangle",
     .act = Act::Build, .operands = "PPP",
     .prompts = u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet|Cliquer sur le troisième sommet",
     .recipe = [](Builder &m) { circumcentre(m, false); return true; }},
    {.number = "2-8", .caption = u"Rectangle", .act = Act::Build, .operands = "PPP",
     .prompts = u"Cliquer sur un sommet|Cliquer sur le sommet suivant|Cliquer sur un point du côté opposé",
     .recipe = [](Builder &m) {
         // The perpendiculars at the first two vertices carry two of the sides. The third click
         // need not be a corner: it gives the height alone, and its projections on the two lines
         // are the corners. With (0, 0), (4, 0) and a click at (1, 3), c is (4, 3) and d is (0,
         // 3).
         const int pa = m.helper(Kind::PerpendicularLine, {line(m.pick(0), m.pick(1)), obj(m.pick(0))});
         const int pb = m.helper(Kind::PerpendicularLine, {line(m.pick(0), m.pick(1)), obj(m.pick(1))});
         const int c = m.add(Kind::OrthogonalProjection, {obj(m.pick(2)), obj(pb)});
         const int d = m.add(Kind::OrthogonalProjection, {obj(m.pick(2)), obj(pa)});
         // c stands over the second vertex and d over the first, so this order goes round the
         // rectangle; with c and d exchanged, two of the sides would become the diagonals.
         m.segments({m.pick(0), m.pick(1), c, d});
         return true;
     }},
    {.number = "2-9", .caption = u"Carré", .act = Act::Build, .operands = "PP",
     .prompts = u"Cliquer sur un sommet du carré|Cliquer sur le sommet suivant",
     .recipe = [](Builder &m) {
         const int pb = m.helper(Kind::PerpendicularLine, {line(m.pick(0), m.pick(1)), obj(m.pick(1))});
         const int circle = m.helper(Kind::CircleThrough, {obj(m.pick(1)), obj(m.pick(0))});
         // The perpendicular cuts the circle on both sides of the first side, so two squares are
         // possible; the constant 1 keeps to one of them.
         const int c = m.add(Kind::LineCircleIntersection, {num(1), obj(pb), obj(circle)});
         // The last vertex is c moved by the vector from the second vertex to the first: with (0,
         // 0), (2, 0) and c at (2, 2), d is (0, 2).
         const int d = m.add(Kind::Translation, {obj(c), obj(m.pick(1)), obj(m.pick(0))});
         m.segments({m.pick(0), m.pick(1), c, d});
         return true;
     }},
    {.number = "2-10", .caption = u"Triangle équilatéral", .act = Act::Build, .operands = "PP",
     .prompts = u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet",
     .recipe = [](Builder &m) {
         // Each circle is centred on one vertex and passes through the other, so both have the
         // side as radius, and a point on both is at that distance from either vertex.
         const int ca = m.helper(Kind::CircleThrough, {obj(m.pick(0)), obj(m.pick(1))});
         const int cb = m.helper(Kind::CircleThrough, {obj(m.pick(1)), obj(m.pick(0))});
         // The circles meet on both sides of the segment; the constant 1 settles which of the two
         // triangles is drawn.
         const int c = m.add(Kind::CircleCircleIntersection, {num(1), obj(ca), obj(cb)});
         m.segments({m.pick(0), m.pick(1), c});
         return true;
     }},
    {.number = "2-11", .caption = u"Cercle inscrit dans un triangle", .act = Act::Build,
     .operands = "PPP",
     .prompts = u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet|Cliquer sur le troisième sommet",
     .recipe = [](Builder &m) {
         // The vertex of the angle is the middle argument: the first pick here, the second on the
         // next line. Two bisectors settle the centre, as the third passes through the same point.
         const int ba = m.angleBisector(m.pick(1), m.pick(0), m.pick(2), false);
         const int bb = m.angleBisector(m.pick(0), m.pick(1), m.pick(2), false);
         const int i = m.helper(Kind::LineIntersection, {obj(ba), obj(bb)});
         // The distance from the centre to one side is the radius, and is the same for the other
         // two. For (0, 0), (4, 0) and (0, 3), i is (1, 1), h is (1, 0) and the radius is 1.
         const int h = m.helper(Kind::OrthogonalProjection, {obj(i), line(m.pick(0), m.pick(1))});
         m.add(Kind::CircleThrough, {obj(i), obj(h)});
         return true;
     }},

    {.number = "3", .caption = u"Mesurer"},
    {.number = "3-1", .caption = u"Longueur d'un segment", .act = Act::Build, .operands = "PP",
     .prompts = u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité",
     .recipe = [](Builder &m) { m.measure(m.pick(0), m.pick(1)); return true; }},
    {.number = "3-2", .caption = u"Distance d'un point à une droite", .act = Act::Build,
     .operands = "Pl", .prompts = u"Cliquer sur le point|Cliquer sur la droite",
     .recipe = [](Builder &m) {
         // The distance is measured as a length, from the point to its foot on the line. The foot
         // stays hidden, and `measure` adds the number at the midpoint of the two.
         const int h = m.helper(Kind::OrthogonalProjection, {obj(m.pick(0)), obj(m.pick(1))});
         m.measure(m.pick(0), h);
         return true;
     }},

    {.number = "4", .caption = u"Aspect d'un objet"},
    {.number = "4-1", .caption = u"En rouge", .act = Act::Restyle, .operands = "o",
     .prompts = u"Cliquer sur l'objet à mettre en rouge", .restyle = [](Style &s) { s.colour = Colour::Red; }},
    {.number = "4-2", .caption = u"En bleu", .act = Act::Restyle, .operands = "o",
     .prompts = u"Cliquer sur l'objet à mettre en bleu", .restyle = [](Style &s) { s.colour = Colour::Blue; }},
    {.number = "4-3", .caption = u"En vert", .act = Act::Restyle, .operands = "o",
     .prompts = u"Cliquer sur l'objet à mettre en vert", .restyle = [](Style &s) { s.colour = Colour::Green; }},
    {.number = "4-4", .caption = u"En noir", .act = Act::Restyle, .operands = "o",
     .prompts = u"Cliquer sur l'objet à mettre en noir", .restyle = [](Style &s) { s.colour = Colour::Black; }},
    {.number = "4-5", .caption = u"Trait épais", .act = Act::Restyle, .operands = "o",
     .prompts = u"Cliquer sur l'objet à tracer en trait épais (ou en trait fin)",
     .restyle = [](Style &s) { s.thickStroke = !s.thickStroke; }},
    {.number = "4-6", .caption = u"Cacher un objet", .act = Act::Restyle, .operands = "o",
     .prompts = u"Cliquer sur l'objet à cacher", .restyle = [](Style &s) { s.hidden = true; }},

    {.number = "5", .caption = u"Nom d'un point"},
    {.number = "5-1", .caption = u"Renommer un point construit", .act = Act::Rename,
     .operands = "B", .prompts = u"Cliquer sur le point construit à renommer",
     .storedRefusal = u"Impossible de renommer %1, qui fait partie de la figure de départ."},
    {.number = "5-2", .caption = u"Cacher ou montrer le nom d'un point", .act = Act::Restyle,
     .operands = "P", .prompts = u"Cliquer sur le point dont le nom est à cacher ou à montrer",
     .restyle = [](Style &s) { s.nameHidden = !s.nameHidden; }},

    {.number = "6", .caption = u"Copier la figure", .shortCaption = u"Copier", .act = Act::Copy},
};
// clang-format on

} // namespace

// Gives the tree its own view of what a row does. Remove and Undo share one effect, so the tree
// cannot tell them apart by it, and a row whose act is None counts as a group. The return after
// the switch covers a value outside the enumeration.
CommandEffect PlaneCommand::effect() const
{
    switch (act) {
    case Act::None: return CommandEffect::Group;
    case Act::Build: return CommandEffect::Build;
    case Act::Restyle: return CommandEffect::Restyle;
    case Act::Remove:
    case Act::Undo: return CommandEffect::Undo;
    case Act::Rename: return CommandEffect::Rename;
    case Act::Copy: return CommandEffect::View;
    }
    return CommandEffect::Group;
}

// One character stands for one operand, so "PPn" asks for three.
int PlaneCommand::operandCount() const { return int(std::strlen(operands)); }

QString PlaneCommand::prompt(int k) const
{
    // The prompts are one string cut at the bars, so a prompt cannot contain a bar itself. For the
    // point of given coordinates, k = 1 gives "Ordonnée du point :" and k = 2 an empty string.
    const QStringList all = QString::fromUtf16(prompts).split(u'|');
    return k >= 0 && k < all.size() ? all[k] : QString();
}

std::span<const PlaneCommand> planeCommands() { return rows; }

// Matches the whole number, so "2-1" does not stop at "2-1-1". The pointer leads into the table
// itself, which is what `treeCommand` needs; null means that no row has this number.
const PlaneCommand *planeCommand(QStringView number)
{
    for (const PlaneCommand &row : rows)
        if (number == QLatin1StringView(row.number))
            return &row;
    return nullptr;
}

// The action of a tree command is the index of its row, so `command` must come from
// `planeCommandTree()`.
const PlaneCommand &planeCommand(const Command &command) { return rows[command.action]; }

// The reverse way, by the address of the row: `row` must be an element of the table, as the
// subtraction has no meaning for a copy.
const Command &treeCommand(const PlaneCommand &row) { return planeCommandTree().rows()[&row - rows]; }

// Both statics are made on the first call and shared afterwards; `commands` comes first because
// the tree is constructed from it.
const CommandTree &planeCommandTree()
{
    // The tree's view of the rows: a command's action is its row's place.
    static const std::vector<Command> commands = [] {
        std::vector<Command> made;
        // The size before the push is the index of the row being added: 0 for the first, 1 for the
        // next. This is what keeps action and row together, so the loop must not skip or reorder
        // rows.
        for (const PlaneCommand &row : rows)
            made.push_back({row.number, row.caption, row.shortCaption, row.effect(), int(made.size())});
        return made;
    }();
    static const CommandTree tree(commands);
    return tree;
}

} // namespace thales::figure
