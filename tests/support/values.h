#pragma once

#include "figure/model/figure_model.h"

#include <QString>

#include <cmath>
#include <vector>

// What the tests read of a figure's values, whatever their kinds.
namespace thales::figure::testing {

// Every number a value holds.
inline std::vector<double> numbersOf(const Value &v)
{
    if (const auto *p = std::get_if<Point>(&v))
        return {p->x, p->y};
    if (const auto *p = std::get_if<Point3>(&v))
        return {p->x, p->y, p->z};
    if (const auto *l = std::get_if<Line>(&v))
        return {l->p.x, l->p.y, l->d.x, l->d.y, l->graduation};
    if (const auto *c = std::get_if<Circle>(&v))
        return {c->centre.x, c->centre.y, c->r, c->start, c->sweep};
    if (const auto *n = std::get_if<Number>(&v))
        return {n->v};
    return {};
}

// The name of the first object that exists with a value that is not a
// number, or an empty text.
inline QString nonFinite(const Figure &f)
{
    for (int i = 0; i < f.count(); ++i)
        for (double x : numbersOf(f.value(i)))
            if (!std::isfinite(x))
                return f.object(i).name;
    return {};
}

} // namespace thales::figure::testing
