#pragma once
// What the graph window's corner shows of the point under the pointer: its
// coordinates in the page's decimals, as the captions round them.

#include "solvers/plot/PlotDescription.h"
#include "solvers/plot/PlotSampling.h"

#include <string>
#include <string_view>

namespace Morvane {

/// The value as the page's pattern rounds it, with a typographic minus sign.
/// Where those decimals cannot show it, the general form with six significant
/// digits: from 10^15 on (exponent form), and for a value that would show as
/// zero but is not ("0.00012", "3.5E-14"). Beyond the extended range, where no
/// number is left to show, "off the scale".
std::string ReadoutNumber(Extended value, std::string_view pattern, std::string_view separator);

/// "x = …, P(x) = …" over the page's polynomial, "x = …, y = …" over the two
/// lines of a system, in the plot's pattern and separator.
std::string PointerReadout(const PlotDescription &plot, const PlotPoint &at);

} // namespace Morvane
