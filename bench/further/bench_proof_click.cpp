// One click on "Démonstration" / "Suite de la démonstration" on the guided
// proof page as the pupil makes it: the button's press and release, the
// step's boxes and reminder button shown, its display-attribute lines (the
// first two steps) and the repaint of what changed, as the event loop does it,
// on a 1920 x 1080 screen where the figure is 1152 x 1080 pixels. The clicks
// go through the five steps in turn; once the button is disabled, the page is
// opened afresh with the clock stopped. A second run times the first step
// alone, the one that sends the most lines and repaints the figure.

#include "app/program.h"
#include "chapters/common/guided_page.h"
#include "drag_step.h"

#include <QCoreApplication>

namespace {

using bench::PaintCounter;
using thales::chapters::GuidedPage;

const QString proofName = QStringLiteral("autresex6");

GuidedPage *reopen(thales::app::Program &program, PaintCounter &counter)
{
    program.registry().close(proofName);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *page = qobject_cast<GuidedPage *>(program.registry().show(proofName));
    QCoreApplication::processEvents();
    page->figure()->installEventFilter(&counter);
    return page;
}

void click(QWidget *button)
{
    const QPointF at = QRectF(button->rect()).center();
    bench::send(button, QEvent::MouseButtonPress, at, Qt::LeftButton);
    bench::send(button, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QCoreApplication::processEvents();
}

// Clicks until `lastStep`, then opens the page afresh with the clock stopped.
void proofClick(benchmark::State &state, int lastStep)
{
    thales::app::Program program;
    program.start();
    PaintCounter counter;
    GuidedPage *page = reopen(program, counter);
    state.counters["figure_width"] = page->figure()->width();
    state.counters["figure_height"] = page->figure()->height();
    long clicks = 0;
    for (auto _ : state) {
        if (page->step() == lastStep) {
            state.PauseTiming();
            page = reopen(program, counter);
            state.ResumeTiming();
        }
        click(page->command1());
        ++clicks;
    }
    state.counters["clicks"] = double(clicks);
    state.counters["figure_paints_per_click"] = double(counter.paints) / double(clicks);
    program.registry().close(proofName);
}
BENCHMARK_CAPTURE(proofClick, every_step, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(proofClick, first_step, 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return bench::runOnScreen(argc, argv, "offscreen:configfile=" THALES_SCREEN); }
