#pragma once
// The two ways morvane-cli runs: one problem from the command line, or a batch
// of problems from standard input.

#include "cli/CommandLine.h"

#include <cstdio>
#include <string>

namespace Morvane {

/// The user's regional decimal separator (LC_NUMERIC), "." when it has none.
std::string RegionalDecimalSeparator();

/// Solves options.kind on options.fields; prints the body (or the JSON object) on
/// `out` and a failure's message on `err`. Returns the exit status: 0, or 1 on failure.
int RunSingle(const CliOptions &options, std::FILE *out, std::FILE *err);

/// Reads tab-separated problems from `in`, one per line, and writes one JSON
/// object per line to `out` in input order. Returns 0, or 1 when the output fails.
int RunBatch(const CliOptions &options, std::FILE *in, std::FILE *out);

} // namespace Morvane
