#include "solvers/plot/PlotReadout.h"

#include "solvers/NumberRules.h"
#include "solvers/plot/PlotTicks.h"

#include <cmath>

namespace Morvane {

namespace {

// From here on the page's decimals would make a long line of digits past
// those that the coordinates hold.
constexpr Extended PlainUpTo = 1e15L;
constexpr int ShortSignificantDigits = 6;

bool ShowsOnlyZeros(const std::string &text)
{
    return text.find_first_of("123456789") == std::string::npos;
}

} // namespace

std::string ReadoutNumber(Extended value, std::string_view pattern, std::string_view separator)
{
    if (!std::isfinite(value))
        return "off the scale";
    std::string text;
    if (std::fabs(value) < PlainUpTo)
        text = FormatResult(pattern, value, separator);
    if (text.empty() || (value != 0 && ShowsOnlyZeros(text)))
        text = FormatSignificant(value, ShortSignificantDigits, separator);
    return WithTypographicMinus(std::move(text));
}

std::string PointerReadout(const PlotDescription &plot, const PlotPoint &at)
{
    const std::string x = "x = " + ReadoutNumber(at.x, plot.pattern, plot.separator);
    // One curve with coefficients is the page's polynomial; a system has two lines.
    if (plot.curves.size() == 1 && !plot.curves.front().coefficients.empty())
        return x + ", P(x) = " + ReadoutNumber(EvaluateCurve(plot.curves.front(), at.x), plot.pattern, plot.separator);
    return x + ", y = " + ReadoutNumber(at.y, plot.pattern, plot.separator);
}

} // namespace Morvane
