// ReadNumber against an independent reading of the same rules: the same texts
// are accepted, the message names the text, values with at most 19 significant
// digits and a power of ten up to 10^27 are exactly the correctly rounded value,
// and every value survives the general form at 15 significant digits.

#include "CaptionChecks.h"
#include "FuzzInput.h"
#include "rules/NumberRules.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

using Morvane::Extended;

namespace {

// A number split as the reading rules see it, so its exact value is the digits times 10^(exponent
// - fractionDigits).
struct ReadParts {
    bool negative = false;
    std::string digits; // all mantissa digits, leading zeros dropped
    int fractionDigits = 0;
    int exponent = 0;
};

bool IsDigitAt(std::string_view text, std::size_t at)
{
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// The reading rules, written out once more for comparison.
std::optional<ReadParts> SplitNumber(std::string_view text, std::string_view separator)
{
    ReadParts parts;
    // Leading spaces are skipped; an empty or all-space text is rejected.
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    if (text[at] == '-' || text[at] == '+')
        parts.negative = text[at++] == '-';
    bool any = false;
    for (; IsDigitAt(text, at); ++at, any = true)
        parts.digits += text[at];
    if (!separator.empty() && text.substr(at).starts_with(separator)) {
        any = true;
        for (at += separator.size(); IsDigitAt(text, at); ++at, ++parts.fractionDigits)
            parts.digits += text[at];
    }
    if (!any)
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        if (!IsDigitAt(text, at))
            return std::nullopt;
        // Accumulation stops once the exponent reaches 500, which keeps the int from overflowing
        // on long exponents.
        for (; IsDigitAt(text, at) && parts.exponent < 500; ++at)
            parts.exponent = parts.exponent * 10 + (text[at] - '0');
        if (negative)
            parts.exponent = -parts.exponent;
    }
    // Only spaces may follow the number.
    if (text.find_first_not_of(' ', at) != std::string_view::npos)
        return std::nullopt;
    // Leading zeros are dropped, so "000" leaves no digits and LibraryValue gives a signed zero.
    parts.digits.erase(0, parts.digits.find_first_not_of('0'));
    return parts;
}

// The value as the C library reads it: correctly rounded.
Extended LibraryValue(const ReadParts &parts)
{
    if (parts.digits.empty())
        return parts.negative ? -0.0L : 0.0L;
    // Example with ",": "-12,5e3" has digits "125", one fraction digit and exponent 3. That gives
    // "-125e2" for strtold, whose reading needs no separator.
    const std::string text = (parts.negative ? "-" : "") + parts.digits + "e" +
                             std::to_string(static_cast<long>(parts.exponent) - parts.fractionDigits);
    return std::strtold(text.c_str(), nullptr);
}

std::string Describe(std::string_view text, Extended value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " -> %.21Lg", value);
    return "'" + std::string(text) + "'" + buffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The separator byte comes first, and everything after it is the text to read.
    FuzzInput input(data, size);
    const std::string_view separator = input.takeSeparator();
    const std::string_view text = input.rest();

    const std::optional<ReadParts> parts = SplitNumber(text, separator);
    std::optional<Extended> value;
    try {
        value = Morvane::ReadNumber(text, separator);
    } catch (const Morvane::SolveFailure &failure) {
        // Every rejection must carry this exact message, with the text quoted.
        if (failure.message() != "'" + std::string(text) + "' is not a valid floating point value")
            PropertyFailed("the conversion message names the text", failure.message());
    }

    if (!parts) {
        if (value)
            PropertyFailed("texts outside the rules are rejected", Describe(text, *value));
        return 0;
    }
    const Extended expected = LibraryValue(*parts);
    if (!value) {
        // A rejection is allowed only for values that are infinite or within a factor of 2 of the
        // largest extended value.
        if (std::isfinite(expected) && std::fabs(expected) < LDBL_MAX / 2)
            PropertyFailed("numbers within the extended range are read", "'" + std::string(text) + "'");
        return 0;
    }
    if (!std::isfinite(*value))
        PropertyFailed("a value read is finite", Describe(text, *value));

    const long scale = static_cast<long>(parts->exponent) - parts->fractionDigits;
    // Up to 19 digits fit the 64-bit mantissa, and powers of ten up to 10^27 are exact in extended
    // precision, so the read must equal the correctly rounded value. For example, "1.5e3" has
    // scale 2.
    const bool exactRange = parts->digits.size() <= 19 && std::labs(scale) <= 27;
    if (exactRange && *value != expected)
        PropertyFailed("short numbers are correctly rounded", Describe(text, *value));
    // Otherwise, normal values need only a relative error of 1e-15; zero and subnormals are left
    // out.
    if (std::fabs(expected) >= LDBL_MIN && std::fabs(*value - expected) > 1e-15L * std::fabs(expected))
        PropertyFailed("long numbers are read to 15 digits", Describe(text, *value));
    // "-0" must read as negative zero and "0" as positive zero.
    if (std::signbit(*value) != parts->negative)
        PropertyFailed("the sign is kept, also on zero", Describe(text, *value));

    // Finally, the value goes through the general form, and the text shown is checked as a
    // caption.
    if (IsPlainSeparator(separator))
        CheckCaption(CheckGeneralForm(*value, separator), separator);
    return 0;
}
