// Start-up time of the program: from the start of a new process to the whole
// first frame of the main window, on a 1920 x 1080 screen.
//
// The benchmark starts this same binary again as a child for each run. The
// parent reads the monotonic clock just before it spawns the child and hands
// the reading over in THALES_STARTUP_T0; the child builds the program exactly
// as main() does and shows the main window. The first frame is done when the
// event loop has finished the pass that paints the window: at the first paint
// event of any widget of the window, the child queues its report behind that
// pass, so that it runs once the picture, the menu and every other widget of
// the frame are painted and flushed; it then prints the time elapsed since the
// parent's reading and exits. The figure thus includes process creation,
// loading of the shared libraries, the platform plugin, the start picture and
// the menu.
//
// The screen is the offscreen platform's, sized 1920 x 1080 by the
// configuration file THALES_SCREEN; with QT_QPA_PLATFORM=xcb in the
// environment, the children run on that X display instead (a 1920 x 1080
// Xvfb, say), as the program does on a desktop.
//
// Beside it, in the same run, the same measure of a bare Qt Widgets window (an
// empty QWidget that fills the screen as the program's window does, nothing of
// the program; every first frame must be of the program's size): the price of Qt
// itself. The third benchmark alternates them, one start of each at a time, and
// reports both medians and their ratio (the program's over the bare window's)
// as counters, with a third window for scale: the bare window holding one line
// of text, which adds the first load of the fonts that any window with text
// pays.

#include "app/program.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>

#include <benchmark/benchmark.h>

#include "child_process.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char *startVariable = "THALES_STARTUP_T0";
constexpr const char *bareVariable = "THALES_STARTUP_BARE";

enum class Started { Program, BareWindow, TextWindow };

// Reports the end of the watched window's first frame and ends the process.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget *window, long long start) : window_(window), start_(start) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == window_ && !queued_) {
            queued_ = true;
            // Runs once the pass that paints this frame is over.
            QMetaObject::invokeMethod(
                qApp,
                [start = start_, window = window_] {
                    std::printf("%lld %d %d\n", bench::monotonicNanoseconds() - start, window->width(),
                                window->height());
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *window_;
    long long start_;
    bool queued_ = false;
};

int runChild(const char *program, long long start, Started started)
{
    int qtArgc = 1;
    char *qtArgv[] = {const_cast<char *>(program), nullptr};
    QApplication application(qtArgc, qtArgv);
    if (started != Started::Program) {
        QWidget bare;
        QLabel text(started == Started::TextWindow ? QStringLiteral("SOMMAIRE") : QString(), &bare);
        text.setVisible(started == Started::TextWindow);
        FirstFrame watcher(&bare, start);
        // Started the same way as the program's window: given the screen's
        // area, then asked to be maximised, so that its first frame fills the
        // screen whether or not a window manager runs.
        bare.setGeometry(bare.screen()->availableGeometry());
        bare.showMaximized();
        return application.exec();
    }
    thales::app::Program thales;
    // Showing the window only asks for its first frame: the event loop paints it.
    FirstFrame watcher(thales.start(), start);
    return application.exec();
}

// The platform of the children: the X display named by QT_QPA_PLATFORM=xcb
// when the benchmark runs with it, else the 1920 x 1080 offscreen screen.
std::string childPlatform()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::string(platform) == "xcb")
        return platform;
    return "offscreen:configfile=" THALES_SCREEN;
}

// One start: the seconds to the first frame, or a negative value, and the
// size of the window in that frame.
struct Start
{
    double seconds = -1;
    long long width = 0, height = 0;
};

Start startOnce(Started started)
{
    bench::Variables variables{{"QT_QPA_PLATFORM", childPlatform()}};
    if (started != Started::Program)
        variables.emplace_back(bareVariable, started == Started::TextWindow ? "text" : "empty");
    const auto numbers = bench::runSelfNumbers(variables, startVariable);
    if (!numbers || numbers->size() < 3)
        return {};
    return {(*numbers)[0] / 1e9, (*numbers)[1], (*numbers)[2]};
}

void startToFirstFrame(benchmark::State &state, Started started)
{
    for (auto _ : state) {
        const Start start = startOnce(started);
        if (start.seconds < 0) {
            state.SkipWithError("the window did not reach its first frame");
            break;
        }
        state.SetIterationTime(start.seconds);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Starts of the program and of the reference windows in turn, so that both meet the
// same load of the machine; the iteration's time is the program's median.
void ratioToBareWindow(benchmark::State &state)
{
    constexpr int rounds = 15;
    for (auto _ : state) {
        std::vector<double> program;
        std::vector<double> bare;
        std::vector<double> text;
        for (int k = 0; k < rounds; ++k) {
            const Start starts[] = {startOnce(Started::BareWindow), startOnce(Started::Program),
                                    startOnce(Started::TextWindow)};
            for (const Start &start : starts) {
                if (start.seconds < 0) {
                    state.SkipWithError("a window did not reach its first frame");
                    return;
                }
                // A window whose first frame is smaller than the program's
                // (one maximised without a window manager to do it) is not
                // the same work.
                if (start.width != starts[1].width || start.height != starts[1].height) {
                    state.SkipWithError("the first frames are not all of the program's size");
                    return;
                }
            }
            bare.push_back(starts[0].seconds);
            program.push_back(starts[1].seconds);
            text.push_back(starts[2].seconds);
        }
        const double programMedian = median(program);
        const double bareMedian = median(bare);
        state.SetIterationTime(programMedian);
        state.counters["program_ms"] = programMedian * 1e3;
        state.counters["bare_window_ms"] = bareMedian * 1e3;
        state.counters["text_window_ms"] = median(text) * 1e3;
        state.counters["ratio"] = programMedian / bareMedian;
    }
}

BENCHMARK_CAPTURE(startToFirstFrame, program, Started::Program)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(startToFirstFrame, bareWindow, Started::BareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(ratioToBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (const char *start = std::getenv(startVariable)) {
        const char *bare = std::getenv(bareVariable);
        const Started started = !bare                         ? Started::Program
                                : std::string(bare) == "text" ? Started::TextWindow
                                                              : Started::BareWindow;
        return runChild(argv[0], std::atoll(start), started);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
