#pragma once
// morvane-cli report: hands the command over to the morvane-report program that
// lies beside morvane-cli, so that morvane-cli itself needs no Qt.

namespace Morvane {

/// argv[1] is "report". Replaces this process with the morvane-report in the
/// folder of the running program file, passing argv[2...] unchanged; returns
/// only when that fails, with 1 and the reason on standard error.
int HandOverToReport(int argc, char *argv[]);

} // namespace Morvane
