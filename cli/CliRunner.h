#pragma once
// The two ways morvane-cli runs: one problem from the command line, or a batch
// of problems from standard input.

#include "cli/CommandLine.h"

#include <cstdio>
#include <string>

namespace Morvane {

/// Solves options.kind on options.fields; prints the body (or the JSON object) on
/// `out` and a failure's message on `err`. Returns the exit status: 0, or 1 when
/// the problem failed or the output could not be written.
int RunSingle(const CliOptions &options, std::FILE *out, std::FILE *err);

/// The longest problem line --batch reads; a longer one is answered with an
/// error object of its own.
inline constexpr std::size_t MaxBatchLineBytes = std::size_t{1} << 20;

/// Reads tab-separated problems from `in`, one per line, and writes one JSON
/// object per line to `out` in input order. Returns 0, or 1 when the output
/// fails (with a message on `err`).
int RunBatch(const CliOptions &options, std::FILE *in, std::FILE *out, std::FILE *err);

/// Says on `err` that the output could not be written, with the system's reason.
void ReportOutputFailure(std::FILE *err);

} // namespace Morvane
