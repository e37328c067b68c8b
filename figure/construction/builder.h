#pragma once

#include "figure/model/figure_model.h"

#include <initializer_list>
#include <utility>
#include <vector>

// What a command's recipe writes into: the objects of one construction, built
// from the operands the pupil designated, before they join the figure.
namespace thales::figure {

// What the pupil designated so far, one entry per operand.
struct Picked
{
    std::vector<int> objects;    // the object of each operand, -1 for a place or a number
    std::vector<Point> places;   // where the click was, in figure units
    std::vector<double> numbers; // the typed number of each operand (0 elsewhere)
    void clear() { objects.clear(), places.clear(), numbers.clear(); }
    int size() const { return int(objects.size()); }
};

inline Operand obj(int i) { return {Operand::Form::Object, i}; }
inline Operand line(int a, int b) { return {Operand::Form::Line, a, b}; }
inline Operand ray(int a, int b) { return {Operand::Form::Ray, a, b}; }
inline Operand seg(int a, int b) { return {Operand::Form::Segment, a, b}; }
inline Operand num(double v) { return {Operand::Form::Constant, -1, -1, v}; }

// Collects the objects of one construction; an index it returns is the one
// the object will have in the figure.
class Builder
{
public:
    Builder(const Figure &figure, const Picked &picked) : f_(figure), p_(picked) {}

    // The operands: the object, the place clicked, the number typed.
    int pick(int k) const { return p_.objects[k]; }
    Point place(int k) const { return p_.places[k]; }
    double number(int k) const { return p_.numbers[k]; }

    // A new object; a helper is hidden, a step of the construction only.
    int add(Kind kind, std::initializer_list<Operand> operands, bool helper = false);
    int helper(Kind kind, std::initializer_list<Operand> operands) { return add(kind, operands, true); }
    // The free parameters of the object last added.
    void setParameters(std::array<double, 3> parameters) { made.back().parameters = parameters; }

    // The sides of the polygon with these vertices, in turn.
    void segments(std::initializer_list<int> vertices);
    // The perpendicular bisector of [ab], drawn or as a hidden helper.
    int bisector(int a, int b, bool shown);
    // The bisector of the angle a o b, as a half-line from o.
    int angleBisector(int a, int o, int b, bool shown);
    // Which intersection (1 or 2) of `first` and `second` lies nearer to where
    // the pupil clicked; 0 when neither exists now.
    int nearer(Kind kind, int first, int second, Point click) const;
    // A point where the pupil clicked: bound to `curve` (a line or a circle)
    // when it is given, free in the plane with -1.
    void pointAt(int curve, Point at);
    // The length of [ab], shown as a number at its midpoint.
    void measure(int a, int b);

    std::vector<FigureObject> made;
    std::vector<std::pair<int, Label>> labels;

private:
    const Figure &f_;
    const Picked &p_;
};

} // namespace thales::figure
