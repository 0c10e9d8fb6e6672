// One whole morvane-cli process solving one problem, against an empty C++
// program timed the same way in the same run (target: at most 3 times the empty
// program). The two start in turn, ROUNDS times (default 301) after a few
// warm-up starts each; the medians are compared.
//   bench_cli_startup [ROUNDS]

#include "bench/WholeProcess.h"

#include <cstdio>

using namespace Morvane::Bench;

int main(int argc, char *argv[])
{
    constexpr double TargetRatio = 3;
    constexpr int WarmUp = 5;
    const std::optional<int> rounds = RoundsArgument(argc, argv, 301, "bench_cli_startup");
    if (!rounds)
        return 2;
    const std::vector<std::string> empty{MORVANE_EMPTY_PROGRAM_PATH};
    const std::vector<std::string> cli{MORVANE_CLI_PATH, "quadratic", "1", "-3", "2"};
    std::vector<double> emptyTimes, cliTimes;
    const bool ran = RunRounds(WarmUp, *rounds, [&](bool timed) {
        const ProcessRun emptyRun = RunWholeProcess(empty);
        const ProcessRun cliRun = RunWholeProcess(cli);
        if (!emptyRun.succeeded || !cliRun.succeeded) {
            std::fprintf(stderr, "%s failed\n", emptyRun.succeeded ? "morvane-cli" : "the empty program");
            return false;
        }
        if (timed) {
            emptyTimes.push_back(emptyRun.milliseconds);
            cliTimes.push_back(cliRun.milliseconds);
        }
        return true;
    });
    if (!ran)
        return 1;
    const double emptyMedian = Median(emptyTimes);
    const double cliMedian = Median(cliTimes);
    const double ratio = cliMedian / emptyMedian;
    std::printf("whole process, morvane-cli quadratic 1 -3 2: %.2f ms, empty C++ program %.2f ms (median of %d): "
                "%.2fx (target <= %.0fx)\n",
                cliMedian, emptyMedian, *rounds, ratio, TargetRatio);
    return ratio <= TargetRatio ? 0 : 2;
}
