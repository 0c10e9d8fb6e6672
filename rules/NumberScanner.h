#pragma once
// The grammar of a field's text, apart from what the text is turned into: the
// extended reader (ReadNumber) and the exact reader both take their digits and
// exponent from this one scan, so they accept the same texts.

#include <optional>
#include <string_view>

namespace Morvane {

/// The parts of a number text: its sign, the digits before and after the
/// separator (either may be empty, not both) and the exponent as read.
struct ScannedNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

/// The largest exponent the scan takes: exponent digits are taken while the
/// exponent is below 500, so it stays below 5000.
inline constexpr int LargestScannedExponent = 4999;

/// Scans a field's text: optional spaces, an optional sign, digits with an
/// optional separator and fraction, an optional exponent (E or e, an optional
/// sign, its digits taken while it is below 500), optional spaces. Nothing when
/// the text does not follow these rules.
std::optional<ScannedNumber> ScanNumber(std::string_view text, std::string_view separator);

} // namespace Morvane
