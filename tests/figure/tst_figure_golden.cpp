// Golden images of the stored figures: every figure text drawn by its control
// at 576 x 540, and a few figures as their pages leave them after their steps,
// compared pixel by pixel with the PNGs checked in under tests/figure/golden/
// (see support/reference_pictures.h for the comparison and for regenerating
// them after a deliberate change of the drawing; then look at the changed PNGs
// and commit them).
#include "data/data.h"
#include "figure/figure_factory.h"
#include "support/finished_figures.h"
#include "tests/support/compared_pictures.h"

#include <QImage>
#include <QtTest>

using namespace thales::figure;
using thales::support::Finished;
using thales::support::finishedFigures;

namespace {

constexpr QSize renderSize(576, 540);

QImage render(FigureControl &control)
{
    control.resize(renderSize);
    QImage image(renderSize, QImage::Format_RGB32);
    image.fill(Qt::magenta); // shows through wherever the control paints nothing
    control.render(&image);
    return image;
}

} // namespace

class FigureGoldenTest : public QObject
{
    Q_OBJECT
    ComparedPictures golden_;

private slots:
    void figure_data();
    void figure();
    void cleanupTestCase();

private:
    void check(const QString &name, const QImage &actual);
};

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

void FigureGoldenTest::check(const QString &name, const QImage &actual) { golden_.picture(actual, name); }

void FigureGoldenTest::cleanupTestCase() { golden_.finish(); }

QTEST_MAIN(FigureGoldenTest)
#include "tst_figure_golden.moc"
