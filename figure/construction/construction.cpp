/*
 * Turns clicks into operands and operands into new objects of the figure, and keeps what is needed
 * to undo the changes. A click is measured in pixels against the drawn objects, `designate`
 * settles whether it can serve for the current operand, and `build` runs the recipe, names the
 * results, adds them, and withdraws them when a visible one has no value. `Construction` works
 * directly on the figure it refers to, and its steps record indices into it. They are therefore
 * undone last first, so that the figure is back in the state those indices were taken from.
 */
#include "figure/construction/construction.h"

#include "figure/model/figure_parser.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace thales::figure {
namespace {

// Projects `pos` on the line in screen space, where s is 0 at l.p and 1 at l.p + l.d, then holds s
// within what the line covers. With a = (0, 0), d = (10, 0) and pos = (13, 4), s is 1.3: a whole
// line or a half-line is 4 pixels away, while a segment stops at s = 1 and is 5 away.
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
        // fmod keeps the sign of its first operand, so a negative remainder is brought up by a
        // full turn. With start 3 and the pointer at angle -3, the difference -6 becomes about
        // 0.28, the angle travelled past the start of the arc.
        double past = std::fmod(std::atan2(v.y, v.x) - c.start, 2 * M_PI);
        if (past < 0)
            past += 2 * M_PI;
        // Beyond the sweep the nearest part of the arc is one of its two ends, not the rim in the
        // pointer's direction.
        if (past > c.sweep)
            return std::min(QLineF(view.toScreen(c.at(c.start)), pos).length(),
                            QLineF(view.toScreen(c.at(c.start + c.sweep)), pos).length());
    }
    return std::abs(norm(v) - c.r) * view.scale();
}

} // namespace

namespace {

// The command that places a point anywhere in the plane: how a point placed
// with "Point" is spoken of where it cannot go on a line.
const PlaneCommand *pointInThePlane()
{
    for (const PlaneCommand &row : planeCommands())
        if (row.placesPoint && row.operandCount() == 1 && row.operand(0) == Pick::Place)
            return &row;
    return nullptr;
}

bool freeInThePlaneOnly(const PlaneCommand &command, int k, std::span<const Pick> bindings)
{
    // The last test makes sure that `pointInThePlane()` is not null, as `promptOf` and `captionOf`
    // dereference it on the strength of this answer.
    return k >= 0 && k < command.operandCount() && command.operand(k) == Pick::Spot && bindings.empty() &&
           pointInThePlane();
}

} // namespace

QString promptOf(const PlaneCommand &command, int k, std::span<const Pick> bindings)
{
    return freeInThePlaneOnly(command, k, bindings) ? pointInThePlane()->prompt(0) : command.prompt(k);
}

QString captionOf(const PlaneCommand &command, std::span<const Pick> bindings)
{
    return QString::fromUtf16(freeInThePlaneOnly(command, 0, bindings) ? pointInThePlane()->caption : command.caption);
}

bool fits(const Figure &figure, int i, Pick pick)
{
    const FigureObject &o = figure.object(i);
    const Value &v = figure.value(i);
    // Hidden objects and those without a value now fit no pick, so the helpers of a construction
    // cannot be clicked.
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

namespace {

// How far object i is drawn from `pos`, in pixels.
double distanceTo(const Figure &figure, const ViewTransform &view, int i, QPointF pos)
{
    const Value &v = figure.value(i);
    if (const auto *p = std::get_if<Point>(&v))
        return QLineF(view.toScreen(*p), pos).length();
    if (const auto *l = std::get_if<Line>(&v))
        return distanceToStraight(*l, view, pos);
    if (const auto *c = std::get_if<Circle>(&v))
        return distanceToCircle(*c, view, pos);
    return std::numeric_limits<double>::infinity();
}

bool isPoint(const Figure &figure, int i) { return std::holds_alternative<Point>(figure.value(i)); }

// The drawn object for which `fitting` holds nearest to `pos`, within reach;
// any point within reach before the lines and circles.
template <typename Fits>
int nearest(const Figure &figure, const ViewTransform &view, QPointF pos, double within, std::span<const int> skip,
            Fits fitting)
{
    int best = -1;
    bool bestIsPoint = false;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < figure.count(); ++i) {
        if (std::find(skip.begin(), skip.end(), i) != skip.end() || !fitting(i))
            continue;
        const double d = distanceTo(figure, view, i, pos);
        const bool point = isPoint(figure, i);
        // A reach test in this form also drops a NaN distance. Once a point is held, lines and
        // circles are no longer considered, however near.
        if (!(d <= within) || (bestIsPoint && !point))
            continue;
        // The first point within reach displaces a line even when it is farther: with a line held
        // at 1 pixel, a point at 5 takes over, and from then on only a nearer point can replace
        // it.
        if (d < bestDistance || (point && !bestIsPoint)) {
            bestDistance = d;
            best = i;
            bestIsPoint = point;
        }
    }
    return best;
}

// What the pupil is told when a click finds nothing the step can take.
QString nothingThere(Pick pick)
{
    switch (pick) {
    case Pick::Point: return QStringLiteral("Pas de point à cet endroit.");
    case Pick::Straight: return QStringLiteral("Pas de droite, de demi-droite ni de segment à cet endroit.");
    case Pick::WholeLine: return QStringLiteral("Pas de droite à cet endroit.");
    case Pick::HalfLine: return QStringLiteral("Pas de demi-droite à cet endroit.");
    case Pick::Segment: return QStringLiteral("Pas de segment à cet endroit.");
    case Pick::Circle: return QStringLiteral("Pas de cercle à cet endroit.");
    case Pick::BuiltPoint: return QStringLiteral("Pas de point construit à cet endroit.");
    case Pick::Drawn:
    case Pick::Built: return QStringLiteral("Pas d'objet à cet endroit.");
    case Pick::Spot:
    case Pick::Place:
    case Pick::Number: break;
    }
    return {};
}

} // namespace

int objectAt(const Figure &figure, const ViewTransform &view, QPointF pos, double within, Pick pick,
             std::span<const int> skip)
{
    return nearest(figure, view, pos, within, skip, [&](int i) { return fits(figure, i, pick); });
}

std::vector<Pick> spotBindings(const Restrictions &restrictions)
{
    // The commands that place a point on the line or circle clicked.
    std::vector<Pick> left;
    const CommandTree &tree = planeCommandTree();
    for (const Command &c : tree.rows()) {
        const PlaneCommand &row = planeCommand(c);
        if (!row.placesPoint || row.operandCount() != 1 || !tree.allowed(c, restrictions))
            continue;
        const Pick on = row.operand(0);
        if (on == Pick::WholeLine || on == Pick::HalfLine || on == Pick::Segment || on == Pick::Circle)
            left.push_back(on);
    }
    return left;
}

Designation designate(const Figure &figure, const ViewTransform &view, QPointF pos, double within,
                      const PlaneCommand &command, int k, std::span<const Pick> bindings, std::span<const int> skip)
{
    if (k < 0 || k >= command.operandCount())
        return {};
    const Pick pick = command.operand(k);
    if (pick == Pick::Number)
        return {};
    if (command.placesPoint) {
        // A command that places a point does not put one on top of another. This comes before the
        // operand's own rules, and `skip` is not passed, so points already picked count too.
        if (const int there = objectAt(figure, view, pos, within, Pick::Point); there >= 0) {
            const FigureObject &o = figure.object(there);
            return {false, there,
                    o.style.nameHidden ? QStringLiteral("Un point existe déjà à cet endroit.")
                                       : QStringLiteral("Le point %1 existe déjà à cet endroit.").arg(o.name)};
        }
    }
    int found = -1;
    switch (pick) {
    case Pick::Place: return {true, -1, {}};
    case Pick::Spot:
        // With no bindings this finds nothing, and the click is still taken as a free place; the
        // -1 later makes `pointAt` build a FreePoint.
        found = nearest(figure, view, pos, within, skip, [&](int i) {
            return std::any_of(bindings.begin(), bindings.end(), [&](Pick b) { return fits(figure, i, b); });
        });
        return {true, found, {}};
    case Pick::Built:
    case Pick::BuiltPoint:
        // What lies there, built or not: a stored object is not passed over
        // for a built one behind it.
        found = objectAt(figure, view, pos, within, pick == Pick::Built ? Pick::Drawn : Pick::Point, skip);
        if (found >= 0 && !figure.object(found).built) {
            // A built object drawn over the stored one (a line drawn along a
            // stored segment) is the one the pupil means.
            const int built = objectAt(figure, view, pos, within, pick, skip);
            // The built object may be up to 1 pixel farther than the stored one: at 2.6 pixels
            // against 2.0 it wins, at 3.5 against 2.0 it does not. Both must be points or both
            // not, so a built line cannot stand in for a stored point.
            if (built >= 0 && isPoint(figure, built) == isPoint(figure, found) &&
                distanceTo(figure, view, built, pos) <= distanceTo(figure, view, found, pos) + 1)
                found = built;
        }
        if (found >= 0 && !figure.object(found).built)
            return {false, found,
                    command.storedRefusal ? QString::fromUtf16(command.storedRefusal).arg(figure.object(found).name)
                                          : QString()};
        break;
    default: found = objectAt(figure, view, pos, within, pick, skip); break;
    }
    if (found < 0)
        return {false, -1, nothingThere(pick)};
    return {true, found, {}};
}

bool Construction::nameTaken(const QString &name) const { return name == u"Roxy" || figure_.indexOf(name) >= 0; }

QString Construction::freeName(const QString &prefix) const
{
    for (int n = 1;; ++n)
        if (const QString name = prefix + QString::number(n); !nameTaken(name))
            return name;
}

QString Construction::nextPointName() const
{
    // The number is the round: Z is followed by A1, and Z1 by A2.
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

Construction::Outcome Construction::build(const PlaneCommand &command, const Picked &picked)
{
    Builder m(figure_, picked);
    const QString absent = QStringLiteral("Cette construction n'existe pas pour la figure telle qu'elle est.");
    // The recipe writes only into `m`, so a refusal here leaves the figure untouched.
    if (!command.recipe || !command.recipe(m))
        return {false, absent};
    // From here the objects are added in the order of `made`, which makes the indices handed out
    // by the Builder come true; `first` separates the earlier objects from the new ones.
    const int first = figure_.count();
    // Names: the reference of a line through two points when it is free, a
    // capital letter for a point the pupil sees, a short free name otherwise.
    for (FigureObject &o : m.made) {
        if (o.name.isEmpty()) {
            const Operand &op = o.operands[0];
            // A reference such as (AB), [AB) or [AB] is made only from two points that were there
            // before. In a parallelogram on A, B and C, the sides [AB] and [BC] can get one, while
            // the two that end at the new point fall to names like d1 and d2.
            const bool pair = o.operandCount == 1 && (op.form == Operand::Form::Line || op.form == Operand::Form::Ray ||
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
        // Added inside the loop, so that the next object's name is tested against this one's too.
        figure_.add(o);
    }
    for (const auto &[at, label] : m.labels)
        figure_.labels.insert(at, label);
    figure_.recompute();
    int named = -1;
    for (int i = first; i < figure_.count(); ++i) {
        // Hidden helpers are not tested; one visible object without a value is enough to take back
        // the whole construction, helpers included.
        if (figure_.object(i).style.hidden)
            continue;
        if (!isDefined(figure_.value(i))) {
            std::vector<int> all;
            for (int k = first; k < figure_.count(); ++k)
                all.push_back(k);
            figure_.remove(all);
            return {false, absent};
        }
        // The last such point is kept: for a rectangle, the second of its two new corners. The
        // midpoint that carries a measure has its mark hidden and is not offered.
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
        // Later steps are already undone, so the objects of this one are again the last of the
        // figure: first 10 and count 3 remove 10, 11 and 12.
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
    // The object and what depends on it go as one step, so a single undo brings them back
    // together.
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
    // This must precede the `nameTaken` test, which would find the object itself and refuse its
    // own name. Nothing changes, so no step is recorded.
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
    // A joined name leaves no step of its own: undoing the construction just before it removes the
    // point with its name.
    if (!join)
        steps_.push_back({.kind = Step::Kind::Renamed, .index = i, .name = before});
    return true;
}

} // namespace thales::figure
