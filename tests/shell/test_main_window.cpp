// The main window "SOMMAIRE": its picture, its menu as the pupil uses it, the
// about box, and the end of the program.
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/program.h"
#include "data/data.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using thales::app::AboutBox;
using thales::app::Program;

namespace {

// Matches the whole caption exactly, accents included, and looks only in the list given, not in
// submenus. The first match wins, and a caption that is missing gives null, which choose() turns
// into false.
QAction *findAction(const QList<QAction *> &actions, const QString &caption)
{
    for (QAction *action : actions)
        if (action->text() == caption)
            return action;
    return nullptr;
}

// Clicks through the menu bar along the captions, as the pupil does.
bool choose(QMainWindow *window, const QStringList &path)
{
    // The path must hold at least one caption, because first() is taken without a check. The
    // window must already be on screen, since the clicks below are aimed at the laid-out geometry
    // of the bar.
    QMenuBar *bar = window->menuBar();
    QAction *action = findAction(bar->actions(), path.first());
    if (!action)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    for (qsizetype k = 1; k < path.size(); ++k) {
        // An action without a menu here means that the path goes on below an item that is a leaf.
        // A menu may also appear some time after the click, so its visibility is waited for and a
        // timeout counts as failure.
        QMenu *menu = action->menu();
        if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return false;
        // For {"Constructions", "1", "Faire"}, k = 1 finds "1" in the opened menu and clicks it,
        // which opens its submenu. Then k = 2 looks for "Faire" in that submenu.
        action = findAction(menu->actions(), path[k]);
        if (!action)
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    // A path that stops at a submenu, such as {"Constructions", "1"}, gives false. True means that
    // the last click went to a leaf item, not that a window opened, so callers check the registry
    // themselves.
    return !action->menu();
}

// Compares channel by channel and ignores alpha. The limit is inclusive: with a tolerance of 24,
// reds of 100 and 124 are near, 100 and 125 are not.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data to
// fill the table of its namesake. The tests that drive windows each build their own Program or
// registry, so their open counts do not depend on the tests before them.
class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void startsOnTheMainWindowAlone();
    void menuBarInOrder();
    void itemsOpenTheirWindows_data();
    void itemsOpenTheirWindows();
    void choosingAnOpenPageBringsItToTheFront();
    void itemOfAPageNotBuiltDoesNothing();
    void pictureFillsTheClientAreaAtEveryResize();
    void startPictureIsAColourJpeg();
    void aboutBox();
    void closingTheMainWindowLeavesPagesWorking();
};

void MainWindowTest::startsOnTheMainWindowAlone()
{
    Program program;
    QWidget *main = program.start();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCOMPARE(main->objectName(), QStringLiteral("sommairethales"));
    QCOMPARE(main->windowTitle(), QStringLiteral("SOMMAIRE"));
    QVERIFY(main->isMaximized());
    // The main window is itself counted by the registry, which is why the other tests expect 2
    // once a page is open.
    QCOMPARE(program.registry().openCount(), 1);
    QCOMPARE(main->palette().color(QPalette::Window), QColor(Qt::black));
    // Qt must not end the application by itself. The end is announced by the registry's
    // lastWindowClosed signal, which the last test watches.
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
}

void MainWindowTest::menuBarInOrder()
{
    Program program;
    auto *main = qobject_cast<QMainWindow *>(program.start());
    const QList<QAction *> bar = main->menuBar()->actions();
    QStringList captions, names;
    for (QAction *action : bar) {
        captions << action->text();
        names << action->objectName();
    }
    // QCOMPARE leaves the test on a mismatch, so the indexing of bar below is reached only when
    // all five entries are there in this order.
    QCOMPARE(captions, QStringList({"Théorème de Thalès", "Réciproque du théorème de Thalès", "Autres exercices",
                                    "Constructions", "A propos"}));
    QCOMPARE(names,
             QStringList({"menuthéorème", "menuréciproque", "menuautresexos", "menuconstructions", "menuapropos"}));
    QVERIFY(!bar.last()->menu()); // "A propos" is an item of the bar itself
    for (QAction *action : bar) {
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
        QVERIFY(action->isEnabled() && action->isVisible());
    }
    // "Constructions" holds the submenu "1" (Voir, Faire), then the item "2".
    const QList<QAction *> constructions = bar[3]->menu()->actions();
    QCOMPARE(constructions.size(), 2);
    QCOMPARE(constructions[0]->text(), QStringLiteral("1"));
    QCOMPARE(constructions[0]->objectName(), QStringLiteral("menucons1"));
    // Checked before the next line follows the pointer; a failed QVERIFY returns from the test.
    QVERIFY(constructions[0]->menu());
    QCOMPARE(constructions[0]->menu()->actions().size(), 2);
    QCOMPARE(constructions[1]->text(), QStringLiteral("2"));
    QVERIFY(!constructions[1]->menu());
    // With the three leaves under "Constructions" and "A propos" itself, these counts make 9 + 8 +
    // 6 + 3 + 1 = 27, the number of rows in itemsOpenTheirWindows_data(). A new menu item needs a
    // change in both places.
    QCOMPARE(bar[0]->menu()->actions().size(), 9);
    QCOMPARE(bar[1]->menu()->actions().size(), 8);
    QCOMPARE(bar[2]->menu()->actions().size(), 6);
}

void MainWindowTest::itemsOpenTheirWindows_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opens");

    const QString direct = QStringLiteral("Théorème de Thalès");
    const QString converse = QStringLiteral("Réciproque du théorème de Thalès");
    const QString further = QStringLiteral("Autres exercices");
    const QString constructions = QStringLiteral("Constructions");
    // The object name of the action serves twice, as the row's tag in the test output and as the
    // "name" column. The names are decoded as UTF-8 because some, such as "menuénoncé", hold
    // accented letters.
    const auto row = [](const QStringList &path, const char *name, const char *opens) {
        QTest::newRow(name) << path << QString::fromUtf8(name) << QString::fromUtf8(opens);
    };
    row({direct, "Introduction 1"}, "menudirectintro1", "thales1");
    row({direct, "Introduction 2"}, "menudirectintro2", "thales2");
    row({direct, "Introduction 3"}, "menudirectintro3", "thales3");
    row({direct, "Enoncé"}, "menuénoncé", "quorvex0");
    row({direct, "Exercices 1"}, "menuex1direct", "quorvexex1");
    row({direct, "Exercices 2"}, "menuex2direct", "quorvexex2");
    row({direct, "Exercices 3"}, "menuex3direct", "quorvexex3");
    row({direct, "Exercices 4"}, "menuex4direct", "quorvexex4");
    row({direct, "Exercices 5"}, "menuex5direct", "quorvexex5");
    row({converse, "Introduction 1"}, "menuintroréciproque", "recithales1");
    row({converse, "Introduction 2"}, "menuintro2réciproque", "recithales2");
    row({converse, "Introduction 3"}, "menuintro3réciproque", "recithales3");
    row({converse, "Enoncé"}, "menuénoncéréciproque", "recithales0");
    row({converse, "Exercice 1"}, "menuex1réci", "reciex1");
    row({converse, "Exercice 2"}, "menuex2réciproque", "reciex2");
    row({converse, "Exercice 3"}, "menuex3réciproque", "reciex3");
    row({converse, "Exercice 4"}, "menuréciex4", "reciex4");
    // Captions such as "1" or "Introduction 1" occur in more than one menu, so each row gives the
    // whole route from the menu bar.
    row({further, "1"}, "menuautresex1", "autresex1");
    row({further, "2"}, "menuautresex2", "autresex2");
    row({further, "3"}, "menuautresex3", "autresex3");
    row({further, "4"}, "menuautresex4", "autresex4");
    row({further, "5"}, "menuautresex5", "autresex5");
    row({further, "6"}, "menuautresex6", "autresex6");
    row({constructions, "1", "Voir"}, "menucons1voir", "cons1voir");
    row({constructions, "1", "Faire"}, "menucons1faire", "cons1faire");
    row({constructions, "2"}, "menucons2", "cons4p");
    // A path of one caption: the loop in choose() does not run, and the click on the bar is the
    // whole choice.
    row({"A propos"}, "menuapropos", "athales");
}

void MainWindowTest::itemsOpenTheirWindows()
{
    QFETCH(QStringList, path);
    QFETCH(QString, name);
    QFETCH(QString, opens);

    Program program;
    // Checked before any clicking, because an item whose window has no factory opens nothing. The
    // message then names the window concerned.
    QVERIFY2(program.registry().isRegistered(opens), qPrintable(opens));
    auto *main = qobject_cast<QMainWindow *>(program.start());
    QVERIFY(QTest::qWaitForWindowActive(main));
    // Looks the action up by object name anywhere below the main window. The click that follows
    // goes by caption instead.
    QVERIFY(main->findChild<QAction *>(name));
    QVERIFY(choose(main, path));
    QWidget *opened = program.registry().window(opens);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), opens);
    QVERIFY(opened->isVisible());
    QCOMPARE(program.registry().openCount(), 2);
}

void MainWindowTest::choosingAnOpenPageBringsItToTheFront()
{
    Program program;
    auto *main = qobject_cast<QMainWindow *>(program.start());
    QVERIFY(QTest::qWaitForWindowActive(main));
    const QStringList path = {QStringLiteral("Réciproque du théorème de Thalès"), QStringLiteral("Exercice 4")};
    QVERIFY(choose(main, path));
    QWidget *page = program.registry().window(QStringLiteral("reciex4"));
    // The page must have become active once before the main window takes the focus back. Otherwise
    // the wait after the second choice could be met by the first one.
    QVERIFY(QTest::qWaitForWindowActive(page));
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(choose(main, path));
    // The same pointer shows that the second choice reused the open page and did not build
    // another.
    QCOMPARE(program.registry().window(QStringLiteral("reciex4")), page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    QCOMPARE(program.registry().openCount(), 2);
}

// A registry that holds the main window alone: every item names a window that
// has no factory, and choosing one opens nothing.
void MainWindowTest::itemOfAPageNotBuiltDoesNothing()
{
    // Declared before the window it creates and captured by reference in the factory, so it has to
    // outlive that window.
    thales::page::WindowRegistry registry;
    registry.add(QStringLiteral("sommairethales"),
                 [&registry] { return std::make_unique<thales::app::MainWindow>(registry); });
    auto *main = qobject_cast<QMainWindow *>(registry.show(QStringLiteral("sommairethales")));
    QVERIFY(QTest::qWaitForWindowActive(main));
    // choose() still returns true, since the click reached a leaf item; the count of 1 below shows
    // that no window came of it.
    QVERIFY(choose(main, {QStringLiteral("Constructions"), QStringLiteral("2")}));
    QVERIFY(choose(main, {QStringLiteral("Théorème de Thalès"), QStringLiteral("Introduction 1")}));
    QCOMPARE(registry.openCount(), 1);
    QVERIFY(!registry.isOpen(QStringLiteral("cons4p")));
    QVERIFY(!registry.isOpen(QStringLiteral("thales1")));
    registry.close(QStringLiteral("sommairethales"));
    // Carries out deletions queued with deleteLater() while the registry still exists. A window
    // left in the queue would outlive the registry it was built with.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MainWindowTest::pictureFillsTheClientAreaAtEveryResize()
{
    Program program;
    auto *main = qobject_cast<QMainWindow *>(program.start());
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto *picture = main->findChild<QWidget *>(QStringLiteral("Image1"));
    QVERIFY(picture);
    const QImage source(QString::fromLatin1(thales::data::startPicture));

    // The program starts maximized, and the sizes below are meant for a window in its normal
    // state.
    main->showNormal();
    for (const QSize size : {QSize(900, 700), QSize(640, 300), QSize(1200, 1000)}) {
        main->resize(size);
        // The window system may apply a resize later, so the size is polled before the geometry is
        // read.
        QTRY_COMPARE(main->size(), size);
        // Read again for each size, because a menu bar can wrap to more rows in a narrow window.
        // With a bar 24 high, the 900 x 700 window leaves the picture QRect(0, 24, 900, 676).
        const int top = main->menuBar()->height();
        QCOMPARE(picture->geometry(), QRect(0, top, size.width(), size.height() - top));
        // The whole picture, stretched: its corners are the picture's corners.
        const QImage shown = picture->grab().toImage();
        // Samples lie two pixels in from the edges: column width - 3 is two before the last
        // column, width - 1. A picture that was cropped or kept its proportions inside margins
        // would show other colours there. The tolerance allows for blending by the scaling.
        QVERIFY(near(shown.pixelColor(2, 2), source.pixelColor(2, 2), 24));
        QVERIFY(near(shown.pixelColor(shown.width() - 3, shown.height() - 3),
                     source.pixelColor(source.width() - 3, source.height() - 3), 24));
        QVERIFY(near(shown.pixelColor(shown.width() / 2, shown.height() / 2),
                     source.pixelColor(source.width() / 2, source.height() / 2), 40));
    }
}

void MainWindowTest::startPictureIsAColourJpeg()
{
    QFile file(QString::fromLatin1(thales::data::startPicture));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // These three bytes open a JPEG stream, so a picture in another format under the same name
    // fails here.
    QVERIFY(bytes.startsWith("\xFF\xD8\xFF"));
    const QImage picture = QImage::fromData(bytes, "JPG");
    // Data that cannot be decoded gives a null image of size 0 x 0, which fails this comparison
    // too.
    QCOMPARE(picture.size(), QSize(1024, 768));
    QVERIFY(!picture.allGray());
}

void MainWindowTest::aboutBox()
{
    Program program;
    auto *main = qobject_cast<QMainWindow *>(program.start());
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(choose(main, {QStringLiteral("A propos")}));
    // The cast gives null both when no such window is open and when it is of another class.
    auto *about = qobject_cast<AboutBox *>(program.registry().window(QStringLiteral("athales")));
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("A propos"));
    // At 15 twips to the pixel, 3468 / 15 = 231.2 and 1608 / 15 = 107.2, both cut to whole pixels.
    QCOMPARE(about->size(), QSize(231, 107)); // 3468 x 1608 twips
    // Equal limits mean that the user cannot resize the box.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(about->windowFlags() & Qt::Tool); // not in the taskbar
    QVERIFY(!(about->windowFlags() & Qt::WindowMinMaxButtonsHint));

    thales::page::TextBox *text = about->text1();
    QCOMPARE(text->geometry(), QRect(0, 8, 225, 97));
    QVERIFY(text->isLocked());
    QVERIFY(text->isMultiLine());
    const QStringList lines = text->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 8); // seven lines, each ending with CR LF
    QCOMPARE(lines[0], QStringLiteral(" Ce programme utilise des figures de géométrie dynamique"));
    QCOMPARE(lines[1], QStringLiteral("Critiques et propositions bienvenues"));
    QCOMPARE(lines[2], QStringLiteral("Informations et développements sur"));
    QCOMPARE(lines[6], QStringLiteral("10/01"));
    // The empty last element is what split() leaves after the final CR LF; without that ending
    // there would be only seven elements.
    QCOMPARE(lines[7], QString());
    for (int k = 3; k < 6; ++k)
        QVERIFY(!lines[k].isEmpty());

    // Chosen again while open: the same box.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(choose(main, {QStringLiteral("A propos")}));
    QCOMPARE(program.registry().window(QStringLiteral("athales")), about);
}

void MainWindowTest::closingTheMainWindowLeavesPagesWorking()
{
    Program program;
    // Attached before start(), so that no emission can be missed.
    QSignalSpy ended(&program.registry(), &thales::page::WindowRegistry::lastWindowClosed);
    auto *main = qobject_cast<QMainWindow *>(program.start());
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(choose(main, {QStringLiteral("Constructions"), QStringLiteral("2")}));
    QWidget *page = program.registry().window(QStringLiteral("cons4p"));
    QVERIFY(page);

    main->close();
    QCoreApplication::processEvents();
    QVERIFY(!program.registry().isOpen(QStringLiteral("sommairethales")));
    QVERIFY(page->isVisible());
    // Closing the main window must not announce the end while a page is still open.
    QCOMPARE(ended.count(), 0);

    page->close();
    // Polled, because the signal may come only after the event loop has run. Exactly one emission
    // is expected for the two windows closed.
    QTRY_COMPARE(ended.count(), 1);
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
