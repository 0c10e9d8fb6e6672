/*
 * Reads typed numbers into Extended and writes Extended values back as text. ReadNumber builds the
 * scanned digits into one integer and scales it through ScaleByPowerOfTen. The formatters first
 * reduce a magnitude to 18 significant digits and a decimal exponent with EighteenDigits.
 * GeneralForm writes that in plain or exponent form, and ToFixedPoint rounds it to a fixed number
 * of decimals.
 */
#include "rules/NumberRules.h"

#include "rules/NumberScanner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Morvane {

namespace {

constexpr int LargestPowerOfTen = 4932;    // 10^4933 is beyond the extended range
constexpr int LargestExactPowerOfTen = 27; // 5^27 still fits in 64 bits

// Entry i is 10^i exactly: 10^i = 2^i × 5^i and 5^i fits the 64-bit significand, so no product in
// the loop rounds.
constexpr std::array<Extended, LargestExactPowerOfTen + 1> ExactPowersOfTen = [] {
    std::array<Extended, LargestExactPowerOfTen + 1> powers{};
    Extended power = 1;
    for (Extended &p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// 10^exponent rounded once to extended, for 0 <= exponent <= LargestPowerOfTen.
Extended PowerOfTen(int exponent)
{
    if (exponent <= LargestExactPowerOfTen)
        return ExactPowersOfTen[exponent];
    // Larger powers are parsed from text such as "1e4932"; the array starts zero-filled and
    // to_chars writes at most five bytes, so the terminator stays in place.
    char text[8] = "1e";
    std::to_chars(text + 2, text + sizeof text - 1, exponent);
    return std::strtold(text, nullptr); // correctly rounded; no separator involved
}

[[noreturn]] void RejectNumber(std::string_view text)
{
    throw SolveFailure("'" + std::string(text) + "' is not a valid floating point value");
}

// |v| = 0.d1 d2 ... d18 x 10^exponent, digits = d1...d18 as an integer.
struct Significand {
    // Ranges from 10^17 to 10^18 − 1; 123.456 is 123456000000000000 with exponent 3.
    std::uint64_t digits;
    int exponent;
};

constexpr std::uint64_t TenTo17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t TenTo18 = 1'000'000'000'000'000'000ULL;

Significand EighteenDigits(Extended magnitude)
{
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent); // magnitude in [2^(b-1), 2^b)
    // Estimates the decimal exponent from the binary one using log10 2. For 123.456, frexp gives 7
    // and floor(6 × 0.30103) + 1 = 2; scaling by 10^16 gives 1.23456e18, which is too large, and
    // by 10^15 gives 1.23456e17, so the exponent becomes 3.
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120L)) + 1;
    // The estimate is E or E - 1, so one rescale settles it. Only a value on a power
    // of ten can scale to 10^18 at one exponent and, rounded, below 10^17 at the
    // next: then the first scaling is kept; it rounds to 10^18 below.
    Extended scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
    if (scaled < static_cast<Extended>(TenTo17)) {
        --exponent;
        scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
    } else if (scaled >= static_cast<Extended>(TenTo18)) {
        const Extended next = ScaleByPowerOfTen(magnitude, 17 - exponent);
        if (next >= static_cast<Extended>(TenTo17)) {
            ++exponent;
            scaled = next;
        }
    }
    std::uint64_t digits = static_cast<std::uint64_t>(std::rint(scaled)); // ties to even
    // Rounding a scaled value of 999…9.5 or more up gives 10^18, which is written as 10^17 with
    // the exponent one higher.
    if (digits >= TenTo18) {
        digits = TenTo17;
        ++exponent;
    }
    return {digits, exponent};
}

std::string ZeroText(int decimals, std::string_view separator)
{
    std::string text = "0";
    if (decimals > 0) {
        text += separator;
        text.append(static_cast<std::size_t>(decimals), '0');
    }
    return text;
}

// Exponent form or plain form of the value rounded half up to `kept` (1 to 18)
// significant digits, trailing zeros dropped.
std::string GeneralForm(bool negative, Significand value, std::string_view separator, int kept = 15)
{
    // dropped is 10^(18 − kept), so 1000 for 15 digits; the remainder decides half up. A carry to
    // 10^kept is cut back by one digit and raises the exponent, and digits stays at least 1, so
    // the zero-stripping loop ends.
    std::uint64_t dropped = 1;
    for (int i = kept; i < 18; ++i)
        dropped *= 10;
    std::uint64_t digits = value.digits / dropped;
    int exponent = value.exponent;
    if (value.digits % dropped >= dropped / 2 && dropped > 1)
        ++digits;
    if (digits == TenTo18 / dropped) {
        digits /= 10;
        ++exponent;
    }
    while (digits % 10 == 0)
        digits /= 10;
    const std::string significant = std::to_string(digits);

    std::string text = negative ? "-" : "";
    // Exponents −3 to 0 are written plainly: 0.000123 has exponent −3 and becomes "0", the
    // separator, "000" and "123".
    if (exponent >= -3 && exponent <= 0) {
        text += "0";
        text += separator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += significant;
    } else if (exponent >= 1 && exponent <= 15) {
        // Exponents 1 to 15 put the first exponent digits before the separator: 123.456 splits
        // into "123" and "456", and 1200 has significant "12" and is padded to "1200".
        const auto integerDigits = static_cast<std::size_t>(exponent);
        if (significant.size() <= integerDigits) {
            text += significant;
            text.append(integerDigits - significant.size(), '0');
        } else {
            text += significant.substr(0, integerDigits);
            text += separator;
            text += significant.substr(integerDigits);
        }
    } else {
        // The exponent form puts one digit, the rest after the separator, then E with exponent −
        // 1: 1.5e20 becomes "1.5E20" and 1.23e−5 becomes "1.23E-5".
        text += significant[0];
        if (significant.size() > 1) {
            text += separator;
            text += significant.substr(1);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    }
    return text;
}

// The value to `decimals` places as an integer (the value times 10^decimals),
// half away from zero on the 18-digit value, written as `digits` followed by
// `zeros` zeros; digits is 0 when the value shows as zero.
struct FixedPoint {
    std::uint64_t digits;
    int zeros;
};

FixedPoint ToFixedPoint(Significand value, int decimals)
{
    // kept counts the digits left of the rounding point. Below zero the value is under half the
    // last place. From 18 on, every digit is kept and kept − 18 zeros follow, so 1e20 at 2
    // decimals is 10^17 followed by five zeros.
    const int kept = value.exponent + decimals;
    if (kept < 0)
        return {0, 0};
    if (kept >= 18)
        return {value.digits, kept - 18};
    std::uint64_t divisor = 1;
    for (int i = kept; i < 17; ++i)
        divisor *= 10;
    // divisor is 10^(17 − kept), so rounded keeps kept digits and the next digit decides: 123.456
    // at 2 decimals has kept 5, which gives 12345, and the next digit 6 makes it 12346. With kept
    // 0, 0.006 rounds to 1.
    std::uint64_t rounded = value.digits / (divisor * 10);
    if (value.digits / divisor % 10 >= 5)
        ++rounded;
    return {rounded, 0};
}

} // namespace

Extended ScaleByPowerOfTen(Extended value, int exponent)
{
    // Exponents beyond the range of the powers themselves only matter for values
    // near the ends of the extended range; those are scaled in two steps.
    if (exponent > LargestPowerOfTen)
        return ScaleByPowerOfTen(value * PowerOfTen(LargestPowerOfTen), exponent - LargestPowerOfTen);
    if (exponent < -LargestPowerOfTen)
        return ScaleByPowerOfTen(value / PowerOfTen(LargestPowerOfTen), exponent + LargestPowerOfTen);
    return exponent >= 0 ? value * PowerOfTen(exponent) : value / PowerOfTen(-exponent);
}

bool IsIncompleteEntry(std::string_view text, std::string_view separator)
{
    return text.empty() || text == "-" || text == separator;
}

Extended ReadNumber(std::string_view text, std::string_view separator)
{
    const std::optional<ScannedNumber> number = ScanNumber(text, separator);
    if (!number)
        RejectNumber(text);
    // Integer and fraction digits form one integer, then the scale applies: integer digits 12,
    // fraction digits 5 and exponent 3 give 125 × 10^2. A zero skips scaling, and an overflow to
    // infinity is rejected like bad input.
    Extended digits = 0;
    for (const char c : number->integerDigits)
        digits = digits * 10 + (c - '0');
    for (const char c : number->fractionDigits)
        digits = digits * 10 + (c - '0');
    const int scale = number->exponent - static_cast<int>(number->fractionDigits.size());
    Extended value = digits == 0 ? 0 : ScaleByPowerOfTen(digits, scale);
    if (!std::isfinite(value))
        RejectNumber(text);
    return number->negative ? -value : value;
}

std::string PatternOfDecimals(int decimals)
{
    // A negative count gives the empty pattern; 0 gives "0", and 3 gives "0.000".
    if (decimals < 0)
        return {};
    return decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

std::optional<int> DecimalsOfPattern(std::string_view pattern)
{
    // Besides the empty pattern, only "0", or "0." followed by one to MostPatternDecimals zeros,
    // is accepted; "0." or "0.0#" gives nullopt.
    if (pattern.empty())
        return GeneralFormDecimals;
    if (pattern == "0")
        return 0;
    if (!pattern.starts_with("0."))
        return std::nullopt;
    const std::string_view zeros = pattern.substr(2);
    if (zeros.empty() || zeros.size() > std::size_t{MostPatternDecimals} ||
        zeros.find_first_not_of('0') != std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(zeros.size());
}

int ShownDecimals(std::string_view pattern)
{
    if (pattern.empty())
        return GeneralFormDecimals;
    // Counts every character after the first '.' without checking what it is; "0.00" gives 2.
    const std::size_t point = pattern.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

std::string FormatResult(std::string_view pattern, Extended value, std::string_view separator)
{
    const int decimals = ShownDecimals(pattern);
    if (value == 0)
        return decimals < 0 ? "0" : ZeroText(decimals, separator);
    const bool negative = value < 0;
    const Significand significand = EighteenDigits(std::fabs(value));
    // From 10^18 on there are more integer digits than the 18 known, so general form is used even
    // when decimals are asked for.
    if (decimals < 0 || significand.exponent > 18)
        return GeneralForm(negative, significand, separator);

    const FixedPoint fixed = ToFixedPoint(significand, decimals);
    if (fixed.digits == 0)
        return ZeroText(decimals, separator);
    char buffer[40];
    char *end = std::to_chars(buffer, buffer + sizeof buffer, fixed.digits).ptr;
    end = std::fill_n(end, fixed.zeros, '0');
    const auto count = static_cast<std::size_t>(end - buffer);
    const auto fraction = static_cast<std::size_t>(decimals);

    std::string text;
    text.reserve(count + fraction + separator.size() + 2);
    if (negative)
        text += '-';
    // Fewer digits than decimals means a value below one: 0.006 at 2 decimals has digits "1" and
    // becomes "0", the separator and "01".
    if (count <= fraction) {
        text += '0';
        text += separator;
        text.append(fraction - count, '0');
        text.append(buffer, count);
    } else {
        text.append(buffer, count - fraction);
        if (fraction > 0) {
            text += separator;
            text.append(buffer + count - fraction, fraction);
        }
    }
    return text;
}

std::string FormatSignificant(Extended value, int digits, std::string_view separator)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    return GeneralForm(value < 0, EighteenDigits(std::fabs(value)), separator, std::clamp(digits, 1, 18));
}

std::pair<std::string, std::string> FormatConjugatePair(std::string_view pattern, Extended re, Extended im,
                                                        std::string_view separator)
{
    // Both texts start with "=" and the real part, then "+i" or "-i" with |im|, and the one with
    // im's own sign comes first: re 1, im −2 with pattern "0" gives "=1-i2" and then "=1+i2".
    const std::string real = "=" + FormatResult(pattern, re, separator);
    const std::string magnitude = FormatResult(pattern, im >= 0 ? im : -im, separator);
    const std::string plus = real + "+i" + magnitude;
    const std::string minus = real + "-i" + magnitude;
    return im >= 0 ? std::pair{plus, minus} : std::pair{minus, plus};
}

} // namespace Morvane
