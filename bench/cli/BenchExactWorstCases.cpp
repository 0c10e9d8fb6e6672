// One whole morvane-cli --exact process for each of the problems whose exact
// answers are the most work (bench/HugeProblems.h), as a script runs it: the
// fields on the command line. Each problem runs ROUNDS times (default 5) after
// one warm-up run; the worst run is held to the target, the median shown beside.
// A problem that gets no exact answers fails the benchmark: it would time nothing.
//   bench_exact_worst_cases [ROUNDS]

#include "bench/HugeProblems.h"
#include "bench/WholeProcess.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace Morvane::Bench;

int main(int argc, char *argv[])
{
    constexpr double TargetMilliseconds = 1000;
    const std::optional<int> rounds = RoundsArgument(argc, argv, 5, "bench_exact_worst_cases");
    if (!rounds)
        return 2;
    const std::filesystem::path output = std::filesystem::temp_directory_path() / "bench_exact_worst_cases.out";
    bool met = true;
    for (const HugeProblem &problem : HugeProblems()) {
        std::vector<std::string> command{MORVANE_CLI_PATH, "--exact", problem.kind};
        command.insert(command.end(), problem.fields.begin(), problem.fields.end());
        std::vector<double> times;
        const bool ran = RunRounds(1, *rounds, [&](bool timed) {
            const ProcessRun run = RunWholeProcess(command, "/dev/null", output.string());
            if (timed)
                times.push_back(run.milliseconds);
            return run.succeeded;
        });
        std::ifstream file(output, std::ios::binary);
        const std::string printed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::filesystem::remove(output);
        if (!ran || printed.find("EXACT:\n") == std::string::npos ||
            printed.find("EXACT:\nnone") != std::string::npos) {
            std::fprintf(stderr, "morvane-cli gave no exact answers for %s\n", problem.name.c_str());
            return 1;
        }
        const double worst = *std::max_element(times.begin(), times.end());
        std::printf("morvane-cli --exact, %s: worst %.1f ms, median %.1f ms of %d (target < %.0f ms)\n",
                    problem.name.c_str(), worst, Median(times), *rounds, TargetMilliseconds);
        met = met && worst < TargetMilliseconds;
    }
    return met ? 0 : 2;
}
