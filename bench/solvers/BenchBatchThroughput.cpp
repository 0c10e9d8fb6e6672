// Throughput of morvane-cli --batch: a generated mix of problems of all eleven
// kinds is piped through the program, and the wall time gives problems per minute.
//   bench_batch_throughput [PROBLEMS]   (default 1000000)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Field counts in kind order, and the names morvane-cli knows the kinds by.
constexpr struct
{
    const char *name;
    int fields;
} Kinds[] = {{"quadratic", 3}, {"cubic", 4},    {"linear", 2},   {"system2", 6},   {"system3", 12},  {"det2", 4},
             {"det3", 9},      {"det4", 16},    {"inverse2", 4}, {"inverse3", 9}, {"inverse4", 16}};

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
        const auto &kind = Kinds[i % std::size(Kinds)];
        line = kind.name;
        for (int f = 0; f < kind.fields; ++f)
            line += '\t' + Coefficient(seed);
        file << line << '\n';
    }
}

long CountLines(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    long lines = 0;
    for (std::string line; std::getline(file, line);)
        ++lines;
    return lines;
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

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char program[] = MORVANE_CLI_PATH;
    char batch[] = "--batch";
    char *arguments[] = {program, batch, nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, program, &actions, nullptr, arguments, environ) == 0)
        waitpid(child, &status, 0);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);

    const long answers = CountLines(output);
    std::filesystem::remove_all(folder);
    if (status != 0 || answers != problems) {
        std::cerr << "morvane-cli --batch failed: status " << status << ", " << answers << " answers to " << problems
                  << " problems\n";
        return 1;
    }
    std::printf("%ld problems in %.3f s: %.0f problems per minute (%.2f us each)\n", problems, elapsed.count(),
                problems / elapsed.count() * 60, elapsed.count() / problems * 1e6);
    return 0;
}
