// The figure controls as a page hosts them: built from a figure text, shown,
// dragged with real mouse events, and called by the page.
#include "fixture.h"
#include "tests/support/hosted.h"

#include "data/data.h"
#include "figure/figure_factory.h"
#include "figure/plane/plane_control.h"
#include "figure/space/space_control.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace thales::figure;

namespace {

// A triangle ABC with M bound to (AB) and N on (AC), (MN) parallel to (BC):
// the figure of the theorem's statement page, as a fixture.
QString theoremText()
{
    QStringList lines;
    // A, B and C are free; M, N, (MN) and the two lengths depend on them. The parameter 0.6 puts M
    // at 0.6 of the way from A to B, which the operations test relies on.
    lines << freePoint("A", 0.89, 2.57, "marque épaisse") << freePoint("B", -2.62, -1.16, "marque épaisse")
          << freePoint("C", 1.91, -1.91, "marque épaisse") << "Droite (AB)"
          << "Droite (AC)"
          << "Droite (BC)"
          << "M point libre sur la droite (AB)"
          << "   Objet libre M, paramètre: 0.6"
          << "N projeté de M sur (AC) parallèlement à (BC)"
          << "Droite (MN)"
          << "am longueur du segment [AM] (unité de longueur Uoxy)"
          << "ab longueur du segment [AB] (unité de longueur Uoxy)";
    return planeText(lines, {}, "Position de Roxy: Xmin: -6.3814078125, Xmax: 6.3814078125, Ymax: 6.3814078125");
}

// An empty result tells the caller that there is no such text: some tests then fail with a
// message, boundPointSlidesAlongItsLine uses the fixture instead.
QString textOf(const QString &page)
{
    const QString stored = thales::data::figureText(page);
    return stored.isEmpty() ? QString() : stored;
}

// Rounded to whole pixels for mouse events, so it may be half a pixel off positionAffichee on each
// axis; tests that need the exact place call that directly. A name with no position gives (-1,
// -1), outside the control.
QPoint drawnAt(const FigureControl &c, const QString &name)
{
    const auto p = c.positionAffichee(name);
    return p ? p->toPoint() : QPoint(-1, -1);
}

// In figure units, not pixels. std::get throws if the object is not a point or is undefined at
// that moment, so the tests use it only where the figure should be whole.
Point figurePoint(const PlaneFigureControl &c, const QString &name)
{
    return std::get<Point>(c.figure().value(c.figure().indexOf(name)));
}

// Drags with the left button from `from` through `steps` evenly spaced moves to `to`.
void drag(QWidget *w, QPoint from, QPoint to, int steps = 8)
{
    // Multiplying before dividing keeps the rounding from adding up, and the last move falls
    // exactly on `to`. For a drag of (50, 50) in 8 steps the first move is at 6, the last at 50.
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int k = 1; k <= steps; ++k)
        QTest::mouseMove(w, from + (to - from) * k / steps);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// The first argument of each recorded signal, in the order sent: in these tests 2 comes after
// showing, 1 during a drag and 0 at its end.
QList<int> codes(const QSignalSpy &spy)
{
    QList<int> list;
    for (const auto &args : spy)
        list << args.at(0).toInt();
    return list;
}

} // namespace

// Each test creates its own control, mostly inside a Hosted window, and then checks it from three
// sides: the positions on screen, the values in the figure, and the codes that figure_modifiee
// sent.
class FigureControlTest : public QObject
{
    Q_OBJECT

private slots:
    void factoryPicksTheControl();
    void accessibleAsAGraphicNamedFigure();
    void windowSquareAlwaysVisible_data();
    void windowSquareAlwaysVisible();
    void notifiesOnceAfterShowing_data();
    void notifiesOnceAfterShowing();

    void boundPointSlidesAlongItsLine();
    void freePointFollowsWithoutJumping();
    void dragHoldsOutsideTheControl();
    void lockedPointStays();
    void lockSentFromTheHandlerStopsTheDrag();
    void degenerateDragsRecover();
    void pressAwayFromPointsDragsNothing();
    void cursorShowsWhatCanBeDragged();

    void operations();
    void testLineInPixels();
    void storedFiguresDrawTheirLabels();
    void namesOutsideTheWindowAreCut_data();
    void namesOutsideTheWindowAreCut();
    void spaceControlTakesItsLines();
};

void FigureControlTest::factoryPicksTheControl()
{
    QString error;
    // The factory receives nothing but the text, the parent and the error, so the kind of control
    // is decided by the text.
    auto plane = creerControleFigure(theoremText(), nullptr, &error);
    QVERIFY(qobject_cast<PlaneFigureControl *>(plane.get()));
    QVERIFY(error.isEmpty());
    QCOMPARE(plane->objectName(), QStringLiteral("GP0Ctl1"));

    // A small space figure with a single free point. The lines are joined with CR LF, as in the
    // plane text, where the replacement further down looks for the same line ends.
    const QString space = QStringList{"Figure d'espace",
                                      "Numéro de version: 1",
                                      "",
                                      "Uxyz par rapport à la petite dimension de la fenêtre: 0.1",
                                      "Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0",
                                      "",
                                      "A point libre dans l'espace",
                                      "   Objet libre A, paramètres: 1, 2, 3",
                                      "   Dessin de A: marque épaisse",
                                      "Parties cachées en pointillé",
                                      "",
                                      "Plan de face par défaut: BCD en 10 étapes",
                                      "",
                                      "Fin de la figure"}
                              .join("\r\n");
    auto solid = creerControleFigure(space, nullptr, &error);
    QVERIFY2(qobject_cast<SpaceFigureControl *>(solid.get()), qPrintable(error));
    QCOMPARE(solid->objectName(), QStringLiteral("GE0Ctl1"));

    // Both lines that end in (AB) are changed, the line itself and the support of M, so they name
    // a point X that does not exist. The result is a null control and an error that begins with
    // the line number.
    auto broken = creerControleFigure(theoremText().replace("(AB)\r\n", "(AX)\r\n"), nullptr, &error);
    QVERIFY(!broken);
    QVERIFY2(error.startsWith("ligne 16 : "), qPrintable(error));
}

void FigureControlTest::accessibleAsAGraphicNamedFigure()
{
    Hosted h(theoremText());
    // Qt keeps the interface and owns it, so it must not be deleted here.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(h.control);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), QString("Figure"));
    // Accessible rectangles are in screen coordinates, hence the mapping of the control's corner.
    QCOMPARE(face->rect(), QRect(h.control->mapToGlobal(QPoint(0, 0)), h.control->size()));
}

void FigureControlTest::windowSquareAlwaysVisible_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<double>("side");
    // The side of the square is the smaller dimension, 1080, and the remaining width is shared
    // between both sides: (1152 - 1080) / 2 = 36.
    QTest::newRow("wider: centred") << QSize(1152, 1080) << QPointF(36, 0) << 1080.0;
    QTest::newRow("full screen") << QSize(1920, 1080) << QPointF(420, 0) << 1080.0;
    // Here the width is the smaller dimension. The spare 300 pixels of height all stay below: the
    // square is not centred vertically.
    QTest::newRow("taller: Xmin at the left") << QSize(500, 800) << QPointF(0, 0) << 500.0;
    QTest::newRow("square") << QSize(640, 640) << QPointF(0, 0) << 640.0;
}

void FigureControlTest::windowSquareAlwaysVisible()
{
    QFETCH(QSize, size);
    QFETCH(QPointF, topLeft);
    QFETCH(double, side);
    const Figure f = parsed(theoremText());
    const ViewTransform v(f.window, QSizeF(size));
    const double w = f.window.xmax - f.window.xmin;
    QCOMPARE(v.toScreen({f.window.xmin, f.window.ymax}), topLeft);
    // The bottom of the square is found from its width, as ymax - w, so this also checks that both
    // axes have the same scale.
    QCOMPARE(v.toScreen({f.window.xmax, f.window.ymax - w}), topLeft + QPointF(side, side));
    const Point back = v.toFigure(QPointF(100, 200));
    // Going to the figure and back must return the same pixel, up to rounding in the last digits.
    QVERIFY(std::abs(v.toScreen(back).x() - 100) < 1e-9 && std::abs(v.toScreen(back).y() - 200) < 1e-9);
}

// One queued notification with 2 once the control is first shown, none later:
// the plane and the space figure alike.
void FigureControlTest::notifiesOnceAfterShowing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plane") << theoremText();
    QTest::newRow("space") << textOf("reciex4");
}

void FigureControlTest::notifiesOnceAfterShowing()
{
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());
    QWidget window;
    // The control has both a parent and a unique_ptr. That works because it is declared after the
    // window: it is destroyed first and leaves its parent, so it is not deleted twice.
    auto control = creerControleFigure(text, &window);
    QVERIFY(control);
    // The spy must be connected before the window is shown, or it could miss the only
    // notification.
    QSignalSpy spy(control.get(), &FigureControl::figure_modifiee);
    window.show();
    QCOMPARE(spy.count(), 0); // queued, not during show
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    window.hide();
    window.show();
    // The wait gives a wrongly repeated notification the time to arrive before the count is
    // checked.
    QTest::qWait(20);
    QCOMPARE(spy.count(), 1);
}

// M slides on (AB), (MN) stays parallel to (BC); each step notifies, the
// release notifies 0.
void FigureControlTest::boundPointSlidesAlongItsLine()
{
    // Either text will do, provided it has the points A, B, C, M and N.
    QString text = textOf("quorvex0");
    if (text.isEmpty())
        text = theoremText();
    Hosted h(text);
    // Lets the notification that follows showing go out before the spy listens; its code 2 would
    // fail the check that all codes but the last are 1.
    QTest::qWait(10);
    QSignalSpy spy(h.control, &FigureControl::figure_modifiee);
    const Point before = figurePoint(*h.control, "M");
    const QPoint from = drawnAt(*h.control, "M");
    // Towards B and a little aside: M keeps to its line.
    drag(h.control, from, from + (drawnAt(*h.control, "B") - from) / 2 + QPoint(15, 0));
    const auto list = codes(spy);
    QVERIFY2(list.size() >= 2, qPrintable(QString::number(list.size())));
    QCOMPARE(list.back(), 0);
    for (int k = 0; k + 1 < list.size(); ++k)
        QCOMPARE(list[k], 1);

    const Point a = figurePoint(*h.control, "A");
    const Point b = figurePoint(*h.control, "B");
    const Point c = figurePoint(*h.control, "C");
    const Point m = figurePoint(*h.control, "M");
    const Point n = figurePoint(*h.control, "N");
    // Without this the two checks below would also pass for a point that had not moved.
    QVERIFY(norm(m - before) > 0.3);
    // The cross product divided by the length of AB is the distance from M to (AB), so this asks
    // for less than 1e-9 units.
    QVERIFY(std::abs(cross(b - a, m - a)) < 1e-9 * norm(b - a));
    // Divided by both lengths, the cross product is the sine of the angle between (BC) and (MN).
    QVERIFY(std::abs(cross(c - b, n - m)) < 1e-9 * norm(c - b) * norm(n - m));
}

void FigureControlTest::freePointFollowsWithoutJumping()
{
    Hosted h(theoremText());
    const QPoint at = drawnAt(*h.control, "A");
    // The exact position is kept beside the rounded one, because the tolerance of 1e-6 pixels
    // below is far smaller than the rounding.
    const QPointF exact = *h.control->positionAffichee("A");
    // Pressed 3 pixels off the point: the point keeps that offset.
    const QPoint press = at + QPoint(3, -2);
    QTest::mousePress(h.control, Qt::LeftButton, {}, press);
    // A point that jumped to the pointer would move by about (4, -2) here instead of (1, 0), so
    // this first small step is the one that shows a jump.
    QTest::mouseMove(h.control, press + QPoint(1, 0));
    QVERIFY(QLineF(*h.control->positionAffichee("A"), exact + QPointF(1, 0)).length() < 1e-6);
    QTest::mouseMove(h.control, press + QPoint(40, 30));
    QVERIFY(QLineF(*h.control->positionAffichee("A"), exact + QPointF(40, 30)).length() < 1e-6);
    QTest::mouseRelease(h.control, Qt::LeftButton, {}, press + QPoint(40, 30));
}

// Beyond the edge the point stops at the edge; back inside it follows the
// pointer again from where it is.
void FigureControlTest::dragHoldsOutsideTheControl()
{
    Hosted h(theoremText(), QSize(500, 500));
    const QPoint at = drawnAt(*h.control, "C");
    QTest::mousePress(h.control, Qt::LeftButton, {}, at);
    // Two moves below the control, which is 500 pixels high. The second also moves sideways, so
    // the point is still being dragged while it is held at the edge.
    QTest::mouseMove(h.control, QPoint(at.x(), 700));
    QTest::mouseMove(h.control, QPoint(at.x() + 20, 900));
    const QPointF held = *h.control->positionAffichee("C");
    // Held inside the last 3 pixels: above 497 and at most 500.
    QVERIFY(held.y() <= h.control->height() && held.y() > h.control->height() - 3);
    QTest::mouseMove(h.control, QPoint(at.x() + 20, 480));
    // The distance is to the pointer itself; the margin of 1.5 covers the rounding of the press
    // position.
    QVERIFY(QLineF(*h.control->positionAffichee("C"), QPointF(at.x() + 20, 480)).length() < 1.5);
    QTest::mouseRelease(h.control, Qt::LeftButton, {}, QPoint(at.x() + 20, 480));
    // Neither the dragged point nor those that depend on it may have left the control.
    for (const char *name : {"A", "B", "C", "M", "N"}) {
        const auto p = h.control->positionAffichee(name);
        QVERIFY(p && QRectF(h.control->rect()).contains(*p));
    }
}

void FigureControlTest::lockedPointStays()
{
    Hosted h(theoremText());
    h.control->executer_instruction("Objets libres bloqués:A,M");
    QSignalSpy spy(h.control, &FigureControl::figure_modifiee);
    for (const char *name : {"A", "M"}) {
        const QPointF before = *h.control->positionAffichee(name);
        const QPoint from = before.toPoint();
        drag(h.control, from, from + QPoint(50, 50));
        // An exact comparison: a locked point is not recomputed to a nearby place, it does not
        // move at all.
        QCOMPARE(*h.control->positionAffichee(name), before);
    }
    // A drag that takes no point sends nothing, not even the closing 0.
    QCOMPARE(spy.count(), 0);
    // Only M is released. A stays locked, but M can still slide on (AB).
    h.control->executer_instruction("Débloquer M");
    const QPointF before = *h.control->positionAffichee("M");
    drag(h.control, before.toPoint(), before.toPoint() + QPoint(50, 30));
    QVERIFY(*h.control->positionAffichee("M") != before);
    QCOMPARE(codes(spy).back(), 0);
}

// The page may lock the dragged point from inside the notification: the point
// stops at once, the drag still ends with 0, and nothing breaks.
void FigureControlTest::lockSentFromTheHandlerStopsTheDrag()
{
    Hosted h(theoremText());
    QList<int> seen;
    double measured = 0;
    // The handler calls back into the control while the control is still handling the mouse move,
    // as a page may do. It reads a value, locks the point being dragged and sets a number that
    // does not exist, which must have no effect.
    connect(h.control, &FigureControl::figure_modifiee, h.control, [&](int code) {
        seen << code;
        measured = h.control->valeur_objet("am");
        h.control->executer_instruction("Objets libres bloqués:M");
        h.control->fixer_reel_libre("nothing", 1);
    });
    const QPoint from = drawnAt(*h.control, "M");
    QTest::mousePress(h.control, Qt::LeftButton, {}, from);
    QTest::mouseMove(h.control, from + QPoint(20, 10));
    // Read after the first move, so it includes that move: the lock came with its notification,
    // once the point was already there.
    const QPointF stopped = *h.control->positionAffichee("M");
    QTest::mouseMove(h.control, from + QPoint(60, 40));
    QCOMPARE(*h.control->positionAffichee("M"), stopped);
    QTest::mouseRelease(h.control, Qt::LeftButton, {}, from + QPoint(60, 40));
    // The second move sends nothing because M is locked by then; the release still sends its 0.
    QCOMPARE(seen, (QList<int>{1, 0}));
    // The last call of the handler saw the same length as the figure has now, so the value is up
    // to date when the notification goes out.
    QCOMPARE(measured, h.control->valeur_objet("am"));
}

// A dragged onto B and C onto A: nothing breaks, nothing drawn is NaN, and
// the figure is whole again once the points are apart. (Exact coincidence, which
// makes objects undefined, is covered by the engine's own tests.)
void FigureControlTest::degenerateDragsRecover()
{
    Hosted h(theoremText());
    PlaneFigureControl &ctl = *h.control;
    const QPoint a = drawnAt(ctl, "A");
    const QPoint b = drawnAt(ctl, "B");
    const QPoint c = drawnAt(ctl, "C");
    // While points lie on each other, an object may have no position and the length may be NaN,
    // which stands for undefined. What is not allowed is a position that exists but is not finite,
    // or a negative or infinite length.
    auto everythingSound = [&] {
        for (const char *name : {"A", "B", "C", "M", "N"}) {
            const auto p = ctl.positionAffichee(name);
            if (p && !(std::isfinite(p->x()) && std::isfinite(p->y())))
                return false;
        }
        const double am = ctl.valeur_objet("am");
        return std::isnan(am) || (std::isfinite(am) && am >= 0);
    };
    // Painting into an image runs the drawing code in the degenerate state, without waiting for
    // the window to repaint.
    QImage image(ctl.size(), QImage::Format_RGB32);
    for (auto [from, onto] : {std::pair{a, b}, {c, a}}) {
        drag(&ctl, from, onto);
        QVERIFY(everythingSound());
        ctl.render(&image);
        QTest::mouseMove(&ctl, onto + QPoint(5, 5)); // hover, no drag
        // The point is taken where it is now, which may not be exactly `onto`, and goes back to
        // its first place. That place also tells which point it is: a for A, otherwise C.
        drag(&ctl, drawnAt(ctl, from == a ? "A" : "C"), from);
        for (const char *name : {"A", "B", "C", "M", "N"})
            QVERIFY2(ctl.positionAffichee(name), name);
        // Apart again, the points must give a real length; NaN is no longer accepted.
        QVERIFY(std::isfinite(ctl.valeur_objet("am")) && ctl.valeur_objet("am") > 0);
    }
}

void FigureControlTest::pressAwayFromPointsDragsNothing()
{
    Hosted h(theoremText());
    QSignalSpy spy(h.control, &FigureControl::figure_modifiee);
    // Waits for the notification that follows showing, then clears it, so that the count of 0
    // below is about the drag alone.
    QTest::qWait(10);
    spy.clear();
    const QPointF a = *h.control->positionAffichee("A");
    // About 42 pixels from A, since both coordinates move by 30: too far to take it.
    const QPoint far = (a + QPointF(30, 30)).toPoint();
    drag(h.control, far, far + QPoint(40, 0));
    QCOMPARE(*h.control->positionAffichee("A"), a);
    QCOMPARE(spy.count(), 0);
}

void FigureControlTest::cursorShowsWhatCanBeDragged()
{
    Hosted h(theoremText());
    const QPoint a = drawnAt(*h.control, "A");
    QTest::mouseMove(h.control, a + QPoint(2, 1));
    // The hand appears without a press and 2 pixels off the point, so the cursor follows the same
    // tolerance as taking a point.
    QCOMPARE(h.control->cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(h.control, Qt::LeftButton, {}, a + QPoint(2, 1));
    QCOMPARE(h.control->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(h.control, Qt::LeftButton, {}, a + QPoint(2, 1));
    QTest::mouseMove(h.control, a + QPoint(60, 60));
    QCOMPARE(h.control->cursor().shape(), Qt::ArrowCursor);
    // A locked point cannot be dragged, so hovering right on it leaves the arrow.
    h.control->executer_instruction("Objets libres bloqués:A");
    QTest::mouseMove(h.control, a);
    QCOMPARE(h.control->cursor().shape(), Qt::ArrowCursor);
}

void FigureControlTest::operations()
{
    Hosted h(theoremText());
    QSignalSpy spy(h.control, &FigureControl::figure_modifiee);
    QTest::qWait(10);
    spy.clear();
    PlaneFigureControl &c = *h.control;
    // A ratio of two lengths does not depend on their unit, so this compares directly with M's
    // parameter 0.6.
    QVERIFY(std::abs(c.valeur_objet("am") / c.valeur_objet("ab") - 0.6) < 1e-12);
    QVERIFY(std::isnan(c.valeur_objet("zz")));
    QVERIFY(std::isnan(c.valeur_objet("A")));  // a point is not a number
    QVERIFY(std::isnan(c.valeur_objet("AM"))); // case-sensitive
    c.executer_instruction("Objet dessinable (MN), particularités:vert");
    // An instruction that makes no sense is ignored and does not disturb the one before it, whose
    // colour is checked next.
    c.executer_instruction("n'importe quoi");
    QCOMPARE(c.figure().object(c.figure().indexOf("(MN)")).style.colour, Colour::Green);
    // No position both for an unknown name and for an object that is a number.
    QVERIFY(!c.positionAffichee("nobody"));
    QVERIFY(!c.positionAffichee("am"));
    QCOMPARE(spy.count(), 0); // no operation notifies
}

void FigureControlTest::testLineInPixels()
{
    // M10 is at -5 + 10 × 2/3 = 5/3 on the axis, and M is 0.05 to its right. The figure stays the
    // same throughout; only the size of the control changes the distance in pixels.
    const QString text = planeText(QStringList() << freePoint("A", -5, 0) << freePoint("B", 5, 0)
                                                 << "M10 point d'abscisse 2/3 dans le repère (AB)"
                                                 << freePoint("M", 5.0 / 3 + 0.05, 0));
    Hosted h(text, QSize(400, 400)); // 20 pixels per unit: M is 1 pixel from M10
    // 0 means that the points are equal within the tolerance, here 0.05 × 20 = 1 pixel against 3.
    QCOMPARE(h.control->executer_test("Teste égalité de M et M10 (tolérance:3)"), 0);
    h.window->resize(4000, 4000);
    h.control->resize(40, 40); // 2 pixels per unit: still within
    QCOMPARE(h.control->executer_test("Teste égalité de M et M10 (tolérance:3)"), 0);
    h.control->resize(4000, 4000); // 200 pixels per unit: 10 pixels apart
    // 0.05 × 200 = 10 pixels, beyond the tolerance.
    QVERIFY(h.control->executer_test("Teste égalité de M et M10 (tolérance:3)") != 0);
    // A name that does not exist must not count as equal.
    QVERIFY(h.control->executer_test("Teste égalité de Mx et M10 (tolérance:3)") != 0);
}

// The ruler's midpoint on thales1 shows the ruler's length with one decimal.
void FigureControlTest::storedFiguresDrawTheirLabels()
{
    const QString text = textOf("thales1");
    QVERIFY2(!text.isEmpty(), "no stored figure text for thales1");
    Hosted h(text, QSize(1152, 1080));
    QCOMPARE(h.control->figure().labels.size(), 1);
    // Sets the free number that places M; 0.5 puts it halfway between A and B, as the last check
    // confirms.
    h.control->fixer_reel_libre("xm", 0.5);
    const Label label = h.control->figure().labels.value(h.control->figure().indexOf("u"));
    // The label holds the index of the object whose value it shows, not its name.
    QCOMPARE(h.control->figure().object(label.numeric).name, QString("a"));
    QCOMPARE(label.decimals, 1);
    const Point a = figurePoint(*h.control, "A");
    const Point b = figurePoint(*h.control, "B");
    QVERIFY(norm(figurePoint(*h.control, "M") - (0.5 * (a + b))) < 1e-12);
}

void FigureControlTest::namesOutsideTheWindowAreCut_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("inside, by the right edge") << QPointF(9.8, 0) << true;
    QTest::newRow("inside, by the top edge, right of the tool strip") << QPointF(9.6, 9.8) << true;
    QTest::newRow("beyond the right edge") << QPointF(40, 0) << false;
    QTest::newRow("far beyond the left edge") << QPointF(-300, 2) << false;
    QTest::newRow("above the window") << QPointF(0, 25) << false;
}

// A point that the window does not show leaves no trace of its mark or its name
// on the window's edge; one inside it shows both, whole.
void FigureControlTest::namesOutsideTheWindowAreCut()
{
    QFETCH(QPointF, at);
    QFETCH(bool, drawn);
    // The point is the only red object in the figure, so red pixels can be taken for its mark or
    // its name.
    Hosted h(planeText(freePoint("P", at.x(), at.y(), "rouge, marque épaisse")));
    const QImage image = h.control->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits leave out pale edge pixels: pure red half blended with white is (255,
            // 128, 128) and does not count.
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    // For a hidden point a single red pixel is a failure; for a visible one a single pixel is
    // enough.
    QCOMPARE(red > 0, drawn);
}

void FigureControlTest::spaceControlTakesItsLines()
{
    const QString text = textOf("reciex4rem");
    QVERIFY2(!text.isEmpty(), "no stored figure text for reciex4rem");
    QString error;
    auto control = creerControleFigure(text, nullptr, &error);
    auto *space = qobject_cast<SpaceFigureControl *>(control.get());
    // The cast also gives null when the factory returned no control, so this one check covers both
    // cases and prints the error.
    QVERIFY2(space, qPrintable(error));
    space->executer_instruction("Objet dessinable (G1G3), particularités:rouge,trait épais");
    const Style &s = space->figure().object(space->figure().indexOf("(G1G3)")).style;
    // Both properties of the list were applied, and changing them did not hide the line.
    QVERIFY(s.thickStroke && s.colour == Colour::Red && !s.hidden);
    QVERIFY(std::isnan(space->valeur_objet("a")));
    QVERIFY(space->executer_test("Teste égalité de A et B (tolérance:3)") != 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(space)->text(QAccessible::Name), QString("Figure"));
}

// Q_OBJECT is used in a source file here, so the moc output has to be included at the end, after
// the class.
QTEST_MAIN(FigureControlTest)
#include "tst_figure_control.moc"
