// One drag step on thales1 as the pupil makes it: a mouse move on the figure,
// the figure's recompute, the page's change handler (eleven readings, six
// measurement tests, the quotient boxes) and the repaint of what changed, as
// the event loop does it, on a 1920 x 1080 screen where the figure is
// 1152 x 1080 pixels. Two drags: the vertex A, which moves most of the figure,
// and the ruler's end u2, the pupil's usual drag.

#include "app/program.h"
#include "page/page.h"

#include "drag_step.h"

#include <QApplication>

#include <memory>

namespace {

void dragStepOnThales1(benchmark::State &state, const char *point)
{
    thales::app::Program program;
    program.start();
    auto *page = qobject_cast<thales::page::Page *>(program.registry().show(QStringLiteral("thales1")));
    QApplication::processEvents();
    thales::figure::FigureControl *figure = page->figure();
    state.counters["figure_width"] = figure->width();
    state.counters["figure_height"] = figure->height();

    const QPointF start = *figure->positionAffichee(QString::fromLatin1(point));
    bench::send(figure, QEvent::MouseButtonPress, start, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPointF at = start + QPointF((step % 40) - 20, ((step / 40) % 20) - 10);
        ++step;
        bench::send(figure, QEvent::MouseMove, at, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    bench::send(figure, QEvent::MouseButtonRelease, start, Qt::NoButton);
    program.registry().close(QStringLiteral("thales1"));
}
BENCHMARK_CAPTURE(dragStepOnThales1, A, "A")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragStepOnThales1, u2, "u2")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return bench::runOnScreen(argc, argv, "offscreen:configfile=" THALES_SCREEN); }
