// The graph of a system of two equations: each equation's line, and the point
// where they meet, or a note that they are parallel or the same line, worded
// after the page's failure caption.

#include "solvers/plot/PlotBuilding.h"

namespace Morvane {

namespace {

// The failure caption without its leading "= ".
std::string FailureText()
{
    return std::string(DivisionByZeroCaption.substr(2));
}

} // namespace

PlotDescription DescribeLines(const SolveTrace &trace, const std::vector<Extended> &fields, std::string_view pattern,
                              std::string_view separator)
{
    PlotDescription plot;
    plot.status = PlotStatus::Drawn;
    std::vector<Extended> xs{0};
    std::vector<Extended> ys{0};
    bool everyRowALine = true;
    for (std::size_t row = 0; row < 2; ++row) {
        // a·x + b·y = c
        const Extended a = fields[3 * row], b = fields[3 * row + 1], c = fields[3 * row + 2];
        if (a != 0)
            xs.push_back(c / a);
        if (b != 0) {
            ys.push_back(c / b);
            plot.curves.push_back({{-a / b, c / b}, 0});
        } else if (a != 0) {
            plot.curves.push_back({{}, static_cast<double>(c / a)});
        } else {
            everyRowALine = false;
            plot.notes.push_back(FailureText() + ": equation " + std::to_string(row + 1) +
                                 " has no X and no Y, so it is no line.");
        }
    }

    if (trace.step == SolveStep::ZeroDeterminant) {
        if (everyRowALine) {
            const bool coincident = trace.quantity("Dx") == 0 && trace.quantity("Dy") == 0;
            plot.notes.push_back(FailureText() +
                                 (coincident ? ": the lines coincide, so every point of them solves both equations."
                                             : ": the lines are parallel, so no point solves both equations."));
        }
    } else if (trace.results.size() == 2) {
        const Extended x = trace.results[0].real, y = trace.results[1].real;
        xs.push_back(x);
        ys.push_back(y);
        plot.marks.push_back({MarkKind::Intersection, static_cast<double>(x), static_cast<double>(y),
                              ShownPoint(x, y, pattern, separator)});
    }

    // A span of one value takes the other's width, so that a lone horizontal or
    // vertical line is seen in proportion.
    const Span x = SpanOf(xs), y = SpanOf(ys);
    const Extended xWidth = x.high - x.low, yWidth = y.high - y.low;
    const Extended fallback = xWidth > 0 ? xWidth : yWidth > 0 ? yWidth : 2;
    const std::optional<PlotRange> home = RangeOf(WithMargin(x, fallback), WithMargin(y, fallback));
    if (!home)
        return EmptyPlot(BeyondRangeHint());
    plot.home = *home;
    return plot;
}

} // namespace Morvane
