/*
 * Turns the values a graph must show into a home range. SpanOf takes their extremes, WithMargin
 * pads them, and RangeOf checks each axis against MaxPlotMagnitude and widens it to MinPlotSpan
 * before converting to doubles. The remaining helpers word numbers, points and the empty-graph
 * hint.
 */
#include "solvers/plot/PlotBuilding.h"

#include "rules/NumberRules.h"
#include "solvers/plot/PlotTicks.h"

#include <algorithm>
#include <cmath>

namespace Morvane {

Span SpanOf(const std::vector<Extended> &values)
{
    // Both iterators are dereferenced, so values must hold at least one element.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {*low, *high};
}

Span WithMargin(Span span, Extended widthOfPoint)
{
    // A single value 5 with widthOfPoint 2 becomes [4, 6], and the tenth margin then gives [3.8,
    // 6.2].
    if (span.high == span.low) {
        span.low -= widthOfPoint / 2;
        span.high += widthOfPoint / 2;
    }
    const Extended margin = (span.high - span.low) / 10;
    return {span.low - margin, span.high + margin};
}

namespace {

// The span as doubles, at least MinPlotSpan wide; nothing beyond MaxPlotMagnitude.
std::optional<std::pair<double, double>> Bounds(Span span)
{
    // Written as a negated <= so that a NaN bound also yields nothing.
    if (!(std::fabs(span.low) <= MaxPlotMagnitude && std::fabs(span.high) <= MaxPlotMagnitude))
        return std::nullopt;
    // A narrower span is recentred on its middle with exactly MinPlotSpan width.
    if (span.high - span.low < MinPlotSpan) {
        const Extended middle = (span.low + span.high) / 2;
        span = {middle - MinPlotSpan / 2, middle + MinPlotSpan / 2};
    }
    return std::pair{static_cast<double>(span.low), static_cast<double>(span.high)};
}

} // namespace

std::optional<PlotRange> RangeOf(Span x, Span y)
{
    const auto xBounds = Bounds(x);
    const auto yBounds = Bounds(y);
    if (!xBounds || !yBounds)
        return std::nullopt;
    return PlotRange{xBounds->first, xBounds->second, yBounds->first, yBounds->second};
}

std::string ShownNumber(Extended value, std::string_view pattern, std::string_view separator)
{
    return WithTypographicMinus(FormatResult(pattern, value, separator));
}

std::string ShownPoint(Extended x, Extended y, std::string_view pattern, std::string_view separator)
{
    std::string text = "(";
    text += ShownNumber(x, pattern, separator);
    text += ", ";
    text += ShownNumber(y, pattern, separator);
    return text + ")";
}

PlotDescription EmptyPlot(std::string hint)
{
    PlotDescription plot;
    plot.status = PlotStatus::Empty;
    plot.hint = std::move(hint);
    return plot;
}

std::string BeyondRangeHint()
{
    return "No graph: the roots or the values around them lie beyond \u00B11E306, more than a graph can show.";
}

} // namespace Morvane
