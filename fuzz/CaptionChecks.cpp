/*
 * Shared property checks for the fuzz targets. CheckCaption scans formatted text for infinity, NaN
 * and signed zeros. CheckGeneralForm formats a value with the empty pattern, reads it back and
 * formats it again. A broken property goes to PropertyFailed, which prints it and aborts the
 * process.
 */
#include "CaptionChecks.h"

#include "rules/NumberRules.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

void PropertyFailed(std::string_view property, std::string_view detail)
{
    // Uses %.*s with explicit lengths, since a string_view need not end in a null character.
    std::fprintf(stderr, "Property broken: %.*s\n  %.*s\n", static_cast<int>(property.size()), property.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

bool HoldsInfinityOrNan(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

bool HoldsSignedZero(std::string_view text, std::string_view separator)
{
    // Each minus starts a scan over digits and separators. Example with ",": "=-0,00" gives the
    // digits 0, 0, 0, all zero, so true; "-0,5" fails on the 5, and "-i2" stops at once with no
    // digit.
    for (std::size_t minus = text.find('-'); minus != std::string_view::npos; minus = text.find('-', minus + 1)) {
        bool anyDigit = false;
        bool allZero = true;
        std::size_t at = minus + 1;
        while (at < text.size()) {
            if (std::isdigit(static_cast<unsigned char>(text[at]))) {
                anyDigit = true;
                allZero = allZero && text[at] == '0';
                ++at;
            } else if (!separator.empty() && text.substr(at).starts_with(separator)) {
                at += separator.size();
            } else {
                break;
            }
        }
        if (anyDigit && allZero)
            return true;
    }
    return false;
}

bool IsPlainSeparator(std::string_view separator)
{
    return !separator.empty() && separator.find_first_of("0123456789+-Eei ") == std::string_view::npos;
}

void CheckCaption(std::string_view caption, std::string_view separator)
{
    if (HoldsInfinityOrNan(caption))
        PropertyFailed("no infinity or NaN in a caption", caption);
    // The signed-zero scan runs only for a plain separator, since a separator made of a digit,
    // sign or letter could merge with the numbers being scanned.
    if (IsPlainSeparator(separator) && HoldsSignedZero(caption, separator))
        PropertyFailed("no sign on a zero", caption);
}

std::string CheckGeneralForm(Morvane::Extended value, std::string_view separator)
{
    const std::string shown = Morvane::FormatResult("", value, separator);
    char described[96];
    std::snprintf(described, sizeof described, "%.21Lg shown ", value);
    Morvane::Extended readBack = 0;
    try {
        readBack = Morvane::ReadNumber(shown, separator);
    } catch (const Morvane::SolveFailure &) {
        PropertyFailed("the general form reads back", described + shown);
    }
    if (Morvane::FormatResult("", readBack, separator) != shown)
        PropertyFailed("the general form is stable once read back", described + shown);
    // Zero and subnormal values are left out of the relative bound; for 1000 the bound is
    // 5.01e-12.
    if (std::fabs(value) >= LDBL_MIN && std::fabs(readBack - value) > 5.01e-15L * std::fabs(value))
        PropertyFailed("the general form keeps 15 significant digits", described + shown);
    return shown;
}
