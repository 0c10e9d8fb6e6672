// The graph of an equation in one unknown: P(x) with its real roots, turning
// points and y-intercept in view, the roots marked, the vertex of a parabola
// marked, complex roots named in a note.

#include "solvers/plot/PlotBuilding.h"
#include "solvers/plot/PlotSampling.h"

#include <algorithm>
#include <cmath>

namespace Morvane {

namespace {

std::string MultiplicityNote(SolveStep step)
{
    switch (step) {
    case SolveStep::DoubleRoot:
        return "double root: ";
    case SolveStep::TripleRoot:
        return "triple root: ";
    default:
        return {};
    }
}

bool AllFinite(const std::vector<Extended> &values)
{
    return std::all_of(values.begin(), values.end(), [](Extended value) { return std::isfinite(value); });
}

} // namespace

PlotDescription DescribePolynomial(Kind kind, const SolveTrace &trace, const std::vector<Extended> &coefficients,
                                   std::string_view pattern, std::string_view separator)
{
    PlotDescription plot;
    plot.status = PlotStatus::Drawn;
    plot.curves.push_back({coefficients, 0});
    const PlotCurve &curve = plot.curves.front();
    const SolveStep step = trace.step.value_or(SolveStep::Solved);

    std::vector<Extended> xs{0};
    std::vector<Extended> roots;
    for (const TracedResult &result : trace.results) {
        if (!result.imaginary) {
            if (std::find(roots.begin(), roots.end(), result.real) == roots.end())
                roots.push_back(result.real);
        } else if (*result.imaginary > 0) {
            xs.push_back(result.real - *result.imaginary);
            xs.push_back(result.real + *result.imaginary);
            plot.notes.push_back("two complex roots: " + ShownNumber(result.real, pattern, separator) + " \u00B1 " +
                                 ShownNumber(*result.imaginary, pattern, separator) + "i");
        }
    }
    if (const std::string note = MultiplicityNote(step); !note.empty() && !roots.empty())
        plot.notes.insert(plot.notes.begin(), note + ShownNumber(roots.front(), pattern, separator));
    xs.insert(xs.end(), roots.begin(), roots.end());
    // Where the curve turns or bends, as the kind's row finds them.
    const TurningPoints points = InfoOf(kind).turningPoints(coefficients);
    std::vector<Extended> turning = points.inflections;
    turning.insert(turning.end(), points.stationary.begin(), points.stationary.end());
    xs.insert(xs.end(), turning.begin(), turning.end());
    if (!AllFinite(xs))
        return EmptyPlot(BeyondRangeHint());

    // Every point of interest lies in the x span, so P's extremes over it are
    // at its ends or its turning points.
    Span x = SpanOf(xs);
    if (x.low == x.high)
        x = {-1, 1};
    std::vector<Extended> ys{0, EvaluateCurve(curve, 0), EvaluateCurve(curve, x.low), EvaluateCurve(curve, x.high)};
    for (Extended point : turning)
        ys.push_back(EvaluateCurve(curve, point));
    if (!AllFinite(ys))
        return EmptyPlot(BeyondRangeHint());
    const std::optional<PlotRange> home = RangeOf(WithMargin(x, 2), WithMargin(SpanOf(ys), 2));
    if (!home)
        return EmptyPlot(BeyondRangeHint());
    plot.home = *home;

    for (Extended root : roots)
        plot.marks.push_back({MarkKind::Root, static_cast<double>(root), 0, ShownNumber(root, pattern, separator)});
    // A parabola's one turning point is its vertex.
    if (InfoOf(kind).degree == 2 && step != SolveStep::DoubleRoot) {
        const Extended vertex = points.stationary.front();
        const Extended value = EvaluateCurve(curve, vertex);
        plot.marks.push_back({MarkKind::Vertex, static_cast<double>(vertex), static_cast<double>(value),
                              ShownPoint(vertex, value, pattern, separator)});
    }
    return plot;
}

} // namespace Morvane
