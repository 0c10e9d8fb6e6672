/*
 * Runs the graph command. ParseGraphArguments takes the picture format, output path and size out
 * of the leading options and passes the rest to ParseCommandLine as a one-problem command line.
 * RunGraphCommand prints the usage or help, or starts a Qt Gui application. DrawGraph then
 * describes the plot, renders it with the format's renderer at the plot's home range in the page's
 * first-start colours, and writes it to a file or to standard output. The exit status is 2 for
 * usage errors and kinds without a graph, and 1 for write failures or plots without a result.
 */
#include "cli/GraphCommand.h"

#include "cli/CommandLine.h"
#include "common/WholeFileWriter.h"
#include "output/graph/GraphExport.h"
#include "solvers/plot/PlotDescription.h"

#include <QGuiApplication>
#include <QString>
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <variant>

namespace Morvane {

namespace {

using Renderer = QByteArray (*)(const PlotDescription &, const PlotRange &, const GraphColours &, QSize);

struct PictureFormat {
    std::string_view option;
    std::string_view name;
    bool binary; // refused on a terminal
    Renderer render;
};

constexpr PictureFormat PictureFormats[] = {
    {"--png", "PNG", true, RenderGraphPng},
    {"--pdf", "PDF", true, RenderGraphPdf},
    {"--svg", "SVG", false, RenderGraphSvg},
};

constexpr const char *OneOutput = "give one of --png, --pdf and --svg, once";

// Null for any option that is not a picture format; such options fall through to the size and
// problem options.
const PictureFormat *FormatOfOption(std::string_view option)
{
    for (const PictureFormat &format : PictureFormats)
        if (format.option == option)
            return &format;
    return nullptr;
}

struct GraphOptions {
    const PictureFormat *format = nullptr;
    std::string outPath;
    int width = 800;
    int height = 600;
    CliOptions problem;
};

// The page's own colours as they are at first start: white on maroon.
constexpr ColorValue PageBackground = clMaroon;
constexpr ColorValue PageText = clWhite;

constexpr int SmallestSide = 100;
constexpr int LargestSide = 10000;

// "WxH", each side within SmallestSide .. LargestSide pixels.
bool ReadSize(const std::string &text, int &width, int &height)
{
    const char *end = text.data() + text.size();
    // from_chars reads no leading space or '+': "800x600" gives 800 and 600, while "800X600",
    // "800x" and "800x600px" fail, and "99x600" fails for being below SmallestSide.
    const auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
    // afterWidth is compared with end before it is read.
    if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x')
        return false;
    const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
    return heightError == std::errc() && afterHeight == end && width >= SmallestSide && width <= LargestSide &&
           height >= SmallestSide && height <= LargestSide;
}

// The graph's own options (--png, --pdf, --svg, --size) may come anywhere
// before KIND; the rest is morvane-cli's command line for one problem.
std::variant<GraphOptions, std::string> ParseGraphArguments(const std::vector<std::string> &arguments)
{
    GraphOptions options;
    std::vector<std::string> problem;
    std::size_t at = 0;
    for (; at < arguments.size() && arguments[at].starts_with("--"); ++at) {
        const std::string &option = arguments[at];
        const PictureFormat *format = FormatOfOption(option);
        const bool takesValue = format || option == "--size" || OptionTakesValue(option);
        // This test comes before the option's kind is handled, so any value option given as the
        // last argument fails the same way.
        if (takesValue && at + 1 == arguments.size())
            return option + " needs a value";
        if (format) {
            // A second format option is refused, even when it repeats the same one.
            if (options.format)
                return std::string(OneOutput);
            if (option == "--svg" && !CanRenderGraphSvg())
                return std::string(SvgUnavailableText) + "; use --pdf";
            options.format = format;
            options.outPath = arguments[++at];
        } else if (option == "--size") {
            if (!ReadSize(arguments[++at], options.width, options.height))
                return "--size takes WIDTHxHEIGHT, each from " + std::to_string(SmallestSide) + " to " +
                       std::to_string(LargestSide) + " pixels";
        } else if (option == "--json" || option == "--batch" || option == "--explain" || option == "--exact") {
            return "graph takes no " + option;
        } else {
            // The problem's value options (--decimals, --pattern, --separator) are forwarded
            // together with their value, in their order.
            problem.push_back(option);
            if (takesValue)
                problem.push_back(arguments[++at]);
        }
    }
    // From KIND on, every argument goes to the problem unread, so a --size after KIND becomes a
    // field and fails the field count.
    problem.insert(problem.end(), arguments.begin() + static_cast<std::ptrdiff_t>(at), arguments.end());
    auto parsed = ParseCommandLine(problem);
    if (const UsageError *usage = std::get_if<UsageError>(&parsed))
        return usage->message;
    options.problem = std::get<CliOptions>(parsed);
    // With --help no format is needed, because the help is printed instead of a picture.
    if (!options.format && !options.problem.help)
        return std::string(OneOutput);
    // A PNG or PDF is binary: it goes to standard output only when that is not a terminal.
    if (options.format && options.format->binary && IsStandardOutput(options.outPath) && isatty(STDOUT_FILENO))
        return "a " + std::string(options.format->name) +
               " is not written to a terminal; redirect standard output or name a file";
    return options;
}

int DrawGraph(const GraphOptions &options)
{
    const CliOptions &problem = options.problem;
    // An empty separator means the regional one, which is read from the locale here rather than in
    // the parser.
    const std::string separator = problem.separator.empty() ? RegionalDecimalSeparator() : problem.separator;
    const PlotDescription plot = DescribePlot(problem.kind, problem.fields, problem.pattern, separator);
    // None, a kind without a graph, exits with 2 before any file is written.
    if (plot.status == PlotStatus::None) {
        std::fprintf(stderr, "morvane-cli: %s\n", plot.hint.c_str());
        return 2;
    }
    const GraphColours colours = GraphColours::OfPage(PageBackground, PageText);
    const QSize size(options.width, options.height);
    const QByteArray bytes = options.format->render(plot, plot.home, colours, size);
    try {
        if (IsStandardOutput(options.outPath))
            WriteToStandardOutput(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        else
            WriteWholeFile(QString::fromLocal8Bit(options.outPath.c_str()), bytes);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "morvane-cli: %s\n", error.what());
        return 1;
    }
    // Empty still writes the picture, which shows why there is no result, and then exits with 1.
    if (plot.status == PlotStatus::Empty) {
        std::fprintf(stderr, "morvane-cli: %s\n", plot.hint.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int RunGraphCommand(int argc, char *argv[])
{
    // argv[0] is the program, so the graph arguments start at argv[1].
    const auto parsed = ParseGraphArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::string *usage = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "morvane-cli: %s\n\n%s", usage->c_str(), UsageText().c_str());
        return 2;
    }
    const GraphOptions &options = std::get<GraphOptions>(parsed);
    if (options.problem.help) {
        std::fputs(UsageText().c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // The picture is drawn with Qt Gui, which needs an application.
    int applicationArgc = 1; // Qt's own options (-platform, -style...) are not taken from the command line
    // QGuiApplication keeps a reference to its argc, so applicationArgc is a named variable that
    // lives as long as the application.
    QGuiApplication application(applicationArgc, argv);
    return DrawGraph(options);
}

} // namespace Morvane
