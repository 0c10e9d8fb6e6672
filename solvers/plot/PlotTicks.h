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

/// The label of a tick: as many decimals as the step needs, or the exponent
/// form ("2E300", "1.5E-7") for very large or small values; "0" for zero.
std::string TickLabel(double value, double step, std::string_view separator);

/// The number with a leading "-" written as the minus sign (U+2212), as a graph shows it.
std::string WithTypographicMinus(std::string number);

} // namespace Morvane
