/*
 * Keeps at most one open window per name: show() builds it with its factory and installs the
 * registry as its event filter. Close and WindowActivate events seen by that filter lead to
 * discard() and activate(), so the close box takes the same path as close(). An entry's window
 * pointer is what marks its name as open, and lastActive_ lets the filter ignore activation events
 * of the window activated last.
 */
#include "page/registry.h"

#include <QEvent>

namespace thales::page {

namespace {
WindowRegistry *programRegistry = nullptr;
} // namespace

WindowRegistry::WindowRegistry(QObject *parent) : QObject(parent)
{
    if (programRegistry)
        qFatal("the program already has a window registry");
    programRegistry = this;
}

WindowRegistry::~WindowRegistry()
{
    // The filter goes before the window does, so nothing sent during deletion comes back to
    // discard() or activate(); the close handlers are not run here.
    for (Entry &entry : entries_) {
        if (QWidget *window = entry.window) {
            window->removeEventFilter(this);
            delete window;
        }
    }
    if (programRegistry == this)
        programRegistry = nullptr;
}

WindowRegistry &WindowRegistry::instance()
{
    if (!programRegistry)
        qFatal("the program has no window registry");
    return *programRegistry;
}

// A window already open under this name stays open; the new factory serves the next opening.
void WindowRegistry::add(const QString &name, Factory factory) { entries_[name].factory = std::move(factory); }

QStringList WindowRegistry::names() const
{
    QStringList names = entries_.keys();
    names.sort();
    return names;
}

QWidget *WindowRegistry::window(const QString &name) const
{
    const auto it = entries_.constFind(name);
    return it == entries_.cend() ? nullptr : it->window.data();
}

int WindowRegistry::openCount() const
{
    int count = 0;
    for (const Entry &entry : entries_)
        count += entry.window ? 1 : 0;
    return count;
}

QString WindowRegistry::nameOf(const QObject *window) const
{
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        if (it->window && it->window.data() == window)
            return it.key();
    }
    return {};
}

QWidget *WindowRegistry::show(const QString &name)
{
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->factory)
        return nullptr;

    if (QWidget *open = it->window) {
        if (open->isMinimized()) {
            // Back as it was first shown: the pages maximised.
            open->setWindowState(it->shownMaximised ? Qt::WindowMaximized : Qt::WindowNoState);
        }
        open->raise();
        open->activateWindow();
        // Raising may already have brought the activation event through eventFilter(); the test
        // then keeps the handler from running a second time.
        if (lastActive_ != open)
            activate(open);
        return open;
    }

    QWidget *window = it->factory().release();
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    // Recorded before the load handler runs, so that a lookup or show() of this name from inside
    // it finds this window instead of building a second.
    entries_[name].window = window;

    auto *handlers = dynamic_cast<WindowHandlers *>(window);
    if (handlers)
        handlers->handleLoad();
    // The load handler may have opened other windows: find the entry again.
    const bool maximised = window->windowState() & Qt::WindowMaximized;
    entries_[name].shownMaximised = maximised;
    if (maximised)
        window->showMaximized();
    else
        window->show();
    window->activateWindow();
    activate(window);
    return window;
}

void WindowRegistry::activate(QWidget *window)
{
    lastActive_ = window;
    if (auto *handlers = dynamic_cast<WindowHandlers *>(window))
        handlers->handleActivate();
}

void WindowRegistry::close(const QString &name)
{
    if (QWidget *open = window(name))
        open->close();
}

void WindowRegistry::restart(const QString &name)
{
    // The close event is handled at once, so discard() has cleared the entry before show() looks
    // at it, and a new window is built while the old one awaits deletion.
    close(name);
    show(name);
}

void WindowRegistry::discard(const QString &name, QWidget *window)
{
    // Forget the instance first: its close handler may show or close other
    // windows, and a later show() of this name must build a new one.
    entries_[name].window = nullptr;
    window->removeEventFilter(this);
    if (auto *handlers = dynamic_cast<WindowHandlers *>(window))
        handlers->handleClose();
    if (openCount() == 0) {
        // Decided from the event loop: a restart re-opens its page before that.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Counted again because windows may have opened since: restarting the sole open
                // page gives 0 at its close and 1 when this runs, so no signal.
                if (openCount() == 0)
                    emit lastWindowClosed();
            },
            Qt::QueuedConnection);
    }
}

bool WindowRegistry::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close: {
        const QString name = nameOf(watched);
        if (!name.isEmpty())
            discard(name, static_cast<QWidget *>(watched));
        break;
    }
    case QEvent::WindowActivate: {
        auto *window = qobject_cast<QWidget *>(watched);
        if (window && window != lastActive_ && !nameOf(window).isEmpty())
            activate(window);
        break;
    }
    default: break;
    }
    // The base filter returns false, so the window still receives the event and can close.
    return QObject::eventFilter(watched, event);
}

} // namespace thales::page
