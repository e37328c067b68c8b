// The plane control's own commands as the pupil uses them: the context menu
// (right button, menu key) and the tool strip on each stored figure, operands
// clicked on the figure, undo and removal, figures where a construction does
// not exist, and the test line.
#include "fixture.h"
#include "tests/support/hosted.h"

#include "data/data.h"
#include "figure/construction/plane_commands.h"
#include "figure/model/instructions.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace thales::figure;

namespace {

QString stored(const QString &page) { return thales::data::figureText(page); }

QStringList stripButtons(const PlaneFigureControl &c)
{
    QStringList found;
    if (c.toolStrip())
        for (QToolButton *b : c.toolStrip()->findChildren<QToolButton *>())
            found << b->objectName().mid(6);
    return found;
}

void rightClick(PlaneFigureControl *c, QPoint at)
{
    QTest::mouseClick(c->window()->windowHandle(), Qt::RightButton, {}, c->mapTo(c->window(), at));
}

void tool(PlaneFigureControl *c, const char *number)
{
    QToolButton *b = c->toolStrip() ? c->toolStrip()->button(QString::fromLatin1(number)) : nullptr;
    QVERIFY2(b, number);
    QTest::mouseClick(b, Qt::LeftButton);
}

void clickAt(PlaneFigureControl *c, QPointF at)
{
    QTest::mouseMove(c, at.toPoint());
    QTest::mouseClick(c, Qt::LeftButton, {}, at.toPoint());
}

QPointF at(const PlaneFigureControl *c, const QString &name) { return *c->positionAffichee(name); }

void keepName(PlaneFigureControl *c)
{
    if (QLineEdit *e = c->entry())
        QTest::keyClick(e, Qt::Key_Return);
}

void type(PlaneFigureControl *c, const QString &text)
{
    QLineEdit *e = c->entry();
    QVERIFY(e);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

// A free point built by a click where nothing is drawn, keeping its name.
void pointAt(PlaneFigureControl *c, QPointF place)
{
    tool(c, "2-1-1-1");
    clickAt(c, place);
    keepName(c);
}

void drag(QWidget *w, QPointF from, QPointF to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from.toPoint());
    for (int k = 1; k <= 6; ++k)
        QTest::mouseMove(w, (from + (to - from) * k / 6).toPoint());
    QTest::mouseRelease(w, Qt::LeftButton, {}, to.toPoint());
}

QStringList storedNames(const PlaneFigureControl &c)
{
    QStringList names;
    for (int i = 0; i < c.figure().count(); ++i)
        if (!c.figure().object(i).built)
            names << c.figure().object(i).name;
    return names;
}

} // namespace

class FigureToolsTest : public QObject
{
    Q_OBJECT
private slots:
    void offeredCommands_data();
    void offeredCommands();
    void menuKeyOpensTheMenuAndRunsACommand();
    void glowUnderThePointer();
    void undoAndRemovalTouchOnlyWhatWasBuilt();
    void removalTakesWhatGlows();
    void whatAWaitingCommandSays_data();
    void whatAWaitingCommandSays();
    void pointBindsOnlyWhereAllowed_data();
    void pointBindsOnlyWhereAllowed();
    void constructionsThatDoNotExist();
    void numberTypedForACommand();
    void nameBoxOfAPointFarOff_data();
    void nameBoxOfAPointFarOff();
    void testLine_data();
    void testLine();
    void hintAndNameBoxOnTheScreen();
    void nameBoxOpensBesideItsPoint();
    void figureClosedWithANameHalfTyped();
    void menuOpenedDuringADrag();
};

// Each distinct list of the stored plane figures: what the context menu (on a
// right click) and the tool strip offer.
void FigureToolsTest::offeredCommands_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QStringList>("strip");
    QTest::newRow("2,3,4,5,6: thales1") << "thales1" << QStringList{"1-1", "1-2"} << QStringList();
    QTest::newRow("2,3,4,5,6: autresex6") << "autresex6" << QStringList{"1-1", "1-2"} << QStringList();
    QTest::newRow("2,3,4,5: p1") << "p1" << QStringList{"1-1", "1-2", "6"} << QStringList();
    QTest::newRow("five lines: cons1faire") << "cons1faire" << cons1faireCommands << cons1faireCommands;
    QStringList all;
    for (const Command *c : planeCommandTree().allowedLeaves(Restrictions()))
        all << QString::fromLatin1(c->number);
    QTest::newRow("none: cons4p") << "cons4p" << all << QStringList{"1", "2", "3", "4", "5", "6"};
    QTest::newRow("none: d") << "d" << all << QStringList{"1", "2", "3", "4", "5", "6"};
}

void FigureToolsTest::offeredCommands()
{
    QFETCH(QString, page);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, strip);
    Hosted h(stored(page), QSize(900, 800));
    QVERIFY(h.control);
    QCOMPARE(stripButtons(*h.control), strip);
    rightClick(h.control, QPoint(450, 700));
    QMenu *open = h.control->openMenu();
    QVERIFY(open);
    QTRY_VERIFY(open->isVisible());
    QCOMPARE(menuCommands(*open), menu);
    // Nothing is built yet: undo and removal are offered but greyed out.
    QVERIFY(!open->findChild<QAction *>("commande-1-1")->isEnabled());
    QVERIFY(!open->findChild<QAction *>("commande-1-2")->isEnabled());
    QTest::keyClick(open, Qt::Key_Escape);
    QTRY_VERIFY(!h.control->openMenu());
}

// The menu key opens the menu; its entries are chosen with the arrow keys.
void FigureToolsTest::menuKeyOpensTheMenuAndRunsACommand()
{
    Hosted h(stored("cons1faire"), QSize(900, 800));
    h.control->setFocus();
    QTest::keyClick(h.control, Qt::Key_Menu);
    QMenu *open = h.control->openMenu();
    QVERIFY(open);
    QTRY_VERIFY(open->isVisible());
    QCOMPARE(open->actions().size(), 2); // Édition, Construire
    QAction *build = open->actions().at(1);
    open->setActiveAction(build);
    QTest::keyClick(open, Qt::Key_Right); // into "Construire"
    QMenu *sub = build->menu();
    QTRY_VERIFY(sub->isVisible());
    QAction *points = sub->actions().at(0); // "Point"
    sub->setActiveAction(points);
    QTest::keyClick(sub, Qt::Key_Right);
    QMenu *pointMenu = points->menu();
    QTRY_VERIFY(pointMenu->isVisible());
    QAction *line2 = pointMenu->findChild<QAction *>("commande-2-1-3");
    QVERIFY(line2);
    pointMenu->setActiveAction(line2);
    QTest::keyClick(pointMenu, Qt::Key_Return);
    QTRY_VERIFY(h.control->runningCommand());
    QCOMPARE(QString::fromLatin1(h.control->runningCommand()->number), QStringLiteral("2-1-3"));
    QVERIFY(h.control->toolStrip()->button(u"2-1-3")->isChecked());
    QVERIFY(h.control->hint().startsWith("Cliquer sur une première droite"));
}

// The object a click would take glows: for a line tool the point under the
// pointer, for an intersection the segment, never what does not fit.
void FigureToolsTest::glowUnderThePointer()
{
    Hosted h(stored("cons1faire"), QSize(900, 800));
    PlaneFigureControl *c = h.control;
    const int a = c->figure().indexOf("A");
    const int ab = c->figure().indexOf("[AB]");
    tool(c, "2-2-1-1");
    QTest::mouseMove(c, (at(c, "A") + QPointF(3, 2)).toPoint());
    QCOMPARE(c->highlighted(), a);
    QTest::mouseMove(c, ((at(c, "A") + at(c, "B")) / 2 + QPointF(0, 3)).toPoint());
    QCOMPARE(c->highlighted(), -1); // a segment is no point
    tool(c, "2-1-3");
    QTest::mouseMove(c, ((at(c, "A") + at(c, "B")) / 2 + QPointF(0, 4)).toPoint());
    QCOMPARE(c->highlighted(), ab);
    QTest::mouseMove(c, ((at(c, "A") + at(c, "B")) / 2 + QPointF(0, 40)).toPoint());
    QCOMPARE(c->highlighted(), -1);
}

void FigureToolsTest::undoAndRemovalTouchOnlyWhatWasBuilt()
{
    Hosted h(stored("cons1faire"), QSize(900, 800));
    PlaneFigureControl *c = h.control;
    const QStringList storedBefore = storedNames(*c);
    pointAt(c, at(c, "A") + QPointF(60, -200)); // C
    tool(c, "2-2-1-1");                         // (AC)
    clickAt(c, at(c, "A"));
    clickAt(c, at(c, "C"));
    tool(c, "2-2-4-1"); // c1: centre C through B
    clickAt(c, at(c, "C"));
    clickAt(c, at(c, "B"));
    tool(c, "2-1-4-1"); // D where c1 cuts (AC) beyond C
    clickAt(c, at(c, "A") + 0.5 * (at(c, "C") - at(c, "A")));
    clickAt(c, at(c, "C") + (at(c, "C") - at(c, "A")) *
                                (QLineF(at(c, "C"), at(c, "B")).length() / QLineF(at(c, "A"), at(c, "C")).length()));
    keepName(c);
    QCOMPARE(builtNames(*c), (QStringList{"C", "(AC)", "c1", "D"}));

    // Removal: the stored segment and point are not taken; the line goes with
    // what is built on it.
    tool(c, "1-2");
    clickAt(c, at(c, "A") + 0.5 * (at(c, "B") - at(c, "A")));
    clickAt(c, at(c, "B"));
    QCOMPARE(builtNames(*c), (QStringList{"C", "(AC)", "c1", "D"}));
    clickAt(c, at(c, "A") + 0.75 * (at(c, "C") - at(c, "A")));
    QCOMPARE(builtNames(*c), (QStringList{"C", "c1"}));
    QCOMPARE(storedNames(*c), storedBefore);

    // Undo, step by step: the removal first, then each construction.
    tool(c, "1-1");
    QCOMPARE(builtNames(*c), (QStringList{"C", "(AC)", "c1", "D"}));
    QVERIFY(c->positionAffichee("D"));
    for (const QStringList &left :
         {QStringList{"C", "(AC)", "c1"}, QStringList{"C", "(AC)"}, QStringList{"C"}, QStringList{}}) {
        tool(c, "1-1");
        QCOMPARE(builtNames(*c), left);
    }
    QVERIFY(!c->toolStrip()->button(u"1-1")->isEnabled());
    tool(c, "1-1"); // nothing left to undo: the stored figure stays whole
    QCOMPARE(storedNames(*c), storedBefore);
    QCOMPARE(c->figure().count(), storedBefore.size());
    // The stored points still drag.
    const QPointF a = at(c, "A");
    drag(c, a, a + QPointF(30, 30));
    QVERIFY(QLineF(at(c, "A"), a + QPointF(30, 30)).length() < 1.5);
}

// "Supprimer" takes what the glow shows: a point before the lines and circles
// through it, a line the pupil drew over the stored segment before the
// segment. What the pupil may not remove stays, and the prompt line says why.
void FigureToolsTest::removalTakesWhatGlows()
{
    Hosted h(stored("cons1faire"), QSize(900, 800));
    PlaneFigureControl *c = h.control;
    pointAt(c, at(c, "A") + QPointF(80, -120)); // C
    tool(c, "2-2-4-1");                         // c1: centre C through A
    clickAt(c, at(c, "C"));
    clickAt(c, at(c, "A"));
    tool(c, "1-2");
    const QPointF nearA = at(c, "A") + QPointF(3, -3); // on c1, 4 pixels from A
    QTest::mouseMove(c, nearA.toPoint());
    QCOMPARE(c->highlighted(), c->figure().indexOf("A"));
    clickAt(c, nearA);
    QCOMPARE(builtNames(*c), (QStringList{"C", "c1"}));
    QCOMPARE(c->hint(), QStringLiteral("Impossible de supprimer A, qui fait partie de la figure de départ. "
                                       "Cliquer sur l'objet construit à supprimer (Échap : arrêter)"));
    clickAt(c, at(c, "A") + 0.5 * (at(c, "B") - at(c, "A")));
    QVERIFY(c->hint().startsWith("Impossible de supprimer [AB], qui fait partie de la figure de départ."));
    QCOMPARE(builtNames(*c), (QStringList{"C", "c1"}));
    clickAt(c, at(c, "A") + QPointF(20, 400)); // empty ground
    QCOMPARE(c->hint(), QStringLiteral("Pas d'objet à cet endroit. "
                                       "Cliquer sur l'objet construit à supprimer (Échap : arrêter)"));
    clickAt(c, at(c, "C")); // C, and c1 built on it
    QCOMPARE(builtNames(*c), QStringList{});
    // Nothing built is left to remove: the tool stops rather than wait, its
    // button greyed, for what cannot be clicked.
    QVERIFY(!c->runningCommand());
    QCOMPARE(c->hint(), QString());
    QVERIFY(!c->toolStrip()->button(u"1-2")->isChecked());

    tool(c, "2-2-1-1"); // (AB), along the stored [AB]
    clickAt(c, at(c, "A"));
    clickAt(c, at(c, "B"));
    tool(c, "1-2");
    clickAt(c, at(c, "A") + 0.5 * (at(c, "B") - at(c, "A")));
    QCOMPARE(builtNames(*c), QStringList{});
    QVERIFY(c->figure().indexOf("[AB]") >= 0);
}

// What the tool strip's commands say, first when they start, then after a
// click that gives them nothing they can take; such a click builds nothing.
void FigureToolsTest::whatAWaitingCommandSays_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("click"); // a point's name, or "" for empty ground
    QTest::addColumn<QString>("glows"); // what glows with the pointer there
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString stop = QStringLiteral(" (Échap : arrêter)");
    const QString lines = QStringLiteral("Pas de droite, de demi-droite ni de segment à cet endroit. ");
    QTest::newRow("Point on A") << "2-1-1-1"
                                << "A"
                                << "A"
                                << "Cliquer à l'endroit du point" + stop
                                << "Le point A existe déjà à cet endroit. Cliquer à l'endroit du point" + stop;
    QTest::newRow("Point on a built point")
        << "2-1-1-1"
        << "C"
        << "C"
        << "Cliquer à l'endroit du point" + stop
        << "Le point C existe déjà à cet endroit. Cliquer à l'endroit du point" + stop;
    QTest::newRow("Droite, empty ground")
        << "2-2-1-1"
        << ""
        << ""
        << "Cliquer sur un premier point de la droite" + stop
        << "Pas de point à cet endroit. Cliquer sur un premier point de la droite" + stop;
    QTest::newRow("Demi-droite, empty ground")
        << "2-2-1-2"
        << ""
        << ""
        << "Cliquer sur l'origine de la demi-droite" + stop
        << "Pas de point à cet endroit. Cliquer sur l'origine de la demi-droite" + stop;
    QTest::newRow("Compas, empty ground") << "2-2-4-1"
                                          << ""
                                          << ""
                                          << "Cliquer sur le centre du cercle" + stop
                                          << "Pas de point à cet endroit. Cliquer sur le centre du cercle" + stop;
    QTest::newRow("Parallèle, on a point off every line")
        << "2-2-2-1"
        << "C"
        << ""
        << "Cliquer sur la droite à laquelle tracer une parallèle" + stop
        << lines + "Cliquer sur la droite à laquelle tracer une parallèle" + stop;
    QTest::newRow("Intersection, empty ground")
        << "2-1-3"
        << ""
        << ""
        << "Cliquer sur une première droite" + stop << lines + "Cliquer sur une première droite" + stop;
    QTest::newRow("Droite ∩ cercle, empty ground")
        << "2-1-4-1"
        << ""
        << ""
        << "Cliquer sur la droite" + stop << lines + "Cliquer sur la droite" + stop;
}

void FigureToolsTest::whatAWaitingCommandSays()
{
    QFETCH(QString, command);
    QFETCH(QString, click);
    QFETCH(QString, glows);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Hosted h(stored("cons1faire"), QSize(900, 800));
    PlaneFigureControl *c = h.control;
    pointAt(c, at(c, "A") + QPointF(80, -200)); // C
    QTest::keyClick(c, Qt::Key_Escape);
    const int count = c->figure().count();
    tool(c, qPrintable(command));
    QCOMPARE(c->hint(), before);
    const QPointF place = click.isEmpty() ? at(c, "A") + QPointF(-60, 150) : at(c, click);
    QTest::mouseMove(c, (place + QPointF(40, 40)).toPoint());
    QTest::mouseMove(c, place.toPoint());
    QCOMPARE(c->highlighted(), glows.isEmpty() ? -1 : c->figure().indexOf(glows));
    clickAt(c, place);
    QCOMPARE(c->hint(), after);
    QCOMPARE(c->figure().count(), count);
    QVERIFY(!c->entry());
    QVERIFY(c->runningCommand()); // it still waits
}

// "Point" binds the new point to the line, half-line, segment or circle under
// the click only where the figure leaves the command that builds a point on
// that kind of object; elsewhere the point is free in the plane, and stays
// where it is put when the figure moves.
void FigureToolsTest::pointBindsOnlyWhereAllowed_data()
{
    QTest::addColumn<QString>("restrictions");
    QTest::addColumn<QString>("on"); // the object clicked
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("prompt"); // the caption in the menus goes with it
    const QString anywhere = QStringLiteral("Cliquer à l'endroit du point, dans le plan ou sur une ligne");
    const QString plane = QStringLiteral("Cliquer à l'endroit du point");
    const QString all = QStringLiteral("Options interdites: 3,4,5,6");
    QTest::newRow("segment, nothing forbidden") << all << "[AB]" << true << anywhere;
    QTest::newRow("line, nothing forbidden") << all << "(CD)" << true << anywhere;
    QTest::newRow("half-line, nothing forbidden") << all << "[AC)" << true << anywhere;
    QTest::newRow("circle, nothing forbidden") << all << "c1" << true << anywhere;
    QTest::newRow("segment, 2-1-1-5 forbidden") << "Options interdites: 2-1-1-5"
                                                << "[AB]" << false << anywhere;
    QTest::newRow("line, 2-1-1-5 forbidden") << "Options interdites: 2-1-1-5"
                                             << "(CD)" << true << anywhere;
    QTest::newRow("circle, 2-1-1-6 forbidden") << "Options interdites: 2-1-1-6"
                                               << "c1" << false << anywhere;
    QTest::newRow("half-line, 2-1-1-4 forbidden") << "Options interdites: 2-1-1-4"
                                                  << "[AC)" << false << anywhere;
    QTest::newRow("line, 2-1-1-3 forbidden") << "Options interdites: 2-1-1-3"
                                             << "(CD)" << false << anywhere;
    const QString allFour = QStringLiteral("Options interdites: 2-1-1-3,2-1-1-4,2-1-1-5,2-1-1-6");
    QTest::newRow("segment, all four forbidden") << allFour << "[AB]" << false << plane;
    QTest::newRow("circle, all four forbidden") << allFour << "c1" << false << plane;
    // Few enough commands left for the strip to give each its own button.
    const QString fewLeft = QStringLiteral(
        "Options interdites: 2-1-1-2,2-1-1-3,2-1-1-4,2-1-1-5,2-1-1-6,2-1-1-7,2-1-1-8,2-1-1-9,2-1-2,2-1-4-2,2-1-5,"
        "2-1-6,2-1-7,2-1-8,2-1-9,2-2-1-3,2-2-1-4,2-2-1-5,2-2-1-6,2-2-1-7,2-2-1-8,2-2-1-9,2-2-2-2,2-2-3,2-2-4-2,"
        "2-2-4-3,2-2-4-4,2-2-4-5,2-2-4-6,2-2-4-7,2-2-5,2-2-6,2-2-7,2-2-8,2-3,2-4,2-5,2-6,2-7,2-8,2-9,2-10,2-11,3,4,5,6");
    QTest::newRow("segment, a button for each command") << fewLeft << "[AB]" << false << plane;
}

void FigureToolsTest::pointBindsOnlyWhereAllowed()
{
    QFETCH(QString, restrictions);
    QFETCH(QString, on);
    QFETCH(bool, bound);
    QFETCH(QString, prompt);
    QStringList lines;
    lines << freePoint("A", -6, -4) << freePoint("B", 6, -4) << freePoint("C", -4, 5) << freePoint("D", 5, 6)
          << "Segment [AB]"
          << "Droite (CD)"
          << "Demi-droite [AC)"
          << "c1 cercle de centre B passant par D";
    Hosted h(planeText(lines, {restrictions}), QSize(600, 600));
    PlaneFigureControl *c = h.control;
    const Figure &f = c->figure();
    // The command's caption, in the context menu and the tool strip, says
    // what its prompt says.
    const QString caption = prompt.endsWith(u"ligne") ? QStringLiteral("Point libre (dans le plan ou sur une ligne)")
                                                      : QStringLiteral("Point libre dans le plan");
    rightClick(c, QPoint(10, 300));
    QTRY_VERIFY(c->openMenu() && c->openMenu()->isVisible());
    QList<QAction *> actions = c->openMenu()->findChildren<QAction *>("commande-2-1-1-1");
    QCOMPARE(actions.size(), 1);
    c->openMenu()->close();
    // The strip shows the command as a button of its own, or in the menu of
    // its group's button.
    const QList<QAction *> inStrip = c->toolStrip()->findChildren<QAction *>("commande-2-1-1-1");
    const QList<QToolButton *> buttons = c->toolStrip()->findChildren<QToolButton *>("outil-2-1-1-1");
    QCOMPARE(inStrip.size() + buttons.size(), 1);
    for (const QAction *a : actions + inStrip)
        QCOMPARE(a->text(), caption);
    for (const QToolButton *b : buttons)
        QCOMPARE(b->toolTip(), caption);
    c->runCommand(*planeCommandTree().find(u"2-1-1-1"));
    QCOMPARE(c->hint(), prompt + " (Échap : arrêter)");
    const int curve = f.indexOf(on);
    QVERIFY(curve >= 0);
    const Value &v = f.value(curve);
    const Point spot = std::holds_alternative<Line>(v) ? std::get<Line>(v).at(0.7) : std::get<Circle>(v).at(2.0);
    const QPointF place = c->view().toScreen(spot);
    QTest::mouseMove(c, place.toPoint());
    QCOMPARE(c->highlighted(), bound ? curve : -1);
    clickAt(c, place);
    keepName(c);
    const int made = f.count() - 1;
    QVERIFY(f.object(made).built);
    QCOMPARE(f.object(made).kind == Kind::FreePoint, !bound);
    const QPointF before = at(c, f.object(made).name);
    QTest::keyClick(c, Qt::Key_Escape);
    drag(c, at(c, "B"), at(c, "B") + QPointF(-30, 40));
    drag(c, at(c, "C"), at(c, "C") + QPointF(30, -20));
    const QPointF after = at(c, f.object(made).name);
    QCOMPARE(QLineF(before, after).length() < 0.5, !bound); // a free point stays; a bound one follows
}

// A parallel through a point of its own line, two lines made parallel, a
// circle of radius 0: nothing breaks, what does not exist is not drawn, and it
// comes back.
void FigureToolsTest::constructionsThatDoNotExist()
{
    Hosted h(stored("cons1faire"), QSize(900, 800));
    PlaneFigureControl *c = h.control;
    const QPointF a = at(c, "A");
    pointAt(c, a + QPointF(0, -300));   // C
    pointAt(c, a + QPointF(200, -300)); // D: (CD) parallel to [AB]
    pointAt(c, a + QPointF(0, -150));   // E
    pointAt(c, a + QPointF(200, -100)); // F
    tool(c, "2-2-1-1");
    clickAt(c, at(c, "C"));
    clickAt(c, at(c, "D"));
    tool(c, "2-2-1-1");
    clickAt(c, at(c, "E"));
    clickAt(c, at(c, "F"));

    // The parallel to (CD) through D is (CD) itself.
    tool(c, "2-2-2-1");
    clickAt(c, at(c, "C") + QPointF(100, 0));
    clickAt(c, at(c, "D"));
    QCOMPARE(builtNames(*c).last(), QStringLiteral("d1"));
    QVERIFY(isDefined(c->figure().value(c->figure().indexOf("d1"))));

    // (CD) and [AB] are parallel: no intersection, nothing built.
    const int before = c->figure().count();
    tool(c, "2-1-3");
    clickAt(c, at(c, "C") + QPointF(150, 0));
    clickAt(c, a + QPointF(100, 0));
    QCOMPARE(c->figure().count(), before);
    QVERIFY(c->hint().startsWith("Cette construction n'existe pas"));

    // (CD) and (EF) cut in G, until F is dragged so that they are parallel.
    clickAt(c, at(c, "C") + QPointF(150, 0));
    clickAt(c, at(c, "E") + 0.5 * (at(c, "F") - at(c, "E")));
    keepName(c);
    QCOMPARE(builtNames(*c).last(), QStringLiteral("G"));
    QVERIFY(c->positionAffichee("G"));
    QTest::keyClick(c, Qt::Key_Escape);
    drag(c, at(c, "F"), a + QPointF(200, -150));
    QVERIFY(!c->positionAffichee("G"));
    QCOMPARE(c->executer_test("Teste égalité de G et A (tolérance:3)"), int(MissingPoint));
    drag(c, at(c, "F"), a + QPointF(200, -100));
    QVERIFY(c->positionAffichee("G"));

    // A circle of centre E through F, and where it cuts (CD); then F onto E.
    tool(c, "2-2-4-1");
    clickAt(c, at(c, "E"));
    clickAt(c, at(c, "F"));
    QTest::keyClick(c, Qt::Key_Escape);
    const int circle = c->figure().count() - 1;
    drag(c, at(c, "F"), at(c, "E"));
    QVERIFY(!isDefined(c->figure().value(circle)));
    QVERIFY(!c->positionAffichee("G"));
    drag(c, at(c, "E"), at(c, "E") + QPointF(0, -60)); // E, drawn on top of F, is taken
    QVERIFY(isDefined(c->figure().value(circle)));
    QVERIFY(c->positionAffichee("G"));
    QImage picture(c->size(), QImage::Format_RGB32);
    c->render(&picture); // draws without a fault
}

// On a figure without restrictions a command may ask for a number: a circle of
// centre A and of radius 2, typed.
void FigureToolsTest::numberTypedForACommand()
{
    Hosted h(stored("p"), QSize(900, 800));
    PlaneFigureControl *c = h.control;
    const QString centre = c->figure().object(0).name;
    const Command *radius = planeCommandTree().find(u"2-2-4-2");
    c->runCommand(*radius);
    clickAt(c, at(c, centre));
    QVERIFY(c->entry());
    QCOMPARE(c->hint(), QStringLiteral("Rayon :"));
    type(c, "deux");
    QVERIFY(c->hint().startsWith("Un nombre est attendu"));
    type(c, "2");
    const int made = c->figure().count() - 1;
    const auto *circle = std::get_if<Circle>(&c->figure().value(made));
    QVERIFY(circle);
    QCOMPARE(circle->r, 2.0);
    QVERIFY(c->figure().object(made).built);
}

// A point given coordinates far beyond the window: its name box, placed
// again when the control changes size, lies at the edge of what is shown of
// the figure on the point's side.
void FigureToolsTest::nameBoxOfAPointFarOff_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QPoint>("side"); // of the box from the control's middle
    QTest::newRow("right") << "1e300"
                           << "0" << QPoint(1, 0);
    QTest::newRow("left") << "-1e300"
                          << "0" << QPoint(-1, 0);
    QTest::newRow("above") << "0"
                           << "1e300" << QPoint(0, -1);
    QTest::newRow("below") << "0"
                           << "-1e300" << QPoint(0, 1);
}

void FigureToolsTest::nameBoxOfAPointFarOff()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QPoint, side);
    Hosted h(stored("p"), QSize(900, 800));
    PlaneFigureControl *c = h.control;
    c->runCommand(*planeCommandTree().find(u"2-1-1-7"));
    type(c, x);
    type(c, y);
    QVERIFY(c->entry());
    c->resize(c->size() + QSize(1, 1));
    QLineEdit *box = c->entry();
    QVERIFY(box);
    const QRect at = box->geometry();
    // Within what the screen shows of the control, against its edge on the
    // point's side, a few pixels in at most.
    const QRect shown = shownPart(*c);
    QVERIFY2(shown.contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    constexpr int margin = 12;
    const QRect inner = shown.adjusted(margin, margin, -margin, -margin);
    if (side.x() > 0)
        QVERIFY2(at.right() > inner.right(), qPrintable(QString::number(at.right())));
    if (side.x() < 0)
        QVERIFY2(at.left() < inner.left(), qPrintable(QString::number(at.left())));
    if (side.y() > 0)
        QVERIFY2(at.bottom() > inner.bottom(), qPrintable(QString::number(at.bottom())));
    if (side.y() < 0)
        QVERIFY2(at.top() < inner.top(), qPrintable(QString::number(at.top())));
}

// The test line, tolerance in pixels of the figure as drawn: 0 only when both
// points exist and lie within it.
void FigureToolsTest::testLine_data()
{
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("code");
    const QStringList base = QStringList() << freePoint("A", 0, 0) << freePoint("B", 6, 0)
                                           << "M10 point d'abscisse 2/3 dans le repère (AB)";
    // One pixel is 20/600 figure units here.
    QTest::newRow("match") << (QStringList(base) << freePoint("M", 4.05, 0))
                           << "Teste égalité de M et M10 (tolérance:3)" << 0;
    QTest::newRow("apart") << (QStringList(base) << freePoint("M", 4.2, 0)) << "Teste égalité de M et M10 (tolérance:3)"
                           << int(Apart);
    QTest::newRow("no M") << base << "Teste égalité de M et M10 (tolérance:3)" << int(MissingPoint);
    QTest::newRow("M undefined") << (QStringList(base) << freePoint("C", 0, 1) << freePoint("D", 6, 1) << "Droite (CD)"
                                                       << "Droite (AB)"
                                                       << "M point d'intersection des droites (CD) et (AB)")
                                 << "Teste égalité de M et M10 (tolérance:3)" << int(MissingPoint);
    QTest::newRow("malformed") << (QStringList(base) << freePoint("M", 4, 0))
                               << "Teste égalité de M et M10 (tolérance 3)" << int(Unreadable);
    QTest::newRow("not a number") << (QStringList(base) << freePoint("M", 4, 0))
                                  << "Teste égalité de M et M10 (tolérance:x)" << int(Unreadable);
}

void FigureToolsTest::testLine()
{
    QFETCH(QStringList, objects);
    QFETCH(QString, line);
    QFETCH(int, code);
    Hosted h(planeText(objects), QSize(600, 600));
    const Figure before = h.control->figure();
    QCOMPARE(h.control->executer_test(line), code);
    QCOMPARE(h.control->figure().count(), before.count()); // nothing changes
}

// A page as tall as the screen is pushed down by its title bar, so the foot of
// its figure lies under the screen's edge: the line that says what to click
// next, and the box of a new point's name, stay where the screen shows them.
void FigureToolsTest::hintAndNameBoxOnTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Hosted h(stored("cons1faire"), QSize(900, screen.height()));
    PlaneFigureControl *c = h.control;
    h.window->move(screen.left(), screen.top() + 40);
    QTRY_VERIFY(h.window->geometry().top() >= screen.top() + 40);
    tool(c, "2-1-1-1");
    const auto *hint = c->findChild<QLabel *>("consigne");
    QVERIFY(hint && hint->isVisible());
    QVERIFY(hint->text().startsWith("Cliquer"));
    const QRect hintOnScreen(hint->mapToGlobal(QPoint(0, 0)), hint->size());
    QVERIFY2(screen.contains(hintOnScreen),
             qPrintable(QStringLiteral("hint at %1,%2").arg(hintOnScreen.x()).arg(hintOnScreen.y())));
    // A point built near the foot of what the screen shows: its name box too.
    const QPoint low(450, screen.bottom() - c->mapToGlobal(QPoint(0, 0)).y() - 10);
    clickAt(c, low);
    QLineEdit *box = c->entry();
    QVERIFY(box);
    QVERIFY(screen.contains(QRect(box->mapToGlobal(QPoint(0, 0)), box->size())));
}

// Each new point's name box opens beside that point, up and to the right of
// it, not where the box was last.
void FigureToolsTest::nameBoxOpensBesideItsPoint()
{
    Hosted h(stored("cons1faire"), QSize(900, 800));
    PlaneFigureControl *c = h.control;
    for (const QPoint place : {QPoint(250, 550), QPoint(650, 300)}) {
        tool(c, "2-1-1-1");
        clickAt(c, place);
        QLineEdit *box = c->entry();
        QVERIFY(box && box->isVisible());
        const QRect where = box->geometry();
        QVERIFY2(where.left() > place.x() && where.left() < place.x() + 40 && where.bottom() < place.y() &&
                     where.bottom() > place.y() - 40,
                 qPrintable(QStringLiteral("box at %1,%2 for a point at %3,%4")
                                .arg(where.x())
                                .arg(where.y())
                                .arg(place.x())
                                .arg(place.y())));
        QTest::keyClick(box, Qt::Key_Return);
    }
}

// The window goes while a new point's name is typed and not confirmed.
void FigureToolsTest::figureClosedWithANameHalfTyped()
{
    auto h = std::make_unique<Hosted>(stored("cons1faire"), QSize(900, 800));
    h->window->activateWindow();
    QTRY_VERIFY(h->window->isActiveWindow());
    tool(h->control, "2-1-1-1");
    clickAt(h->control, at(h->control, "A") + QPointF(0, -200));
    QLineEdit *box = h->control->entry();
    QVERIFY(box);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, "N");
    h.reset();
}

// The right button pressed while A is dragged: the menu takes the mouse, so
// the left button's release never reaches the figure. The drag of A ends
// there, completed, and the next drag takes B, not A.
void FigureToolsTest::menuOpenedDuringADrag()
{
    Hosted h(stored("cons1faire"), QSize(900, 800));
    PlaneFigureControl *c = h.control;
    QSignalSpy changes(c, &FigureControl::figure_modifiee);
    const QPointF a = at(c, "A");
    QTest::mousePress(c, Qt::LeftButton, {}, a.toPoint());
    QTest::mouseMove(c, (a + QPointF(20, -20)).toPoint());
    rightClick(c, (a + QPointF(20, -20)).toPoint());
    QMenu *open = c->openMenu();
    QVERIFY(open);
    QTRY_VERIFY(open->isVisible());
    QTest::keyClick(open, Qt::Key_Escape);
    QTRY_VERIFY(!c->openMenu());
    QVERIFY(changes.size() >= 1);
    QCOMPARE(changes.last().at(0).toInt(), 0); // the drag is complete
    const QPointF aAfter = at(c, "A");
    const QPointF b = at(c, "B");
    drag(c, b, b + QPointF(-40, -60));
    QCOMPARE(at(c, "A"), aAfter);
    QVERIFY(QLineF(at(c, "B"), b + QPointF(-40, -60)).length() < 1.5);
}

QTEST_MAIN(FigureToolsTest)
#include "tst_figure_tools.moc"
