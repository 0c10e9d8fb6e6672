#include "solvers/plot/PlotTicks.h"

#include "solvers/NumberRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Morvane {

namespace {

// Ticks beyond this count are never asked for; it also bounds the loop when a
// range is too narrow for its magnitude to hold distinct multiples.
constexpr double MostTicksEver = 1000;

// Axes that reach this far, or stay this near zero, are labelled in the exponent form.
constexpr double PlainBelow = 1e9;
constexpr double PlainFrom = 1e-4;
// More digits than a double holds on such an axis, even at its finest step.
constexpr int MostDigits = 24;

// floor(log10 |value|), settled by comparing with the correctly rounded powers of
// ten: the platform's log10 only gives the first guess, and it may be off by an
// ulp at a power of ten.
int DecimalExponent(double value)
{
    const Extended magnitude = std::fabs(value);
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    while (ScaleByPowerOfTen(1, exponent) > magnitude)
        --exponent;
    while (ScaleByPowerOfTen(1, exponent + 1) <= magnitude)
        ++exponent;
    return exponent;
}

} // namespace

PlotTicks NiceTicks(double low, double high, int mostTicks)
{
    if (!(std::isfinite(low) && std::isfinite(high) && high > low && mostTicks > 0))
        return {};
    const double rough = (high - low) / mostTicks;
    const int exponent = DecimalExponent(rough);
    // The power of ten in extended precision: 10^-310 is no normal double.
    const Extended power = ScaleByPowerOfTen(1, exponent);
    double step = 0;
    for (int mantissa : {1, 2, 5, 10}) {
        step = static_cast<double>(mantissa * power);
        if (step >= rough)
            break;
    }
    const double first = std::ceil(low / step), last = std::floor(high / step);
    if (!(step > 0) || last - first > MostTicksEver)
        return {};
    PlotTicks ticks{step, {}};
    for (double multiple = first; multiple <= last; ++multiple)
        ticks.values.push_back(multiple * step);
    return ticks;
}

std::string TickLabel(double value, const PlotTicks &axis, std::string_view separator)
{
    if (value == 0)
        return "0";
    const int stepExponent = DecimalExponent(axis.step);
    const double reach = axis.values.empty() ? std::fabs(value)
                                             : std::max(std::fabs(axis.values.front()), std::fabs(axis.values.back()));
    char text[64];
    if (reach >= PlainBelow || reach < PlainFrom) {
        const int valueExponent = DecimalExponent(value);
        std::snprintf(text, sizeof text, "%.*E", std::clamp(valueExponent - stepExponent, 0, MostDigits), value);
    } else {
        std::snprintf(text, sizeof text, "%.*f", std::clamp(-stepExponent, 0, MostDigits), value);
    }
    std::string label = text;
    // "2.5E+07" becomes "2.5E7", "1.0E+300" "1E300"; "1E-300" stays.
    if (const std::size_t e = label.find('E'); e != std::string::npos) {
        std::string mantissa = label.substr(0, e);
        if (mantissa.find('.') != std::string::npos) {
            mantissa.erase(mantissa.find_last_not_of('0') + 1);
            if (mantissa.back() == '.')
                mantissa.pop_back();
        }
        std::string digits = label.substr(e + 2);
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        label = mantissa + "E" + (label[e + 1] == '-' ? "-" : "") + digits;
    }
    if (const std::size_t point = label.find('.'); point != std::string::npos)
        label.replace(point, 1, separator);
    return WithTypographicMinus(std::move(label));
}

std::string WithTypographicMinus(std::string number)
{
    if (number.starts_with('-'))
        number.replace(0, 1, "\u2212");
    return number;
}

} // namespace Morvane
