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

// The textbook construction of M with AM/AB = 2/3: a half-line from A, three
// equal lengths carried on it with the compass, the line through B and the
// third mark, the parallel through the second mark, and where it cuts [AB].
// Points get the names C, D, E, F in turn; the last point, G, waits with its
// name box open.
inline void constructTheCut(PlaneFigureControl *f)
{
    const QPointF a = at(f, "A");
    tool(f, "2-1-1-1");                     // C, a free point above A
    clickAt(f, a + QPointF(90, -260));
    keepName(f);
    tool(f, "2-2-1-2");                     // the half-line [AC)
    clickAt(f, at(f, "A"));
    clickAt(f, at(f, "C"));
    tool(f, "2-1-1-1");                     // D on [AC)
    clickAt(f, along(f, "A", "C", 0.3));
    keepName(f);
    tool(f, "2-2-4-1");                     // compass: centre D, through A
    clickAt(f, at(f, "D"));
    clickAt(f, at(f, "A"));
    tool(f, "2-1-4-1");                     // E where it cuts [AC) again
    clickAt(f, along(f, "A", "C", 1.2));
    clickAt(f, along(f, "A", "D", 2));
    keepName(f);
    tool(f, "2-2-4-1");                     // compass: centre E, through D
    clickAt(f, at(f, "E"));
    clickAt(f, at(f, "D"));
    tool(f, "2-1-4-1");                     // F, the third mark
    clickAt(f, along(f, "A", "C", 1.2));
    clickAt(f, along(f, "D", "E", 2));
    keepName(f);
    tool(f, "2-2-1-1");                     // the line (BF)
    clickAt(f, at(f, "B"));
    clickAt(f, at(f, "F"));
    tool(f, "2-2-2-1");                     // the parallel to (BF) through E
    clickAt(f, along(f, "B", "F", 0.5));
    clickAt(f, at(f, "E"));
    tool(f, "2-1-3");                       // where it cuts [AB]: M
    clickAt(f, at(f, "E") + 0.5 * (at(f, "B") - at(f, "F")));
    clickAt(f, along(f, "A", "B", 0.3));
}

// The whole construction, its last point named M.
inline void constructM(PlaneFigureControl *f)
{
    constructTheCut(f);
    typeEntry(f, "M");
    escape(f);
}

} // namespace freehand
