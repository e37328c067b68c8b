#include "page/top_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QShowEvent>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace thales::page {

namespace {

QAccessibleInterface *windowInterface(const QString &, QObject *object)
{
    auto *window = qobject_cast<TopLevelWindow *>(object);
    if (!window)
        return nullptr;
    const QAccessible::Role role = window->role() == WindowRole::Dialog ? QAccessible::Dialog : QAccessible::Window;
    // Owned by the accessibility cache, as every interface a factory makes.
    return new QAccessibleWidget(window, role);
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, std::strlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Marks a window that is about to be mapped with the X window state that tells
// taskbars to leave it out. Qt keeps states already set when it maps a window.
// Other window systems have no taskbar to tell (offscreen) or none of this kind.
void keepOutOfTaskbar(QWidget &window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

} // namespace

void setCaption(QWidget &window, const QString &caption)
{
    window.setWindowTitle(caption);
    // A minimised window would otherwise be announced by its (empty) icon text.
    window.setAccessibleName(caption);
}

TopLevelWindow::TopLevelWindow(const WindowSettings &settings, QWidget *parent)
    : QWidget(parent, settings.flags | Qt::Window), role_(settings.role), inTaskbar_(settings.inTaskbar)
{
    // Before anything can ask for this window's interface: the accessibility
    // cache keeps the first one made for a window.
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
    setObjectName(settings.name);
    setCaption(*this, settings.caption);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, settings.background.resolve(colours));
    setPalette(colours);
    setAutoFillBackground(true);
}

void TopLevelWindow::showEvent(QShowEvent *event)
{
    // Sent before the window is mapped, except when the window system itself
    // shows it again (after a minimise).
    if (!inTaskbar_ && !event->spontaneous())
        keepOutOfTaskbar(*this);
    QWidget::showEvent(event);
}

} // namespace thales::page
