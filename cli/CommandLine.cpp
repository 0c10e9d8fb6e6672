/*
 * Turns morvane-cli's arguments into CliOptions and builds its help text. ParseCommandLine reads
 * leading --options up to the first other argument, which is KIND, and checks value options
 * through ApplyValueOption. It then checks KIND and the field count against the kind table;
 * --batch instead forbids KIND and forces JSON. The usage text is assembled from the kind table
 * and from report and graph sections that stay empty unless those commands are built in. The
 * remaining helpers (the separator from the locale, the output-failure text, writing to standard
 * output) are also used by the graph command.
 */
#include "cli/CommandLine.h"

#include "solvers/NumberRules.h"
#include "solvers/Utf8.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace Morvane {

namespace {

// One character that cannot be part of a number otherwise: not a digit, a
// sign, an exponent letter or white space (a separator "5" would read "2532"
// as 2.32).
bool IsSeparatorCharacter(std::string_view text)
{
    // Exactly one code point must fill the text: "," passes, ",," fails because at stops before
    // the end, and bytes decoded as the replacement character fail.
    std::size_t at = 0;
    if (text.empty() || NextCodePoint(text, at) == ReplacementCharacter || at != text.size())
        return false;
    const unsigned char first = static_cast<unsigned char>(text.front());
    // The digit, space, sign and exponent test applies only to a one-byte text; any multi-byte
    // code point is accepted.
    return text.size() > 1 || !(std::isdigit(first) || std::isspace(first) || std::strchr("+-eE", first));
}

std::optional<std::string> DecimalsPattern(const std::string &value)
{
    int decimals = -1;
    // from_chars takes no leading space or '+', and end must reach the end of the text, so " 3",
    // "+3" and "3x" fail, "-1" fails the range test, and "3" gives the pattern of three decimals.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), decimals);
    if (error != std::errc() || end != value.data() + value.size() || decimals < 0 || decimals > MostPatternDecimals)
        return std::nullopt;
    return PatternOfDecimals(decimals);
}

// Applies --decimals, --pattern or --separator; the error when the value does not fit.
std::optional<UsageError> ApplyValueOption(CliOptions &options, std::string_view option, const std::string &value)
{
    if (option == "--decimals") {
        const std::optional<std::string> pattern = DecimalsPattern(value);
        if (!pattern)
            return UsageError{"--decimals takes a number from 0 to 10"};
        options.pattern = *pattern;
    } else if (option == "--pattern") {
        // The pattern is accepted when its decimals can be read from it, and it is then stored
        // exactly as given.
        if (!DecimalsOfPattern(value))
            return UsageError{"--pattern takes \"\", \"0\" or \"0.\" followed by one to ten zeros"};
        options.pattern = value;
    } else {
        if (!IsSeparatorCharacter(value))
            return UsageError{"--separator takes one character other than a digit, a sign, e, E or white space"};
        options.separator = value;
    }
    return std::nullopt;
}

// The report command exists only when morvane-cli is built with the report library.
#ifdef MORVANE_CLI_REPORT
constexpr const char *ReportUsage = "       morvane-cli report [--db PATH] (--pdf | --html | --rtf) OUT\n";
// In a build without the report command both texts are empty, so UsageText leaves that section out
// with no further test.
constexpr const char *ReportHelp = "The report command writes the printed report of the equation list in the file\n"
                                   "PATH (by default Documents/Morvane/database.sdb) to OUT as PDF, HTML or RTF;\n"
                                   "OUT \"-\" is standard output (for a PDF, only when it is not a terminal). It\n"
                                   "exits with 1 when the list cannot be read or OUT cannot be written.\n"
                                   "\n";
#else
constexpr const char *ReportUsage = "";
constexpr const char *ReportHelp = "";
#endif

// The graph command exists only when morvane-cli is built with the graph
// library, and draws SVG only when that is built with Qt SVG.
#ifdef MORVANE_CLI_GRAPH
#ifdef MORVANE_CLI_GRAPH_SVG
#define MORVANE_GRAPH_OUTPUTS "(--png OUT | --pdf OUT | --svg OUT)"
#define MORVANE_GRAPH_FORMATS "a PNG image, a PDF page or an SVG drawing"
#define MORVANE_GRAPH_SVG_NOTE ""
#else
#define MORVANE_GRAPH_OUTPUTS "(--png OUT | --pdf OUT)"
#define MORVANE_GRAPH_FORMATS "a PNG image or a PDF page"
#define MORVANE_GRAPH_SVG_NOTE "SVG export (--svg) is not available in this build.\n"
#endif
// The command-line names of the kinds whose graph the graph window draws so:
// "quadratic, cubic and linear".
std::string KindsDrawnAs(Graph graph)
{
    // Names are collected in Kinds() order and then joined: one name stands alone, two are joined
    // by " and ", and three read "a, b and c". No match gives an empty text.
    std::vector<std::string_view> names;
    for (const KindInfo &info : Kinds()) {
        if (info.graph == graph)
            names.push_back(info.cliName);
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
    return text;
}

constexpr const char *GraphUsage =
    "       morvane-cli graph " MORVANE_GRAPH_OUTPUTS " [--size WxH]\n"
    "                         [--decimals N | --pattern TEXT] [--separator C] KIND FIELD...\n";
std::string GraphHelp()
{
    // The kind lists are filled in from the kind table each time the help is built, so they follow
    // each kind's graph field.
    return "The graph command draws the problem's graph, as the graph window shows it, into\n"
           "OUT as " MORVANE_GRAPH_FORMATS " of WxH\n"
           "pixels (default 800x600, each side from 100 to 10000; on a PDF page a pixel is\n"
           "3/4 of a point): the polynomial of " +
           KindsDrawnAs(Graph::Polynomial) + ", the two lines\nof " + KindsDrawnAs(Graph::Lines) +
           ", with the roots or the intersection marked. OUT \"-\" is standard\n"
           "output (for a PNG or PDF, only when it is not a terminal). It exits with 2\n"
           "for a kind without a graph and with 1 when OUT cannot be written or the\n"
           "entries give no result (the picture then shows why).\n" MORVANE_GRAPH_SVG_NOTE "\n";
}
#else
constexpr const char *GraphUsage = "";
std::string GraphHelp()
{
    return {};
}
#endif

} // namespace

std::variant<CliOptions, UsageError> ParseCommandLine(const std::vector<std::string> &arguments)
{
    CliOptions options;
    // Counts the value options that set the pattern: "--decimals 2 --decimals 3" counts 2 and is
    // refused after the loop, just like --decimals together with --pattern.
    int patternOptions = 0; // --decimals and --pattern both set the pattern
    std::size_t at = 0;
    // Options end at the first argument not starting with "--", so a field such as "-5" after KIND
    // is never taken for an option.
    for (; at < arguments.size() && arguments[at].starts_with("--"); ++at) {
        const std::string &option = arguments[at];
        if (option == "--json") {
            options.json = true;
        } else if (option == "--batch") {
            options.batch = true;
        } else if (option == "--explain") {
            options.explain = true;
        } else if (option == "--exact") {
            options.exact = true;
        } else if (option == "--help") {
            options.help = true;
            // --help returns at once, so later arguments, even unknown or wrong ones, are not
            // checked.
            return options;
        } else if (OptionTakesValue(option)) {
            // A value option given as the last argument has no value to read.
            if (at + 1 == arguments.size())
                return UsageError{option + " needs a value"};
            // ++at consumes the value, so a value such as "--x" is never read as an option.
            if (const std::optional<UsageError> error = ApplyValueOption(options, option, arguments[++at]))
                return *error;
            patternOptions += option == "--separator" ? 0 : 1;
        } else {
            return UsageError{"unknown option " + option};
        }
    }
    if (patternOptions > 1)
        return UsageError{"give either --decimals or --pattern, once"};

    if (options.batch) {
        if (at != arguments.size())
            return UsageError{"--batch reads its problems from standard input and takes no KIND"};
        // Batch output is always JSON, whether or not --json was given.
        options.json = true;
        return options;
    }
    if (at == arguments.size())
        return UsageError{"KIND is missing"};
    const std::optional<Kind> kind = KindFromCliName(arguments[at]);
    if (!kind)
        return UsageError{"unknown KIND " + arguments[at]};
    options.kind = *kind;
    // Everything after KIND is a field, including empty arguments and those starting with "--".
    options.fields.assign(arguments.begin() + static_cast<std::ptrdiff_t>(at) + 1, arguments.end());
    const KindInfo &info = InfoOf(*kind);
    // The count must match exactly: a kind of three fields given two is refused, with both numbers
    // in the message.
    if (options.fields.size() != static_cast<std::size_t>(info.fieldCount))
        return UsageError{std::string(info.cliName) + " takes " + std::to_string(info.fieldCount) + " fields, " +
                          std::to_string(options.fields.size()) + " given"};
    return options;
}

bool OptionTakesValue(std::string_view option)
{
    return option == "--decimals" || option == "--pattern" || option == "--separator";
}

std::string RegionalDecimalSeparator()
{
    // Sets the process's LC_NUMERIC from the environment; the setting stays in effect for later C
    // library number formatting and parsing.
    std::setlocale(LC_NUMERIC, "");
    const char *point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

std::string OutputFailureText()
{
    // strerror(errno) describes the last failing call, so this text must be built right after that
    // call.
    return std::string("cannot write the output: ") + std::strerror(errno);
}

bool IsStandardOutput(std::string_view outPath)
{
    return outPath == "-";
}

void WriteToStandardOutput(std::string_view bytes)
{
    // A short write and a failed flush both count as failure.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        throw std::runtime_error(OutputFailureText());
}

std::string UsageText()
{
    std::string kinds;
    // One line per kind, in table order, with its field count.
    for (const KindInfo &info : Kinds())
        kinds += "  " + std::string(info.cliName) + " (" + std::to_string(info.fieldCount) + " fields)\n";
    return std::string(
               "Usage: morvane-cli [--decimals N | --pattern TEXT] [--separator C] [--json] [--explain] [--exact]\n"
               "                   KIND FIELD...\n"
               "       morvane-cli [--decimals N | --pattern TEXT] [--separator C] [--explain] [--exact] --batch\n") +
           ReportUsage + GraphUsage +
           "\n"
           "Solves one problem from its field texts, given in field-number order (an empty\n"
           "argument is an empty field), and prints the result body; with --json, one JSON\n"
           "object. --batch reads one problem per line from standard input, KIND and its\n"
           "fields separated by tabs, and writes one JSON object per line (a line longer\n"
           "than 1 MiB gets an object with its error).\n"
           "\n" +
           ReportHelp + GraphHelp() +
           "  --decimals N     decimal places, 0 to 10 (default 2)\n"
           "  --pattern TEXT   \"0\", \"0.\" followed by 1 to 10 zeros, or \"\" for the general form\n"
           "  --separator C    decimal separator, one character other than a digit, a\n"
           "                   sign, e, E or white space (default: the regional one)\n"
           "  --explain        also print the working: the intermediate values, the branch\n"
           "                   taken, or why there is no result (after the body and an empty\n"
           "                   line; with --json or --batch as \"working\", an array of lines)\n"
           "  --exact          also print the exact answers (fractions, square and cube\n"
           "                   roots, i), after the body under EXACT:; with --json or\n"
           "                   --batch as \"exact\", an object from each result control's\n"
           "                   name to its exact text, empty when there is no exact form\n"
           "\n"
           "Kinds:\n" +
           kinds +
           "\n"
           "Exit status: 0 solved, 1 the problem failed or the output could not be written\n"
           "(message on standard error), 2 usage error.\n";
}

} // namespace Morvane
