// Speed of the space figures: one frame of the tetrahedron at the size of the
// wide figure layout on a 1920 x 1080 screen (the hidden parts computed
// afresh), one step of a view turn as a mouse move makes it (the turn and the
// hidden parts), and one step of a point move.
#include "data/data.h"
#include "figure/model/figure_parser.h"
#include "figure/model/instructions.h"
#include "figure/space/space_painter.h"
#include "support/finished_figures.h"

#include "drag_step.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace thales::figure;

namespace {

SpaceFigure stored(const char *page, bool afterSteps)
{
    auto read = parseFigure(thales::data::figureText(QString::fromLatin1(page)));
    SpaceFigure f(read.figure ? *read.figure : Figure());
    if (afterSteps)
        for (const QString &line : thales::support::finishedFigure(page).lines)
            applyInstruction(f.definitions(), line);
    return f;
}

const QSize frameSize(1152, 1080);

Projection storedView(const SpaceFigure &f)
{
    const SpaceHeader &h = f.definitions().spaceHeader;
    return Projection(Rotation::fromStored(h.vertical, h.horizontal, h.frontal), f.freePointsCentre(),
                      QSizeF(frameSize), h.unitFraction);
}

void spaceFrame(benchmark::State &state, const char *page, bool afterSteps)
{
    const SpaceFigure f = stored(page, afterSteps);
    const Projection view = storedView(f);
    QImage image(frameSize, QImage::Format_ARGB32_Premultiplied);
    QFont font;
    font.setPointSizeF(14);
    const QRectF area(image.rect());
    for (auto _ : state) {
        QPainter painter(&image);
        paintSpaceFigure(painter, f, buildScene(f, view, area), area, font);
    }
}
BENCHMARK_CAPTURE(spaceFrame, reciex4, "reciex4", false);
BENCHMARK_CAPTURE(spaceFrame, reciex4rem_after_button_1, "reciex4rem", true);

// What the control does for one mouse move while the view turns: the turn,
// then the scene with its hidden parts (the paint follows as a frame).
void viewTurnStep(benchmark::State &state)
{
    const SpaceFigure f = stored("reciex4", false);
    Projection view = storedView(f);
    const QRectF area(QPointF(0, 0), QSizeF(frameSize));
    const double step = 0.4 * M_PI / 180;
    for (auto _ : state) {
        view.rotation = Rotation::about({0, 1, 0}, 3 * step) * Rotation::about({1, 0, 0}, step) * view.rotation;
        view.rotation.orthonormalise();
        benchmark::DoNotOptimize(buildScene(f, view, area));
    }
}
BENCHMARK(viewTurnStep);

// One step of a free point's move: the point moves, the figure is recomputed.
void pointMoveStep(benchmark::State &state)
{
    SpaceFigure f = stored("reciex4", false);
    const int a = f.indexOf(QStringLiteral("A"));
    const Point3 start = *f.point(a);
    double t = 0;
    for (auto _ : state) {
        t = t < 1 ? t + 0.01 : 0;
        f.moveTo(a, start + Point3{t, -t, 0.5 * t});
        benchmark::DoNotOptimize(f.point(a));
    }
}
BENCHMARK(pointMoveStep);

} // namespace

int main(int argc, char **argv) { return bench::runOnScreen(argc, argv, "offscreen"); }
