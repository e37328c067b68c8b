#pragma once

// The free construction as a pupil does it: the figure's own tools chosen on
// its tool strip or in its context menu, operands clicked where the figure
// draws them, names typed, Escape pressed.

#include "chapters/constructions/free_construction_page.h"
#include "figure/plane/plane_control.h"
#include "tests/support/pupil.h"

#include <QLineEdit>
#include <QToolButton>

namespace freehand {

using thales::figure::PlaneFigureControl;

inline PlaneFigureControl *plane(thales::page::Page *page)
{
    return qobject_cast<PlaneFigureControl *>(page->figure());
}

// Clicks the tool strip's button of a command.
inline void tool(PlaneFigureControl *figure, const char *number)
{
    QToolButton *b = figure->toolStrip() ? figure->toolStrip()->button(QString::fromLatin1(number)) : nullptr;
    if (!b)
        qFatal("no tool %s on the strip", number);
    QTest::mouseClick(b, Qt::LeftButton);
}

// A click of the left button at a place of the figure, the pointer moved
// there first (so that the figure glows what it would take).
inline void clickAt(PlaneFigureControl *figure, QPointF at)
{
    const QPoint p = pupil::pixel(at);
    QTest::mouseMove(figure, p);
    QTest::mouseClick(figure, Qt::LeftButton, Qt::NoModifier, p);
}

inline QPointF at(PlaneFigureControl *figure, const QString &point) { return pupil::pointOf(figure, point); }

// The place `t` of the way from one drawn point to another (2 is beyond the
// second by as much again).
inline QPointF along(PlaneFigureControl *figure, const QString &from, const QString &to, double t)
{
    const QPointF a = at(figure, from);
    return a + t * (at(figure, to) - a);
}

// Types into the entry the figure has open (a name, a number), then Enter.
inline void typeEntry(PlaneFigureControl *figure, const QString &text)
{
    QLineEdit *entry = figure->entry();
    if (!entry)
        qFatal("the figure has no entry open");
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
}

// Keeps the name the figure gives a new point.
inline void keepName(PlaneFigureControl *figure)
{
    if (QLineEdit *entry = figure->entry())
        QTest::keyClick(entry, Qt::Key_Return);
}

inline void escape(PlaneFigureControl *figure) { QTest::keyClick(figure, Qt::Key_Escape); }

// The textbook construction of M with AM/AB = 2/3, with the tools the free
// construction leaves: a free point u above A, the half-line [Au), u as the
// first mark; the compass centred u through A cuts [Au) again in the second
// mark v, the compass centred v through u in the third mark C; the line (BC),
// the parallel to it through v, and where that cuts [AB]. The last point waits
// with its name box open, named D. `uFromA` places u, in pixels from A;
// `second` names the second mark.
inline void constructTheCut(PlaneFigureControl *f, QPointF uFromA = {50, -90}, const char *second = "v")
{
    const QPointF a = at(f, "A");
    tool(f, "2-1-1-1"); // u, free in the plane
    clickAt(f, a + uFromA);
    typeEntry(f, "u");
    tool(f, "2-2-1-2"); // the half-line [Au)
    clickAt(f, at(f, "A"));
    clickAt(f, at(f, "u"));
    tool(f, "2-2-4-1"); // compass: centre u, through A
    clickAt(f, at(f, "u"));
    clickAt(f, at(f, "A"));
    tool(f, "2-1-4-1"); // v where it cuts [Au) beyond u
    clickAt(f, along(f, "A", "u", 1.5));
    clickAt(f, along(f, "A", "u", 2));
    typeEntry(f, second);
    tool(f, "2-2-4-1"); // compass: centre v, through u
    clickAt(f, at(f, second));
    clickAt(f, at(f, "u"));
    tool(f, "2-1-4-1"); // C, the third mark
    clickAt(f, along(f, "A", second, 1.25));
    clickAt(f, along(f, "u", second, 2));
    keepName(f);
    tool(f, "2-2-1-1"); // the line (BC)
    clickAt(f, at(f, "B"));
    clickAt(f, at(f, "C"));
    tool(f, "2-2-2-1"); // the parallel to (BC) through v
    clickAt(f, along(f, "B", "C", 0.5));
    clickAt(f, at(f, second));
    tool(f, "2-1-3"); // where it cuts [AB]: M
    clickAt(f, at(f, second) + 0.4 * (at(f, "B") - at(f, "C")));
    clickAt(f, along(f, "A", "B", 0.3));
}

// What the textbook construction builds, in order.
inline const QStringList textbookNames{"u", "[Au)", "c1", "v", "c2", "C", "(BC)", "d1", "M"};

// The whole construction, its last point named M.
inline void constructM(PlaneFigureControl *f, QPointF uFromA = {50, -90}, const char *second = "v")
{
    constructTheCut(f, uFromA, second);
    typeEntry(f, "M");
    escape(f);
}

} // namespace freehand
