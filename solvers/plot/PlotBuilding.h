#pragma once
// What the descriptions of the polynomial and the two lines share: the choice
// of the home range and the wording of numbers and hints. Internal to the plot
// library.

#include "solvers/SolveTrace.h"
#include "solvers/plot/PlotDescription.h"

#include <optional>

namespace Morvane {

struct Span {
    Extended low = 0;
    Extended high = 0;
};

/// The smallest span that holds every value (at least one).
Span SpanOf(const std::vector<Extended> &values);

/// The span with a tenth of its width added on each side; a span of a single
/// value first gets `widthOfPoint` around it.
Span WithMargin(Span span, Extended widthOfPoint);

/// The range of the two spans, each widened to MinPlotSpan; nothing when either
/// reaches beyond MaxPlotMagnitude.
std::optional<PlotRange> RangeOf(Span x, Span y);

/// A value as a caption shows it (the page's pattern and separator), with a
/// typographic minus sign.
std::string ShownNumber(Extended value, std::string_view pattern, std::string_view separator);

/// "(x, y)" with both values as ShownNumber gives them.
std::string ShownPoint(Extended x, Extended y, std::string_view pattern, std::string_view separator);

/// The graph in words, from its description and the page's entries.
std::string PlotInWords(Kind kind, const FieldTexts &fields, const PlotDescription &plot, std::string_view pattern,
                        std::string_view separator);

/// An empty frame with the hint.
PlotDescription EmptyPlot(std::string hint);

/// The hint for a problem whose graph would need coordinates beyond MaxPlotMagnitude.
std::string BeyondRangeHint();

/// The graphs of the two families, from a run that wrote its results (or, for
/// the system, stopped at a zero determinant), with every field read.
PlotDescription DescribePolynomial(Kind kind, const SolveTrace &trace, const std::vector<Extended> &coefficients,
                                   std::string_view pattern, std::string_view separator);
PlotDescription DescribeLines(const SolveTrace &trace, const std::vector<Extended> &fields, std::string_view pattern,
                              std::string_view separator);

} // namespace Morvane
