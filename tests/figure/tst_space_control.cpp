// The space figure control as a page hosts it: shown, turned and changed with
// real mouse and key events, and given its instruction lines.
#include "data/data.h"
#include "figure/common/command_menu.h"
#include "figure/figure_factory.h"
#include "figure/space/space_control.h"
#include "figure/space_model/space_scene.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace thales::figure;

namespace {

// The stored figure of a page in a shown control of the wide layout's size
// on a 1920 x 1080 screen.
struct Shown
{
    std::unique_ptr<FigureControl> made;
    SpaceFigureControl *control = nullptr;

    explicit Shown(const QString &page, QSize size = QSize(1152, 1080))
    {
        QString error;
        made = creerControleFigure(thales::data::figureText(page), nullptr, &error);
        control = qobject_cast<SpaceFigureControl *>(made.get());
        if (!control) {
            qWarning("%s: %s", qPrintable(page), qPrintable(error));
            return;
        }
        control->resize(size);
        control->show();
        if (!QTest::qWaitForWindowExposed(control))
            qWarning("the control was not shown");
    }
};

// Presses the left button at `from`, moves in `steps` even steps to `to`,
// releases there.
void mouseDrag(QWidget *w, QPoint from, QPoint to, int steps = 10)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int k = 1; k <= steps; ++k)
        QTest::mouseMove(w, from + (to - from) * k / steps);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

Point3 pointOf(const SpaceFigureControl &c, const char *name) { return *c.space().point(c.space().indexOf(name)); }

// The command numbers of every action of a menu and its submenus.
QStringList actionNumbers(const QMenu &menu)
{
    QStringList numbers;
    for (QAction *a : menu.actions()) {
        if (a->menu())
            numbers += actionNumbers(*a->menu());
        else if (a->objectName().startsWith("commande-"))
            numbers << a->objectName().mid(9);
    }
    return numbers;
}

// Chooses a command in the control's context menu, as the pupil does.
void choose(SpaceFigureControl &control, const QString &number)
{
    const auto menu = control.commandMenu();
    auto *action = menu->findChild<QAction *>("commande-" + number);
    QVERIFY2(action, qPrintable(number));
    QVERIFY2(action->isEnabled(), qPrintable(number));
    action->trigger();
}

// Saves a picture of the control into the build tree's folder of figure
// pictures, made if need be.
bool savePicture(SpaceFigureControl &control, const QString &file)
{
    const QDir folder(QStringLiteral(THALES_SHOTS_DIR));
    return folder.mkpath(QStringLiteral(".")) && control.grab().save(folder.filePath(file));
}

// A place of the control far from every point of the tetrahedron.
constexpr QPoint emptyCorner(30, 1040);

} // namespace

class SpaceControlTest : public QObject
{
    Q_OBJECT
private slots:
    void builtForSpaceTexts();
    void dragTurnsTheView();
    void turnedViewStaysCentredAndWhole();
    void dragMovesAFreePointParallelToTheScreen();
    void lockedPointTurnsTheViewInstead();
    void keyTurnsToTheFrontPlaneInTenSteps();
    void instructionLinesRaiseNoNotification();
    void commandsLeftByTheFigure_data();
    void commandsLeftByTheFigure();
    void menuTurnsTheView();
    void buildAMidpointAndUndo();
    void restyleByClicking();
    void menuOpenedDuringADrag();
};

void SpaceControlTest::builtForSpaceTexts()
{
    for (const char *page : {"reciex4", "reciex4rem"}) {
        Shown s(page);
        QVERIFY2(s.control, page);
        QCOMPARE(QAccessible::queryAccessibleInterface(s.control)->role(), QAccessible::Graphic);
        QCOMPARE(QAccessible::queryAccessibleInterface(s.control)->text(QAccessible::Name), QString("Figure"));
    }
}

// Dragging to the right turns the front of the figure to the right: the
// vertex nearest the pupil moves right, the one farthest away moves left.
void SpaceControlTest::dragTurnsTheView()
{
    Shown s("reciex4");
    QVERIFY(s.control);
    const Projection before = s.control->projection();
    const char *nearest = nullptr;
    const char *farthest = nullptr;
    for (const char *v : {"A", "B", "C", "D"}) {
        const double z = before.toView(pointOf(*s.control, v)).z;
        if (!nearest || z > before.toView(pointOf(*s.control, nearest)).z)
            nearest = v;
        if (!farthest || z < before.toView(pointOf(*s.control, farthest)).z)
            farthest = v;
    }
    const double nearX = s.control->positionAffichee(nearest)->x();
    const double farX = s.control->positionAffichee(farthest)->x();
    QSignalSpy changes(s.control, &FigureControl::figure_modifiee);
    QTest::qWait(0); // let the notification after showing pass
    changes.clear();
    mouseDrag(s.control, emptyCorner, emptyCorner + QPoint(60, 0));
    QVERIFY(s.control->positionAffichee(nearest)->x() > nearX + 5);
    QVERIFY(s.control->positionAffichee(farthest)->x() < farX - 5);
    // Turning the view changes no object: the points stay where they were.
    QCOMPARE(pointOf(*s.control, "A").x, 0.0632635261);
    QVERIFY(changes.isEmpty());
}

void SpaceControlTest::turnedViewStaysCentredAndWhole()
{
    Shown s("reciex4");
    QVERIFY(s.control);
    const QPoint middle(576, 540);
    for (QPoint move : {QPoint(300, 0), QPoint(0, 400), QPoint(-250, 180), QPoint(90, -700)}) {
        mouseDrag(s.control, emptyCorner, emptyCorner + move);
        const Projection view = s.control->projection();
        QVERIFY((view.toScreen(view.centre) - QPointF(middle)).manhattanLength() < 1e-9);
        for (const char *v : {"A", "B", "C", "D", "G1", "G2", "I"}) {
            const QPointF at = *s.control->positionAffichee(v);
            QVERIFY2(QRectF(s.control->rect()).adjusted(20, 20, -20, -20).contains(at), v);
        }
    }
}

// A free point dragged on screen moves in the plane parallel to the screen
// through it; what is built on it follows.
void SpaceControlTest::dragMovesAFreePointParallelToTheScreen()
{
    Shown s("reciex4");
    QVERIFY(s.control);
    QTest::qWait(0);
    QSignalSpy changes(s.control, &FigureControl::figure_modifiee);
    const Projection view = s.control->projection();
    const Point3 before = pointOf(*s.control, "A");
    const QPoint from = s.control->positionAffichee("A")->toPoint();
    mouseDrag(s.control, from, from + QPoint(40, 25));
    const Point3 after = pointOf(*s.control, "A");
    const Point3 shift = view.rotation(after - before);
    QVERIFY(std::abs(shift.z) < 1e-9);
    QVERIFY(std::abs(shift.x * view.scale - 40) < 1e-6);
    QVERIFY(std::abs(shift.y * view.scale + 25) < 1e-6);
    const Point3 g2 = pointOf(*s.control, "G2");
    const Point3 expected = (1.0 / 3) * (after + pointOf(*s.control, "D") + pointOf(*s.control, "C"));
    QVERIFY(norm(g2 - expected) < 1e-12);
    QCOMPARE(changes.size(), 11);
    QCOMPARE(changes.first().at(0).toInt(), 1);
    QCOMPARE(changes.last().at(0).toInt(), 0);
}

void SpaceControlTest::lockedPointTurnsTheViewInstead()
{
    Shown s("reciex4");
    QVERIFY(s.control);
    s.control->executer_instruction("Objets libres bloqués:A");
    const Point3 before = pointOf(*s.control, "A");
    const QPointF drawn = *s.control->positionAffichee("A");
    const QPoint from = drawn.toPoint();
    mouseDrag(s.control, from, from + QPoint(40, 0));
    QCOMPARE(pointOf(*s.control, "A").x, before.x);
    QVERIFY(*s.control->positionAffichee("A") != drawn);
}

// The key F turns the view in ten steps until the outer side of the face
// BCD faces the pupil; the objects do not change.
void SpaceControlTest::keyTurnsToTheFrontPlaneInTenSteps()
{
    Shown s("reciex4");
    QVERIFY(s.control);
    const auto normal = s.control->frontPlaneNormal();
    QVERIFY(normal);
    // The outer side of BCD is the one away from A.
    const Point3 b = pointOf(*s.control, "B");
    QVERIFY(dot(*normal, pointOf(*s.control, "A") - b) < 0);
    QVERIFY(s.control->projection().rotation(*normal).z < 0.5);
    s.control->setFocus();
    QTest::keyClick(s.control, Qt::Key_F);
    QVERIFY(s.control->turning());
    QTRY_VERIFY(!s.control->turning());
    QVERIFY(std::abs(s.control->projection().rotation(*normal).z - 1) < 1e-12);
    QCOMPARE(s.control->turnStepsTaken(), 10);
    QCOMPARE(pointOf(*s.control, "B").x, b.x);
    // Facing BCD from outside: the face, its edges and its centroid G1 are seen.
    const Projection view = s.control->projection();
    const Occluders occluders(s.control->space(), view);
    for (auto [p, q] : {std::pair{"B", "C"}, std::pair{"C", "D"}, std::pair{"D", "B"}}) {
        const Point3 from = pointOf(*s.control, p);
        const Point3 to = pointOf(*s.control, q);
        QVERIFY(occluders.hidden(view.toView(from), view.rotation(to - from), 0, 1).empty());
    }
    QVERIFY(!occluders.hides(view.toView(pointOf(*s.control, "G1"))));
    QVERIFY(occluders.hides(view.toView(pointOf(*s.control, "G2"))));
    QVERIFY(savePicture(*s.control, QStringLiteral("reciex4-facing-BCD.png")));
}

void SpaceControlTest::instructionLinesRaiseNoNotification()
{
    Shown s("reciex4rem");
    QVERIFY(s.control);
    QTest::qWait(0);
    QSignalSpy changes(s.control, &FigureControl::figure_modifiee);
    s.control->executer_instruction("Objet dessinable G1, particularités:rouge,trait épais");
    s.control->executer_instruction("Objet dessinable (AC), particularités:rouge,trait épais");
    s.control->executer_instruction("Objets libres bloqués:A,B");
    QVERIFY(changes.isEmpty());
    const Style g1 = s.control->figure().object(s.control->figure().indexOf("G1")).style;
    QVERIFY(g1.colour == Colour::Red && g1.thickStroke && !g1.hidden && !g1.thickMark);
    QVERIFY(!s.control->space().isMovable(s.control->space().indexOf("A")));
}

// The exercise leaves only the view commands; its remark page all of them.
void SpaceControlTest::commandsLeftByTheFigure_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<bool>("changesObjects");
    QTest::newRow("reciex4") << "reciex4" << QStringList{"1-1", "1-2"} << false;
    QTest::newRow("reciex4rem") << "reciex4rem" << QStringList{"1-1", "1-2", "2-1", "2-2", "2-3", "2-4", "3-1", "3-2",
                                                               "3-3", "3-4", "3-5", "3-6", "3-7", "4-1", "5-1", "6"}
                                << true;
}

void SpaceControlTest::commandsLeftByTheFigure()
{
    QFETCH(QString, page);
    QFETCH(QStringList, left);
    QFETCH(bool, changesObjects);
    Shown s(page);
    QVERIFY(s.control);
    const auto menu = s.control->commandMenu();
    QCOMPARE(actionNumbers(*menu), left);
    const Restrictions restrictions(s.control->figure().forbiddenOptions);
    QCOMPARE(spaceCommandTree().leavesChanges(restrictions), changesObjects);
    // The strip of commands stands on the figure only where it can change it.
    QCOMPARE(s.control->findChild<CommandStrip *>() != nullptr, changesObjects);
}

void SpaceControlTest::menuTurnsTheView()
{
    Shown s("reciex4");
    QVERIFY(s.control);
    const QPointF stored = *s.control->positionAffichee("A");
    choose(*s.control, "1-1");
    QVERIFY(s.control->turning());
    QTRY_VERIFY(!s.control->turning());
    QVERIFY(QLineF(*s.control->positionAffichee("A"), stored).length() > 20);
    choose(*s.control, "1-2");
    QVERIFY(QLineF(*s.control->positionAffichee("A"), stored).length() < 1e-9);
}

// "Milieu d'un segment", then clicks on A and B: M1 is the middle of [AB];
// "Annuler" takes it back.
void SpaceControlTest::buildAMidpointAndUndo()
{
    Shown s("reciex4rem");
    QVERIFY(s.control);
    const int objects = s.control->space().count();
    choose(*s.control, "2-1");
    QCOMPARE(s.control->waitingCommand(), SpaceAction::Midpoint);
    QTest::mouseClick(s.control, Qt::LeftButton, {}, s.control->positionAffichee("A")->toPoint());
    QCOMPARE(s.control->space().count(), objects);
    QVERIFY(savePicture(*s.control, QStringLiteral("reciex4rem-midpoint-waiting.png")));
    QTest::mouseClick(s.control, Qt::LeftButton, {}, s.control->positionAffichee("B")->toPoint());
    QCOMPARE(s.control->space().count(), objects + 1);
    QCOMPARE(s.control->waitingCommand(), SpaceAction::None);
    const Point3 m = pointOf(*s.control, "M1");
    QVERIFY(norm(m - Point3{1.74822539274, -1.420876885585, 1.619415203185}) < 1e-11);
    // The clicks took points: nothing moved.
    QCOMPARE(pointOf(*s.control, "A").x, 0.0632635261);
    choose(*s.control, "5-1");
    QCOMPARE(s.control->space().count(), objects);
    QCOMPARE(s.control->space().indexOf("M1"), -1);
}

void SpaceControlTest::restyleByClicking()
{
    Shown s("reciex4rem");
    QVERIFY(s.control);
    const int d = s.control->space().indexOf("D");
    const Style before = s.control->figure().object(d).style;
    choose(*s.control, "3-1");
    QTest::mouseClick(s.control, Qt::LeftButton, {}, s.control->positionAffichee("D")->toPoint());
    QCOMPARE(s.control->figure().object(d).style.colour, Colour::Red);
    // An edge of the solid: the solid takes the style.
    choose(*s.control, "3-5");
    const QPointF b = *s.control->positionAffichee("B");
    const QPointF c = *s.control->positionAffichee("C");
    QTest::mouseClick(s.control, Qt::LeftButton, {}, ((b + c) / 2).toPoint());
    QVERIFY(s.control->figure().object(s.control->space().indexOf("t")).style.thickStroke);
    choose(*s.control, "5-1");
    choose(*s.control, "5-1");
    QCOMPARE(s.control->figure().object(d).style, before);
    QVERIFY(!s.control->figure().object(s.control->space().indexOf("t")).style.thickStroke);
    // Nothing left to undo: the command is greyed.
    const auto menu = s.control->commandMenu();
    QVERIFY(!menu->findChild<QAction *>("commande-5-1")->isEnabled());
}

// The context menu opened while A is dragged takes the mouse, so the left
// button's release never reaches the figure. The drag of A ends there,
// completed, and the next drag takes B, not A.
void SpaceControlTest::menuOpenedDuringADrag()
{
    Shown s("reciex4");
    QVERIFY(s.control);
    QTest::qWait(0);
    QSignalSpy changes(s.control, &FigureControl::figure_modifiee);
    const QPoint a = s.control->positionAffichee("A")->toPoint();
    QTest::mousePress(s.control, Qt::LeftButton, {}, a);
    QTest::mouseMove(s.control, a + QPoint(20, -20));
    QTimer::singleShot(0, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, a + QPoint(20, -20),
                                s.control->mapToGlobal(a + QPoint(20, -20)));
    QApplication::sendEvent(s.control, &menuEvent);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toInt(), 0); // the drag is complete
    const Point3 aAfter = pointOf(*s.control, "A");
    const Point3 bBefore = pointOf(*s.control, "B");
    const QPoint b = s.control->positionAffichee("B")->toPoint();
    mouseDrag(s.control, b, b + QPoint(-30, 20));
    QVERIFY(norm(pointOf(*s.control, "A") - aAfter) < 1e-12);
    QVERIFY(norm(pointOf(*s.control, "B") - bBefore) > 1e-6);
}

QTEST_MAIN(SpaceControlTest)
#include "tst_space_control.moc"
