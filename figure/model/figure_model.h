#pragma once

#include "figure/model/geometry.h"
#include "figure/model/kinds.h"
#include "figure/model/style.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// A figure as the program holds it: the objects in the order of their
// definitions, their current values, their drawing styles and locks. Headless:
// it computes and answers, the widgets draw it.
namespace thales::figure {

// One operand of a definition, resolved to earlier objects while reading.
struct Operand
{
    enum class Form : std::uint8_t {
        Object,  // the value of object `a`
        Line,    // the line from point `a` through point `b` (undefined when they coincide)
        Ray,     // the half-line from `a` through `b`
        Segment, // the segment [ab] (it may have no length)
        Sum,     // the sum of the numbers `a` and `b`
        Constant // `number`
    };
    Form form = Form::Constant;
    int a = -1;
    int b = -1;
    double number = 0;
};

struct FigureObject
{
    QString name; // its name, or for an unnamed object its reference ("(BC)")
    Kind kind = Kind::FreePoint;
    ValueKind yields = ValueKind::Point;
    std::array<Operand, 4> operands;
    int operandCount = 0;
    std::array<double, 3> parameters{}; // free parameters, as stored or moved since
    Style style;
    bool locked = false;
    bool built = false; // added by the pupil with the control's commands, not read from the text
    int line = 0;       // line number of its definition in the figure text
};

// What a name label shows instead of the name ("A la place de u, afficher: ...").
struct Label
{
    int numeric = -1; // the numeric object shown, or -1 for a fixed text
    int decimals = 0;
    QString text; // the fixed text
};

// The visible area asked for by the window line, in figure units.
struct Window
{
    double xmin = -1;
    double xmax = 1;
    double ymax = 1;
};

// How a space text asks to be seen: the unit Uxyz as a fraction of the
// smaller side of the control, the three rotations of the frame Rxyz in
// degrees, and the front plane that the control turns to on request, named
// by its three points, with the number of steps of that turn.
struct SpaceHeader
{
    double unitFraction = 0.1;
    double vertical = 0;
    double horizontal = 0;
    double frontal = 0;
    QString frontPlane;
    int frontSteps = 10;
};

// An object taken out of a figure, kept so that it can be put back where it was.
struct RemovedObject
{
    int index = -1;      // its place in the figure it was taken from
    FigureObject object; // operands numbered as in that figure
    std::optional<Label> label;
};

class Figure
{
public:
    enum class Space { Plane, Space };

    Space space = Space::Plane;
    Window window;
    Style frameStyle;             // the frame Roxy's own attribute line
    QHash<int, Label> labels;     // by object index
    QStringList forbiddenOptions; // the "Options interdites" lines, as read
    SpaceHeader spaceHeader;      // space texts only

    // Reading adds objects one by one, in the order of the text.
    int add(FigureObject object);
    // Takes back the last object added (one the pupil built); nothing when empty.
    void removeLast();

    int count() const { return int(objects_.size()); }
    const FigureObject &object(int i) const { return objects_[i]; }
    FigureObject &object(int i) { return objects_[i]; }
    const Value &value(int i) const { return values_[i]; }
    int indexOf(const QString &name) const { return index_.value(name, -1); }

    // Computes every object again, in definition order. An object whose
    // operands do not all exist, or whose value would not be finite, is
    // undefined. A space figure keeps no values here (they all stay
    // undefined): SpaceFigure (space_model.h) computes them in space.
    void recompute();

    bool isFree(int i) const { return kindRowOf(objects_[i].kind).freeParameters > 0; }
    // A point the pupil may drag now: free, of a draggable kind, unlocked and defined.
    bool isDraggable(int i) const;

    // Moves a draggable point as near to `target` as its kind allows (a free
    // point to `target` itself, a bound point to the nearest place on its line,
    // circle, arc or segment) and recomputes. False when it cannot move now,
    // or when no finite place answers `target`.
    bool dragTo(int i, Point target);

    // The value of a numeric object (a length or a free real); nothing when the
    // name is not one or the value does not exist now.
    std::optional<double> numberValue(const QString &name) const;
    // Gives a free real a value and recomputes. False for any other name.
    bool setFreeReal(const QString &name, double v);

    // The object and, after it, every object built on it, directly or not.
    std::vector<int> withDependents(int i) const;
    // Takes these objects out (indices ascending), numbers the others again and
    // recomputes; what was taken, for `restore`.
    std::vector<RemovedObject> remove(const std::vector<int> &indices);
    // Puts back what `remove` took, in its places, and recomputes.
    void restore(const std::vector<RemovedObject> &removed);
    // Gives an object another name (the caller checks that it is free).
    void rename(int i, const QString &name);

private:
    Value operandValue(const Operand &op) const;
    bool gatherArguments(const FigureObject &o, Arguments &args) const;

    std::vector<FigureObject> objects_;
    std::vector<Value> values_;
    QHash<QString, int> index_;
};

} // namespace thales::figure
