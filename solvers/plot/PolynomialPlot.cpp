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

// "double ", "triple ", ... for a root written that many times; "" for once.
std::string MultiplicityWord(std::size_t count)
{
    static const char *const words[] = {"", "", "double ", "triple ", "quadruple "};
    return count < std::size(words) ? words[count] : std::to_string(count) + "-fold ";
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
    // Each distinct real root and complex pair once, with how often the solver wrote it.
    std::vector<Extended> roots;
    std::vector<std::size_t> rootCounts;
    std::vector<std::pair<Extended, Extended>> pairs;
    std::vector<std::size_t> pairCounts;
    for (const TracedResult &result : trace.results) {
        if (!result.imaginary) {
            const auto found = std::find(roots.begin(), roots.end(), result.real);
            if (found == roots.end()) {
                roots.push_back(result.real);
                rootCounts.push_back(1);
            } else {
                ++rootCounts[std::size_t(found - roots.begin())];
            }
        } else if (*result.imaginary > 0) {
            const std::pair<Extended, Extended> pair{result.real, *result.imaginary};
            const auto found = std::find(pairs.begin(), pairs.end(), pair);
            if (found == pairs.end()) {
                pairs.push_back(pair);
                pairCounts.push_back(1);
            } else {
                ++pairCounts[std::size_t(found - pairs.begin())];
            }
        }
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto [re, im] = pairs[i];
        xs.push_back(re - im);
        xs.push_back(re + im);
        plot.notes.push_back("two " + MultiplicityWord(pairCounts[i]) +
                             "complex roots: " + ShownNumber(re, pattern, separator) + " \u00B1 " +
                             ShownNumber(im, pattern, separator) + "i");
    }
    if (const std::string note = MultiplicityNote(step); !note.empty() && !roots.empty()) {
        plot.notes.insert(plot.notes.begin(), note + ShownNumber(roots.front(), pattern, separator));
    } else if (note.empty()) {
        // A solver without a branch of its own for multiple roots writes a root once per multiplicity.
        std::vector<std::string> multiple;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (rootCounts[i] > 1)
                multiple.push_back(MultiplicityWord(rootCounts[i]) +
                                   "root: " + ShownNumber(roots[i], pattern, separator));
        }
        plot.notes.insert(plot.notes.begin(), multiple.begin(), multiple.end());
    }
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
