#pragma once
// Tick values of a graph's axes: multiples of a "nice" step (1, 2 or 5 times a
// power of ten), and their labels.

#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

struct PlotTicks {
    double step = 0;
    std::vector<double> values; // ascending, within the range
};

/// The ticks within [low, high] at the smallest nice step that gives at most
/// `mostTicks` of them; none when the range is empty or not finite.
PlotTicks NiceTicks(double low, double high, int mostTicks);

/// The label of a tick on the axis: plain decimals, as many as the axis' step
/// needs (however far it is zoomed in: "0.73076369829065"), or, on an axis that
/// reaches 10^9 or stays within 10^-4 of zero, the exponent form with the
/// digits the step needs ("2E300", "1.5E-7"); "0" for zero. One form for the
/// whole axis, so that its labels read alike.
std::string TickLabel(double value, const PlotTicks &axis, std::string_view separator);

/// The number with a leading "-" written as the minus sign (U+2212), as a graph shows it.
std::string WithTypographicMinus(std::string number);

} // namespace Morvane
