// morvane-cli: solves problems of every kind from the command line.

#include "cli/CliRunner.h"
#include "cli/StandardStreams.h"
#include "common/FileSizeSignal.h"
#if defined(MORVANE_CLI_REPORT) || defined(MORVANE_CLI_GRAPH)
#include "cli/CommandHandover.h"
#endif

#include <cstdio>
#include <string_view>

int main(int argc, char *argv[])
{
    using namespace Morvane;
    // Both come before any stream is touched, so no early write is converted or ends the program.
    IgnoreFileSizeSignal();
    UseBinaryStandardStreams();
#ifdef MORVANE_CLI_REPORT
    // Checked before ParseCommandLine, so "report" and "graph" never reach the parser when these
    // programs are built.
    if (argc > 1 && std::string_view(argv[1]) == "report")
        return HandOverToCommandProgram(argc, argv);
#endif
#ifdef MORVANE_CLI_GRAPH
    if (argc > 1 && std::string_view(argv[1]) == "graph")
        return HandOverToCommandProgram(argc, argv);
#endif
    const auto parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto *usage = std::get_if<UsageError>(&parsed)) {
        std::fprintf(stderr, "morvane-cli: %s\n\n%s", usage->message.c_str(), UsageText().c_str());
        return 2;
    }
    // A copy, so that an empty separator can be filled in below.
    CliOptions options = std::get<CliOptions>(parsed);
    if (options.help) {
        // A failed fputs or flush, such as a full disk behind standard output, makes help exit
        // with 1 rather than 0.
        if (std::fputs(UsageText().c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            ReportOutputFailure(stderr);
            return 1;
        }
        return 0;
    }
    // An empty separator stands for the regional one.
    if (options.separator.empty())
        options.separator = RegionalDecimalSeparator();
    return options.batch ? RunBatch(options, stdin, stdout, stderr) : RunSingle(options, stdout, stderr);
}
