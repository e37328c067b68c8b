// The free construction page, worked as a pupil works it: opened from the
// main window's menu, the point M built with the figure's own tools by real
// clicks and key presses, checked with "Suite", the figure dragged.

#include "free_pupil.h"
#include "tests/support/compared_pictures.h"
#include "tests/support/hosted.h"

#include "app/program.h"
#include "figure/plane/figure_painter.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

using namespace thales;
using constructions::FreeConstructionPage;
using constructions::FreeConstructionRole;
using namespace freehand;

namespace {

const QString right = QStringLiteral("Très bien");
const QString wrong = QStringLiteral("Inexact : modifier ou recommencer");

struct Opened
{
    app::Program program;
    FreeConstructionPage *page = nullptr;
    PlaneFigureControl *figure = nullptr;

    Opened()
    {
        QWidget *main = program.start();
        pupil::chooseItemOf(main, "cons1faire");
        page = pupil::page<FreeConstructionPage>(program, "cons1faire");
        if (!page || !QTest::qWaitForWindowExposed(page))
            qFatal("cons1faire did not open");
        figure = plane(page);
    }

    QString verdict() const { return page->text3(1)->text(); }
    void suite() const { pupil::click(qobject_cast<QAbstractButton *>(page->control(FreeConstructionRole::Check))); }
};

// The page's pictures, compared with their references on each screen.
ComparedPictures &pictures()
{
    static ComparedPictures kept;
    return kept;
}

// The page as the screen shows it looks as its reference `name` shows.
void compare(QWidget *page, const QString &name) { pictures().page(page, name); }

// The page with the menus open over it, as the screen shows them, written to
// the build tree for a person to look at: when a submenu opens is up to a
// timer of the style, so the picture is not the same at every run.
void saveWithMenus(QWidget *window, const QString &name)
{
    QImage image = window->grab().toImage();
    QPainter painter(&image);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->isVisible())
            painter.drawImage(menu->pos() - window->pos(), menu->grab().toImage());
    painter.end();
    QDir().mkpath(QStringLiteral(THALES_SHOTS_DIR));
    if (!image.save(QDir(QStringLiteral(THALES_SHOTS_DIR)).filePath(name + QStringLiteral(".png"))))
        qWarning("could not write %s", qPrintable(name));
}

} // namespace

class FreeConstructionTest : public QObject
{
    Q_OBJECT
private slots:
    // Made before any page opens: it stops the text cursors' blinking.
    void initTestCase() { pictures(); }
    void cleanupTestCase() { pictures().finish(); }
    void opensWithTheTaskAndAnEmptyVerdict();
    void textbookConstructionHoldsThroughDrags();
    void pointMerelyPlacedFailsOnceDragged();
    void nothingBuiltIsNotSuccess();
    void verdictStaysUntilTheNextClick();
    void escapeStopsATool();
    void contextMenuOffersTheSevenTools();
    void namesStayUnique();
    void nameTypedThenSuiteClicked();
    void takenNameTypedThenFigureClicked();
    void undoAfterHugeDragsThenBuiltAgain();
    void halfLineFolded();
    void escapeAfterSuite();
    void escapeInTheNameBox();
    void glowLeavesWithThePointer();
    void doubleClickBuildsOnePoint();
    void pointDroppedOnTheStripComesBack();
    void pointDraggedPastTheScreenFootStaysInSight();
    void refusalShownWhole();
};

void FreeConstructionTest::opensWithTheTaskAndAnEmptyVerdict()
{
    Opened o;
    QCOMPARE(o.page->windowTitle(), QStringLiteral("Construction 1 : faire"));
    QCOMPARE(o.page->text3(0)->text(), QStringLiteral("Construire le point M du segment [AB] tel que"));
    QCOMPARE(o.verdict(), QString());
    QVERIFY(o.page->findChildren<page::CommandButton *>().size() == 1); // "Suite" alone: no restart
    QVERIFY(o.figure->toolStrip() && o.figure->toolStrip()->isVisible());
    compare(o.page, "cons1faire-outils");
}

// Built from A and B alone, M follows every drag of the free points: A, B,
// and u, which gives the half-line its direction and the marks their length.
void FreeConstructionTest::textbookConstructionHoldsThroughDrags()
{
    Opened o;
    constructM(o.figure);
    QVERIFY(o.figure->positionAffichee("M"));
    QCOMPARE(builtNames(*o.figure), textbookNames);
    o.suite();
    QCOMPARE(o.verdict(), right);
    compare(o.page, "cons1faire-construit");

    pupil::dragBy(o.figure, "A", QPointF(-60, 40));
    QCOMPARE(o.verdict(), right); // not renewed by the drag
    o.suite();
    QCOMPARE(o.verdict(), right);
    pupil::dragBy(o.figure, "B", QPointF(80, -50));
    o.suite();
    QCOMPARE(o.verdict(), right);
    pupil::dragBy(o.figure, "u", QPointF(40, 30)); // the half-line turns, the marks stretch
    o.suite();
    QCOMPARE(o.verdict(), right);
    compare(o.page, "cons1faire-deplace");
}

// A point put on the spot by eye, even with a click on [AB] itself, is free in
// the plane: it passes while A and B stay, and no longer once B has moved.
void FreeConstructionTest::pointMerelyPlacedFailsOnceDragged()
{
    Opened o;
    tool(o.figure, "2-1-1-1");
    QCOMPARE(o.figure->hint(), QStringLiteral("Cliquer à l'endroit du point (Échap : arrêter)"));
    const QPointF spot = *o.figure->positionAffichee("M10");
    clickAt(o.figure, spot);
    typeEntry(o.figure, "M");
    escape(o.figure);
    QVERIFY(QLineF(at(o.figure, "M"), spot).length() < 1);
    o.suite();
    QCOMPARE(o.verdict(), right);
    pupil::dragBy(o.figure, "B", QPointF(150, -120));
    QVERIFY(QLineF(at(o.figure, "M"), spot).length() < 1); // it stays where it was put
    o.suite();
    QCOMPARE(o.verdict(), wrong);
}

void FreeConstructionTest::nothingBuiltIsNotSuccess()
{
    Opened o;
    o.suite();
    QCOMPARE(o.verdict(), wrong);
    o.suite();
    QCOMPARE(o.verdict(), wrong);
}

void FreeConstructionTest::verdictStaysUntilTheNextClick()
{
    Opened o;
    constructM(o.figure);
    o.suite();
    QCOMPARE(o.verdict(), right);
    tool(o.figure, "1-2"); // removing M's line leaves no M
    clickAt(o.figure, along(o.figure, "B", "C", 0.5));
    QVERIFY(!o.figure->positionAffichee("M"));
    QCOMPARE(o.verdict(), right);
    o.suite();
    QCOMPARE(o.verdict(), wrong);
    tool(o.figure, "1-1"); // undone: M is back
    o.suite();
    QCOMPARE(o.verdict(), right);
}

void FreeConstructionTest::escapeStopsATool()
{
    Opened o;
    tool(o.figure, "2-2-1-1");
    QVERIFY(o.figure->runningCommand());
    QVERIFY(o.figure->hint().startsWith("Cliquer sur un premier point de la droite"));
    clickAt(o.figure, at(o.figure, "A"));
    QVERIFY(o.figure->hint().startsWith("Cliquer sur un second point de la droite"));
    // The pointer over B, as the window system reports it to the figure.
    const QPointF overB = at(o.figure, "B") + QPointF(2, 3);
    QMouseEvent move(QEvent::MouseMove, overB, o.figure->mapToGlobal(overB), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(o.figure, &move);
    QCOMPARE(o.figure->highlighted(), o.figure->figure().indexOf("B"));
    compare(o.page, "cons1faire-outil-en-cours");
    escape(o.figure);
    QVERIFY(!o.figure->runningCommand());
    QCOMPARE(o.figure->hint(), QString());
    clickAt(o.figure, at(o.figure, "B")); // a click now builds nothing
    QCOMPARE(o.figure->construction().builtCount(), 0);
}

// A right click on the figure opens its menu; choosing a tool in it starts it.
void FreeConstructionTest::contextMenuOffersTheSevenTools()
{
    Opened o;
    const QPoint where = pupil::pixel(at(o.figure, "A") + QPointF(200, -200));
    QTest::mouseClick(o.page->windowHandle(), Qt::RightButton, {}, o.figure->mapTo(o.page, where));
    QMenu *menu = o.figure->openMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menuCommands(*menu), cons1faireCommands);
    QStringList captions;
    for (QAction *a : menu->actions())
        captions << a->text();
    QCOMPARE(captions, (QStringList{"Édition", "Construire"}));
    // Into "Construire", then "Ligne", with the mouse.
    QAction *build = menu->actions().at(1);
    QTest::mouseMove(menu, menu->actionGeometry(build).center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(build).center());
    QMenu *sub = build->menu();
    QTRY_VERIFY(sub->isVisible());
    QAction *lines = sub->actions().at(1);
    QCOMPARE(lines->text(), QStringLiteral("Ligne"));
    QTest::mouseMove(sub, sub->actionGeometry(lines).center());
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(lines).center());
    QTRY_VERIFY(lines->menu()->isVisible());
    saveWithMenus(o.page, "cons1faire-menu");
    QMenu *lineMenu = lines->menu();
    QStringList lineCaptions;
    for (QAction *a : lineMenu->actions())
        lineCaptions << a->text();
    QCOMPARE(lineCaptions, (QStringList{"Ligne passant par des points", "Droite de direction donnée", "Cercle"}));
    QAction *through = lineMenu->actions().at(0);
    QTest::mouseMove(lineMenu, lineMenu->actionGeometry(through).center());
    QTest::mouseClick(lineMenu, Qt::LeftButton, {}, lineMenu->actionGeometry(through).center());
    QMenu *throughMenu = through->menu();
    QTRY_VERIFY(throughMenu->isVisible());
    QAction *halfLine = throughMenu->findChild<QAction *>("commande-2-2-1-2");
    QVERIFY(halfLine);
    QCOMPARE(halfLine->text(), QStringLiteral("Demi-droite d'origine donnée passant par un point"));
    QTest::mouseClick(throughMenu, Qt::LeftButton, {}, throughMenu->actionGeometry(halfLine).center());
    QTRY_VERIFY(o.figure->runningCommand());
    QCOMPARE(QString::fromLatin1(o.figure->runningCommand()->number), QStringLiteral("2-2-1-2"));
    clickAt(o.figure, at(o.figure, "A"));
    clickAt(o.figure, at(o.figure, "B"));
    QCOMPARE(builtNames(*o.figure), QStringList{"[AB)"});
}

void FreeConstructionTest::namesStayUnique()
{
    Opened o;
    tool(o.figure, "2-1-1-1");
    clickAt(o.figure, at(o.figure, "A") + QPointF(0, -200));
    QCOMPARE(o.figure->entry()->text(), QStringLiteral("C"));
    typeEntry(o.figure, "B"); // taken: refused, the entry stays
    QVERIFY(o.figure->hint().contains("déjà pris"));
    QVERIFY(o.figure->entry());
    typeEntry(o.figure, "M");
    clickAt(o.figure, at(o.figure, "A") + QPointF(100, -200));
    QCOMPARE(o.figure->entry()->text(), QStringLiteral("C"));
    typeEntry(o.figure, "M"); // taken by the first point
    QVERIFY(o.figure->entry());
    typeEntry(o.figure, "N");
    QVERIFY(o.figure->positionAffichee("M"));
    QVERIFY(o.figure->positionAffichee("N"));
}

// The pupil types M into the new point's box and goes straight to "Suite",
// without Enter: the name typed is the name the point takes.
void FreeConstructionTest::nameTypedThenSuiteClicked()
{
    Opened o;
    constructTheCut(o.figure);
    QLineEdit *entry = o.figure->entry();
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("D"));
    QTest::keyClicks(entry, "M"); // replaces the selected name
    o.suite();
    QCOMPARE(builtNames(*o.figure).last(), QStringLiteral("M"));
    QVERIFY(!o.figure->entry());
    QCOMPARE(o.verdict(), right);
}

// A taken name typed, then a click on the figure without Enter: the name is
// refused where the pupil can read it, and the click builds nothing more
// until the point has a name of its own.
void FreeConstructionTest::takenNameTypedThenFigureClicked()
{
    Opened o;
    tool(o.figure, "2-1-1-1");
    clickAt(o.figure, at(o.figure, "A") + QPointF(0, -200));
    QTest::keyClicks(o.figure->entry(), "B");
    clickAt(o.figure, at(o.figure, "A") + QPointF(150, -250));
    QCOMPARE(builtNames(*o.figure), QStringList{"C"});
    QVERIFY(o.figure->hint().contains(QStringLiteral("Le nom « B » est déjà pris.")));
    QVERIFY(o.figure->entry());
    typeEntry(o.figure, "N");
    clickAt(o.figure, at(o.figure, "A") + QPointF(150, -250));
    QCOMPARE(builtNames(*o.figure), (QStringList{"N", "C"}));
}

// A and B dragged far past the figure's edges, then the last two steps undone
// and built again on the moved figure (u brought back between them, so that
// the marks are on show): the stored points keep where the drags left them,
// and the new M is right again.
void FreeConstructionTest::undoAfterHugeDragsThenBuiltAgain()
{
    Opened o;
    constructM(o.figure);
    pupil::dragBy(o.figure, "A", QPointF(-5000, 4000)); // stops at the figure's edge
    pupil::dragBy(o.figure, "B", QPointF(3000, -6000));
    const QPointF a = at(o.figure, "A");
    const QPointF b = at(o.figure, "B");
    QVERIFY(o.figure->rect().contains(a.toPoint()) && o.figure->rect().contains(b.toPoint()));
    o.suite();
    QCOMPARE(o.verdict(), right);

    tool(o.figure, "1-1"); // M
    tool(o.figure, "1-1"); // the parallel
    QCOMPARE(builtNames(*o.figure), textbookNames.mid(0, 7));
    QCOMPARE(at(o.figure, "A"), a);
    QCOMPARE(at(o.figure, "B"), b);
    o.suite();
    QCOMPARE(o.verdict(), wrong);

    const QPointF across(b.y() - a.y(), a.x() - b.x()); // square to [AB], as long
    pupil::drag(o.figure, at(o.figure, "u"), a + (b - a) / 6 + across * (40 / QLineF(a, b).length()));
    tool(o.figure, "2-2-2-1"); // the parallel to (BC) through v, again
    clickAt(o.figure, along(o.figure, "B", "C", 0.5));
    clickAt(o.figure, at(o.figure, "v"));
    tool(o.figure, "2-1-3");
    clickAt(o.figure, at(o.figure, "v") + 0.3 * (at(o.figure, "B") - at(o.figure, "C")));
    clickAt(o.figure, along(o.figure, "A", "B", 0.2));
    typeEntry(o.figure, "M");
    escape(o.figure);
    o.suite();
    QCOMPARE(o.verdict(), right);
}

// u dragged onto A, as near as the pointer goes: the half-line turns wildly
// with the last pixel, and the construction with it, but it stays a
// construction of M; u dragged off again, the same.
void FreeConstructionTest::halfLineFolded()
{
    Opened o;
    constructM(o.figure);
    const QPointF a = at(o.figure, "A");
    const QPointF u = at(o.figure, "u");
    pupil::drag(o.figure, u, a);
    for (const char *still : {"u", "v", "C", "M"}) {
        const auto drawn = o.figure->positionAffichee(still);
        QVERIFY2(drawn && std::isfinite(drawn->x()) && std::isfinite(drawn->y()), still);
    }
    o.suite();
    QCOMPARE(o.verdict(), right);
    QImage picture(o.figure->size(), QImage::Format_RGB32);
    o.figure->render(&picture);
    pupil::drag(o.figure, at(o.figure, "u"), u + QPointF(-40, 10));
    QCOMPARE(at(o.figure, "A"), a);
    o.suite();
    QCOMPARE(o.verdict(), right);
}

// "Suite" clicked while a tool waits: Escape, pressed with the keyboard's focus
// on the button, still stops the tool, and the points drag again.
void FreeConstructionTest::escapeAfterSuite()
{
    Opened o;
    tool(o.figure, "2-1-1-1");
    o.suite();
    QVERIFY(o.figure->runningCommand());
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused && focused != o.figure);
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(!o.figure->runningCommand());
    QCOMPARE(o.figure->hint(), QString());
    const QPointF a = at(o.figure, "A");
    pupil::dragBy(o.figure, "A", QPointF(30, -20));
    QCOMPARE(o.figure->construction().builtCount(), 0);
    QVERIFY(QLineF(at(o.figure, "A"), a + QPointF(30, -20)).length() < 1.5);
}

// Escape typed in a new point's name box closes the box, keeping the name the
// point was given; a second Escape stops the tool.
void FreeConstructionTest::escapeInTheNameBox()
{
    Opened o;
    tool(o.figure, "2-1-1-1");
    clickAt(o.figure, at(o.figure, "A") + QPointF(0, -200));
    QLineEdit *box = o.figure->entry();
    QVERIFY(box);
    QTest::keyClicks(box, "N");
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!o.figure->entry());
    QVERIFY(o.figure->runningCommand());
    QCOMPARE(builtNames(*o.figure), QStringList{"C"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!o.figure->runningCommand());
}

// What a click would take glows while the pointer is over it, and no longer
// once the pointer has left the figure.
void FreeConstructionTest::glowLeavesWithThePointer()
{
    Opened o;
    tool(o.figure, "2-2-1-1");
    // The pointer over B, then gone, as the window system reports it.
    const QPointF overB = at(o.figure, "B") + QPointF(2, 1);
    QMouseEvent move(QEvent::MouseMove, overB, o.figure->mapToGlobal(overB), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(o.figure, &move);
    QCOMPARE(o.figure->highlighted(), o.figure->figure().indexOf("B"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(o.figure, &leave);
    QCOMPARE(o.figure->highlighted(), -1);
}

// A pupil's double click where a point should go builds one point, not two
// points on top of each other; its name box is open, the name ready to be
// typed over.
void FreeConstructionTest::doubleClickBuildsOnePoint()
{
    Opened o;
    tool(o.figure, "2-1-1-1");
    const QPoint place = pupil::pixel(at(o.figure, "A") + QPointF(60, -200));
    QTest::mouseMove(o.figure, place);
    // As the window system reports it: press, release, and the second press
    // as a double click.
    QTest::mouseDClick(o.page->windowHandle(), Qt::LeftButton, {}, o.figure->mapTo(o.page, place));
    QCOMPARE(builtNames(*o.figure), QStringList{"C"});
    QLineEdit *box = o.figure->entry();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("C"));
    QVERIFY(box->hasFocus());
    QTest::keyClicks(box, "M"); // over the name given
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(builtNames(*o.figure), QStringList{"M"});
    clickAt(o.figure, at(o.figure, "A") + QPointF(200, -200)); // a second click elsewhere still builds
    QCOMPARE(builtNames(*o.figure), (QStringList{"M", "C"}));
}

// A dragged onto the tool strip stops below it, where a press takes it again,
// and a drag brings it back. The line (AB), running up under the strip then,
// shows nothing in the few pixels above the strip either.
void FreeConstructionTest::pointDroppedOnTheStripComesBack()
{
    Opened o;
    const QPointF a = at(o.figure, "A");
    tool(o.figure, "2-2-1-1");
    clickAt(o.figure, a);
    clickAt(o.figure, at(o.figure, "B"));
    escape(o.figure);
    const QRect strip = o.figure->toolStrip()->geometry();
    pupil::drag(o.figure, a, QPointF(strip.center()) + QPointF(0, strip.height() / 4));
    const QPointF dropped = at(o.figure, "A");
    QVERIFY2(dropped.y() > strip.bottom() + 3, qPrintable(QString::number(dropped.y())));
    QCOMPARE(o.figure->childAt(pupil::pixel(dropped)), nullptr); // a press there is the figure's
    compare(o.page, "cons1faire-sous-la-barre");
    // Its name too shows below the strip, as the figure lays it out.
    const auto names = thales::figure::layoutFigure(o.figure->figure(), o.figure->view(), QRectF(o.figure->rect()),
                                                    o.figure->font())
                           .items;
    const auto name = std::find_if(names.begin(), names.end(), [](const thales::figure::DrawnItem &item) {
        return item.kind == thales::figure::DrawnItem::Kind::Name && item.text == QStringLiteral("A");
    });
    QVERIFY(name != names.end());
    QVERIFY2(name->inkBox.top() > strip.bottom(), qPrintable(QString::number(name->inkBox.top())));
    const QImage picture = o.figure->grab().toImage();
    for (int y = 0; y < strip.top(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            QVERIFY2(picture.pixel(x, y) == qRgb(255, 255, 255), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    pupil::drag(o.figure, dropped, a);
    QVERIFY(QLineF(at(o.figure, "A"), a).length() < 1.5);
}

// A title bar pushes the page, as tall as the screen, under the screen's foot:
// B dragged down stops above the screen's bottom edge, where the pupil still
// sees it, and comes back by a drag.
void FreeConstructionTest::pointDraggedPastTheScreenFootStaysInSight()
{
    Opened o;
    o.page->setWindowState(Qt::WindowNoState);
    o.page->move(o.page->x(), o.page->y() + 40);
    QTRY_COMPARE(o.page->geometry().top(), 40);
    const QRect screen = o.page->screen()->availableGeometry();
    QVERIFY(o.figure->mapToGlobal(o.figure->rect().bottomLeft()).y() > screen.bottom());
    const QPointF b = at(o.figure, "B");
    pupil::drag(o.figure, b, b + QPointF(0, 2000));
    const QPointF dropped = at(o.figure, "B");
    QVERIFY2(o.figure->mapToGlobal(dropped).y() <= screen.bottom(), qPrintable(QString::number(dropped.y())));
    QVERIFY(dropped.y() > b.y());
    pupil::drag(o.figure, dropped, b);
    QVERIFY(QLineF(at(o.figure, "B"), b).length() < 1.5);
}

// The longest prompt line, a refusal followed by what the command waits for,
// is read whole inside the figure, wrapped if it must be.
void FreeConstructionTest::refusalShownWhole()
{
    Opened o;
    tool(o.figure, "2-2-2-1");
    clickAt(o.figure, at(o.figure, "A") + QPointF(-40, 150));
    const auto *hint = o.figure->findChild<QLabel *>("consigne");
    QVERIFY(hint && hint->isVisible());
    QVERIFY(hint->text().startsWith("Pas de droite, de demi-droite ni de segment à cet endroit. Cliquer sur"));
    QVERIFY(o.figure->rect().contains(hint->geometry()));
    const QRect room = hint->contentsRect().adjusted(hint->margin(), hint->margin(), -hint->margin(), -hint->margin());
    const QRect needed = hint->fontMetrics().boundingRect(room, Qt::TextWordWrap, hint->text());
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
    compare(o.page, "cons1faire-refus");
}

QTEST_MAIN(FreeConstructionTest)
#include "test_free_construction.moc"
