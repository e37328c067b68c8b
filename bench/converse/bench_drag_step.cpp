// One drag step on recithales1 as the pupil makes it: a mouse move on the
// figure, the figure's recompute, the page's change handler (six readings, the
// two position tests, the six value boxes) and the repaint of what changed, as
// the event loop does it, on a 1920 x 1080 screen where the figure is
// 1152 x 1080 pixels. Two drags: N along (AC), short of both places where the
// quotients are equal (so that nothing locks), and the vertex A, which moves
// most of the figure.

#include "app/program.h"
#include "chapters/common/converse_intro_page.h"

#include "drag_step.h"

#include <QApplication>
#include <QLineF>

namespace {

// The mouse positions of the drag, step after step.
QPointF nearN(QPointF n, QPointF a, int step)
{
    // Between N and a quarter of the way to A, back and forth.
    const double share = 0.25 * ((step % 20) / 20.0);
    return n + (a - n) * share;
}

QPointF aroundA(QPointF a, QPointF, int step) { return bench::aroundStart(a, step); }

void dragStepOnRecithales1(benchmark::State &state, const char *point, QPointF (*path)(QPointF, QPointF, int))
{
    thales::app::Program program;
    program.start();
    auto *page = qobject_cast<thales::chapters::ConverseIntroPage *>(
        program.registry().show(QStringLiteral("recithales1")));
    QApplication::processEvents();
    thales::figure::FigureControl *figure = page->figure();
    state.counters["figure_width"] = figure->width();
    state.counters["figure_height"] = figure->height();
    const QString instruction = page->text3()->text();

    const QPointF start = *figure->positionAffichee(QString::fromLatin1(point));
    const QPointF a = *figure->positionAffichee(QStringLiteral("A"));
    {
        bench::HeldDrag drag(figure, start);
        int step = 0;
        for (auto _ : state)
            drag.moveTo(path(start, a, step++));
        drag.report(state);
    }
    if (page->text3()->text() != instruction)
        state.SkipWithError("the drag found a place of N: the figure locked");
    program.registry().close(QStringLiteral("recithales1"));
}
BENCHMARK_CAPTURE(dragStepOnRecithales1, N, "N", nearN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragStepOnRecithales1, A, "A", aroundA)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return bench::runOnScreen(argc, argv, "offscreen:configfile=" THALES_SCREEN); }
