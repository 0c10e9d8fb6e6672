#pragma once
// morvane-cli report and morvane-cli graph: the commands that need Qt run as
// programs of their own (morvane-report, morvane-graph) beside morvane-cli, so
// that morvane-cli itself needs no Qt.

namespace Morvane {

/// argv[1] is the command ("report" or "graph"). Replaces this process with
/// the program morvane-<command> in the folder of the running program file,
/// passing argv[2...] unchanged; returns only when that fails, with 1 and the
/// reason on standard error.
int HandOverToCommandProgram(int argc, char *argv[]);

} // namespace Morvane
