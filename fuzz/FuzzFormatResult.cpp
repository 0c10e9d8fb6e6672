// FormatResult and FormatConjugatePair on any finite extended value: no
// infinity, NaN or signed zero; with a decimal pattern the text is a plain
// number with exactly the pattern's decimals that reads back to within half a
// unit of its last place (plus the 18-digit rounding); the general form keeps
// 15 significant digits and is stable once read back.

#include "CaptionChecks.h"
#include "FuzzInput.h"
#include "rules/NumberRules.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

using Morvane::Extended;

namespace {

// An x87 extended value's bytes: 64 mantissa bits with the explicit integer bit at the top of byte
// 7, then the sign and the 15-bit exponent in bytes 8 and 9.
constexpr std::size_t ExtendedBytes = 10;

// An 80-bit value from the input; nullopt for infinities, NaNs and the encodings
// the x87 unit rejects (an exponent without the explicit integer bit).
std::optional<Extended> TakeExtended(FuzzInput &input)
{
    const std::string_view bytes = input.takeText(ExtendedBytes);
    if (bytes.size() < ExtendedBytes)
        return std::nullopt;
    Extended value = 0;
    // Only 10 bytes are copied; any padding bytes of the wider type stay zero from the
    // initialisation above.
    std::memcpy(&value, bytes.data(), ExtendedBytes);
    const unsigned exponentBits =
        (static_cast<unsigned char>(bytes[9]) & 0x7Fu) << 8 | static_cast<unsigned char>(bytes[8]);
    const bool integerBit = static_cast<unsigned char>(bytes[7]) & 0x80u;
    // Keeps only values whose integer bit is set exactly when the exponent is non-zero: normals
    // with the bit, zeros and subnormals without it.
    if (!std::isfinite(value) || integerBit != (exponentBits != 0))
        return std::nullopt;
    return value;
}

std::string Describe(std::string_view pattern, Extended value, std::string_view shown)
{
    char buffer[64];
    // 21 significant digits are enough to tell any two extended values apart.
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return "pattern '" + std::string(pattern) + "' value " + buffer + " shown '" + std::string(shown) + "'";
}

Extended HalfUnitOfDecimals(int decimals)
{
    // The factor 1 + 1e-15 leaves room for rounding in pow and in the read-back; for 2 decimals
    // the bound is about 0.005.
    return 0.5L * std::pow(10.0L, -decimals) * (1 + 1e-15L);
}

// "-"? digits, then the separator and exactly `decimals` digits when decimals > 0.
bool IsPlainNumber(std::string_view text, int decimals, std::string_view separator)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t integerDigits = text.find_first_not_of("0123456789");
    const std::string_view integerPart = text.substr(0, integerDigits);
    // A lone "0" is allowed, but a leading zero before other digits is not, so "05" fails.
    if (integerPart.empty() || (integerPart.size() > 1 && integerPart[0] == '0'))
        return false;
    const std::string_view tail = text.substr(integerPart.size());
    if (decimals == 0)
        return tail.empty();
    return tail.starts_with(separator) && tail.size() == separator.size() + static_cast<std::size_t>(decimals) &&
           tail.substr(separator.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckPattern(std::string_view pattern, Extended value, std::string_view separator)
{
    const std::string shown = Morvane::FormatResult(pattern, value, separator);
    CheckCaption(shown, separator);
    // Beyond the caption check, reading a number back needs a separator that cannot merge with the
    // digits.
    if (!IsPlainSeparator(separator))
        return;
    const int decimals = Morvane::ShownDecimals(pattern);
    // A decimal pattern may still give an exponent form; it is then checked against the general
    // form.
    const bool generalForm = decimals < 0 || shown.find('E') != std::string::npos;
    try {
        if (generalForm) {
            // 999999999999999999.5 is where rounding to whole units reaches 10^18, so below it a
            // decimal pattern must stay plain.
            if (decimals >= 0 && std::fabs(value) < 999999999999999999.5L)
                PropertyFailed("values below 10^18 show without an exponent", Describe(pattern, value, shown));
            if (CheckGeneralForm(value, separator) != shown)
                PropertyFailed("the general form does not depend on the pattern", Describe(pattern, value, shown));
            return;
        }
        if (!IsPlainNumber(shown, decimals, separator))
            PropertyFailed("a pattern gives a plain number with its decimals", Describe(pattern, value, shown));
        const Extended readBack = Morvane::ReadNumber(shown, separator);
        // Example: with 2 decimals, the value 1.234 is shown as "1.23". The difference of 0.004 is
        // within 0.005, plus 1e-17 of the value for the 18-digit rounding.
        if (std::fabs(readBack - value) > HalfUnitOfDecimals(decimals) + 1e-17L * std::fabs(value))
            PropertyFailed("a pattern rounds to half a unit of its last decimal", Describe(pattern, value, shown));
    } catch (const Morvane::SolveFailure &) {
        PropertyFailed("a formatted number reads back", Describe(pattern, value, shown));
    }
}

void CheckConjugatePair(std::string_view pattern, Extended re, Extended im, std::string_view separator)
{
    const auto [first, second] = Morvane::FormatConjugatePair(pattern, re, im, separator);
    const std::string real = "=" + Morvane::FormatResult(pattern, re, separator);
    const std::string magnitude = Morvane::FormatResult(pattern, std::fabs(im), separator);
    const bool negative = im < 0;
    // Example with re 1, im -2 and pattern "0": first is "=1-i2" and second is "=1+i2"; a positive
    // im swaps the two signs.
    if (first != real + (negative ? "-i" : "+i") + magnitude || second != real + (negative ? "+i" : "-i") + magnitude)
        PropertyFailed("the pair is re+i|im| and re-i|im| in the order of im's sign", first + " / " + second);
    CheckCaption(first, separator);
    CheckCaption(second, separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string_view pattern = input.takePattern();
    const std::string_view separator = input.takeSeparator();
    const std::optional<Extended> value = TakeExtended(input);
    if (!value)
        return 0;

    CheckPattern(pattern, *value, separator);
    // Each input value is also checked under every decimal pattern from 0 to 10 and under the
    // general form, whatever pattern the input chose.
    for (int decimals = 0; decimals <= 10; ++decimals)
        CheckPattern(Morvane::PatternOfDecimals(decimals), *value, separator);
    CheckPattern("", *value, separator);

    // When the input still holds 10 usable bytes, a second value becomes the imaginary part of a
    // conjugate pair.
    if (const std::optional<Extended> im = TakeExtended(input))
        CheckConjugatePair(pattern, *value, *im, separator);
    return 0;
}
