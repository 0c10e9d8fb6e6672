#pragma once
// The command line of morvane-cli.

#include "solvers/KindTable.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Morvane {

struct CliOptions {
    std::string pattern = "0.00";
    std::string separator; // empty: the user's regional decimal separator
    bool json = false;
    bool batch = false;
    bool explain = false; // the working after the body, or in the JSON object
    bool exact = false;   // the exact answers after the body, or in the JSON object
    bool help = false;
    Kind kind = Kind::Quadratic; // single problems only
    std::vector<std::string> fields;
};

struct UsageError {
    std::string message;
};

/// The options, or what is wrong with the arguments (argv[0] excluded).
std::variant<CliOptions, UsageError> ParseCommandLine(const std::vector<std::string> &arguments);

/// Whether a morvane-cli option takes the argument after it as its value
/// (--decimals, --pattern, --separator).
bool OptionTakesValue(std::string_view option);

std::string UsageText();

/// The user's regional decimal separator (LC_NUMERIC), "." when it has none.
std::string RegionalDecimalSeparator();

/// What morvane-cli and morvane-report say when their output cannot be
/// written: "cannot write the output: " and the system's reason (errno).
std::string OutputFailureText();

/// OUT "-" of the report and graph commands: standard output, so that the
/// file can be piped.
bool IsStandardOutput(std::string_view outPath);

/// Writes the bytes to standard output as they are and flushes it; throws
/// std::runtime_error with OutputFailureText() when that fails.
void WriteToStandardOutput(std::string_view bytes);

} // namespace Morvane
