#pragma once
// morvane-cli report: the equation list's printed report written to a file.
// It is the one part of morvane-cli that needs Qt (Gui for the report, Sql for
// the list) and is built only with the report library.

namespace Morvane {

/// argv[1] is "report". Returns the exit status: 0 written, 1 failed (message
/// on standard error), 2 usage error (with the usage on standard error).
int RunReportCommand(int argc, char *argv[]);

} // namespace Morvane
