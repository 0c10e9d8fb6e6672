#include "solvers/plot/PlotDescription.h"

#include "solvers/Insight.h"
#include "solvers/NumberRules.h"
#include "solvers/plot/PlotBuilding.h"

namespace Morvane {

namespace {

// Whether a run without failure leaves something to draw: its results, or the
// lines of a system whose determinant is zero.
bool Drawable(Kind kind, const SolveOutcome &outcome, const SolveTrace &trace)
{
    if (InfoOf(kind).graph == Graph::Lines && trace.step == SolveStep::ZeroDeterminant)
        return true;
    return GaveResults(outcome, trace);
}

} // namespace

bool HasGraph(Kind kind)
{
    return InfoOf(kind).graph != Graph::None;
}

namespace {

PlotDescription Describe(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    if (!HasGraph(kind)) {
        PlotDescription plot;
        plot.status = PlotStatus::None;
        plot.hint = InfoOf(kind).noGraphHint;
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
    if (InfoOf(kind).graph == Graph::Lines)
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
