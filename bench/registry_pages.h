#pragma once

// What the programs that go through every page of the program's window
// registry share: closing a window and letting Qt discard it, and the list of
// the registered windows that are pages.

#include "page/page.h"
#include "page/registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace bench {

// Deletes what waits to be deleted, then runs the events that are left.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline void closeAndDiscard(thales::page::WindowRegistry &registry, const QString &name)
{
    registry.close(name);
    settle();
}

using Opener = QWidget *(*)(thales::page::WindowRegistry &registry, const QString &name);

inline QWidget *showOnly(thales::page::WindowRegistry &registry, const QString &name) { return registry.show(name); }

// The registered windows that are pages, in the registry's order, each one not
// open yet opened by `open` and closed again; the windows open already are
// left as they are.
inline QStringList pagesOf(thales::page::WindowRegistry &registry, Opener open = showOnly)
{
    QStringList pages;
    for (const QString &name : registry.names()) {
        if (registry.isOpen(name))
            continue;
        if (qobject_cast<thales::page::Page *>(open(registry, name)))
            pages << name;
        closeAndDiscard(registry, name);
    }
    return pages;
}

} // namespace bench
