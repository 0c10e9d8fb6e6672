// Program start to the first window on screen, for morvane, for a window with
// one line of text, for an empty Qt 6 window and, on an X display, for
// SpeedCrunch when it is installed, all in the same run. Each program is
// started in turn, ROUNDS times (default 15) after one warm-up start each, with
// a home folder of its own; the warm-up is morvane's first start (it creates
// its list file and settings), the rounds are ordinary starts.
// Our programs load the StartupProbe plugin, which times them to their first
// frame painted. On an X display, where a user sees the window, every program
// is also timed from outside to its window mapped by the window manager, the
// only way to time a program that loads no probe. The targets hold there: the
// first frame at most 1.1 times the text window's (which pays what any text
// costs the first time), the window mapped in at most half SpeedCrunch's time.
// Without SpeedCrunch that target is not measured, and so not met. The empty
// window is timed for reference only; on another platform (Qt's offscreen one,
// which draws into memory only) every figure is for reference.
// The processors of a virtual machine need not be equally fast, and a process
// tends to stay on the one it started on: the programs of a round start on the
// same processor, taking each in turn, and may then use them all.
//   bench_startup [ROUNDS]

#include "MapWatcher.h"
#include "MonotonicClock.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr double PaintedTargetRatio = 1.1; // morvane's first frame against the text window's
constexpr double MappedTargetRatio = 0.5;  // morvane's window mapped against SpeedCrunch's
constexpr int MapTimeoutMilliseconds = 20'000;

struct Program {
    std::string name;
    std::string path;
    bool probed; // loads the StartupProbe plugin
};

struct Run {
    double paintedMilliseconds = -1; // by the probe
    double mappedMilliseconds = -1;  // by the map watcher
    double peakMegabytes = 0;
};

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

// The full path of `name` in PATH; empty when it is not there.
std::string FindOnPath(const std::string &name)
{
    const char *path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// One start of the program on processor `first` (free to move to any of
// `allowed` after that), timed by its probe and, with a watcher, to its window
// mapped; a figure stays -1 ms when it was not reached. A program without a
// probe is ended once its window is mapped.
Run StartOnce(const Program &program, const std::filesystem::path &work, int first, const std::vector<int> &allowed,
              MapWatcher *watcher)
{
    const std::filesystem::path home = work / std::filesystem::path(program.path).filename();
    std::filesystem::create_directories(home / ".runtime");
    std::filesystem::permissions(home / ".runtime", std::filesystem::perms::owner_all);
    const std::filesystem::path result = work / "result";
    std::filesystem::remove(result);

    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / ".runtime").c_str(), 1);
    if (program.probed) {
        setenv("QT_PLUGIN_PATH", MORVANE_PROBE_PLUGIN_DIR, 1);
        setenv("QT_QPA_GENERIC_PLUGINS", "morvanestartupprobe", 1);
        setenv("MORVANE_BENCH_RESULT", result.c_str(), 1);
    } else {
        unsetenv("QT_PLUGIN_PATH");
        unsetenv("QT_QPA_GENERIC_PLUGINS");
    }
    if (watcher)
        watcher->Forget();
    char *arguments[] = {const_cast<char *>(program.path.c_str()), nullptr};
    pid_t child = 0;
    const cpu_set_t start = ProcessorSet({first});
    const cpu_set_t all = ProcessorSet(allowed);
    sched_setaffinity(0, sizeof start, &start); // the child inherits it
    const long long started = MonotonicNanoseconds();
    setenv("MORVANE_BENCH_START_NS", std::to_string(started).c_str(), 1);
    const bool spawned = posix_spawn(&child, program.path.c_str(), nullptr, nullptr, arguments, environ) == 0;
    if (spawned)
        sched_setaffinity(child, sizeof all, &all);
    sched_setaffinity(0, sizeof all, &all);
    if (!spawned)
        return {};

    Run run;
    if (watcher) {
        const long long mapped = watcher->WaitForMap(MapTimeoutMilliseconds);
        if (mapped >= 0)
            run.mappedMilliseconds = (mapped - started) / 1e6;
        if (mapped < 0 || !program.probed)
            kill(child, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakMegabytes = usage.ru_maxrss / 1024.0;
    if (program.probed)
        std::ifstream(result) >> run.paintedMilliseconds;
    return run;
}

struct Summary {
    double median = 0;
    double fastest = 0;
    double peakMegabytes = 0;
};

Summary Summarise(const std::vector<Run> &runs, double Run::*figure)
{
    std::vector<double> times;
    Summary summary;
    for (const Run &run : runs) {
        times.push_back(run.*figure);
        summary.peakMegabytes = std::max(summary.peakMegabytes, run.peakMegabytes);
    }
    std::sort(times.begin(), times.end());
    summary.median = times[times.size() / 2];
    summary.fastest = times.front();
    return summary;
}

// "morvane 120.0 ms, empty Qt 6 window 100.0 ms (medians of 15; fastest 110.0
// and 95.0 ms): 1.20x", the ratio being the first program's to the second's.
std::string Comparison(const char *first, const Summary &a, const char *second, const Summary &b, int rounds)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s %.1f ms, %s %.1f ms (medians of %d; fastest %.1f and %.1f ms): %.2fx", first,
                  a.median, second, b.median, rounds, a.fastest, b.fastest, a.median / b.median);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const bool onX = !platform || !*platform || std::string(platform) == "xcb";

    std::unique_ptr<MapWatcher> watcher;
    std::string where = platform && *platform ? platform : "";
    if (onX) {
        watcher = std::make_unique<MapWatcher>();
        if (!watcher->Connected()) {
            std::fprintf(stderr, "cannot open the X display\n");
            return 1;
        }
        // A window manager may still be starting beside this program.
        const std::string manager = watcher->WindowManager(5000);
        if (manager.empty()) {
            std::fprintf(stderr, "the X display has no window manager\n");
            return 1;
        }
        where = "X display, " + manager;
    }

    std::vector<Program> programs = {{"empty Qt 6 window", MORVANE_EMPTY_WINDOW_PATH, true},
                                     {"morvane", MORVANE_PROGRAM_PATH, true},
                                     {"text window", MORVANE_TEXT_WINDOW_PATH, true}};
    const std::string speedCrunch = onX ? FindOnPath("speedcrunch") : "";
    if (!speedCrunch.empty())
        programs.push_back({"SpeedCrunch", speedCrunch, false});

    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("morvane-startup-" + std::to_string(getpid()));
    const std::vector<int> processors = AllowedProcessors();
    std::vector<std::vector<Run>> runs(programs.size());
    for (int round = -1; round < rounds; ++round) {
        const int first = processors[std::size_t(round + 1) % processors.size()];
        for (std::size_t which = 0; which < programs.size(); ++which) {
            const Run run = StartOnce(programs[which], work, first, processors, watcher.get());
            const bool painted = !programs[which].probed || run.paintedMilliseconds >= 0;
            const bool mapped = !watcher || run.mappedMilliseconds >= 0;
            if (!painted || !mapped) {
                std::fprintf(stderr, "%s did not %s a window\n", programs[which].path.c_str(),
                             mapped ? "paint" : "map");
                std::filesystem::remove_all(work);
                return 1;
            }
            if (round >= 0) // the first start of each only warms the caches
                runs[which].push_back(run);
        }
    }
    std::filesystem::remove_all(work);

    const Summary empty = Summarise(runs[0], &Run::paintedMilliseconds);
    const Summary morvane = Summarise(runs[1], &Run::paintedMilliseconds);
    const Summary text = Summarise(runs[2], &Run::paintedMilliseconds);
    bool met = true;
    char target[32] = "none";
    if (onX) {
        std::snprintf(target, sizeof target, "<= %.1fx", PaintedTargetRatio);
        met = morvane.median <= PaintedTargetRatio * text.median;
    }
    std::printf("start to first frame painted (%s): %s (target %s) (peak %.1f MB)\n", where.c_str(),
                Comparison("morvane", morvane, "text window", text, rounds).c_str(), target, morvane.peakMegabytes);
    std::printf("start to first frame painted, for reference (%s): %s (target none) (peak %.1f MB)\n", where.c_str(),
                Comparison("morvane", morvane, "empty Qt 6 window", empty, rounds).c_str(), morvane.peakMegabytes);
    std::printf("window with one line of text, for reference (%s): %.1f ms, %.2fx the empty window "
                "(target none) (peak %.1f MB)\n",
                where.c_str(), text.median, text.median / empty.median, text.peakMegabytes);
    if (onX) {
        const Summary morvaneMapped = Summarise(runs[1], &Run::mappedMilliseconds);
        const Summary emptyMapped = Summarise(runs[0], &Run::mappedMilliseconds);
        std::printf("start to window mapped (%s): %s (target none) (peak %.1f MB)\n", where.c_str(),
                    Comparison("morvane", morvaneMapped, "empty Qt 6 window", emptyMapped, rounds).c_str(),
                    morvane.peakMegabytes);
        std::snprintf(target, sizeof target, "<= %.1fx", MappedTargetRatio);
        if (speedCrunch.empty()) {
            std::printf("start to window mapped against SpeedCrunch (%s): not measured, SpeedCrunch is not "
                        "installed (target %s)\n",
                        where.c_str(), target);
            met = false;
        } else {
            const Summary other = Summarise(runs[3], &Run::mappedMilliseconds);
            std::printf("start to window mapped against SpeedCrunch (%s): %s (target %s) (peak %.1f MB)\n",
                        where.c_str(), Comparison("morvane", morvaneMapped, "SpeedCrunch", other, rounds).c_str(),
                        target, morvane.peakMegabytes);
            met = met && morvaneMapped.median <= MappedTargetRatio * other.median;
        }
    }
    return met ? 0 : 2;
}
