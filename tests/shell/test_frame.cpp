// The page frame: where a page puts its window and its figure.
#include "page/frame.h"
#include "page/page.h"
#include "page/registry.h"
#include "page/twips.h"

#include <QScreen>
#include <QTest>

using namespace thales::page;

// Lets the layout travel through the columns of the test data. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(thales::page::FigureLayout)

namespace {

// A windowing system that refuses windows larger than a maximum size.
class ClampingTarget final : public FrameTarget
{
public:
    ClampingTarget(QSizeF screen, QSizeF maximum) : screen_(screen), maximum_(maximum) {}

    QSizeF screenSize() const override { return screen_; }
    // The size is cut silently, as a windowing system does it; the caller learns of the cut by
    // reading windowWidth() back. Sizes here are in twips.
    void setWindowWidth(double twips) override { window_.setWidth(std::min(twips, maximum_.width())); }
    void setWindowHeight(double twips) override { window_.setHeight(std::min(twips, maximum_.height())); }
    double windowWidth() const override { return window_.width(); }
    double windowHeight() const override { return window_.height(); }
    void setWindowLeft(double twips) override { window_.moveLeft(twips); }
    void setWindowTop(double twips) override { window_.moveTop(twips); }
    void setFigureWidth(float twips) override { figure_.setWidth(twips); }
    void setFigureHeight(float twips) override { figure_.setHeight(twips); }
    void moveFigureLeft(float twips) override { figure_.moveLeft(twips); }

    QRectF window_;
    // The starting place stands for the designed one. The target can set the figure's size and
    // left edge but not its top, so the top of -120 must come through the frame untouched.
    QRectF figure_{QPointF(5520, -120), QSizeF(4572, 4572)};

private:
    QSizeF screen_;
    QSizeF maximum_;
};

// Where the frame puts a window and its figure, designed at figureDesignPlace,
// when the windowing system takes every size it is given.
struct FrameGeometry
{
    QRectF window;
    QRectF figure;
};

// The screen is also given as the maximum size, so nothing is cut. The design place has to be set
// before applyPageFrame runs, since its top is kept in the result.
FrameGeometry framed(FigureLayout layout, QSizeF screen, QPointF figureDesignPlace)
{
    ClampingTarget target(screen, screen);
    target.figure_ = QRectF(figureDesignPlace, QSizeF(4572, 4572));
    applyPageFrame(layout, target);
    return {target.window_, target.figure_};
}

class FramedPage final : public Page
{
public:
    FramedPage(FigureLayout layout, QPoint figurePlace)
        : Page(PageDesign{.name = QStringLiteral("framed"),
                          .caption = QStringLiteral("Cadre"),
                          .layout = layout,
                          .figurePlace = figurePlace,
                          .calculator = {},
                          .controls = {}})
    {
    }
};

} // namespace

class FrameTest : public QObject
{
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void centresAnAdjustedWindow();
    void figureSizesAreFloats();
    void onTheRealScreen_data();
    void onTheRealScreen();
    void twipsFollowTheResolution();
};

void FrameTest::layouts_data()
{
    QTest::addColumn<FigureLayout>("layout");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QPointF>("designPlace");
    QTest::addColumn<QRectF>("figure");

    const QSizeF fullHd(28800, 16200); // 1920 x 1080 pixels at 96 dots per inch
    // Wide leaves four tenths of the screen on the left and gives the figure six tenths: 0.4 x
    // 28800 = 11520 and 0.6 x 28800 = 17280. The left edge of the design place plays no part, as
    // the next row shows.
    QTest::newRow("wide") << FigureLayout::Wide << fullHd << QPointF(0, 0) << QRectF(11520, 0, 17280, 16200);
    QTest::newRow("wide, length exercise top")
        << FigureLayout::Wide << fullHd << QPointF(5520, -120) << QRectF(11520, -120, 17280, 16200);
    QTest::newRow("half") << FigureLayout::Half << fullHd << QPointF(6000, 0) << QRectF(14400, 0, 14400, 16200);
    QTest::newRow("full") << FigureLayout::Full << fullHd << QPointF(0, 0) << QRectF(0, 0, 28800, 16200);
    QTest::newRow("wide on 1024 x 768") << FigureLayout::Wide << QSizeF(15360, 11520) << QPointF(5520, -120)
                                        << QRectF(6144, -120, 9216, 11520);
    QTest::newRow("half on 1366 x 768") << FigureLayout::Half << QSizeF(20490, 11520) << QPointF(0, 0)
                                        << QRectF(10245, 0, 10245, 11520);
}

void FrameTest::layouts()
{
    QFETCH(FigureLayout, layout);
    QFETCH(QSizeF, screen);
    QFETCH(QPointF, designPlace);
    QFETCH(QRectF, figure);

    const FrameGeometry frame = framed(layout, screen, designPlace);
    QCOMPARE(frame.window, QRectF(QPointF(0, 0), screen));
    QCOMPARE(frame.figure, figure);
    // The figure ends as far below the client area's top as it begins.
    QCOMPARE(frame.figure.bottom(), designPlace.y() + screen.height());
}

void FrameTest::centresAnAdjustedWindow()
{
    // The window gets 20000 x 15000 of the 28800 x 16200 it could fill, and the rest is shared
    // equally: (28800 - 20000) / 2 = 4400 and (16200 - 15000) / 2 = 600.
    ClampingTarget target(QSizeF(28800, 16200), QSizeF(20000, 15000));
    applyPageFrame(FigureLayout::Wide, target);
    QCOMPARE(target.window_, QRectF(4400, 600, 20000, 15000));
    // The figure still follows the screen, not the adjusted window.
    QCOMPARE(target.figure_, QRectF(11520, -120, 17280, 16200));
}

void FrameTest::figureSizesAreFloats()
{
    // 0.6 x W computed in double, handed on as a float.
    const double width = 12345.678;
    // A width that is no round number makes the loss visible: 0.6 x 12345.678 = 7407.4068, and
    // floats of that size lie about 0.0005 apart. The rectangle stores doubles, so a value handed
    // on without the cast would differ by more than QCOMPARE tolerates.
    const FrameGeometry frame = framed(FigureLayout::Wide, QSizeF(width, 9000), QPointF());
    QCOMPARE(frame.figure.width(), double(static_cast<float>(0.6 * width)));
    QCOMPARE(frame.figure.left(), double(static_cast<float>(0.4 * width)));
}

void FrameTest::onTheRealScreen_data()
{
    QTest::addColumn<FigureLayout>("layout");
    QTest::addColumn<QPoint>("designPlace");
    QTest::addColumn<QRect>("figure"); // pixels, on the 1920 x 1080 screen at 96 dots per inch
    QTest::newRow("wide, top -120") << FigureLayout::Wide << QPoint(5520, -120) << QRect(768, -8, 1152, 1080);
    QTest::newRow("half") << FigureLayout::Half << QPoint(4800, 0) << QRect(960, 0, 960, 1080);
    QTest::newRow("full") << FigureLayout::Full << QPoint(0, 0) << QRect(0, 0, 1920, 1080);
}

void FrameTest::onTheRealScreen()
{
    QFETCH(FigureLayout, layout);
    QFETCH(QPoint, designPlace);
    QFETCH(QRect, figure);

    WindowRegistry registry;
    // The registry calls this function to make the page, so layout and place are captured by copy.
    registry.add(QStringLiteral("framed"), [=] { return std::make_unique<FramedPage>(layout, designPlace); });
    auto *page = qobject_cast<Page *>(registry.show(QStringLiteral("framed")));
    QVERIFY(page);
    QVERIFY(page->isMaximized());

    QCOMPARE(screenSizeInTwips(), QSizeF(28800, 16200));
    QCOMPARE(page->figure()->geometry(), figure);
    QCOMPARE(page->normalGeometry().size(), QSize(1920, 1080));
}

void FrameTest::twipsFollowTheResolution()
{
    const TwipScale normal(96, 96);
    // At 15 twips to the pixel the right edge is 732 / 15 = 48.8, rounded to 49, and 49 - 8 = 41.
    // At 144 dots per inch a pixel is 10 twips: the same edge is 73.2, rounded to 73, and 73 - 12
    // = 61.
    QCOMPARE(normal.toPixels(QRectF(120, 1560, 612, 372)), QRect(8, 104, 41, 25));
    const TwipScale large(144, 144);
    QCOMPARE(large.toPixels(QRectF(120, 1560, 612, 372)), QRect(12, 156, 61, 37));
    QCOMPARE(normal.toTwips(QSize(1920, 1080)), QSizeF(28800, 16200));
    // Touching boxes stay touching: each edge is rounded, not each size.
    const QRect left = normal.toPixels(QRectF(120, 0, 612, 372));
    const QRect right = normal.toPixels(QRectF(732, 0, 612, 372));
    QCOMPARE(left.right() + 1, right.left());
}

QTEST_MAIN(FrameTest)
#include "test_frame.moc"
