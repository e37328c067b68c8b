// Speed of the figure engine: reading the stored texts, one drag step of an
// introduction figure, and drawing one frame.
#include "data/data.h"
#include "figure/figure_painter.h"
#include "figure/figure_parser.h"
#include "figure/instructions.h"

#include <QGuiApplication>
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
    const QString names[] = {QStringLiteral("a"),  QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("m1"),
                             QStringLiteral("m2"), QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("n1"),
                             QStringLiteral("n2"), QStringLiteral("c1"), QStringLiteral("c2")};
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

void paintFrame(benchmark::State &state, const QString &page, const QStringList &lines)
{
    Figure f = stored(page);
    for (const QString &line : lines)
        applyInstruction(f, line);
    QImage image(1152, 1080, QImage::Format_ARGB32_Premultiplied);
    const ViewTransform view(f.window, QSizeF(image.size()));
    QFont font;
    font.setPointSizeF(13);
    for (auto _ : state) {
        QPainter painter(&image);
        paintFigure(painter, f, view, QRectF(image.rect()), font);
    }
}

const QStringList cons4pSteps = {
    "Objet dessinable A, particularités :noir,marque épaisse",
    "Objet dessinable a1, particularités :bleu ,nom au-dessus,nom à gauche,marque non dessinée",
    "Objet dessinable [OA], particularités :bleu,trait épais", "Objet dessinable B, particularités :noir,marque épaisse",
    "Objet dessinable b1, particularités :bleu foncé,nom au-dessus,nom à gauche,marque non dessinée",
    "Objet dessinable [AB], particularités :bleu foncé,trait épais",
    "Objet dessinable C, particularités :noir,marque épaisse",
    "Objet dessinable c1, particularités :rose,nom au-dessous,marque non dessinée",
    "Objet dessinable [OC], particularités :rose,trait épais", "Objet dessinable (AC), particularités :noir",
    "Objet dessinable p, particularités :noir", "Objet dessinable M, particularités :rouge, marque épaisse",
    "Objet dessinable m1, particularités :rouge,marque non dessinée",
    "Objet dessinable [CM], particularités :rouge,trait épais"};

BENCHMARK_CAPTURE(paintFrame, cons4p_stored, QStringLiteral("cons4p"), QStringList());
BENCHMARK_CAPTURE(paintFrame, cons4p_after_steps, QStringLiteral("cons4p"), cons4pSteps);
BENCHMARK_CAPTURE(paintFrame, autresex6, QStringLiteral("autresex6"), QStringList());

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
