// One morvane-cli --batch process solving 200 cubics with integer coefficients,
// against one qalc process (Qalculate!, Debian package qalc) solving the same
// cubics, both timed as whole processes in the same run (target: morvane-cli at
// least 300 times faster). They run in turn, ROUNDS times (default 5) after one
// warm-up round, morvane-cli 21 times a round; the medians are compared. qalc gets a home folder of its
// own and its default settings. Without qalc nothing is measured or printed.
//   bench_cli_versus_qalc [ROUNDS]

#include "bench/WholeProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Morvane::Bench;

namespace {

constexpr int CubicCount = 200;

// The cubics from a fixed pseudo-random sequence: a from -9 to 9 but not 0, b,
// c and d from -20 to 20; written for morvane-cli --batch and for qalc.
void WriteCubics(const std::filesystem::path &batch, const std::filesystem::path &qalc)
{
    std::ofstream batchFile(batch, std::ios::binary);
    std::ofstream qalcFile(qalc, std::ios::binary);
    unsigned seed = 1;
    auto next = [&seed](int from, int to) {
        seed = seed * 1103515245u + 12345u;
        return from + static_cast<int>((seed >> 8) % static_cast<unsigned>(to - from + 1));
    };
    for (int i = 0; i < CubicCount; ++i) {
        int a = next(-9, 8);
        a += a >= 0 ? 1 : 0;
        const int b = next(-20, 20), c = next(-20, 20), d = next(-20, 20);
        batchFile << "cubic\t" << a << '\t' << b << '\t' << c << '\t' << d << '\n';
        qalcFile << a << "x^3" << std::showpos << b << "x^2" << c << "x" << d << std::noshowpos << " = 0\n";
    }
}

bool OnPath(const std::string &program)
{
    const char *path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t at = 0; at <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', at), folders.size());
        const std::string folder = folders.substr(at, end - at);
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
        at = end + 1;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    constexpr double TargetRatio = 300;
    constexpr int CliRunsPerRound = 21;
    constexpr int WarmUp = 1;
    const std::optional<int> rounds = RoundsArgument(argc, argv, 5, "bench_cli_versus_qalc");
    if (!rounds)
        return 2;
    if (!OnPath("qalc")) {
        std::fprintf(stderr, "qalc is not installed (Debian package qalc): the comparison is skipped\n");
        return 0;
    }
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("morvane-qalc-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(work / "home");
    const std::filesystem::path batch = work / "cubics.tsv", expressions = work / "cubics.txt";
    const std::filesystem::path answers = work / "answers";
    WriteCubics(batch, expressions);
    // qalc reads and writes its settings in the home folder: one of its own.
    setenv("HOME", (work / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (work / "home/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (work / "home/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (work / "home/.cache").c_str(), 1);

    const std::vector<std::string> cli{MORVANE_CLI_PATH, "--batch"};
    const std::vector<std::string> qalc{"qalc", "-defaults", "-t", "-f", expressions.string()};
    std::vector<double> cliTimes, qalcTimes;
    const bool ran = RunRounds(WarmUp, *rounds, [&](bool timed) {
        // morvane-cli's runs are short, so each round has several: a steadier median.
        bool cliAnswered = true;
        for (int run = 0; run < CliRunsPerRound && cliAnswered; ++run) {
            const ProcessRun cliRun = RunWholeProcess(cli, batch, answers);
            cliAnswered = cliRun.succeeded && CountLines(answers) == CubicCount;
            if (timed)
                cliTimes.push_back(cliRun.milliseconds);
        }
        const ProcessRun qalcRun = RunWholeProcess(qalc, "/dev/null", answers);
        const bool qalcAnswered = qalcRun.succeeded && CountLines(answers) == CubicCount;
        if (!cliAnswered || !qalcAnswered) {
            std::fprintf(stderr, "%s did not answer the %d cubics\n", cliAnswered ? "qalc" : "morvane-cli", CubicCount);
            return false;
        }
        if (timed)
            qalcTimes.push_back(qalcRun.milliseconds);
        return true;
    });
    std::filesystem::remove_all(work);
    if (!ran)
        return 1;
    const double cliMedian = Median(cliTimes);
    const double qalcMedian = Median(qalcTimes);
    const double ratio = qalcMedian / cliMedian;
    std::printf("%d integer cubics, one whole process each: morvane-cli --batch %.2f ms (median of %d), qalc %.0f ms "
                "(median of %d): %.0fx faster (target >= %.0fx)\n",
                CubicCount, cliMedian, *rounds * CliRunsPerRound, qalcMedian, *rounds, ratio, TargetRatio);
    return ratio >= TargetRatio ? 0 : 2;
}
