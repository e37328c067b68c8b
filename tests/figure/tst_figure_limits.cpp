// The figure at the edges of what numbers can say: coincident points, points
// carried on each other's lines, coordinates near the range of a double and
// near zero. No object that exists may hold a value that is not a number, an
// object comes back when its operands are sound again, and drawing always
// returns.
#include "fixture.h"
#include "tests/support/values.h"

#include "data/data.h"
#include "figure/figure_factory.h"
#include "figure/plane/figure_painter.h"
#include "figure/plane/plane_control.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

using namespace thales::figure;
using thales::figure::testing::nonFinite;
using thales::figure::testing::numbersOf;

namespace {

constexpr double maxDouble = std::numeric_limits<double>::max();

bool sameValue(const Value &a, const Value &b)
{
    if (a.index() != b.index())
        return false;
    const auto x = numbersOf(a);
    const auto y = numbersOf(b);
    for (std::size_t k = 0; k < x.size(); ++k)
        if (!(std::abs(x[k] - y[k]) <= 1e-7 * (1 + std::abs(y[k]))))
            return false;
    return true;
}

Point pointOf(const Figure &f, const QString &name) { return std::get<Point>(f.value(f.indexOf(name))); }

bool exists(const Figure &f, const QString &name) { return isDefined(f.value(f.indexOf(name))); }

// Draws the figure as the control would at 576 x 540.
void paint(const Figure &f)
{
    QImage image(576, 540, QImage::Format_RGB32);
    QPainter painter(&image);
    QFont font;
    font.setPointSizeF(14);
    paintFigure(painter, f, ViewTransform(f.window, image.size()), QRectF(image.rect()), font);
}

Figure stored(const QString &page) { return parsed(thales::data::figureText(page)); }

// A mouse event at a position between pixels, as a fine pointing device gives.
void mouse(QWidget *w, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void dragControl(FigureControl &c, const QString &name, QPointF to)
{
    const QPointF from = *c.positionAffichee(name);
    mouse(&c, QEvent::MouseButtonPress, from);
    mouse(&c, QEvent::MouseMove, (from + to) / 2);
    mouse(&c, QEvent::MouseMove, to);
    mouse(&c, QEvent::MouseButtonRelease, to);
}

} // namespace

class FigureLimitsTest : public QObject
{
    Q_OBJECT
private slots:
    void pointOnACollapsedSegment();
    void pointOnACollapsedSegmentWithTheMouse();
    void coordinatesNearTheRangeOfADouble();
    void graduatedLineWithoutADirection();
    void graduatedLineFarAlongItself();
    void hugeCircles_data();
    void hugeCircles();
    void freeRealsThatAreNotNumbers();
    void windowFarWiderThanHigh_data();
    void windowFarWiderThanHigh();
    void screenLinesThatAreNotNumbers_data();
    void screenLinesThatAreNotNumbers();
    void randomDragsOverEveryFigure_data();
    void randomDragsOverEveryFigure();
    void randomMouseDragsOverEveryFigure_data() { randomDragsOverEveryFigure_data(); }
    void randomMouseDragsOverEveryFigure();
};

// A on B leaves [AB] without length: P stays where it can be, and is where its
// parameter puts it once A is back.
void FigureLimitsTest::pointOnACollapsedSegment()
{
    Figure f = stored("autresex6");
    const Point a0 = pointOf(f, "A");
    QVERIFY(f.dragTo(f.indexOf("A"), pointOf(f, "B")));
    QCOMPARE(nonFinite(f), QString());
    QVERIFY(!exists(f, "c")); // the circle of diameter [AB]
    QVERIFY(!exists(f, "M"));
    QVERIFY(!f.dragTo(f.indexOf("P"), Point{1, 2}));
    QVERIFY(exists(f, "P"));
    QCOMPARE(pointOf(f, "P").x, 4.24983109016);
    QCOMPARE(nonFinite(f), QString());
    paint(f);

    QVERIFY(f.dragTo(f.indexOf("A"), a0));
    QCOMPARE(nonFinite(f), QString());
    for (const char *name : {"c", "M", "N", "P", "Q", "R", "(QR)", "(MN)"})
        QVERIFY2(exists(f, name), name);
    QVERIFY(std::abs(pointOf(f, "P").x - -0.27861724119) < 1e-9);
    QVERIFY(std::abs(pointOf(f, "P").y - -0.81266362539) < 1e-9);
    QVERIFY(f.dragTo(f.indexOf("P"), Point{1, 0}));
    QVERIFY(std::abs(pointOf(f, "P").x - 1) < 1e-9);
}

// The same with the pupil's mouse: A and B stored at one place, the drag of P
// leaves it sound, and it follows again once B is dragged away.
void FigureLimitsTest::pointOnACollapsedSegmentWithTheMouse()
{
    QStringList lines = freePoint("A", 1, 1) + freePoint("B", 1, 1);
    lines << "Segment [AB]"
          << "P point libre sur le segment [AB]"
          << "   Objet libre P, paramètre: 0.5"
          << "ab longueur du segment [AB] (unité de longueur Uoxy)";
    auto control = creerControleFigure(planeText(lines));
    QVERIFY(control);
    control->resize(600, 560);
    control->show();
    QVERIFY(QTest::qWaitForWindowExposed(control.get()));
    const QPointF start = *control->positionAffichee("P");

    control->executer_instruction("Objets libres bloqués:A,B");
    dragControl(*control, "P", start + QPointF(40, 25));
    const auto *plane = qobject_cast<PlaneFigureControl *>(control.get());
    QCOMPARE(nonFinite(plane->figure()), QString());
    QCOMPARE(*control->positionAffichee("P"), start);
    QCOMPARE(control->valeur_objet("ab"), 0.0);
    control->grab();

    control->executer_instruction("Débloquer B");
    control->executer_instruction("Objets libres bloqués:P");
    const QPointF b = start + QPointF(200, 0);
    dragControl(*control, "B", b);
    QCOMPARE(nonFinite(plane->figure()), QString());
    QVERIFY(QLineF(*control->positionAffichee("P"), (start + b) / 2).length() < 1e-6);
    QVERIFY(control->valeur_objet("ab") > 0);
    control->grab();
}

// On the first exercise, A at the edge of the doubles: the lengths to the
// far point and the projected N do not exist; they come back with A.
void FigureLimitsTest::coordinatesNearTheRangeOfADouble()
{
    Figure f = stored("quorvexex1");
    const Point a0 = pointOf(f, "A");
    const auto an0 = f.numberValue("an");
    QVERIFY(an0);
    for (const Point far : {Point{1e308, 1e308}, Point{-maxDouble, maxDouble}, Point{1e155, -1e155}}) {
        QVERIFY(f.dragTo(f.indexOf("A"), far));
        QCOMPARE(nonFinite(f), QString());
        paint(f);
    }
    QVERIFY(f.dragTo(f.indexOf("A"), Point{1e308, 1e308}));
    QVERIFY(!f.numberValue("an"));
    QVERIFY(!f.numberValue("mn"));
    QVERIFY(!exists(f, "N"));

    QVERIFY(f.dragTo(f.indexOf("A"), a0));
    QVERIFY(exists(f, "N"));
    QVERIFY(f.numberValue("mn"));
    QCOMPARE(*f.numberValue("an"), *an0);
}

// The fourth proportional's graduated line loses its direction when O and u
// go to opposite ends of the doubles; the drawing returns all the same.
void FigureLimitsTest::graduatedLineWithoutADirection()
{
    Figure f = stored("cons4p");
    QVERIFY(f.dragTo(f.indexOf("O"), Point{1e308, 1e308}));
    paint(f);
    QVERIFY(f.dragTo(f.indexOf("u"), Point{-1e308, -1e308}));
    QCOMPARE(nonFinite(f), QString());
    QVERIFY(!exists(f, "d1"));
    paint(f);
    QVERIFY(f.dragTo(f.indexOf("O"), Point{-9.85201690243, -1.06829098942}));
    QVERIFY(f.dragTo(f.indexOf("u"), Point{8.02066092057, -1.06829098942}));
    QVERIFY(exists(f, "d1"));
    paint(f);
}

// A graduated line through the window whose origin lies at the edge of the
// doubles, with ticks farther apart than a double counts there: the drawing
// returns.
void FigureLimitsTest::graduatedLineFarAlongItself()
{
    QStringList lines = freePoint("J", 0, 0.5);
    lines << "O point libre"
          << "   Objet libre O, paramètres: -1" + QString(300, u'0') + ", 0.5"
          << "I point libre"
          << "   Objet libre I, paramètres: -" + QString(16, u'9') + QString(284, u'0') + ", 0.5"
          << "d droite munie du repère (O,vec(O,I)) graduation 1";
    auto control = creerControleFigure(planeText(lines));
    QVERIFY(control);
    control->resize(600, 560);
    control->grab();
    const Figure &f = qobject_cast<PlaneFigureControl *>(control.get())->figure();
    QVERIFY(exists(f, "d"));
    QCOMPARE(nonFinite(f), QString());
}

// Circles far larger than the drawing: drawn where they pass through it, in
// bounded time, and nothing at all of one that passes wide of it.
void FigureLimitsTest::hugeCircles_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("crossesTheMiddleRow");
    // Each passes through the point (0, height) at an angle of a half of
    // 2048th of a turn past its top, where chords of the whole circle would
    // stray farthest from it.
    QTest::newRow("a thousand") << QString("1000") << 0.5 << true;
    QTest::newRow("ten thousand") << QString("10000") << 0.5 << true;
    QTest::newRow("ten million") << QString("10000000") << 0.5 << true;
    QTest::newRow("a little lower") << QString("9000") << -0.5 << false;
    QTest::newRow("1e20, beyond what a double places") << QString("100000000000000000000") << 0.5 << false;
    QTest::newRow("1e300") << "1" + QString(300, u'0') << 0.5 << false;
}

void FigureLimitsTest::hugeCircles()
{
    QFETCH(QString, radius);
    QFETCH(bool, crossesTheMiddleRow);
    QFETCH(double, height);
    const double r = radius.toDouble();
    const double past = M_PI / 2048;
    const QStringList lines{"C point libre",
                            QStringLiteral("   Objet libre C, paramètres: %1, %2")
                                .arg(r * std::sin(past), 0, 'f', 6)
                                .arg(height - r * std::cos(past), 0, 'f', 6),
                            "   Objet dessinable C, particularités: marque non dessinée, nom non dessiné",
                            "c cercle de centre C et de rayon " + radius + " (unité Uoxy)",
                            "   Objet dessinable c, particularités: trait épais"};
    auto control = creerControleFigure(planeText(lines));
    QVERIFY(control);
    control->resize(600, 560);
    const QImage image = control->grab().toImage();
    QCOMPARE(nonFinite(qobject_cast<PlaneFigureControl *>(control.get())->figure()), QString());
    // y = 0.5 on a window of [-10, 10] over 560 pixels: row 266 (y = -0.5: row
    // 294); columns across the drawing.
    for (int x : {40, 300, 560}) {
        bool dark = false;
        for (int y = 262; y <= 270; ++y)
            dark = dark || qGray(image.pixel(x, y)) < 128;
        QVERIFY2(dark == crossesTheMiddleRow, qPrintable(QStringLiteral("column %1").arg(x)));
    }
}

// A free real given something that is not a number does not exist until it
// gets a number again, and neither does what is built on it.
void FigureLimitsTest::freeRealsThatAreNotNumbers()
{
    Figure f = stored("thales1");
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), maxDouble}) {
        QVERIFY(f.setFreeReal("xm", v));
        QCOMPARE(nonFinite(f), QString());
        paint(f);
    }
    QVERIFY(f.setFreeReal("xm", std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(!f.numberValue("xm"));
    QVERIFY(f.setFreeReal("xm", 0.4));
    QCOMPARE(*f.numberValue("xm"), 0.4);
    QVERIFY(exists(f, "M"));
}

// A window a hundred billion units wide and a few thousandths of a pixel
// high, with two points a pixel's hundred-millionth apart and the line through
// them: the control draws it at every size, the line's direction lost.
void FigureLimitsTest::windowFarWiderThanHigh_data()
{
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(240, 220), QSize(576, 540), QSize(1152, 1080), QSize(820, 768), QSize(1, 1)})
        QTest::newRow(qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()))) << size;
}

void FigureLimitsTest::windowFarWiderThanHigh()
{
    QFETCH(QSize, size);
    const QStringList lines = freePoint("A", 0, 0) + QStringList{"B point libre",
                                                                 "   Objet libre B, paramètres: 0.00000000180, 0",
                                                                 "Droite (AB)"};
    auto control = creerControleFigure(
        planeText(lines, {}, "Position de Roxy: Xmin: -0100000000001, Xmax: 0.00000000001, Ymax: 0.000000"));
    QVERIFY(control);
    control->resize(size);
    control->grab();
    const Figure &f = qobject_cast<PlaneFigureControl *>(control.get())->figure();
    QCOMPARE(nonFinite(f), QString());
    QVERIFY(exists(f, "B"));
}

// A screen line whose anchor or direction is not a finite number (a space
// figure whose free points lie near the largest double, seen from their
// middle, which is beyond it) meets no box: nothing of it is drawn or filed
// among the obstacles of the names.
void FigureLimitsTest::screenLinesThatAreNotNumbers_data()
{
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<QPointF>("direction");
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("anchor not a number") << QPointF(nan, nan) << QPointF(10, 5);
    QTest::newRow("anchor half a number") << QPointF(20, nan) << QPointF(10, 5);
    QTest::newRow("anchor infinite") << QPointF(-inf, 30) << QPointF(10, 5);
    QTest::newRow("direction not a number") << QPointF(20, 30) << QPointF(nan, nan);
    QTest::newRow("direction infinite") << QPointF(20, 30) << QPointF(inf, 0);
}

void FigureLimitsTest::screenLinesThatAreNotNumbers()
{
    QFETCH(QPointF, anchor);
    QFETCH(QPointF, direction);
    const QRectF box(0, 0, 240, 220);
    for (const auto &[from, to] : {std::pair(0.0, 1.0), std::pair(-maxDouble, maxDouble)})
        QVERIFY(!clipToBox(anchor, direction, from, to, box));
}

// A seeded walk over every plane figure: each step drags a free point onto
// another point, onto a place of another line or circle, to huge or tiny
// coordinates, somewhere in the window or back where it started, or gives a
// free real such a value. After each step no object that exists holds a value
// that is not a number, and drawing returns. At the end everything goes back
// where it started, and every object is as it was.
void FigureLimitsTest::randomDragsOverEveryFigure_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<unsigned>("seed");
    unsigned seed = 20261231;
    for (const QString &page : thales::data::figurePages())
        if (thales::data::figureText(page).startsWith("Figure du plan"))
            QTest::newRow(qPrintable(page)) << page << seed++;
}

void FigureLimitsTest::randomDragsOverEveryFigure()
{
    QFETCH(QString, page);
    QFETCH(unsigned, seed);
    Figure f = stored(page);
    QVERIFY(f.count() > 0);
    const Figure start = f;
    std::vector<int> movable;
    std::vector<int> reals;
    for (int i = 0; i < f.count(); ++i) {
        if (f.isDraggable(i))
            movable.push_back(i);
        else if (f.object(i).kind == Kind::FreeReal)
            reals.push_back(i);
    }
    QVERIFY(!movable.empty());

    std::mt19937 random(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto signed_ = [&](double x) { return pick(2) ? x : -x; };
    const Window &w = f.window;

    for (int step = 0; step < 150; ++step) {
        const int what = pick(reals.empty() ? 7 : 8);
        const int i = movable[pick(int(movable.size()))];
        const int other = pick(f.count());
        Point target{uniform(w.xmin, w.xmax), uniform(w.ymax - (w.xmax - w.xmin), w.ymax)};
        switch (what) {
        case 0: // onto another point
            if (const auto *p = std::get_if<Point>(&f.value(other)))
                target = *p;
            break;
        case 1: // onto another line or circle
            if (const auto *l = std::get_if<Line>(&f.value(other)))
                target = l->at(l->extent == Line::Extent::Segment ? uniform(0, 1) : uniform(-3, 3));
            else if (const auto *c = std::get_if<Circle>(&f.value(other)))
                target = c->at(c->start + uniform(0, 1) * c->sweep);
            break;
        case 2: // huge
            target = {signed_(std::pow(10.0, uniform(100, 308))), signed_(pick(3) ? maxDouble : 1e300)};
            break;
        case 3: // tiny
            target = {signed_(std::pow(10.0, -uniform(1, 323))), signed_(pick(2) ? 5e-324 : 0.0)};
            break;
        case 4: // anywhere in the window
            break;
        case 5: // back where it started
            if (const auto *p = std::get_if<Point>(&start.value(i)))
                target = *p;
            break;
        case 6: // near another point, closer than any drag resolves
            if (const auto *p = std::get_if<Point>(&f.value(other)))
                target = *p + Point{signed_(1e-12), signed_(1e-15)};
            break;
        case 7: { // a free real: huge, tiny, not a number, or back
            const int r = reals[pick(int(reals.size()))];
            const double values[] = {maxDouble,
                                     -1e300,
                                     1e-310,
                                     0,
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     std::get<Number>(start.value(r)).v};
            QVERIFY(f.setFreeReal(f.object(r).name, values[pick(7)]));
            break;
        }
        }
        if (what != 7)
            f.dragTo(i, target);
        const QString bad = nonFinite(f);
        QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("step %1: %2 is not a number").arg(step).arg(bad)));
        paint(f);
    }

    // Everything back, in the order of the definitions: each point's carrier
    // is back before the point itself.
    for (int r : reals)
        QVERIFY(f.setFreeReal(f.object(r).name, std::get<Number>(start.value(r)).v));
    for (int i : movable)
        QVERIFY2(f.dragTo(i, std::get<Point>(start.value(i))), qPrintable(f.object(i).name));
    for (int i = 0; i < f.count(); ++i)
        QVERIFY2(sameValue(f.value(i), start.value(i)), qPrintable(f.object(i).name + " is not as it was"));
    paint(f);
}

// The same walk with the pupil's mouse on the control: each drag takes a point
// where it is drawn onto another point as drawn, onto a corner or an edge of
// the control, or beyond it, in a few steps of sub-pixel positions.
void FigureLimitsTest::randomMouseDragsOverEveryFigure()
{
    QFETCH(QString, page);
    QFETCH(unsigned, seed);
    auto control = creerControleFigure(thales::data::figureText(page));
    auto *plane = qobject_cast<PlaneFigureControl *>(control.get());
    QVERIFY(plane);
    control->resize(576, 540);
    control->show();
    QVERIFY(QTest::qWaitForWindowExposed(control.get()));
    const Figure &f = plane->figure();
    std::mt19937 random(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const QPointF places[] = {{0, 0}, {575.9, 539.9}, {0, 539.9}, {575.9, 0}, {-500, 270}, {288, 1e6}, {288, -1e6}};
    for (int step = 0; step < 40; ++step) {
        QStringList movable;
        for (int i = 0; i < f.count(); ++i)
            if (f.isDraggable(i) && !f.object(i).style.hidden && control->positionAffichee(f.object(i).name))
                movable << f.object(i).name;
        if (movable.isEmpty())
            break;
        const QString name = movable[pick(int(movable.size()))];
        const QString other = f.object(pick(f.count())).name;
        QPointF to = places[pick(int(std::size(places)))];
        if (pick(2))
            if (const auto at = control->positionAffichee(other))
                to = *at;
        dragControl(*control, name, to);
        const QString bad = nonFinite(f);
        QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("drag %1: %2 is not a number").arg(step).arg(bad)));
        control->grab();
    }
}

QTEST_MAIN(FigureLimitsTest)
#include "tst_figure_limits.moc"
