/*
 * Collects the objects of one construction in `made`, outside the figure, while numbering them as
 * if they had already joined it. Compound steps such as bisectors and polygon sides go through
 * `add`, so a later step can refer to an earlier one by its index. Those indices hold as long as
 * the figure gains or loses nothing before `made` is appended in order.
 */
#include "figure/construction/builder.h"

#include <cmath>
#include <limits>

namespace thales::figure {

int Builder::add(Kind kind, std::initializer_list<Operand> operands, bool helper)
{
    FigureObject o;
    o.kind = kind;
    o.yields = kindSpec(kind).yields;
    o.built = true;
    for (const Operand &op : operands)
        o.operands[o.operandCount++] = op;
    o.style.hidden = helper;
    made.push_back(o);
    return f_.count() + int(made.size()) - 1;
}

void Builder::segments(std::initializer_list<int> vertices)
{
    const std::vector<int> v(vertices);
    for (size_t k = 0; k < v.size(); ++k)
        add(Kind::Segment, {seg(v[k], v[(k + 1) % v.size()])});
}

int Builder::bisector(int a, int b, bool shown)
{
    const int m = helper(Kind::Midpoint, {seg(a, b)});
    return add(Kind::PerpendicularLine, {line(a, b), obj(m)}, !shown);
}

int Builder::angleBisector(int a, int o, int b, bool shown)
{
    const int c = helper(Kind::CircleThrough, {obj(o), obj(a)});
    // The circle about o through a cuts the ray towards b at a2, as far from o as a is; in that
    // isosceles triangle the line from o to the midpoint m halves the angle.
    const int a2 = helper(Kind::LineCircleIntersection, {num(1), ray(o, b), obj(c)});
    const int m = helper(Kind::Midpoint, {seg(a, a2)});
    return add(Kind::HalfLine, {ray(o, m)}, !shown);
}

int Builder::nearer(Kind kind, int first, int second, Point click) const
{
    int best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= 2; ++k) {
        Arguments args;
        // The values come from the figure, so `first` and `second` must be objects already in it,
        // not ones still in `made`.
        args.operands = {Number{double(k)}, f_.value(first), f_.value(second), Undefined{}};
        const Value v = kindSpec(kind).compute(args);
        if (const auto *p = std::get_if<Point>(&v); p && norm(*p - click) < bestDistance) {
            bestDistance = norm(*p - click);
            best = k;
        }
    }
    return best;
}

void Builder::pointAt(int curve, Point at)
{
    if (curve < 0) {
        add(Kind::FreePoint, {});
        setParameters({at.x, at.y, 0});
        return;
    }
    const Value &v = f_.value(curve);
    Kind kind = Kind::PointOnLine;
    if (const auto *c = std::get_if<Circle>(&v))
        kind = c->isArc() ? Kind::PointOnArc : Kind::PointOnCircle;
    add(kind, {obj(curve)});
    Arguments args;
    args.operands[0] = v;
    setParameters(kindSpec(kind).place(args, at));
}

void Builder::measure(int a, int b)
{
    const int length = helper(Kind::Length, {seg(a, b)});
    const int at = add(Kind::Midpoint, {seg(a, b)});
    // With its mark hidden, this midpoint is passed over when `build` looks for a point to name.
    made.back().style.markHidden = true;
    labels.push_back({at, Label{length, 2, {}}});
}

} // namespace thales::figure
