// Speed of the figure engine: reading the stored texts, one drag step of an
// introduction figure, and drawing one frame.
#include "chapters/direct/direct_pages.h"
#include "data/data.h"
#include "figure/model/figure_parser.h"
#include "figure/model/instructions.h"
#include "figure/plane/figure_painter.h"
#include "support/finished_figures.h"

#include "drag_step.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace thales::figure;

namespace {

Figure stored(const QString &page)
{
    auto read = parseFigure(thales::data::figureText(page));
    return read.figure ? *read.figure : Figure();
}

void parseAllTexts(benchmark::State &state)
{
    QStringList texts;
    for (const QString &page : thales::data::figurePages())
        texts << thales::data::figureText(page);
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(parseFigure(text));
    }
    state.counters["texts"] = double(texts.size());
}
BENCHMARK(parseAllTexts);

// What one mouse move costs on thales1: the ruler's end moves, the figure is
// recomputed, and the page reads its eleven lengths.
void dragStepThales1(benchmark::State &state)
{
    Figure f = stored(QStringLiteral("thales1"));
    const int u1 = f.indexOf(QStringLiteral("u1"));
    QStringList names;
    for (const char *name : thales::direct::introPages[0].readings)
        names << QString::fromLatin1(name);
    double x = -5.1;
    for (auto _ : state) {
        x = x < -3 ? x + 0.01 : -5.1;
        f.dragTo(u1, {x, 5.0});
        double sum = 0;
        for (const QString &name : names)
            sum += f.numberValue(name).value_or(0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(dragStepThales1);

// One frame of a figure, as stored or as its page leaves it after its steps.
void paintFrame(benchmark::State &state, const char *page, bool afterSteps)
{
    Figure f = stored(QString::fromLatin1(page));
    if (afterSteps) {
        const auto &finished = thales::support::finishedFigure(page);
        for (const auto &[name, value] : finished.reals)
            f.setFreeReal(QString::fromLatin1(name), value);
        for (const QString &line : finished.lines)
            applyInstruction(f, line);
    }
    QImage image(1152, 1080, QImage::Format_ARGB32_Premultiplied);
    const ViewTransform view(f.window, QSizeF(image.size()));
    QFont font;
    font.setPointSizeF(14);
    for (auto _ : state) {
        QPainter painter(&image);
        paintFigure(painter, f, view, QRectF(image.rect()), font);
    }
}

BENCHMARK_CAPTURE(paintFrame, cons4p_stored, "cons4p", false);
BENCHMARK_CAPTURE(paintFrame, cons4p_after_steps, "cons4p", true);
BENCHMARK_CAPTURE(paintFrame, autresex6_stored, "autresex6", false);
BENCHMARK_CAPTURE(paintFrame, autresex6_after_steps, "autresex6", true);

} // namespace

int main(int argc, char **argv) { return bench::runOnScreen(argc, argv, "offscreen"); }
