#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace thales::page {

// The handlers a window of the program may have. A window that has none of
// them (the main window, the about box) simply does not implement this.
class WindowHandlers
{
public:
    virtual ~WindowHandlers() = default;
    // Once per opening, after the window and its controls are created and
    // before it is shown.
    virtual void handleLoad() {}
    // When the window is first shown, and each time it becomes the program's
    // active window after another window of the program was active (not when
    // the pupil comes back from another program).
    virtual void handleActivate() {}
    // When the window is closed, just before it is discarded.
    virtual void handleClose() {}
};

// Every window of the program, each known by its name ("sommairethales",
// "thales1", "athales", ...) and open at most once.
//
// - show(name): a closed window is created by its factory, loaded
//   (handleLoad), shown (maximised when its window state says so), brought to
//   the front and activated (handleActivate); an open window is restored if
//   it is minimised (maximised again when it was first shown so), then brought
//   to the front and activated again. A name with no factory does nothing.
// - close(name): runs the window's close handler, then discards it (it is
//   deleted once control returns to the event loop, so a window may close
//   itself from one of its own handlers). The close box does the same. No
//   window can refuse to close. Closing a closed window does nothing.
// - restart(name): close then show, for a page that rebuilds itself from its
//   own button.
// - lastWindowClosed() is raised, from the event loop, when no window of the
//   program is open any more; a restart, which closes and re-opens at once,
//   never raises it.
//
// Activation follows the windowing system's own activation events, except on
// show(), where the window's activation handler runs at once; a window that
// already had its handler run as the last activated one is not activated again
// when it really becomes active, nor when the pupil comes back to it from
// another program.
//
// The program has one registry; create it before the first window and keep it
// for the program's life. instance() finds it.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<QWidget>()>;

    explicit WindowRegistry(QObject *parent = nullptr);
    ~WindowRegistry() override;

    static WindowRegistry &instance();

    // Registers the factory of a window; a second factory for a name replaces the first.
    void add(const QString &name, Factory factory);
    template <typename Window>
    void add(const QString &name)
    {
        add(name, [] { return std::make_unique<Window>(); });
    }

    bool isRegistered(const QString &name) const { return entries_.contains(name); }
    QStringList names() const;

    QWidget *show(const QString &name);
    void close(const QString &name);
    void restart(const QString &name);

    // The open window of that name, or nullptr when it is closed.
    QWidget *window(const QString &name) const;
    bool isOpen(const QString &name) const { return window(name) != nullptr; }
    int openCount() const;

signals:
    void lastWindowClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        Factory factory;
        QPointer<QWidget> window;
        bool shownMaximised = false; // how the open window was first shown
    };

    QString nameOf(const QObject *window) const;
    void activate(QWidget *window);
    void discard(const QString &name, QWidget *window);

    QHash<QString, Entry> entries_;
    QPointer<QWidget> lastActive_;
};

} // namespace thales::page
