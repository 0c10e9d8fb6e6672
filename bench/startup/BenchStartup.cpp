// Program start to the first window on screen, for morvane and for an empty Qt 6
// window measured the same way in the same run (target: at most 1.5 times the
// empty window). A window with one line of text is measured alongside, for
// reference: it shows what a window pays for drawing any text at all, which the
// empty window never does. Each program is started in turn, ROUNDS times
// (default 15) after one warm-up start each, with the StartupProbe plugin
// loaded and a home folder of its own; the warm-up is morvane's first start (it
// creates its list file and settings), the rounds are ordinary starts. The
// medians are printed with the peak memory of morvane and of the text window.
// The processors of a virtual machine need not be equally fast, and a process
// tends to stay on the one it started on: the programs of a round start on the
// same processor, taking each in turn, and may then use them all.
//   bench_startup [ROUNDS]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr double TargetRatio = 1.5;

struct Run
{
    double milliseconds = -1;
    double peakMegabytes = 0;
};

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The processors this process may run on.
std::vector<int> AllowedProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    std::vector<int> processors;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            processors.push_back(cpu);
    return processors;
}

cpu_set_t ProcessorSet(const std::vector<int> &processors)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : processors)
        CPU_SET(cpu, &set);
    return set;
}

// One start of the program on processor `first` (free to move to any of
// `allowed` after that); -1 ms when it never showed a window.
Run StartOnce(const char *program, const std::filesystem::path &work, int first, const std::vector<int> &allowed)
{
    const std::filesystem::path home = work / std::filesystem::path(program).filename();
    std::filesystem::create_directories(home / ".runtime");
    std::filesystem::permissions(home / ".runtime", std::filesystem::perms::owner_all);
    const std::filesystem::path result = work / "result";
    std::filesystem::remove(result);

    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / ".runtime").c_str(), 1);
    setenv("MORVANE_BENCH_RESULT", result.c_str(), 1);
    setenv("MORVANE_BENCH_START_NS", std::to_string(MonotonicNanoseconds()).c_str(), 1);
    char *arguments[] = {const_cast<char *>(program), nullptr};
    pid_t child = 0;
    const cpu_set_t start = ProcessorSet({first});
    const cpu_set_t all = ProcessorSet(allowed);
    sched_setaffinity(0, sizeof start, &start); // the child inherits it
    const bool spawned = posix_spawn(&child, program, nullptr, nullptr, arguments, environ) == 0;
    if (spawned)
        sched_setaffinity(child, sizeof all, &all);
    sched_setaffinity(0, sizeof all, &all);
    if (!spawned)
        return {};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    Run run;
    run.peakMegabytes = usage.ru_maxrss / 1024.0;
    std::ifstream(result) >> run.milliseconds;
    return run;
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Summary
{
    double medianMilliseconds;
    double peakMegabytes;
};

Summary Summarise(const std::vector<Run> &runs)
{
    std::vector<double> times;
    double peak = 0;
    for (const Run &run : runs) {
        times.push_back(run.milliseconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    return {Median(times), peak};
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    constexpr int ProgramCount = 3;
    const char *programs[ProgramCount] = {MORVANE_EMPTY_WINDOW_PATH, MORVANE_PROGRAM_PATH, MORVANE_TEXT_WINDOW_PATH};
    setenv("QT_PLUGIN_PATH", MORVANE_PROBE_PLUGIN_DIR, 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "morvanestartupprobe", 1);

    const std::filesystem::path work = std::filesystem::temp_directory_path() / ("morvane-startup-" + std::to_string(getpid()));
    const std::vector<int> processors = AllowedProcessors();
    std::vector<Run> runs[ProgramCount];
    for (int round = -1; round < rounds; ++round) {
        const int first = processors[std::size_t(round + 1) % processors.size()];
        for (int which = 0; which < ProgramCount; ++which) {
            const Run run = StartOnce(programs[which], work, first, processors);
            if (run.milliseconds < 0) {
                std::fprintf(stderr, "%s did not show a window\n", programs[which]);
                std::filesystem::remove_all(work);
                return 1;
            }
            if (round >= 0) // the first start of each only warms the caches
                runs[which].push_back(run);
        }
    }
    std::filesystem::remove_all(work);

    const Summary empty = Summarise(runs[0]);
    const Summary morvane = Summarise(runs[1]);
    const Summary text = Summarise(runs[2]);
    const double ratio = morvane.medianMilliseconds / empty.medianMilliseconds;
    // Where the windows were shown: Qt's offscreen platform draws into memory
    // only; on an X display the window is really mapped and drawn by a server.
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string where = !platform || !*platform || std::string(platform) == "xcb" ? "X display" : platform;
    std::printf("start to window shown (%s): morvane %.1f ms, empty Qt 6 window %.1f ms (median of %d): "
                "%.2fx (target <= %.1fx) (peak %.1f MB)\n",
                where.c_str(), morvane.medianMilliseconds, empty.medianMilliseconds, rounds, ratio, TargetRatio,
                morvane.peakMegabytes);
    std::printf("window with one line of text, for reference (%s): %.1f ms, %.2fx the empty window "
                "(target none) (peak %.1f MB)\n",
                where.c_str(), text.medianMilliseconds, text.medianMilliseconds / empty.medianMilliseconds,
                text.peakMegabytes);
    return ratio <= TargetRatio ? 0 : 2;
}
