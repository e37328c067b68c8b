// Start-up time of the program: from the start of a new process to the first
// paint of the main window, on the offscreen platform.
//
// The benchmark starts this same binary again as a child for each run. The
// parent reads the monotonic clock just before it spawns the child and hands
// the reading over in THALES_STARTUP_T0; the child builds the program exactly
// as main() does, shows the main window, and at the first paint event of the
// main window prints the time elapsed since that reading, then exits. The
// figure thus includes process creation, loading of the shared libraries, the
// platform plugin, the start picture and the menu.
//
// Beside it, in the same run, the same measure of a bare Qt Widgets window (an
// empty QWidget shown maximised, nothing of the program): the price of Qt
// itself. The third benchmark alternates them, one start of each at a time, and
// reports both medians and their ratio (the program's over the bare window's)
// as counters, with a third window for scale: the bare window holding one line
// of text, which adds the first load of the fonts that any window with text
// pays.
#include "app/program.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr const char *startVariable = "THALES_STARTUP_T0";
constexpr const char *bareVariable = "THALES_STARTUP_BARE";

enum class Started { Program, BareWindow, TextWindow };

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Reports the first paint of the watched window and ends the process.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(long long start) : start_(start) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::printf("%lld\n", monotonicNanoseconds() - start_);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    long long start_;
};

int runChild(const char *program, long long start, Started started)
{
    int qtArgc = 1;
    char *qtArgv[] = {const_cast<char *>(program), nullptr};
    QApplication application(qtArgc, qtArgv);
    FirstPaint watcher(start);
    if (started != Started::Program) {
        QWidget bare;
        QLabel text(started == Started::TextWindow ? QStringLiteral("SOMMAIRE") : QString(), &bare);
        text.setVisible(started == Started::TextWindow);
        bare.installEventFilter(&watcher);
        bare.showMaximized();
        return application.exec();
    }
    thales::app::Program thales;
    QWidget *main = thales.start();
    main->installEventFilter(&watcher);
    return application.exec();
}

std::string selfPath()
{
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

// One start of the program; the seconds it took, or a negative value.
double startOnce(const std::string &self, Started started)
{
    int output[2];
    if (pipe(output) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    std::vector<std::string> variables;
    for (char **entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        if (variable.rfind("QT_QPA_PLATFORM=", 0) != 0 && variable.rfind(startVariable, 0) != 0 &&
            variable.rfind(bareVariable, 0) != 0)
            variables.push_back(variable);
    }
    variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    if (started != Started::Program)
        variables.push_back(std::string(bareVariable) + (started == Started::TextWindow ? "=text" : "=empty"));
    const long long start = monotonicNanoseconds();
    variables.push_back(std::string(startVariable) + "=" + std::to_string(start));
    std::vector<char *> environment;
    for (std::string &variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = self;
    char *arguments[] = {program.data(), nullptr};

    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return -1;
    }
    std::string text;
    std::array<char, 64> buffer{};
    ssize_t got = 0;
    while ((got = read(output[0], buffer.data(), buffer.size())) > 0)
        text.append(buffer.data(), static_cast<std::size_t>(got));
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return -1;
    return std::stoll(text) / 1e9;
}

void startToFirstPaint(benchmark::State &state, Started started)
{
    const std::string self = selfPath();
    for (auto _ : state) {
        const double seconds = startOnce(self, started);
        if (seconds < 0) {
            state.SkipWithError("the window did not reach its first paint");
            break;
        }
        state.SetIterationTime(seconds);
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
    const std::string self = selfPath();
    for (auto _ : state) {
        std::vector<double> program;
        std::vector<double> bare;
        std::vector<double> text;
        for (int k = 0; k < rounds; ++k) {
            bare.push_back(startOnce(self, Started::BareWindow));
            program.push_back(startOnce(self, Started::Program));
            text.push_back(startOnce(self, Started::TextWindow));
            if (bare.back() < 0 || program.back() < 0 || text.back() < 0) {
                state.SkipWithError("a window did not reach its first paint");
                return;
            }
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

BENCHMARK_CAPTURE(startToFirstPaint, program, Started::Program)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(startToFirstPaint, bareWindow, Started::BareWindow)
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
        const Started started = !bare                        ? Started::Program
                                : std::string(bare) == "text" ? Started::TextWindow
                                                              : Started::BareWindow;
        return runChild(argv[0], std::atoll(start), started);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
