// The plane control draws again only where its figure changed. These tests
// check that what it then shows is, pixel for pixel, what a whole drawing of
// the figure gives: frame by frame over seeded random drags of every stored
// plane figure, and on the screen itself after real mouse drags, instruction
// lines and free reals.
#include "data/data.h"
#include "figure/figure_factory.h"
#include "figure/model/figure_parser.h"
#include "figure/model/instructions.h"
#include "figure/plane/figure_painter.h"
#include "figure/plane/plane_control.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <random>

using namespace thales::figure;

namespace {

constexpr QSize frameSize(576, 540);

Figure stored(const QString &page)
{
    auto read = parseFigure(thales::data::figureText(page));
    return read.figure ? *read.figure : Figure();
}

QFont nameFont()
{
    QFont font;
    font.setPointSizeF(14);
    return font;
}

QImage drawnWhole(const FigureFrame &frame)
{
    QImage image(frameSize, QImage::Format_RGB32);
    QPainter painter(&image);
    drawFrame(painter, frame);
    return image;
}

// Draws `next` over `image` (which shows `previous`) only where they differ.
void drawChanges(QImage &image, const FigureFrame &previous, const FigureFrame &next)
{
    const QRegion changed = changedRegion(previous, next);
    QPainter painter(&image);
    painter.setClipRegion(changed);
    drawFrame(painter, next, &changed);
}

QString differenceText(const QImage &actual, const QImage &expected)
{
    int count = 0;
    QRect where;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
    return QStringLiteral("%1 pixels differ, within %2,%3 %4 x %5")
        .arg(count)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

std::vector<int> draggablePoints(const Figure &f)
{
    std::vector<int> points;
    for (int i = 0; i < f.count(); ++i)
        if (f.isDraggable(i))
            points.push_back(i);
    return points;
}

QPoint drawnAt(const FigureControl &c, const QString &name)
{
    const auto p = c.positionAffichee(name);
    return p ? p->toPoint() : QPoint(-1, -1);
}

// What the screen shows of the window.
QImage onScreen(QWidget &window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FigureRepaintTest : public QObject
{
    Q_OBJECT

private slots:
    void partialDrawingMatchesWholeDrawing_data();
    void partialDrawingMatchesWholeDrawing();
    void unchangedFigureChangesNothing();
    void rulerDragChangesASmallPart();
    void screenShowsTheWholeDrawingAfterChanges();
};

void FigureRepaintTest::partialDrawingMatchesWholeDrawing_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &page : thales::data::figurePages())
        if (stored(page).space == Figure::Space::Plane)
            QTest::newRow(qPrintable(page)) << page;
}

// Seeded random drags of the draggable points, small steps and jumps across
// the window; after each, the previous picture redrawn where the frames differ
// must equal the new frame drawn whole.
void FigureRepaintTest::partialDrawingMatchesWholeDrawing()
{
    QFETCH(QString, page);
    Figure f = stored(page);
    const std::vector<int> points = draggablePoints(f);
    QVERIFY2(!points.empty(), "a stored plane figure has a point to drag");
    const ViewTransform view(f.window, QSizeF(frameSize));
    const QRectF area(QPointF(0, 0), QSizeF(frameSize));
    FigureFrame frame = layoutFigure(f, view, area, nameFont());
    QImage shown = drawnWhole(frame);
    std::mt19937 random(20261231u + uint(qHash(page)));
    std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
    std::uniform_real_distribution<double> small(-0.4, 0.4);
    std::uniform_real_distribution<double> across(0.0, 1.0);
    for (int step = 0; step < 24; ++step) {
        const int i = points[pick(random)];
        const auto *p = std::get_if<Point>(&f.value(i));
        if (!p)
            continue;
        const QPointF target = step % 4 == 3 ? QPointF(across(random) * area.width(), across(random) * area.height())
                                             : view.toScreen(*p) + QPointF(small(random), small(random)) * 60;
        f.dragTo(i, view.toFigure(target));
        const FigureFrame next = layoutFigure(f, view, area, nameFont());
        drawChanges(shown, frame, next);
        const QImage whole = drawnWhole(next);
        QVERIFY2(shown == whole, qPrintable(QStringLiteral("step %1, %2 dragged: %3")
                                                .arg(step)
                                                .arg(f.object(i).name, differenceText(shown, whole))));
        frame = next;
    }
}

void FigureRepaintTest::unchangedFigureChangesNothing()
{
    Figure f = stored(QStringLiteral("thales1"));
    const ViewTransform view(f.window, QSizeF(frameSize));
    const QRectF area(QPointF(0, 0), QSizeF(frameSize));
    const FigureFrame before = layoutFigure(f, view, area, nameFont());
    QVERIFY(changedRegion(before, layoutFigure(f, view, area, nameFont())).isEmpty());
    // A lock changes what may move, not what is drawn.
    QVERIFY(applyInstruction(f, QStringLiteral("Objets libres bloqués:A,B")));
    QVERIFY(changedRegion(before, layoutFigure(f, view, area, nameFont())).isEmpty());
    // Another size or font is another picture altogether.
    const QRectF larger(QPointF(0, 0), QSizeF(600, 540));
    QCOMPARE(changedRegion(before, layoutFigure(f, ViewTransform(f.window, larger.size()), larger, nameFont()))
                 .boundingRect(),
             QRect(0, 0, 600, 540));
}

// The ruler's end moves by a few pixels: what changes is the ruler, the end's
// mark and the length shown at the ruler's middle, near the ruler, not the
// triangle across the figure.
void FigureRepaintTest::rulerDragChangesASmallPart()
{
    Figure f = stored(QStringLiteral("thales1"));
    const ViewTransform view(f.window, QSizeF(frameSize));
    const QRectF area(QPointF(0, 0), QSizeF(frameSize));
    const FigureFrame before = layoutFigure(f, view, area, nameFont());
    const int u2 = f.indexOf(QStringLiteral("u2"));
    const QPointF from = view.toScreen(std::get<Point>(f.value(u2)));
    QVERIFY(f.dragTo(u2, view.toFigure(from + QPointF(6, 3))));
    const QRegion changed = changedRegion(before, layoutFigure(f, view, area, nameFont()));
    QVERIFY(changed.contains(from.toPoint()));
    QVERIFY(changed.contains((from + QPointF(6, 3)).toPoint()));
    const QPointF a = view.toScreen(std::get<Point>(f.value(f.indexOf(QStringLiteral("A")))));
    QVERIFY(!changed.contains(a.toPoint()));
    qint64 covered = 0;
    for (const QRect &r : changed)
        covered += qint64(r.width()) * r.height();
    QVERIFY2(covered < area.width() * area.height() / 10,
             qPrintable(QStringLiteral("%1 of %2 pixels drawn again").arg(covered).arg(area.width() * area.height())));
}

// Through the real control in a shown window: real drags of the ruler's end
// and of a vertex, an instruction line and a free real, each followed by the
// event loop's repaint; the screen must then show what a whole drawing of the
// control gives.
void FigureRepaintTest::screenShowsTheWholeDrawingAfterChanges()
{
    QWidget window;
    window.resize(frameSize);
    std::unique_ptr<FigureControl> control = creerControleFigure(thales::data::figureText(QStringLiteral("thales1")),
                                                                 &window);
    QVERIFY(control);
    control->setGeometry(QRect(QPoint(0, 0), frameSize));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    auto settle = [&] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    auto check = [&](const char *after) {
        settle();
        const QImage screen = onScreen(window).copy(QRect(QPoint(0, 0), frameSize));
        const QImage whole = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(
            screen == whole,
            qPrintable(QStringLiteral("after %1: %2").arg(QString::fromLatin1(after), differenceText(screen, whole))));
    };
    check("showing");
    for (const char *name : {"u2", "A", "u1", "C"}) {
        const QPoint from = drawnAt(*control, QString::fromLatin1(name));
        QTest::mousePress(control.get(), Qt::LeftButton, {}, from);
        for (int k = 1; k <= 6; ++k) {
            QTest::mouseMove(control.get(), from + QPoint(9 * k, -5 * k));
            settle();
        }
        QTest::mouseRelease(control.get(), Qt::LeftButton, {}, from + QPoint(54, -30));
        check(name);
    }
    control->executer_instruction(QStringLiteral("Objet dessinable (MN), particularités:vert"));
    check("an instruction line");
    control->fixer_reel_libre(QStringLiteral("xm"), 0.4);
    check("a free real");
    control->resize(500, 480);
    settle();
    control->fixer_reel_libre(QStringLiteral("xm"), 0.6);
    settle();
    const QImage screen = onScreen(window).copy(QRect(0, 0, 500, 480));
    QVERIFY(screen == control->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(FigureRepaintTest)
#include "tst_figure_repaint.moc"
