// One click on "Suite" on a guided construction page as the pupil makes it: the
// button's press and release, the step's texts and display-attribute lines
// (on cons4p's first click the reading of the numbers, the free reals and the
// worked fraction) and the repaint of what changed, as the event loop does it,
// on a 1920 x 1080 screen where the figure is 1152 x 1080 pixels. The clicks
// go through every step in turn; once the last is done, the page is opened
// afresh with the clock stopped. The third run constructs x = 81 from 1, 9
// and 9, a construction that leaves the window.

#include "app/program.h"
#include "chapters/common/guided_page.h"

#include "drag_step.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace {

using bench::PaintCounter;
using thales::chapters::GuidedPage;
using thales::chapters::GuidedRole;

void send(QWidget *target, QEvent::Type type, Qt::MouseButtons buttons)
{
    const QPointF at = QRectF(target->rect()).center();
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Opens the page afresh; on cons4p types `numbers` (one digit each) over its presets.
GuidedPage *reopen(thales::app::Program &program, const QString &name, const char *numbers)
{
    program.registry().close(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *page = qobject_cast<GuidedPage *>(program.registry().show(name));
    QCoreApplication::processEvents();
    for (int k = 0; numbers[k] != 0; ++k)
        page->controls().text(QStringLiteral("Text4"), k)->setText(QString(QLatin1Char(numbers[k])));
    return page;
}

void suiteClick(benchmark::State &state, const char *pageName, const char *numbers)
{
    thales::app::Program program;
    program.start();
    const QString name = QString::fromLatin1(pageName);
    GuidedPage *page = reopen(program, name, numbers);
    state.counters["figure_width"] = page->figure()->width();
    state.counters["figure_height"] = page->figure()->height();
    PaintCounter counter;
    page->figure()->installEventFilter(&counter);
    long clicks = 0;
    long paintsBefore = 0;
    for (auto _ : state) {
        QWidget *suite = page->control(GuidedRole::Next);
        if (suite->isHidden()) {
            state.PauseTiming();
            paintsBefore += counter.paints;
            counter.paints = 0;
            page = reopen(program, name, numbers);
            page->figure()->installEventFilter(&counter);
            counter.paints = 0;
            suite = page->control(GuidedRole::Next);
            state.ResumeTiming();
        }
        send(suite, QEvent::MouseButtonPress, Qt::LeftButton);
        send(suite, QEvent::MouseButtonRelease, Qt::NoButton);
        QCoreApplication::processEvents();
        ++clicks;
    }
    state.counters["clicks"] = double(clicks);
    state.counters["figure_paints_per_click"] = double(paintsBefore + counter.paints) / double(clicks);
    program.registry().close(name);
}
BENCHMARK_CAPTURE(suiteClick, cons1voir, "cons1voir", "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(suiteClick, cons4p, "cons4p", "")->Unit(benchmark::kMicrosecond);
// M 90 graduations from O, far beyond the window.
BENCHMARK_CAPTURE(suiteClick, cons4p_1_9_9, "cons4p", "199")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return bench::runOnScreen(argc, argv, "offscreen:configfile=" THALES_SCREEN); }
