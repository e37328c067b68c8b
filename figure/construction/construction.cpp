#include "figure/construction/construction.h"

#include "figure/model/figure_parser.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace thales::figure {
namespace {

using A = PlaneAction;

// What each command asks for, step by step.
const PlaneTool tools[] = {
    {A::RemoveBuilt, "b", u"Cliquer sur l'objet construit à supprimer"},
    {A::PointAnywhere, "s", u"Cliquer à l'endroit du point, dans le plan ou sur une ligne"},
    {A::PointInPlane, "p", u"Cliquer à l'endroit du point"},
    {A::PointOnLine, "L", u"Cliquer sur la droite, à l'endroit du point"},
    {A::PointOnHalfLine, "H", u"Cliquer sur la demi-droite, à l'endroit du point"},
    {A::PointOnSegment, "S", u"Cliquer sur le segment, à l'endroit du point"},
    {A::PointOnCircle, "c", u"Cliquer sur le cercle, à l'endroit du point"},
    {A::PointAtCoordinates, "nn", u"Abscisse du point :|Ordonnée du point :"},
    {A::PointAtAbscissa, "PPn", u"Cliquer sur l'origine du repère|Cliquer sur le point d'abscisse 1|Abscisse du point :"},
    {A::PointAtAngle, "cn", u"Cliquer sur le cercle|Angle en degrés :"},
    {A::Midpoint, "PP", u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité"},
    {A::LineIntersection, "ll", u"Cliquer sur une première droite|Cliquer sur une seconde droite"},
    {A::LineCircleIntersection, "lc", u"Cliquer sur la droite|Cliquer sur le cercle, près du point voulu"},
    {A::CircleCircleIntersection, "cc", u"Cliquer sur un premier cercle|Cliquer sur le second cercle, près du point voulu"},
    {A::OrthogonalProjection, "Pl", u"Cliquer sur le point à projeter|Cliquer sur la droite"},
    {A::Projection, "Pll", u"Cliquer sur le point à projeter|Cliquer sur la droite où il se projette|Cliquer sur la droite qui donne la direction"},
    {A::Centroid, "PPP", u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet|Cliquer sur le troisième sommet"},
    {A::PointSymmetry, "PP", u"Cliquer sur le point|Cliquer sur le centre de la symétrie"},
    {A::AxialSymmetry, "Pl", u"Cliquer sur le point|Cliquer sur l'axe de la symétrie"},
    {A::LineThrough, "PP", u"Cliquer sur un premier point de la droite|Cliquer sur un second point de la droite"},
    {A::HalfLineThrough, "PP", u"Cliquer sur l'origine de la demi-droite|Cliquer sur un point de la demi-droite"},
    {A::SegmentThrough, "PP", u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité"},
    {A::GraduatedLine, "PPn", u"Cliquer sur l'origine|Cliquer sur le point d'abscisse 1|Pas de la graduation :"},
    {A::PerpendicularBisector, "PP", u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité"},
    {A::AngleBisector, "PPP", u"Cliquer sur un point d'un côté de l'angle|Cliquer sur le sommet de l'angle|Cliquer sur un point de l'autre côté"},
    {A::Median, "PPP", u"Cliquer sur le sommet d'où part la médiane|Cliquer sur un autre sommet|Cliquer sur le troisième sommet"},
    {A::Triangle, "PPP", u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet|Cliquer sur le troisième sommet"},
    {A::Quadrilateral, "PPPP", u"Cliquer sur un sommet|Cliquer sur le sommet suivant|Cliquer sur le sommet suivant|Cliquer sur le dernier sommet"},
    {A::Parallel, "lP", u"Cliquer sur la droite à laquelle la parallèle est parallèle|Cliquer sur le point par lequel elle passe"},
    {A::Perpendicular, "lP", u"Cliquer sur la droite|Cliquer sur le point par lequel passe la perpendiculaire"},
    {A::Altitude, "PPP", u"Cliquer sur le sommet d'où part la hauteur|Cliquer sur un autre sommet|Cliquer sur le troisième sommet"},
    {A::CircleThrough, "PP", u"Cliquer sur le centre du cercle|Cliquer sur un point du cercle"},
    {A::CircleRadius, "Pn", u"Cliquer sur le centre du cercle|Rayon :"},
    {A::CircleDiameter, "PP", u"Cliquer sur une extrémité du diamètre|Cliquer sur l'autre extrémité"},
    {A::HalfCircle, "PP", u"Cliquer sur une extrémité du diamètre|Cliquer sur l'autre extrémité"},
    {A::CircleCarriedLength, "PPP", u"Cliquer sur une extrémité de la longueur à reporter|Cliquer sur l'autre extrémité|Cliquer sur le centre du cercle"},
    {A::CircleThreePoints, "PPP", u"Cliquer sur un premier point du cercle|Cliquer sur un deuxième point|Cliquer sur un troisième point"},
    {A::CircleTangent, "Pl", u"Cliquer sur le centre du cercle|Cliquer sur la droite à laquelle il est tangent"},
    {A::Tangent, "PP", u"Cliquer sur le centre du cercle|Cliquer sur le point du cercle où passe la tangente"},
    {A::SegmentPointSymmetry, "PPP", u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité|Cliquer sur le centre de la symétrie"},
    {A::SegmentAxialSymmetry, "PPl", u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité|Cliquer sur l'axe de la symétrie"},
    {A::SegmentTranslation, "PPPP", u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité|Cliquer sur le point de départ de la translation|Cliquer sur son point d'arrivée"},
    {A::Translation, "PPP", u"Cliquer sur le point|Cliquer sur le point de départ de la translation|Cliquer sur son point d'arrivée"},
    {A::Homothety, "PPn", u"Cliquer sur le centre de l'homothétie|Cliquer sur le point|Rapport :"},
    {A::Parallelogram, "PPP", u"Cliquer sur un sommet|Cliquer sur le sommet suivant|Cliquer sur le troisième sommet"},
    {A::PointAtDistance, "PPn", u"Cliquer sur l'origine de la demi-droite|Cliquer sur un point de la demi-droite|Distance :"},
    {A::Circumcentre, "PPP", u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet|Cliquer sur le troisième sommet"},
    {A::Rectangle, "PPP", u"Cliquer sur un sommet|Cliquer sur le sommet suivant|Cliquer sur un point du côté opposé"},
    {A::Square, "PP", u"Cliquer sur un sommet du carré|Cliquer sur le sommet suivant"},
    {A::EquilateralTriangle, "PP", u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet"},
    {A::Incircle, "PPP", u"Cliquer sur un sommet du triangle|Cliquer sur un deuxième sommet|Cliquer sur le troisième sommet"},
    {A::MeasureLength, "PP", u"Cliquer sur une extrémité du segment|Cliquer sur l'autre extrémité"},
    {A::MeasureDistanceToLine, "Pl", u"Cliquer sur le point|Cliquer sur la droite"},
    {A::Red, "o", u"Cliquer sur l'objet à mettre en rouge"},
    {A::Blue, "o", u"Cliquer sur l'objet à mettre en bleu"},
    {A::Green, "o", u"Cliquer sur l'objet à mettre en vert"},
    {A::Black, "o", u"Cliquer sur l'objet à mettre en noir"},
    {A::ThickStroke, "o", u"Cliquer sur l'objet à tracer en trait épais (ou en trait fin)"},
    {A::Hide, "o", u"Cliquer sur l'objet à cacher"},
    {A::RenameBuilt, "B", u"Cliquer sur le point construit à renommer"},
    {A::ToggleName, "P", u"Cliquer sur le point dont le nom est à cacher ou à montrer"},
};

Operand obj(int i) { return {Operand::Form::Object, i}; }
Operand line(int a, int b) { return {Operand::Form::Line, a, b}; }
Operand ray(int a, int b) { return {Operand::Form::Ray, a, b}; }
Operand seg(int a, int b) { return {Operand::Form::Segment, a, b}; }
Operand num(double v) { return {Operand::Form::Constant, -1, -1, v}; }

// Collects the objects of one construction before they join the figure; an
// index it returns is the one the object will have in the figure.
class Maker
{
public:
    Maker(const Figure &f, const Picked &p) : f_(f), p_(p) {}

    int pick(int k) const { return p_.objects[k]; }
    Point place(int k) const { return p_.places[k]; }
    double number(int k) const { return p_.numbers[k]; }

    int add(Kind kind, std::initializer_list<Operand> operands, bool helper = false, QString name = {})
    {
        FigureObject o;
        o.kind = kind;
        o.yields = kindRowOf(kind).yields;
        o.name = std::move(name);
        o.built = true;
        for (const Operand &op : operands)
            o.operands[o.operandCount++] = op;
        o.style.hidden = helper;
        made.push_back(o);
        return f_.count() + int(made.size()) - 1;
    }
    int helper(Kind kind, std::initializer_list<Operand> operands) { return add(kind, operands, true); }

    void segments(std::initializer_list<int> vertices)
    {
        const std::vector<int> v(vertices);
        for (size_t k = 0; k < v.size(); ++k)
            add(Kind::Segment, {seg(v[k], v[(k + 1) % v.size()])});
    }

    // The perpendicular bisector of [ab], as a hidden helper or drawn.
    int bisector(int a, int b, bool shown)
    {
        const int m = helper(Kind::Midpoint, {seg(a, b)});
        return add(Kind::PerpendicularLine, {line(a, b), obj(m)}, !shown);
    }

    // The bisector of the angle a o b, as a half-line from o.
    int angleBisector(int a, int o, int b, bool shown)
    {
        const int c = helper(Kind::CircleThrough, {obj(o), obj(a)});
        const int a2 = helper(Kind::LineCircleIntersection, {num(1), ray(o, b), obj(c)});
        const int m = helper(Kind::Midpoint, {seg(a, a2)});
        return add(Kind::HalfLine, {ray(o, m)}, !shown);
    }

    // Which intersection (1 or 2) lies nearer to where the pupil clicked; 0
    // when neither exists now.
    int nearer(Kind kind, int first, int second, Point click) const
    {
        int best = 0;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (int k = 1; k <= 2; ++k) {
            Arguments args;
            args.operands = {Number{double(k)}, f_.value(first), f_.value(second), Undefined{}};
            const Value v = kindRowOf(kind).compute(args);
            if (const auto *p = std::get_if<Point>(&v); p && norm(*p - click) < bestDistance) {
                bestDistance = norm(*p - click);
                best = k;
            }
        }
        return best;
    }

    // A point where the pupil clicked: on the curve under the pointer, if any.
    void pointAt(int curve, Point at)
    {
        if (curve < 0) {
            add(Kind::FreePoint, {});
            made.back().parameters = {at.x, at.y, 0};
            return;
        }
        const Value &v = f_.value(curve);
        Kind kind = Kind::PointOnLine;
        if (const auto *c = std::get_if<Circle>(&v))
            kind = c->isArc() ? Kind::PointOnArc : Kind::PointOnCircle;
        add(kind, {obj(curve)});
        Arguments args;
        args.operands[0] = v;
        made.back().parameters = kindRowOf(kind).place(args, at);
    }

    void measure(int a, int b)
    {
        const int length = helper(Kind::Length, {seg(a, b)});
        const int at = add(Kind::Midpoint, {seg(a, b)});
        made.back().style.markHidden = true;
        labels.push_back({at, Label{length, 2, {}}});
    }

    std::vector<FigureObject> made;
    std::vector<std::pair<int, Label>> labels;

private:
    const Figure &f_;
    const Picked &p_;
};

bool make(Maker &m, A action)
{
    auto P = [&](int k) { return m.pick(k); };
    switch (action) {
    case A::PointAnywhere:
    case A::PointOnLine:
    case A::PointOnHalfLine:
    case A::PointOnSegment:
    case A::PointOnCircle: m.pointAt(P(0), m.place(0)); return true;
    case A::PointInPlane: m.pointAt(-1, m.place(0)); return true;
    case A::PointAtCoordinates: m.pointAt(-1, {m.number(0), m.number(1)}); return true;
    case A::PointAtAbscissa: m.add(Kind::PointAtAbscissa, {num(m.number(2)), line(P(0), P(1))}); return true;
    case A::PointAtAngle:
        m.add(Kind::PointOnCircle, {obj(P(0))});
        m.made.back().parameters = {m.number(1) * M_PI / 180, 0, 0};
        return true;
    case A::Midpoint: m.add(Kind::Midpoint, {seg(P(0), P(1))}); return true;
    case A::LineIntersection: m.add(Kind::LineIntersection, {obj(P(0)), obj(P(1))}); return true;
    case A::LineCircleIntersection:
    case A::CircleCircleIntersection: {
        const Kind kind = action == A::LineCircleIntersection ? Kind::LineCircleIntersection
                                                               : Kind::CircleCircleIntersection;
        const int k = m.nearer(kind, P(0), P(1), m.place(1));
        if (k == 0)
            return false;
        m.add(kind, {num(k), obj(P(0)), obj(P(1))});
        return true;
    }
    case A::OrthogonalProjection: m.add(Kind::OrthogonalProjection, {obj(P(0)), obj(P(1))}); return true;
    case A::Projection: m.add(Kind::Projection, {obj(P(0)), obj(P(1)), obj(P(2))}); return true;
    case A::Centroid: m.add(Kind::Centroid, {obj(P(0)), obj(P(1)), obj(P(2))}); return true;
    case A::PointSymmetry: m.add(Kind::PointSymmetry, {obj(P(0)), obj(P(1))}); return true;
    case A::AxialSymmetry: m.add(Kind::AxialSymmetry, {obj(P(0)), obj(P(1))}); return true;
    case A::LineThrough: m.add(Kind::StraightLine, {line(P(0), P(1))}); return true;
    case A::HalfLineThrough: m.add(Kind::HalfLine, {ray(P(0), P(1))}); return true;
    case A::SegmentThrough: m.add(Kind::Segment, {seg(P(0), P(1))}); return true;
    case A::GraduatedLine:
        if (!(m.number(2) > 0))
            return false;
        m.add(Kind::GraduatedLine, {obj(P(0)), obj(P(0)), obj(P(1)), num(m.number(2))});
        return true;
    case A::PerpendicularBisector: m.bisector(P(0), P(1), true); return true;
    case A::AngleBisector: m.angleBisector(P(0), P(1), P(2), true); return true;
    case A::Median: {
        const int mid = m.helper(Kind::Midpoint, {seg(P(1), P(2))});
        m.add(Kind::Segment, {seg(P(0), mid)});
        return true;
    }
    case A::Triangle: m.segments({P(0), P(1), P(2)}); return true;
    case A::Quadrilateral: m.segments({P(0), P(1), P(2), P(3)}); return true;
    case A::Parallel: m.add(Kind::ParallelLine, {obj(P(0)), obj(P(1))}); return true;
    case A::Perpendicular: m.add(Kind::PerpendicularLine, {obj(P(0)), obj(P(1))}); return true;
    case A::Altitude: m.add(Kind::PerpendicularLine, {line(P(1), P(2)), obj(P(0))}); return true;
    case A::CircleThrough: m.add(Kind::CircleThrough, {obj(P(0)), obj(P(1))}); return true;
    case A::CircleRadius: m.add(Kind::CircleRadius, {obj(P(0)), num(m.number(1))}); return true;
    case A::CircleDiameter: m.add(Kind::CircleDiameter, {seg(P(0), P(1))}); return true;
    case A::HalfCircle: m.add(Kind::HalfCircle, {obj(P(0)), obj(P(1))}); return true;
    case A::CircleCarriedLength: {
        const int end = m.helper(Kind::Translation, {obj(P(1)), obj(P(0)), obj(P(2))});
        m.add(Kind::CircleThrough, {obj(P(2)), obj(end)});
        return true;
    }
    case A::CircleThreePoints:
    case A::Circumcentre: {
        const int d1 = m.bisector(P(0), P(1), false);
        const int d2 = m.bisector(P(1), P(2), false);
        const bool circle = action == A::CircleThreePoints;
        const int o = m.add(Kind::LineIntersection, {obj(d1), obj(d2)}, circle);
        if (circle)
            m.add(Kind::CircleThrough, {obj(o), obj(P(0))});
        return true;
    }
    case A::CircleTangent: {
        const int h = m.helper(Kind::OrthogonalProjection, {obj(P(0)), obj(P(1))});
        m.add(Kind::CircleThrough, {obj(P(0)), obj(h)});
        return true;
    }
    case A::Tangent: m.add(Kind::PerpendicularLine, {line(P(0), P(1)), obj(P(1))}); return true;
    case A::SegmentPointSymmetry:
    case A::SegmentAxialSymmetry: {
        const Kind kind = action == A::SegmentPointSymmetry ? Kind::PointSymmetry : Kind::AxialSymmetry;
        const int a = m.add(kind, {obj(P(0)), obj(P(2))});
        const int b = m.add(kind, {obj(P(1)), obj(P(2))});
        m.add(Kind::Segment, {seg(a, b)});
        return true;
    }
    case A::SegmentTranslation: {
        const int a = m.add(Kind::Translation, {obj(P(0)), obj(P(2)), obj(P(3))});
        const int b = m.add(Kind::Translation, {obj(P(1)), obj(P(2)), obj(P(3))});
        m.add(Kind::Segment, {seg(a, b)});
        return true;
    }
    case A::Translation: m.add(Kind::Translation, {obj(P(0)), obj(P(1)), obj(P(2))}); return true;
    case A::Homothety: m.add(Kind::PointAtAbscissa, {num(m.number(2)), line(P(0), P(1))}); return true;
    case A::Parallelogram: {
        const int d = m.add(Kind::Translation, {obj(P(0)), obj(P(1)), obj(P(2))});
        m.segments({P(0), P(1), P(2), d});
        return true;
    }
    case A::PointAtDistance: {
        if (!(m.number(2) > 0))
            return false;
        const int c = m.helper(Kind::CircleRadius, {obj(P(0)), num(m.number(2))});
        m.add(Kind::LineCircleIntersection, {num(1), ray(P(0), P(1)), obj(c)});
        return true;
    }
    case A::Rectangle: {
        const int pa = m.helper(Kind::PerpendicularLine, {line(P(0), P(1)), obj(P(0))});
        const int pb = m.helper(Kind::PerpendicularLine, {line(P(0), P(1)), obj(P(1))});
        const int c = m.add(Kind::OrthogonalProjection, {obj(P(2)), obj(pb)});
        const int d = m.add(Kind::OrthogonalProjection, {obj(P(2)), obj(pa)});
        m.segments({P(0), P(1), c, d});
        return true;
    }
    case A::Square: {
        const int pb = m.helper(Kind::PerpendicularLine, {line(P(0), P(1)), obj(P(1))});
        const int circle = m.helper(Kind::CircleThrough, {obj(P(1)), obj(P(0))});
        const int c = m.add(Kind::LineCircleIntersection, {num(1), obj(pb), obj(circle)});
        const int d = m.add(Kind::Translation, {obj(c), obj(P(1)), obj(P(0))});
        m.segments({P(0), P(1), c, d});
        return true;
    }
    case A::EquilateralTriangle: {
        const int ca = m.helper(Kind::CircleThrough, {obj(P(0)), obj(P(1))});
        const int cb = m.helper(Kind::CircleThrough, {obj(P(1)), obj(P(0))});
        const int c = m.add(Kind::CircleCircleIntersection, {num(1), obj(ca), obj(cb)});
        m.segments({P(0), P(1), c});
        return true;
    }
    case A::Incircle: {
        const int ba = m.angleBisector(P(1), P(0), P(2), false);
        const int bb = m.angleBisector(P(0), P(1), P(2), false);
        const int i = m.helper(Kind::LineIntersection, {obj(ba), obj(bb)});
        const int h = m.helper(Kind::OrthogonalProjection, {obj(i), line(P(0), P(1))});
        m.add(Kind::CircleThrough, {obj(i), obj(h)});
        return true;
    }
    case A::MeasureLength: m.measure(P(0), P(1)); return true;
    case A::MeasureDistanceToLine: {
        const int h = m.helper(Kind::OrthogonalProjection, {obj(P(0)), obj(P(1))});
        m.measure(P(0), h);
        return true;
    }
    default: return false;
    }
}

double distanceToStraight(const Line &l, const ViewTransform &view, QPointF pos)
{
    const QPointF a = view.toScreen(l.p);
    const QPointF d = view.toScreen(l.p + l.d) - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    if (!(len2 > 0))
        return std::numeric_limits<double>::infinity();
    double s = ((pos.x() - a.x()) * d.x() + (pos.y() - a.y()) * d.y()) / len2;
    if (l.extent != Line::Extent::Whole)
        s = std::max(s, 0.0);
    if (l.extent == Line::Extent::Segment)
        s = std::min(s, 1.0);
    return QLineF(a + s * d, pos).length();
}

double distanceToCircle(const Circle &c, const ViewTransform &view, QPointF pos)
{
    const Point at = view.toFigure(pos);
    const Point v = at - c.centre;
    if (c.isArc()) {
        double past = std::fmod(std::atan2(v.y, v.x) - c.start, 2 * M_PI);
        if (past < 0)
            past += 2 * M_PI;
        if (past > c.sweep)
            return std::min(QLineF(view.toScreen(c.at(c.start)), pos).length(),
                            QLineF(view.toScreen(c.at(c.start + c.sweep)), pos).length());
    }
    return std::abs(norm(v) - c.r) * view.scale();
}

} // namespace

std::span<const PlaneTool> planeTools() { return tools; }

const PlaneTool *planeTool(PlaneAction action)
{
    for (const PlaneTool &t : tools)
        if (t.action == action)
            return &t;
    return nullptr;
}

QString promptOf(const PlaneTool &tool, int k)
{
    const QStringList all = QString::fromUtf16(tool.prompts).split(u'|');
    return k >= 0 && k < all.size() ? all[k] : QString();
}

bool fits(const Figure &figure, int i, Pick pick)
{
    const FigureObject &o = figure.object(i);
    const Value &v = figure.value(i);
    if (o.style.hidden || !isDefined(v))
        return false;
    const auto *l = std::get_if<Line>(&v);
    switch (pick) {
    case Pick::Spot: return l || std::holds_alternative<Circle>(v);
    case Pick::Place:
    case Pick::Number: return false;
    case Pick::Point: return std::holds_alternative<Point>(v);
    case Pick::Straight: return l;
    case Pick::WholeLine: return l && l->extent == Line::Extent::Whole;
    case Pick::HalfLine: return l && l->extent == Line::Extent::Half;
    case Pick::Segment: return l && l->extent == Line::Extent::Segment;
    case Pick::Circle: return std::holds_alternative<Circle>(v);
    case Pick::Drawn: return l || std::holds_alternative<Circle>(v) || std::holds_alternative<Point>(v);
    case Pick::Built: return o.built && fits(figure, i, Pick::Drawn);
    case Pick::BuiltPoint: return o.built && std::holds_alternative<Point>(v);
    }
    return false;
}

int objectAt(const Figure &figure, const ViewTransform &view, QPointF pos, double within, Pick pick,
             std::span<const int> skip)
{
    // A point counts as nearer than a line through it by this many pixels.
    constexpr double pointBonus = 3;
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < figure.count(); ++i) {
        if (std::find(skip.begin(), skip.end(), i) != skip.end() || !fits(figure, i, pick))
            continue;
        const Value &v = figure.value(i);
        double d = std::numeric_limits<double>::infinity();
        double score = d;
        if (const auto *p = std::get_if<Point>(&v)) {
            d = QLineF(view.toScreen(*p), pos).length();
            score = d - pointBonus;
        } else if (const auto *l = std::get_if<Line>(&v)) {
            d = score = distanceToStraight(*l, view, pos);
        } else if (const auto *c = std::get_if<Circle>(&v)) {
            d = score = distanceToCircle(*c, view, pos);
        }
        if (d <= within && score < bestDistance) {
            bestDistance = score;
            best = i;
        }
    }
    return best;
}

bool Construction::nameTaken(const QString &name) const
{
    return name == u"Roxy" || figure_.indexOf(name) >= 0;
}

QString Construction::freeName(const QString &prefix) const
{
    for (int n = 1;; ++n)
        if (const QString name = prefix + QString::number(n); !nameTaken(name))
            return name;
}

QString Construction::nextPointName() const
{
    for (int round = 0;; ++round)
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
            QString name(QChar{letter});
            if (round > 0)
                name += QString::number(round);
            if (!nameTaken(name))
                return name;
        }
}

int Construction::builtCount() const
{
    int n = 0;
    for (int i = 0; i < figure_.count(); ++i)
        n += figure_.object(i).built;
    return n;
}

Construction::Outcome Construction::build(const PlaneTool &tool, const Picked &picked)
{
    Maker m(figure_, picked);
    const QString absent = QStringLiteral("Cette construction n'existe pas pour la figure telle qu'elle est.");
    if (!make(m, tool.action))
        return {false, absent};
    const int first = figure_.count();
    // Names: the reference of a line through two points when it is free, a
    // capital letter for a point the pupil sees, a short free name otherwise.
    for (FigureObject &o : m.made) {
        if (o.name.isEmpty()) {
            const Operand &op = o.operands[0];
            const bool pair = o.operandCount == 1 &&
                              (op.form == Operand::Form::Line || op.form == Operand::Form::Ray ||
                               op.form == Operand::Form::Segment);
            auto ends = [&] { return figure_.object(op.a).name + figure_.object(op.b).name; };
            if (o.style.hidden)
                o.name = freeName(QStringLiteral("aux"));
            else if (o.yields == ValueKind::Point)
                o.name = nextPointName();
            else if (pair && o.kind == Kind::StraightLine && op.a < first && op.b < first)
                o.name = u'(' + ends() + u')';
            else if (pair && o.kind == Kind::HalfLine && op.a < first && op.b < first)
                o.name = u'[' + ends() + u')';
            else if (pair && o.kind == Kind::Segment && op.a < first && op.b < first)
                o.name = u'[' + ends() + u']';
            if (o.name.isEmpty() || nameTaken(o.name))
                o.name = freeName(o.yields == ValueKind::Circle   ? QStringLiteral("c")
                                  : o.yields == ValueKind::Number ? QStringLiteral("l")
                                                                  : QStringLiteral("d"));
        }
        figure_.add(o);
    }
    for (const auto &[at, label] : m.labels)
        figure_.labels.insert(at, label);
    figure_.recompute();
    int named = -1;
    for (int i = first; i < figure_.count(); ++i) {
        if (figure_.object(i).style.hidden)
            continue;
        if (!isDefined(figure_.value(i))) {
            std::vector<int> all;
            for (int k = first; k < figure_.count(); ++k)
                all.push_back(k);
            figure_.remove(all);
            return {false, absent};
        }
        if (std::holds_alternative<Point>(figure_.value(i)) && !figure_.object(i).style.markHidden)
            named = i;
    }
    steps_.push_back({.kind = Step::Kind::Added, .first = first, .count = figure_.count() - first});
    return {true, {}, named};
}

bool Construction::undo()
{
    if (steps_.empty())
        return false;
    Step step = std::move(steps_.back());
    steps_.pop_back();
    switch (step.kind) {
    case Step::Kind::Added: {
        std::vector<int> all;
        for (int k = 0; k < step.count; ++k)
            all.push_back(step.first + k);
        figure_.remove(all);
        break;
    }
    case Step::Kind::Removed: figure_.restore(step.removed); break;
    case Step::Kind::Restyled: figure_.object(step.index).style = step.style; break;
    case Step::Kind::Renamed: figure_.rename(step.index, step.name); break;
    }
    return true;
}

bool Construction::removeBuilt(int i)
{
    if (i < 0 || i >= figure_.count() || !figure_.object(i).built)
        return false;
    Step step{.kind = Step::Kind::Removed};
    step.removed = figure_.remove(figure_.withDependents(i));
    steps_.push_back(std::move(step));
    return true;
}

bool Construction::restyle(int i, const Style &style)
{
    if (i < 0 || i >= figure_.count())
        return false;
    Step step{.kind = Step::Kind::Restyled};
    step.index = i;
    step.style = figure_.object(i).style;
    figure_.object(i).style = style;
    steps_.push_back(std::move(step));
    return true;
}

bool Construction::rename(int i, const QString &name, QString *why, bool join)
{
    if (i < 0 || i >= figure_.count() || !figure_.object(i).built)
        return false;
    if (name == figure_.object(i).name)
        return true;
    if (!isName(name)) {
        if (why)
            *why = QStringLiteral("« %1 » n'est pas un nom de point.").arg(name);
        return false;
    }
    if (nameTaken(name)) {
        if (why)
            *why = QStringLiteral("Le nom « %1 » est déjà pris.").arg(name);
        return false;
    }
    const QString before = figure_.object(i).name;
    figure_.rename(i, name);
    if (!join)
        steps_.push_back({.kind = Step::Kind::Renamed, .index = i, .name = before});
    return true;
}

} // namespace thales::figure
