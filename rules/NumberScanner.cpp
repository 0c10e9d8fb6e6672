/*
 * Walks the text once with a single cursor `at`, shared by three lambdas that skip spaces, take
 * one matching character, or take a run of digits. The results fill a ScannedNumber whose digit
 * fields are views into the caller's text, so that text must outlive the result. The scan fails as
 * soon as a rule cannot be met or the cursor does not end at the text's end.
 */
#include "rules/NumberScanner.h"

namespace Morvane {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<ScannedNumber> ScanNumber(std::string_view text, std::string_view separator)
{
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && text[at] == ' ')
            ++at;
    };
    const auto takeIf = [&](auto matches) {
        const bool taken = at < text.size() && matches(text[at]);
        at += taken ? 1 : 0;
        return taken;
    };
    const auto takeDigits = [&] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return text.substr(start, at - start);
    };

    ScannedNumber number;
    skipSpaces();
    // A '+' is tried only when no '-' was taken, so "-+1" finds no digits and fails.
    number.negative = takeIf([](char c) { return c == '-'; });
    if (!number.negative)
        takeIf([](char c) { return c == '+'; });

    number.integerDigits = takeDigits();
    bool tookSomething = !number.integerDigits.empty();
    // The separator may be several UTF-8 bytes, so it is matched as a prefix of the rest of the
    // text.
    if (!separator.empty() && text.substr(at).starts_with(separator)) {
        at += separator.size();
        tookSomething = true;
        number.fractionDigits = takeDigits();
    }
    if (!tookSomething)
        return std::nullopt;

    if (takeIf([](char c) { return c == 'E' || c == 'e'; })) {
        const bool negativeExponent = takeIf([](char c) { return c == '-'; });
        if (!negativeExponent)
            takeIf([](char c) { return c == '+'; });
        // A bare 'E' or a sign with no digit after it is rejected here, as in "1E" or "1E-".
        if (at == text.size() || !IsDigit(text[at]))
            return std::nullopt;
        // One more digit is taken while the exponent is below 500, so it reaches at most 4999.
        // "1E12345" stops at 1234, and the leftover 5 then fails the end check.
        while (at < text.size() && IsDigit(text[at]) && number.exponent < 500)
            number.exponent = number.exponent * 10 + (text[at++] - '0');
        if (negativeExponent)
            number.exponent = -number.exponent;
    }
    skipSpaces();
    if (at != text.size())
        return std::nullopt;
    return number;
}

} // namespace Morvane
