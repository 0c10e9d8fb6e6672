// One whole morvane-cli graph --png process, from start to the file written
// (target: under 150 ms, the median of ROUNDS runs, default 31, after a few
// warm-up runs).
//   bench_graph_cli [ROUNDS]

#include "bench/WholeProcess.h"

#include <cstdio>
#include <filesystem>

using namespace Morvane::Bench;

int main(int argc, char *argv[])
{
    constexpr double TargetMs = 150;
    constexpr int WarmUp = 3;
    const std::optional<int> rounds = RoundsArgument(argc, argv, 31, "bench_graph_cli");
    if (!rounds)
        return 2;
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "morvane-bench-graph.png";
    const std::vector<std::string> cli{
        MORVANE_CLI_PATH, "graph", "--png", out.string(), "cubic", "1", "-6", "11", "-6"};
    std::vector<double> times;
    const bool ran = RunRounds(WarmUp, *rounds, [&](bool timed) {
        std::filesystem::remove(out);
        const ProcessRun run = RunWholeProcess(cli);
        if (!run.succeeded || !std::filesystem::exists(out)) {
            std::fprintf(stderr, "morvane-cli graph failed\n");
            return false;
        }
        if (timed)
            times.push_back(run.milliseconds);
        return true;
    });
    if (!ran)
        return 1;
    std::filesystem::remove(out);
    const double median = Median(times);
    std::printf("whole process, morvane-cli graph --png (cubic, 800x600): %.1f ms (median of %d) (target < %.0f ms)\n",
                median, *rounds, TargetMs);
    return median < TargetMs ? 0 : 2;
}
