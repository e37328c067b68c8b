// Speed of the figure engine: reading the stored texts, one drag step of an
// introduction figure, drawing one frame, and how a frame grows with the
// objects of the figure.
#include "chapters/direct/direct_pages.h"
#include "data/data.h"
#include "figure/common/figure_fonts.h"
#include "figure/model/figure_parser.h"
#include "figure/model/instructions.h"
#include "figure/plane/figure_painter.h"
#include "support/finished_figures.h"

#include "drag_step.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <benchmark/benchmark.h>

using namespace thales::figure;

namespace {

// The font the figure draws the points' names in, in the default family.
QFont nameFont() { return withPoints(QFont(), namePoints); }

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
    const QFont font = nameFont();
    for (auto _ : state) {
        QPainter painter(&image);
        paintFigure(painter, f, view, QRectF(image.rect()), font);
    }
}

BENCHMARK_CAPTURE(paintFrame, cons4p_stored, "cons4p", false);
BENCHMARK_CAPTURE(paintFrame, cons4p_after_steps, "cons4p", true);
BENCHMARK_CAPTURE(paintFrame, autresex6_stored, "autresex6", false);
BENCHMARK_CAPTURE(paintFrame, autresex6_after_steps, "autresex6", true);

// The free construction's figure with `extra` objects appended: a free point
// C above [AB], then in turn a point P, the midpoint of the point built last
// and one of A, B and C, which spreads them over the triangle ABC; the
// segment from the point built before P to P; the line through P and an
// earlier point; and a circle of radius 0.6 centred on P, as a compass mark.
// All of them but C are built on A and follow a drag of A.
Figure withObjects(int extra)
{
    QStringList lines = thales::data::figureText(QStringLiteral("cons1faire")).split(QStringLiteral("\r\n"));
    int end = 6; // the object section runs from the line after the frame's to the first empty line
    while (end < lines.size() && !lines[end].isEmpty())
        ++end;
    QStringList added;
    const QStringList corners{"A", "B", "C"};
    QStringList points{"A", "B", "C"};
    QString last = "A", beforeLast = "B";
    unsigned seed = 12345;
    auto pick = [&seed](const QStringList &from, const QString &not1) {
        for (;;) {
            seed = seed * 1103515245u + 12345u;
            const QString p = from[int((seed >> 16) % unsigned(from.size()))];
            if (p != not1)
                return p;
        }
    };
    for (int k = 0; k < extra; ++k) {
        if (k == 0) {
            added << "C point libre"
                  << "   Objet libre C, paramètres: -0.5, 4.2";
            continue;
        }
        switch (k % 4) {
        case 1: {
            const QString p = QStringLiteral("P%1").arg(k);
            added << p + " milieu du segment [" + last + pick(corners, last) + "]";
            beforeLast = last;
            last = p;
            points << p;
            break;
        }
        case 2: added << "Segment [" + beforeLast + last + "]"; break;
        case 3: added << "Droite (" + last + pick(points, last) + ")"; break;
        case 0: added << QStringLiteral("c%1 cercle de centre %2 et de rayon 0.6 (unité Uoxy)").arg(k).arg(last); break;
        }
    }
    for (int k = int(added.size()) - 1; k >= 0; --k)
        lines.insert(end, added[k]);
    auto read = parseFigure(lines.join(QStringLiteral("\r\n")));
    return read.figure ? *read.figure : Figure();
}

// One frame of the free construction's figure with objects appended, at the
// figure's size on a 1920 x 1080 screen: laid out (where the names go, clear
// of what is drawn) and drawn whole.
void frameWithObjects(benchmark::State &state)
{
    const Figure f = withObjects(int(state.range(0)));
    QImage image(1152, 1080, QImage::Format_ARGB32_Premultiplied);
    const ViewTransform view(f.window, QSizeF(image.size()));
    const QFont font = nameFont();
    NameMeasures measures(font);
    std::size_t items = 0;
    for (auto _ : state) {
        const FigureFrame frame = layoutFigure(f, view, QRectF(image.rect()), font, &measures);
        QPainter painter(&image);
        drawFrame(painter, frame);
        items = frame.items.size();
    }
    state.counters["objects"] = f.count();
    state.counters["calls"] = double(items);
}
BENCHMARK(frameWithObjects)->Arg(0)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The same figure's layout alone.
void layoutWithObjects(benchmark::State &state)
{
    const Figure f = withObjects(int(state.range(0)));
    const ViewTransform view(f.window, QSizeF(1152, 1080));
    const QFont font = nameFont();
    NameMeasures measures(font);
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutFigure(f, view, QRectF(0, 0, 1152, 1080), font, &measures));
    state.counters["objects"] = f.count();
}
BENCHMARK(layoutWithObjects)->Arg(0)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// One step of a drag of A on that figure, as the figure shows it: moved and
// recomputed, laid out, compared with the frame before, and drawn again where
// the two differ.
void dragFrameWithObjects(benchmark::State &state)
{
    Figure f = withObjects(int(state.range(0)));
    QImage image(1152, 1080, QImage::Format_ARGB32_Premultiplied);
    const ViewTransform view(f.window, QSizeF(image.size()));
    const QFont font = nameFont();
    NameMeasures measures(font);
    const int a = f.indexOf(QStringLiteral("A"));
    const Point start = std::get<Point>(f.value(a));
    FigureFrame before = layoutFigure(f, view, QRectF(image.rect()), font, &measures);
    int step = 0;
    for (auto _ : state) {
        ++step;
        f.dragTo(a, {start.x + 0.02 * (step % 40), start.y + 0.02 * ((step / 40) % 20)});
        FigureFrame after = layoutFigure(f, view, QRectF(image.rect()), font, &measures);
        const QRegion changed = changedRegion(before, after);
        QPainter painter(&image);
        painter.setClipRegion(changed);
        drawFrame(painter, after, &changed);
        before = std::move(after);
    }
    state.counters["objects"] = f.count();
}
BENCHMARK(dragFrameWithObjects)->Arg(0)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::runOnScreen(argc, argv, "offscreen"); }
