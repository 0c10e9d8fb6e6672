// Throughput of morvane-cli --batch: a generated mix of problems of every kind
// is piped through the program, and the wall time gives problems per minute.
// The same mix with --exact is timed too, with the program's peak memory.
//   bench_batch_throughput [PROBLEMS]   (default 1000000)

#include "bench/WholeProcess.h"
#include "solvers/KindTable.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace Morvane::Bench;

namespace {

// Coefficients from a fixed pseudo-random sequence, with a few decimals and signs.
std::string Coefficient(unsigned &seed)
{
    seed = seed * 1103515245u + 12345u;
    const unsigned value = (seed >> 8) % 2000;
    std::string text = (seed & 0x10) ? "-" : "";
    text += std::to_string(value / 100);
    if (seed & 0x20)
        text += "." + std::to_string(value % 100);
    return text;
}

void WriteProblems(const std::filesystem::path &path, long count)
{
    std::ofstream file(path, std::ios::binary);
    unsigned seed = 1;
    std::string line;
    for (long i = 0; i < count; ++i) {
        const Morvane::KindInfo &kind = Morvane::Kinds()[std::size_t(i) % Morvane::Kinds().size()];
        line = kind.cliName;
        for (int f = 0; f < kind.fieldCount; ++f)
            line += '\t' + Coefficient(seed);
        file << line << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const long problems = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvane-batch-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path input = folder / "problems.tsv";
    const std::filesystem::path output = folder / "answers.jsonl";
    WriteProblems(input, problems);

    // The exact run goes first: the peak of the children is then its own.
    const ProcessRun exactRun = RunWholeProcess({MORVANE_CLI_PATH, "--batch", "--exact"}, input, output);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const long exactAnswers = CountLines(output);
    const ProcessRun run = RunWholeProcess({MORVANE_CLI_PATH, "--batch"}, input, output);
    const long answers = CountLines(output);
    std::filesystem::remove_all(folder);
    if (!run.succeeded || answers != problems || !exactRun.succeeded || exactAnswers != problems) {
        std::cerr << "morvane-cli --batch failed: " << answers << " answers, " << exactAnswers << " with --exact, to "
                  << problems << " problems\n";
        return 1;
    }
    const auto report = [&](const char *what, const ProcessRun &timed, const char *target) {
        const double seconds = timed.milliseconds / 1000;
        std::printf("%s%ld problems in %.3f s: %.0f problems per minute (%.2f us each)%s\n", what, problems, seconds,
                    problems / seconds * 60, seconds / problems * 1e6, target);
    };
    report("", run, "");
    const double peakMegabytes = children.ru_maxrss / 1024.0;
    const std::string peak = " (peak " + std::to_string(peakMegabytes) + " MB)";
    report("--exact: ", exactRun, (" (target >= 200000 problems per minute)" + peak).c_str());
    std::printf("--exact peak memory: %.1f MB (target < 50 MB)%s\n", peakMegabytes, peak.c_str());
    return 0;
}
