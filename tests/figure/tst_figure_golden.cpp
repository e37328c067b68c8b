// Golden images of the stored figures: every figure text drawn by its control
// at 576 x 540, and a few figures as their pages leave them after their steps,
// compared pixel by pixel with the PNGs checked in under tests/figure/golden/.
//
// A pixel differs when one of its colour channels is more than
// `channelTolerance` away from the golden image's; a render fails when more
// than `allowedPixels` pixels differ. On failure the render, the golden image
// and a difference picture (differing pixels in red over a faded render) are
// written to golden-diff/ in this test's build folder, and the message says
// where.
//
// After a deliberate change of the drawing, regenerate the golden images with
//
//     cmake --build build --target update_golden_images
//
// (it runs this test with THALES_UPDATE_GOLDEN=1, which writes every render
// into tests/figure/golden/ instead of comparing), then look at the changed
// PNGs (git status, git diff --stat) and commit them.
#include "data/data.h"
#include "figure/figure_factory.h"
#include "support/finished_figures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace thales::figure;
using thales::support::Finished;
using thales::support::finishedFigures;

namespace {

constexpr QSize renderSize(576, 540);
constexpr int channelTolerance = 40;
constexpr int allowedPixels = 6;

bool updating() { return qEnvironmentVariableIntValue("THALES_UPDATE_GOLDEN") != 0; }

QString goldenPath(const QString &name) { return QStringLiteral(THALES_GOLDEN_DIR "/%1.png").arg(name); }

QImage render(FigureControl &control)
{
    control.resize(renderSize);
    QImage image(renderSize, QImage::Format_RGB32);
    image.fill(Qt::magenta); // shows through wherever the control paints nothing
    control.render(&image);
    return image;
}

struct Comparison
{
    int differing = 0;
    QRect where;  // the bounding box of the differing pixels
    QImage picture;
};

Comparison compare(const QImage &actual, const QImage &expected)
{
    Comparison c;
    c.picture = QImage(actual.size(), QImage::Format_RGB32);
    for (int y = 0; y < actual.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const auto *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(c.picture.scanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int d = std::max({std::abs(qRed(a[x]) - qRed(e[x])), std::abs(qGreen(a[x]) - qGreen(e[x])),
                                    std::abs(qBlue(a[x]) - qBlue(e[x]))});
            if (d > channelTolerance) {
                ++c.differing;
                c.where |= QRect(x, y, 1, 1);
                out[x] = qRgb(255, 0, 0);
            } else {
                const int grey = 192 + qGray(a[x]) / 4;
                out[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return c;
}

} // namespace

class FigureGoldenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void figure_data();
    void figure();

private:
    void check(const QString &name, const QImage &actual);
};

void FigureGoldenTest::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral(THALES_GOLDEN_OUT)));
    if (updating())
        QVERIFY(QDir().mkpath(QStringLiteral(THALES_GOLDEN_DIR)));
}

// One row per stored figure as loaded, and one per figure after its steps.
void FigureGoldenTest::figure_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("finished"); // index into finishedFigures(), or -1 for the figure as loaded
    const QStringList pages = thales::data::figurePages();
    QVERIFY(pages.size() >= 31);
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << page << -1;
    for (std::size_t k = 0; k < finishedFigures().size(); ++k) {
        const Finished &f = finishedFigures()[k];
        QTest::newRow(qPrintable(f.renderName())) << QString::fromLatin1(f.page) << int(k);
    }
}

void FigureGoldenTest::figure()
{
    QFETCH(QString, page);
    QFETCH(int, finished);
    QString error;
    const auto control = creerControleFigure(thales::data::figureText(page), nullptr, &error);
    QVERIFY2(control, qPrintable(error));
    if (finished < 0) {
        check(page, render(*control));
        return;
    }
    const Finished &f = finishedFigures()[std::size_t(finished)];
    for (const auto &[name, value] : f.reals)
        control->fixer_reel_libre(QString::fromLatin1(name), value);
    for (const QString &line : f.lines)
        control->executer_instruction(line);
    check(f.renderName(), render(*control));
}

void FigureGoldenTest::check(const QString &name, const QImage &actual)
{
    const QString golden = goldenPath(name);
    if (updating()) {
        QVERIFY2(actual.save(golden, "PNG", 0), qPrintable("cannot write " + golden));
        qInfo("written %s", qPrintable(golden));
        return;
    }
    const QString out = QStringLiteral(THALES_GOLDEN_OUT "/%1").arg(name);
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull()) {
        actual.save(out + "-actual.png");
        QFAIL(qPrintable(QStringLiteral("no golden image %1; the render is in %2-actual.png. Regenerate the golden "
                                        "images with: cmake --build <build dir> --target update_golden_images")
                             .arg(golden, out)));
    }
    if (expected.size() != actual.size()) {
        actual.save(out + "-actual.png");
        QFAIL(qPrintable(QStringLiteral("%1 is %2 x %3, the render %4 x %5")
                             .arg(golden)
                             .arg(expected.width())
                             .arg(expected.height())
                             .arg(actual.width())
                             .arg(actual.height())));
    }
    const Comparison c = compare(actual, expected);
    if (c.differing <= allowedPixels)
        return;
    actual.save(out + "-actual.png");
    expected.save(out + "-expected.png");
    c.picture.save(out + "-diff.png");
    QFAIL(qPrintable(QStringLiteral("%1: %2 pixels differ from the golden image (at most %3 may), within x %4-%5, "
                                    "y %6-%7. See %8-diff.png (differences in red), %8-actual.png and "
                                    "%8-expected.png. If the change is deliberate, regenerate the golden images "
                                    "with: cmake --build <build dir> --target update_golden_images")
                         .arg(name)
                         .arg(c.differing)
                         .arg(allowedPixels)
                         .arg(c.where.left())
                         .arg(c.where.right())
                         .arg(c.where.top())
                         .arg(c.where.bottom())
                         .arg(out)));
}

QTEST_MAIN(FigureGoldenTest)
#include "tst_figure_golden.moc"
