#include "solvers/plot/PlotDescription.h"

#include "solvers/Insight.h"
#include "solvers/NumberRules.h"
#include "solvers/plot/PlotBuilding.h"

namespace Morvane {

namespace {

std::string NoGraphHint(Kind kind)
{
    switch (InfoOf(kind).family) {
    case Family::Equation:
        return "No graph for a system of three equations: its three planes are not drawn.";
    case Family::Determinant:
        return "No graph for a determinant: it is a single number.";
    case Family::Matrix:
        return "No graph for an inverse matrix.";
    }
    return {};
}

// Whether a run without failure leaves something to draw: its results, or the
// two lines of a system whose determinant is zero.
bool Drawable(Kind kind, const SolveOutcome &outcome, const SolveTrace &trace)
{
    if (kind == Kind::System2 && trace.step == SolveStep::ZeroDeterminant)
        return true;
    return GaveResults(outcome, trace);
}

} // namespace

bool HasGraph(Kind kind)
{
    return kind == Kind::Quadratic || kind == Kind::Cubic || kind == Kind::Linear || kind == Kind::System2;
}

namespace {

PlotDescription Describe(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    if (!HasGraph(kind)) {
        PlotDescription plot;
        plot.status = PlotStatus::None;
        plot.hint = NoGraphHint(kind);
        return plot;
    }
    SolveTrace trace;
    const SolveOutcome outcome = SolveTraced(kind, fields, pattern, separator, trace);
    if (outcome.failure)
        return EmptyPlot("No graph for these entries: " + WithFullStop(*outcome.failure));
    if (!Drawable(kind, outcome, trace))
        return EmptyPlot(ExplainProblem(kind, fields, pattern, separator).noResult);

    // The solver has read every field, so none of these throws.
    std::vector<Extended> values;
    for (const std::string &text : fields)
        values.push_back(ReadNumber(text, separator));
    if (kind == Kind::System2)
        return DescribeLines(trace, values, pattern, separator);
    return DescribePolynomial(kind, trace, values, pattern, separator);
}

} // namespace

PlotDescription DescribePlot(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    PlotDescription plot = Describe(kind, fields, pattern, separator);
    plot.separator = separator;
    plot.pattern = pattern;
    plot.inWords = PlotInWords(kind, fields, plot, pattern, separator);
    return plot;
}

} // namespace Morvane
