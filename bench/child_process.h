#pragma once

// What the benchmarks that time a fresh process share: this same binary
// started again as a child, with a few environment variables of its own that
// tell it what to do, and the numbers it prints read back.

#include <array>
#include <cstdio>
#include <ctime>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace bench {

inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

inline std::string selfPath()
{
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

using Variables = std::vector<std::pair<std::string, std::string>>;

// Starts this binary again with the parent's environment, each of `variables`
// set (replacing the parent's value), and returns the whole numbers the child
// printed on its standard output, separated by blanks; nothing when it could
// not be started, did not exit with 0 or printed no number. `startVariable`, when given, is set to
// the monotonic clock's reading just before the child is spawned.
inline std::optional<std::vector<long long>> runSelfNumbers(const Variables &variables,
                                                            const char *startVariable = nullptr)
{
    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    auto isSet = [&](const std::string &entry) {
        for (const auto &[name, value] : variables)
            if (entry.rfind(name + "=", 0) == 0)
                return true;
        return startVariable && entry.rfind(std::string(startVariable) + "=", 0) == 0;
    };
    std::vector<std::string> entries;
    for (char **entry = environ; *entry; ++entry)
        if (!isSet(*entry))
            entries.emplace_back(*entry);
    for (const auto &[name, value] : variables)
        entries.push_back(name + "=" + value);
    if (startVariable)
        entries.push_back(std::string(startVariable) + "=" + std::to_string(monotonicNanoseconds()));
    std::vector<char *> environment;
    for (std::string &entry : entries)
        environment.push_back(entry.data());
    environment.push_back(nullptr);
    std::string self = selfPath();
    char *arguments[] = {self.data(), nullptr};

    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return std::nullopt;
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
        return std::nullopt;
    std::vector<long long> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t used = 0;
        try {
            numbers.push_back(std::stoll(text.substr(at), &used));
        } catch (...) {
            break;
        }
        at += used;
    }
    if (numbers.empty())
        return std::nullopt;
    return numbers;
}

} // namespace bench
