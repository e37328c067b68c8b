// The program on an X server without a window manager, as a classroom kiosk
// or a bare X session has it: nobody carries out a request to maximise, so the
// windows must take their places themselves. What the window system did is
// read back from the window system itself.
#include "app/main_window.h"
#include "app/program.h"
#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using thales::app::Program;
using thales::desktop::desktopSize;
using thales::desktop::placeOnScreen;
using thales::desktop::run;

namespace {

// Asks a window to close, as a title bar's close box does.
void askToClose(xcb_window_t window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

// The processes still running whose environment holds the given line.
QStringList processesWith(const QByteArray &line)
{
    QStringList found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (pid.toInt() > 0 && environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains(line)) {
            QFile command(QStringLiteral("/proc/%1/comm").arg(pid));
            found << pid + u' ' +
                         QString::fromLocal8Bit(command.open(QIODevice::ReadOnly) ? command.readAll().trimmed()
                                                                                  : QByteArray());
        }
    }
    return found;
}

} // namespace

class BareDesktopTest : public QObject
{
    Q_OBJECT
private slots:
    void noWindowManager();
    void mainWindowFillsTheScreen();
    void noSessionBusStartsNoProcess();
};

void BareDesktopTest::noWindowManager()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(desktopSize().isValid());
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), desktopSize());
    QVERIFY(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("not found")));
}

// SOMMAIRE covers the screen, its picture the whole client area, and its menu
// bar shows the five entries side by side, none folded away.
void BareDesktopTest::mainWindowFillsTheScreen()
{
    Program program;
    auto *main = qobject_cast<QMainWindow *>(program.start());
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const QRect screen = main->screen()->availableGeometry();
    QCOMPARE(screen.size(), desktopSize());
    QTRY_COMPARE(placeOnScreen(main), screen);
    QCOMPARE(main->geometry(), screen);
    QCOMPARE(main->centralWidget()->size(), main->contentsRect().size() - QSize(0, main->menuBar()->height()));

    QMenuBar *bar = main->menuBar();
    const auto *folded = bar->findChild<QToolButton *>();
    QVERIFY(!folded || !folded->isVisible());
    const QList<QAction *> entries = bar->actions();
    QCOMPARE(entries.size(), 5);
    for (QAction *entry : entries)
        QVERIFY2(bar->rect().contains(bar->actionGeometry(entry)), qPrintable(entry->text()));

    const QString folder = QStringLiteral(THALES_SHOTS_DIR "/%1x%2").arg(screen.width()).arg(screen.height());
    QDir().mkpath(folder);
    // Written for a person to look at; the page's pixels are compared by the
    // offscreen picture tests.
    QVERIFY(main->screen()->grabWindow(0).save(folder + QStringLiteral("/sommaire.png")));
}

// Started where no session bus runs, as on a bare X server, the program
// starts no process (no bus is launched for it), writes nothing into the home
// folder, and leaves nothing running once it has quit. Every program it would
// run is seen by the system call tracer it runs under.
void BareDesktopTest::noSessionBusStartsNoProcess()
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    QTemporaryDir work;
    QVERIFY(home.isValid() && runtime.isValid() && work.isValid());
    const QString program = QStringLiteral(THALES_PROGRAM);
    const QByteArray mark = "THALES_TEST_RUN=" + QByteArray::number(QCoreApplication::applicationPid()) + "-bus";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QString::fromLatin1(mark.left(mark.indexOf('='))),
                       QString::fromLatin1(mark.mid(mark.indexOf('=') + 1)));
    const QString trace = work.filePath(QStringLiteral("trace"));
    QProcess started;
    started.setProcessEnvironment(environment);
    started.start(QStringLiteral("strace"), {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
                                             QStringLiteral("trace=execve"), QStringLiteral("-o"), trace, program});
    QVERIFY2(started.waitForStarted(), "strace is missing (scripts/installer.sh installs it)");

    // Its main window, once shown, and some time to settle as the pupil reads the menu.
    QString window;
    QVERIFY(QTest::qWaitFor(
        [&window] {
            // Finding none is no failure here: it is not shown yet.
            QProcess search;
            search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                     QStringLiteral("--name"), QStringLiteral("^SOMMAIRE$")});
            search.waitForFinished(10000);
            window = QString::fromLatin1(search.readAllStandardOutput()).trimmed();
            return !window.isEmpty();
        },
        20000));
    QTest::qWait(1000);
    askToClose(window.toUInt());
    QVERIFY(started.waitForFinished(20000));
    QCOMPARE(started.exitStatus(), QProcess::NormalExit);
    QCOMPARE(started.exitCode(), 0);

    QFile traced(trace);
    QVERIFY(traced.open(QIODevice::ReadOnly));
    QStringList programs;
    static const QRegularExpression execve(QStringLiteral("execve\\(\"([^\"]*)\""));
    for (const QRegularExpressionMatch &m : execve.globalMatch(QString::fromLocal8Bit(traced.readAll())))
        programs << m.captured(1);
    QCOMPARE(programs, QStringList{program});
    QCOMPARE(processesWith(mark), QStringList());
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(runtime.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(BareDesktopTest)
#include "test_bare_desktop.moc"
