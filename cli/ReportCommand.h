#pragma once
// morvane-cli report: the equation list's printed report written to a file.
// It is the one part of morvane-cli that needs Qt (Gui for the report, Sql for
// the list), so it runs as the program morvane-report, built only with the
// report library; its messages still speak as morvane-cli.

namespace Morvane {

/// The report command's arguments are argv[1...]. Returns the exit status: 0
/// written, 1 failed (message on standard error), 2 usage error (with the
/// usage on standard error).
int RunReportCommand(int argc, char *argv[]);

} // namespace Morvane
