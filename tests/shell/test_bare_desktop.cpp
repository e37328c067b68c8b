// The program on an X server without a window manager, as a classroom kiosk
// or a bare X session has it: nobody carries out a request to maximise, so the
// windows must take their places themselves. What the window system did is
// read back from the window system itself.
#include "app/main_window.h"
#include "app/program.h"
#include "desktop.h"

#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using thales::app::Program;
using thales::desktop::desktopSize;
using thales::desktop::placeOnScreen;
using thales::desktop::run;

class BareDesktopTest : public QObject
{
    Q_OBJECT
private slots:
    void noWindowManager();
    void mainWindowFillsTheScreen();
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
    main->screen()->grabWindow(0).save(folder + QStringLiteral("/sommaire.png"));
}

QTEST_MAIN(BareDesktopTest)
#include "test_bare_desktop.moc"
