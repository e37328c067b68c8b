#pragma once

#include "figure/figure_factory.h"
#include "figure/plane/plane_control.h"

#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

// A control hosted in a top-level window of the given size, shown.
struct Hosted
{
    std::unique_ptr<QWidget> window;
    thales::figure::PlaneFigureControl *control = nullptr;

    explicit Hosted(const QString &text, QSize size = QSize(600, 560))
    {
        window = std::make_unique<QWidget>();
        window->resize(size);
        QString error;
        auto made = thales::figure::creerControleFigure(text, window.get(), &error);
        if (!made)
            qWarning("%s", qPrintable(error));
        control = qobject_cast<thales::figure::PlaneFigureControl *>(made.release()); // the window owns it now
        if (control)
            control->setGeometry(QRect(QPoint(0, 0), size));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not shown");
    }
};

// Every runnable command of a menu, through its submenus, by number.
inline QStringList menuCommands(const QMenu &menu)
{
    QStringList found;
    for (QAction *a : menu.actions()) {
        if (a->menu())
            found += menuCommands(*a->menu());
        else if (!a->isSeparator())
            found << a->data().toString();
    }
    return found;
}

// The names of the objects the pupil built, in the figure's order.
inline QStringList builtNames(const thales::figure::PlaneFigureControl &c)
{
    QStringList names;
    for (int i = 0; i < c.figure().count(); ++i)
        if (c.figure().object(i).built)
            names << c.figure().object(i).name;
    return names;
}

// What the five restriction lines of the free construction leave: all of 1
// (undo, removal) and the seven tools of the textbook construction.
inline const QStringList cons1faireCommands{"1-1",     "1-2",     "2-1-1-1", "2-1-3",  "2-1-4-1",
                                            "2-2-1-1", "2-2-1-2", "2-2-2-1", "2-2-4-1"};
