/*
 * Holds a figure as a list of objects with a parallel list of their values, and brings the values
 * up to date in one forward pass. Operands name other objects by index, so an object has to stand
 * after those it is built on. Dragging or setting a number changes stored parameters, from which
 * recompute() derives the values. Removing and restoring shift the indices, so both rewrite
 * operands and labels and rebuild the name index. A newly added object stays undefined until the
 * next recompute().
 */
#include "figure/model/figure_model.h"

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

void Figure::removeLast()
{
    if (objects_.empty())
        return;
    index_.remove(objects_.back().name);
    objects_.pop_back();
    values_.pop_back();
    // After the pops, count() equals the index the removed object had, which is the key of its
    // label.
    labels.remove(count());
}

Value Figure::operandValue(const Operand &op) const
{
    switch (op.form) {
    case Operand::Form::Object: return values_[op.a];
    case Operand::Form::Line:
    case Operand::Form::Ray:
    case Operand::Form::Segment: {
        const auto *x = std::get_if<Point>(&values_[op.a]);
        const auto *y = std::get_if<Point>(&values_[op.b]);
        if (!x || !y)
            return Undefined{};
        const Point d = *y - *x;
        // A line or ray needs a direction, so coincident ends leave it undefined; a segment with
        // coincident ends still exists, with a zero d.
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
    case Operand::Form::Constant: return Number{op.number};
    }
    return Undefined{};
}

// The one place where undefined parents are caught: an object whose operands
// do not all exist does not exist either, and its computation never runs.
bool Figure::gatherArguments(const FigureObject &o, Arguments &args) const
{
    // Stops at the first undefined operand with args half filled, so args may be read only after
    // true. recompute() reuses one Arguments for all objects: slots from operandCount on can still
    // hold an earlier object's operands.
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
        // Index order matters: the operands read here must already have their values from this
        // pass, not from the previous one.
        Value v = gatherArguments(o, args) ? kindRowOf(o.kind).compute(args) : Value(Undefined{});
        values_[i] = isFinite(v) ? std::move(v) : Value(Undefined{});
    }
}

bool Figure::isDraggable(int i) const
{
    const FigureObject &o = objects_[i];
    return kindRowOf(o.kind).draggable && !o.locked && isDefined(values_[i]);
}

bool Figure::dragTo(int i, Point target)
{
    // The range test comes first because isDraggable() indexes without checking.
    if (i < 0 || i >= count() || !isDraggable(i))
        return false;
    FigureObject &o = objects_[i];
    Arguments args;
    if (!gatherArguments(o, args))
        return false;
    const auto parameters = kindRowOf(o.kind).place(args, target);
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

namespace {

bool refersTo(const Operand &op, int i) { return op.form != Operand::Form::Constant && (op.a == i || op.b == i); }

void renumber(Operand &op, const std::vector<int> &newIndex)
{
    if (op.form == Operand::Form::Constant)
        return;
    // A negative index names no object and stays as it is; it could not index newIndex.
    if (op.a >= 0)
        op.a = newIndex[op.a];
    if (op.b >= 0)
        op.b = newIndex[op.b];
}

} // namespace

std::vector<int> Figure::withDependents(int i) const
{
    std::vector<int> found{i};
    std::vector<bool> taken(objects_.size(), false);
    taken[i] = true;
    // One pass upwards is enough, since dependents stand after what they use: if 2 is built on 0
    // and 4 on 2, i = 0 finds 2 first and 4 through it, giving {0, 2, 4}.
    for (int k = i + 1; k < count(); ++k) {
        const FigureObject &o = objects_[k];
        bool depends = false;
        for (int j = 0; j < o.operandCount && !depends; ++j)
            for (int t : found)
                depends = depends || refersTo(o.operands[j], t);
        // A label that shows a number already taken ties its object to that number, so both go
        // together.
        if (!depends)
            if (const auto label = labels.constFind(k); label != labels.cend() && label->numeric >= 0)
                depends = taken[label->numeric];
        if (depends) {
            found.push_back(k);
            taken[k] = true;
        }
    }
    return found;
}

// `indices` may come in any order and repeat, but must include the dependents, as withDependents()
// gives them: a kept operand that named a removed object would become -1, which operandValue()
// cannot look up.
std::vector<RemovedObject> Figure::remove(const std::vector<int> &indices)
{
    std::vector<bool> gone(objects_.size(), false);
    for (int i : indices)
        gone[i] = true;
    std::vector<RemovedObject> removed;
    std::vector<int> newIndex(objects_.size(), -1);
    std::vector<FigureObject> kept;
    QHash<int, Label> keptLabels;
    for (int i = 0; i < count(); ++i) {
        const auto label = labels.constFind(i);
        if (gone[i]) {
            // Copied before any renumbering, so the record keeps index, operands and label in the
            // old numbering, and restore() can put them back unchanged.
            removed.push_back({i, objects_[i], label != labels.cend() ? std::optional<Label>(*label) : std::nullopt});
            continue;
        }
        // With five objects and 1 and 3 gone, newIndex becomes {0, -1, 1, -1, 2}.
        newIndex[i] = int(kept.size());
        kept.push_back(objects_[i]);
    }
    for (FigureObject &o : kept)
        for (int j = 0; j < o.operandCount; ++j)
            renumber(o.operands[j], newIndex);
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        if (gone[it.key()])
            continue;
        Label l = it.value();
        if (l.numeric >= 0)
            l.numeric = newIndex[l.numeric];
        keptLabels.insert(newIndex[it.key()], l);
    }
    objects_ = std::move(kept);
    labels = std::move(keptLabels);
    values_.assign(objects_.size(), Undefined{});
    index_.clear();
    for (int i = 0; i < count(); ++i)
        index_.insert(objects_[i].name, i);
    recompute();
    return removed;
}

// Several removals must be restored last first, because the indices in a record hold only in the
// numbering its own removal started from.
void Figure::restore(const std::vector<RemovedObject> &removed)
{
    const int total = count() + int(removed.size());
    std::vector<bool> back(total, false);
    for (const RemovedObject &r : removed)
        back[r.index] = true;
    // Where each object now in the figure goes.
    std::vector<int> newIndex(objects_.size(), -1);
    // The present objects fill, in order, the places no record claims: three objects with 1 and 3
    // coming back give total 5 and newIndex {0, 2, 4}.
    for (int i = 0, k = 0; i < total; ++i)
        if (!back[i])
            newIndex[k++] = i;
    std::vector<FigureObject> all(total);
    QHash<int, Label> allLabels;
    for (int k = 0; k < count(); ++k) {
        FigureObject o = objects_[k];
        for (int j = 0; j < o.operandCount; ++j)
            renumber(o.operands[j], newIndex);
        all[newIndex[k]] = std::move(o);
    }
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        Label l = it.value();
        if (l.numeric >= 0)
            l.numeric = newIndex[l.numeric];
        allLabels.insert(newIndex[it.key()], l);
    }
    for (const RemovedObject &r : removed) {
        all[r.index] = r.object;
        if (r.label)
            allLabels.insert(r.index, *r.label);
    }
    objects_ = std::move(all);
    labels = std::move(allLabels);
    values_.assign(objects_.size(), Undefined{});
    index_.clear();
    for (int i = 0; i < count(); ++i)
        index_.insert(objects_[i].name, i);
    recompute();
}

void Figure::rename(int i, const QString &name)
{
    // The old name has to leave the index before it is overwritten below. Operands refer by index,
    // so they stay valid and no recompute() is needed.
    index_.remove(objects_[i].name);
    objects_[i].name = name;
    index_.insert(name, i);
}

} // namespace thales::figure
