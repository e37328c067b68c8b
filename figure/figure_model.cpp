#include "figure/figure_model.h"

#include <algorithm>
#include <cmath>

namespace thales::figure {

int Figure::add(FigureObject object)
{
    const int i = count();
    index_.insert(object.name, i);
    objects_.push_back(std::move(object));
    values_.emplace_back(Undefined{});
    return i;
}

Value Figure::operandValue(const Operand &op) const
{
    switch (op.form) {
    case Operand::Form::Object:
        return values_[op.a];
    case Operand::Form::Line:
    case Operand::Form::Ray:
    case Operand::Form::Segment: {
        const auto *x = std::get_if<Point>(&values_[op.a]);
        const auto *y = std::get_if<Point>(&values_[op.b]);
        if (!x || !y)
            return Undefined{};
        const Point d = *y - *x;
        if (op.form != Operand::Form::Segment && norm(d) <= coincidence)
            return Undefined{};
        const auto extent = op.form == Operand::Form::Line  ? Line::Extent::Whole
                            : op.form == Operand::Form::Ray ? Line::Extent::Half
                                                            : Line::Extent::Segment;
        return Line{*x, d, extent};
    }
    case Operand::Form::Sum: {
        const auto *x = std::get_if<Number>(&values_[op.a]);
        const auto *y = std::get_if<Number>(&values_[op.b]);
        if (!x || !y)
            return Undefined{};
        return Number{x->v + y->v};
    }
    case Operand::Form::Constant:
        return Number{op.number};
    }
    return Undefined{};
}

// The one place where undefined parents are caught: an object whose operands
// do not all exist does not exist either, and its computation never runs.
bool Figure::gatherArguments(const FigureObject &o, Arguments &args) const
{
    for (int k = 0; k < o.operandCount; ++k) {
        args.operands[k] = operandValue(o.operands[k]);
        if (!isDefined(args.operands[k]))
            return false;
    }
    args.parameters = o.parameters;
    return true;
}

// The one place where a value that is not a number becomes undefined: an
// object computed to NaN or infinity (a division by the zero length of two
// coincident points, coordinates near the range of a double) does not exist,
// so nothing built on it is computed; it comes back as soon as its operands
// give a finite value again.
void Figure::recompute()
{
    if (space == Space::Space)
        return;
    Arguments args;
    for (int i = 0; i < count(); ++i) {
        const FigureObject &o = objects_[i];
        Value v = gatherArguments(o, args) ? kindSpec(o.kind).compute(args) : Value(Undefined{});
        values_[i] = isFinite(v) ? std::move(v) : Value(Undefined{});
    }
}

bool Figure::isDraggable(int i) const
{
    const FigureObject &o = objects_[i];
    return kindSpec(o.kind).draggable && !o.locked && isDefined(values_[i]);
}

bool Figure::dragTo(int i, Point target)
{
    if (i < 0 || i >= count() || !isDraggable(i))
        return false;
    FigureObject &o = objects_[i];
    Arguments args;
    if (!gatherArguments(o, args))
        return false;
    const auto parameters = kindSpec(o.kind).place(args, target);
    // No place on a carrier without extent (a segment whose ends coincide),
    // nor at a target beyond the range of a double: the point stays, and stays
    // sound for when its carrier comes back.
    if (!std::all_of(parameters.begin(), parameters.end(), [](double p) { return std::isfinite(p); }))
        return false;
    o.parameters = parameters;
    recompute();
    return true;
}

std::optional<double> Figure::numberValue(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        return std::nullopt;
    if (const auto *n = std::get_if<Number>(&values_[i]))
        return n->v;
    return std::nullopt;
}

bool Figure::setFreeReal(const QString &name, double v)
{
    const int i = indexOf(name);
    if (i < 0 || objects_[i].kind != Kind::FreeReal)
        return false;
    objects_[i].parameters[0] = v;
    recompute();
    return true;
}

} // namespace thales::figure
