// The program's windows on a real desktop: an X server with a window manager,
// which minimises, resizes and activates windows as the pupil's desktop does.
// What the window manager did is read back from the window system itself.
#include "app/program.h"
#include "desktop.h"
#include "page/page.h"
#include "tests/support/all_pages.h"

#include <QApplication>
#include <QDir>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <cstring>

using thales::app::Program;
using thales::desktop::desktopSize;
using thales::desktop::placeOnScreen;
using thales::desktop::run;
using thales::desktop::windowId;

namespace {

// The atoms of a window's list property, as the window manager left them
// ("_NET_WM_STATE_HIDDEN", "_NET_WM_ACTION_CLOSE", ...).
QStringList atoms(const QWidget *window, const char *property)
{
    const QString shown = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window),
                                                        QStringLiteral("-notype"), QString::fromLatin1(property)});
    const qsizetype equals = shown.indexOf(u'=');
    if (equals < 0)
        return {};
    QStringList names = shown.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

// The X windows that the root window's property names, in its order.
QList<WId> rootWindows(const char *property)
{
    const QString shown = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(property)});
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch &match : hex.globalMatch(shown))
        ids << match.captured().toULongLong(nullptr, 16);
    return ids;
}

// The window the window manager made active.
WId activeWindow()
{
    const QList<WId> ids = rootWindows("_NET_ACTIVE_WINDOW");
    return ids.isEmpty() ? 0 : ids.first();
}

// The window manager's topmost window among the program's own.
bool onTop(const QWidget *window)
{
    const QList<WId> stacking = rootWindows("_NET_CLIENT_LIST_STACKING");
    return !stacking.isEmpty() && stacking.last() == window->winId();
}

// The desktop's own ways of acting on a window, as its title bar does.
void xdotool(const QStringList &arguments) { run(QStringLiteral("xdotool"), arguments); }
void minimiseFromTheTitleBar(const QWidget *window) { xdotool({QStringLiteral("windowminimize"), windowId(window)}); }

// Shown by the window system, active, and known so by the window manager.
bool reallyActive(const QWidget *window)
{
    return window->isActiveWindow() && !window->isMinimized() && activeWindow() == window->winId();
}

// Waits for the window to become really active; says what stands in the way if it does not.
bool becomesActive(const QWidget *window)
{
    if (QTest::qWaitFor([window] { return reallyActive(window); }))
        return true;
    qWarning("%s not active: active in the program %d, minimised %d, window manager's active window %llx, "
             "the window %llx, its state %s",
             qPrintable(window->objectName()), window->isActiveWindow(), window->isMinimized(),
             static_cast<unsigned long long>(activeWindow()), static_cast<unsigned long long>(window->winId()),
             qPrintable(atoms(window, "_NET_WM_STATE").join(u' ')));
    return false;
}

// The screen shows the window's client area, as far as it lies on the
// screen, as the window draws itself.
bool drawnOnScreen(QWidget *window)
{
    const QRect client = placeOnScreen(window);
    const QRect visible = client & window->screen()->geometry();
    if (visible.isEmpty())
        return false;
    const QImage shown = window->screen()
                             ->grabWindow(0, visible.x(), visible.y(), visible.width(), visible.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage own =
        window->grab(visible.translated(-client.topLeft())).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != own.size())
        return false;
    // The screen's antialiased edges may differ from the window's own
    // rendering by a shade.
    for (int y = 0; y < shown.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(own.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (std::abs(qRed(a[x]) - qRed(b[x])) > 8 || std::abs(qGreen(a[x]) - qGreen(b[x])) > 8 ||
                std::abs(qBlue(a[x]) - qBlue(b[x])) > 8)
                return false;
        }
    }
    return true;
}

// The whole desktop as the pupil sees it, into the build tree, for a person
// to look at: the window manager's frames and the pointer make it no stable
// reference to compare with.
void desktopShot(const QString &name)
{
    const QString folder =
        QStringLiteral(THALES_SHOTS_DIR "/%1x%2").arg(desktopSize().width()).arg(desktopSize().height());
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QStringLiteral("/%1.png").arg(name));
}

// A page that counts its activations.
class CountingPage final : public thales::page::Page
{
public:
    CountingPage()
        : Page(thales::page::PageDesign{.name = QStringLiteral("compteur"), .caption = QStringLiteral("Compteur")})
    {
    }
    int activations = 0;

protected:
    void activate() override { ++activations; }
};

} // namespace

class WindowsOnScreenTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Program> program_;
    QWidget *main_ = nullptr;

    QWidget *showAndWait(const QString &name)
    {
        QWidget *window = program_->registry().show(name);
        if (!window || !becomesActive(window))
            return nullptr;
        return window;
    }

    bool backToTheMainWindow()
    {
        main_->activateWindow();
        return becomesActive(main_);
    }

private slots:
    void init()
    {
        program_.reset(); // a failed test case leaves its program behind
        program_ = std::make_unique<Program>();
        main_ = program_->start();
        QVERIFY(becomesActive(main_));
    }
    void cleanup()
    {
        program_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void desktopIsThere();
    void minimisedWindowComesBackWhenShown_data();
    void minimisedWindowComesBackWhenShown();
    void pageKeepsTheSizeOfTheScreen_data();
    void pageKeepsTheSizeOfTheScreen();
    void aboutBoxStaysOutOfTheTaskbar();
    void noActivationWhenComingBackFromAnotherProgram();
    void draggedPointStaysInSight();
};

void WindowsOnScreenTest::desktopIsThere()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(desktopSize().isValid());
    QCOMPARE(main_->screen()->geometry().size(), desktopSize());
    QVERIFY(!rootWindows("_NET_SUPPORTING_WM_CHECK").isEmpty());
    QVERIFY(main_->isMaximized());
    QVERIFY(atoms(main_, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")));
}

void WindowsOnScreenTest::minimisedWindowComesBackWhenShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize screen = desktopSize();
    QTest::newRow("page") << "thales1" << screen;
    QTest::newRow("length exercise page") << "quorvexex2" << screen;
    QTest::newRow("converse introduction page") << "recithales2" << screen;
    QTest::newRow("space exercise page") << "reciex4" << screen;
    QTest::newRow("reminder page") << "p2" << screen;
    QTest::newRow("guided construction page") << "cons4p" << screen;
    QTest::newRow("product calculator") << "minical2" << QSize(238, 61);
    QTest::newRow("quotient calculator") << "minical3" << QSize(238, 61);
    QTest::newRow("about box") << "athales" << QSize(231, 107);
}

// The pupil minimises a window with its title bar, goes back to SOMMAIRE and
// chooses the window again: it comes back, on top and active.
void WindowsOnScreenTest::minimisedWindowComesBackWhenShown()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QWidget *window = showAndWait(name);
    QVERIFY(window);
    QCOMPARE(window->size(), size);
    const QRect place = window->frameGeometry();
    minimiseFromTheTitleBar(window);
    QVERIFY(QTest::qWaitFor([window] {
        return window->isMinimized() && atoms(window, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
    }));
    QVERIFY(backToTheMainWindow());

    QCOMPARE(program_->registry().show(name), window);
    QVERIFY(becomesActive(window));
    QVERIFY(!atoms(window, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));
    QVERIFY(onTop(window));
    QCOMPARE(window->size(), size);
    QCOMPARE(window->frameGeometry(), place);
    QVERIFY(QTest::qWaitFor([window] { return drawnOnScreen(window); }));
    desktopShot(QStringLiteral("restored-") + name);
}

void WindowsOnScreenTest::pageKeepsTheSizeOfTheScreen_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &page : pupil::allPages)
        QTest::newRow(qPrintable(page)) << page;
}

// Neither the pupil nor the window manager can resize a page: it keeps the
// screen's size, with its close and minimise boxes.
void WindowsOnScreenTest::pageKeepsTheSizeOfTheScreen()
{
    QFETCH(QString, name);
    QWidget *page = showAndWait(name);
    QVERIFY(page);
    const QSize screen = desktopSize();
    QCOMPARE(page->screen()->geometry().size(), screen);
    QCOMPARE(page->size(), screen);

    const QStringList allowed = atoms(page, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(allowed.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(allowed.join(u' ')));
    QVERIFY2(allowed.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(allowed.join(u' ')));
    QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(allowed.join(u' ')));
    qInfo("the window manager allows on %s: %s", qPrintable(name), qPrintable(allowed.join(u' ')));

    // Asked to take another size, as a resize gesture does. A resizable
    // window asked afterwards marks the moment the window manager has handled
    // the request.
    xdotool({QStringLiteral("windowsize"), windowId(page), QStringLiteral("1420"), QStringLiteral("680")});
    QWidget marker;
    marker.resize(200, 100);
    marker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&marker));
    xdotool({QStringLiteral("windowsize"), windowId(&marker), QStringLiteral("300"), QStringLiteral("150")});
    QVERIFY(QTest::qWaitFor([&marker] { return marker.size() == QSize(300, 150); }));
    QCOMPARE(page->size(), screen);
    marker.hide();
    QVERIFY(becomesActive(page));
    desktopShot(QStringLiteral("page-") + name);
}

// The about box is a window of its own, as every window of the program: no
// owner, so no window stands above it or takes it along when minimised. It
// keeps out of the taskbar, asks for neither minimise nor maximise, and is
// shown once.
void WindowsOnScreenTest::aboutBoxStaysOutOfTheTaskbar()
{
    QWidget *about = showAndWait(QStringLiteral("athales"));
    QVERIFY(about);
    const QString owner = run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), windowId(about), QStringLiteral("WM_TRANSIENT_FOR")});
    QVERIFY2(owner.contains(QStringLiteral("not found")), qPrintable(owner));
    QVERIFY(atoms(about, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
    const QStringList allowed = atoms(about, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(allowed.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(allowed.join(u' ')));
    for (const char *action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!allowed.contains(QLatin1String(action)), qPrintable(allowed.join(u' ')));
    // What the box asks the window manager for: its functions and title bar
    // boxes name neither minimise nor maximise.
    const QStringList hints = atoms(about, "_MOTIF_WM_HINTS");
    QCOMPARE(hints.size(), 5);
    const uint functions = hints[1].toUInt(nullptr, 16);
    const uint decorations = hints[2].toUInt(nullptr, 16);
    constexpr uint minimise = 0x8, maximise = 0x10, minimiseBox = 0x20, maximiseBox = 0x40;
    QVERIFY2(!(functions & (minimise | maximise)), qPrintable(hints.join(u' ')));
    QVERIFY2(!(decorations & (minimiseBox | maximiseBox)), qPrintable(hints.join(u' ')));
    // The pages and calculators keep their taskbar buttons; the about box, chosen again, is the same window.
    for (const char *name : {"thales1", "minical2"}) {
        QWidget *window = showAndWait(QString::fromLatin1(name));
        QVERIFY(window);
        QVERIFY2(!atoms(window, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")), name);
    }
    QCOMPARE(showAndWait(QStringLiteral("athales")), about);
    QVERIFY(becomesActive(about));
    QVERIFY(onTop(about));
}

// Another program takes the focus; the pupil comes back to the page: that is
// not an activation of the page. Going to SOMMAIRE and back is one.
void WindowsOnScreenTest::noActivationWhenComingBackFromAnotherProgram()
{
    program_->registry().add(QStringLiteral("compteur"), [] { return std::make_unique<CountingPage>(); });
    auto *page = static_cast<CountingPage *>(showAndWait(QStringLiteral("compteur")));
    QVERIFY(page);
    QCOMPARE(page->activations, 1);

    QProcess other;
    other.start(QStringLiteral("xmessage"), {QStringLiteral("Autre programme")});
    QVERIFY(other.waitForStarted());
    QVERIFY(QTest::qWaitFor([page] { return !page->isActiveWindow() && activeWindow() != page->winId(); }));
    QVERIFY(!QApplication::activeWindow());

    xdotool({QStringLiteral("windowactivate"), windowId(page)});
    QVERIFY(becomesActive(page));
    QCOMPARE(page->activations, 1);

    QVERIFY(backToTheMainWindow());
    page->activateWindow();
    QVERIFY(becomesActive(page));
    QCOMPARE(page->activations, 2);

    other.kill();
    other.waitForFinished();
}

// The desktop's pointer pressed at `from`, moved in steps to `to`, released there.
void pointerDrag(QPoint from, QPoint to)
{
    auto moveTo = [](QPoint at) {
        xdotool(
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(20);
    };
    moveTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(20);
    for (int k = 1; k <= 8; ++k)
        moveTo(from + (to - from) * k / 8);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(50);
}

// A point of the free construction dragged with the desktop's pointer past
// the screen's foot, under which the title bar pushes the page, and onto the
// tool strip: it stays where the pupil sees it, and comes back by a drag.
void WindowsOnScreenTest::draggedPointStaysInSight()
{
    auto *page = qobject_cast<thales::page::Page *>(showAndWait(QStringLiteral("cons1faire")));
    QVERIFY(page);
    thales::figure::FigureControl *figure = page->figure();
    QVERIFY(figure);
    const QRect screen = page->screen()->availableGeometry();
    qInfo("the figure reaches down to %d, the screen shows down to %d",
          figure->mapToGlobal(figure->rect().bottomLeft()).y(), screen.bottom());
    auto drawn = [figure](const char *point) { return figure->mapToGlobal(*figure->positionAffichee(point)); };
    const QWidget *strip = figure->findChild<QWidget *>(QStringLiteral("barre-outils"));
    QVERIFY(strip && strip->isVisible());
    const QRect stripOnScreen(strip->mapToGlobal(QPoint(0, 0)), strip->size());

    // Pressed a little above B: the pointer stops at the screen's foot, the
    // point would go on below it.
    const QPointF b = drawn("B");
    pointerDrag(b.toPoint() - QPoint(0, 6), QPoint(b.toPoint().x(), screen.bottom() + 200));
    const QPointF low = drawn("B");
    QVERIFY2(low.y() > b.y() && low.y() <= screen.bottom(), qPrintable(QString::number(low.y())));
    pointerDrag(low.toPoint(), b.toPoint());
    QVERIFY(QLineF(drawn("B"), b).length() < 1.5);

    const QPointF a = drawn("A");
    pointerDrag(a.toPoint(), stripOnScreen.center());
    const QPointF high = drawn("A");
    QVERIFY2(high.y() > stripOnScreen.bottom() + 3, qPrintable(QString::number(high.y())));
    desktopShot(QStringLiteral("point-sous-la-barre"));
    pointerDrag(high.toPoint(), a.toPoint());
    QVERIFY(QLineF(drawn("A"), a).length() < 1.5);
}

QTEST_MAIN(WindowsOnScreenTest)
#include "test_windows_on_screen.moc"
