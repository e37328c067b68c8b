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
#include "app/program.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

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

int runChild(const char *program, long long start)
{
    int qtArgc = 1;
    char *qtArgv[] = {const_cast<char *>(program), nullptr};
    QApplication application(qtArgc, qtArgv);
    thales::app::Program thales;
    FirstPaint watcher(start);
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
double startOnce(const std::string &self)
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
        if (variable.rfind("QT_QPA_PLATFORM=", 0) != 0 && variable.rfind(startVariable, 0) != 0)
            variables.push_back(variable);
    }
    variables.emplace_back("QT_QPA_PLATFORM=offscreen");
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

void BM_StartToFirstPaint(benchmark::State &state)
{
    const std::string self = selfPath();
    for (auto _ : state) {
        const double seconds = startOnce(self);
        if (seconds < 0) {
            state.SkipWithError("the program did not reach its first paint");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (const char *start = std::getenv(startVariable))
        return runChild(argv[0], std::atoll(start));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
