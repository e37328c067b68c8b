// Opening a page as the pupil does from the menu: the window registry creates
// the page (its controls, and its figure control, which reads the stored figure
// text), runs its load handler (the page frame first), shows it maximised and
// activates it; the time runs until the event loop has painted the page's
// first frame, the figure and every control of the page included. Closing the
// page afterwards is not timed.
//
// Two openings are timed for each page. firstOpen/<page> is the first opening
// in a fresh process, the one a pupil meets: for each run this same binary is
// started again as a child, which shows the main window, waits for its first
// frame, then opens the page once and prints how long that took (the child's
// start-up itself is not timed). openPage/<page> is an opening once the
// process has opened every page before, caches warm.
//
// The pages come from the program's own registry: every registered window that
// is a page gets a benchmark of its own, so a page added to the program is
// measured with no change here. On a 1920 x 1080 screen (offscreen platform).

#include "app/program.h"
#include "page/page.h"

#include "child_process.h"
#include "registry_pages.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char *firstOpenVariable = "THALES_FIRST_OPEN";

// Notes the windows of which a widget has been painted.
class PaintWatch : public QObject
{
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool painted(const QWidget *window) const { return painted_.contains(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto *widget = qobject_cast<QWidget *>(watched))
                painted_.insert(widget->window());
        return false;
    }

private:
    QSet<const QWidget *> painted_;
};

// Shows the window and returns once its first frame is painted; the window
// itself, or nullptr when it never painted.
QWidget *openToFirstPaint(thales::page::WindowRegistry &registry, const QString &name)
{
    PaintWatch watch;
    QWidget *window = registry.show(name);
    // The first frame is painted in one pass of the event loop: all of the
    // window's widgets are drawn by the time it returns.
    for (int pass = 0; window && !watch.painted(window) && pass < 1000; ++pass)
        QCoreApplication::processEvents();
    return window && watch.painted(window) ? window : nullptr;
}

void openPage(benchmark::State &state, thales::page::WindowRegistry *registry, QString name)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        QWidget *page = openToFirstPaint(*registry, name);
        const auto end = Clock::now();
        if (!page) {
            state.SkipWithError("the page did not paint");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        bench::closeAndDiscard(*registry, name);
    }
}

// The child of a firstOpen run: the program started as main() starts it, its
// main window's first frame and what the event loop does next, then the one
// timed opening of the page.
int openOnceInThisProcess(const QString &name)
{
    thales::app::Program program;
    {
        PaintWatch watch;
        QWidget *main = program.start();
        for (int pass = 0; !watch.painted(main) && pass < 1000; ++pass)
            QCoreApplication::processEvents();
        if (!watch.painted(main))
            return 1;
    }
    // The event loop goes idle after the frame, as it does before the pupil's
    // first click in the menu: what was left for after the frame runs now.
    QCoreApplication::processEvents();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = Clock::now();
    QWidget *page = openToFirstPaint(program.registry(), name);
    const auto end = Clock::now();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    if (!page)
        return 1;
    const long long systemUs = (after.ru_stime.tv_sec - before.ru_stime.tv_sec) * 1'000'000LL +
                               (after.ru_stime.tv_usec - before.ru_stime.tv_usec);
    // Time in nanoseconds, page faults, time in the system in microseconds.
    std::printf("%lld %ld %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count()),
                after.ru_minflt + after.ru_majflt - before.ru_minflt - before.ru_majflt, systemUs);
    std::fflush(stdout);
    return 0;
}

// Beside the time, where it goes: the page faults of the opening (memory
// touched for the first time: the new window's backing store, fresh heap,
// code run for the first time) and the time spent in the system for them.
void firstOpen(benchmark::State &state, QString name)
{
    double faults = 0;
    double systemMs = 0;
    for (auto _ : state) {
        const auto numbers = bench::runSelfNumbers({{firstOpenVariable, name.toStdString()}});
        if (!numbers || numbers->size() < 3) {
            state.SkipWithError("the page did not paint in a fresh process");
            break;
        }
        state.SetIterationTime((*numbers)[0] / 1e9);
        faults += double((*numbers)[1]);
        systemMs += double((*numbers)[2]) / 1e3;
    }
    state.counters["page_faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
    state.counters["system_ms"] = benchmark::Counter(systemMs, benchmark::Counter::kAvgIterations);
}

double maximum(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" THALES_SCREEN);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    if (const char *page = std::getenv(firstOpenVariable))
        return openOnceInThisProcess(QString::fromUtf8(page));

    thales::app::Program program;
    program.start();
    QCoreApplication::processEvents();

    // The pages, each opened to its first frame and closed once, which also
    // warms the caches the way a pupil's first opening of any page does.
    const QStringList pages = bench::pagesOf(program.registry(), openToFirstPaint);
    for (const QString &name : pages) {
        benchmark::RegisterBenchmark(("firstOpen/" + name).toStdString().c_str(), firstOpen, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(11)
            ->ComputeStatistics("max", maximum)
            ->ReportAggregatesOnly(true);
    }
    for (const QString &name : pages) {
        benchmark::RegisterBenchmark(("openPage/" + name).toStdString().c_str(), openPage, &program.registry(), name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(21)
            ->ComputeStatistics("max", maximum)
            ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
