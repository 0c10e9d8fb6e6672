#pragma once
// Times programs as whole processes, from spawn to exit, as a shell script
// would run them: standard input from a file (or /dev/null), standard output to
// a file (or /dev/null), standard error kept. Shared by the benchmarks that run
// morvane-cli.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace Morvane::Bench {

struct ProcessRun {
    double milliseconds = 0;
    bool succeeded = false; // exited with status 0
};

/// Runs `arguments` (the program first; searched on PATH when it has no
/// slash) and waits for it to end.
inline ProcessRun RunWholeProcess(const std::vector<std::string> &arguments, const std::string &input = "/dev/null",
                                  const std::string &output = "/dev/null")
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(child, &status, 0);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    return {elapsed.count(), status == 0};
}

/// The number of lines of a file (a program's answers, one a line).
inline long CountLines(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    long lines = 0;
    for (std::string line; std::getline(file, line);)
        ++lines;
    return lines;
}

inline double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

/// The number of rounds from the first argument, or `fallback`; nullopt after
/// printing "usage: <program> [ROUNDS]" when the argument is not a positive
/// number (--help, for one).
inline std::optional<int> RoundsArgument(int argc, char *argv[], int fallback, const char *program)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : fallback;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s [ROUNDS]\n", program);
        return std::nullopt;
    }
    return rounds;
}

/// Runs `round` `warmUp` times and then `rounds` times, telling it whether its
/// times count (not in the warm-up); stops at the first round that returns
/// false. False when a round failed.
template <typename Round>
bool RunRounds(int warmUp, int rounds, Round &&round)
{
    for (int index = -warmUp; index < rounds; ++index) {
        if (!round(index >= 0))
            return false;
    }
    return true;
}

} // namespace Morvane::Bench
