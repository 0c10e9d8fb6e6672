#pragma once
// The number rules every solver shares: when a field counts as incomplete, how
// a field's text becomes an extended number, and how a result becomes the text
// of a caption. The decimal separator is one character, given as UTF-8.

#include "rules/Extended.h"
#include "rules/SolveFailure.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Morvane {

/// True when the text is empty, exactly "-", or exactly the decimal separator.
bool IsIncompleteEntry(std::string_view text, std::string_view separator);

/// Reads a field's text by the grammar of ScanNumber (rules/NumberScanner.h):
/// optional spaces, an optional sign, digits with an optional separator and
/// fraction, an optional exponent (E or e, its digits taken while it is below
/// 500), optional spaces. The digits are accumulated
/// exactly in extended precision and scaled once by a power of ten.
/// Throws SolveFailure "'<text>' is not a valid floating point value" when the
/// text does not follow these rules or the value is beyond the extended range.
Extended ReadNumber(std::string_view text, std::string_view separator);

/// The decimals of the empty pattern, which asks for the general number form.
inline constexpr int GeneralFormDecimals = -1;

/// The most decimals a pattern has.
inline constexpr int MostPatternDecimals = 10;

/// The pattern with `decimals` decimals: "0" for none, "0." followed by that many
/// zeros for 1 to MostPatternDecimals, and the empty pattern for GeneralFormDecimals.
std::string PatternOfDecimals(int decimals);

/// The number of decimals of a pattern: 0 for "0", N for "0." followed by N
/// zeros (1 to MostPatternDecimals), GeneralFormDecimals for the empty pattern;
/// nothing for any other text, which is not a pattern.
std::optional<int> DecimalsOfPattern(std::string_view pattern);

/// The decimals FormatResult shows for a pattern text: for a pattern, its
/// DecimalsOfPattern; any other text counts the characters after its first ".",
/// or none without one.
int ShownDecimals(std::string_view pattern);

/// The text of a value without the leading "=": rounded to 18 significant digits,
/// then half away from zero to the pattern's decimals, never with a sign on zero.
/// Magnitudes of 10^18 or more and the empty pattern give the general form
/// (15 significant digits, exponent form outside 10^-4 .. 10^15).
std::string FormatResult(std::string_view pattern, Extended value, std::string_view separator);

/// The value rounded half up to `digits` (1 to 18) significant digits, in the
/// general form's layout (exponent form outside 10^-4 .. 10^15), trailing zeros
/// dropped; "0" for zero and "INF", "-INF" or "NaN" for what is not finite.
std::string FormatSignificant(Extended value, int digits, std::string_view separator);

/// The captions of the conjugate pair re + i*im (first) and re - i*im (second),
/// each with a non-negative magnitude after the "i".
std::pair<std::string, std::string> FormatConjugatePair(std::string_view pattern, Extended re, Extended im,
                                                        std::string_view separator);

/// value * 10^exponent, with one rounded product or quotient by the correctly
/// rounded power of ten whenever that power is within the extended range.
Extended ScaleByPowerOfTen(Extended value, int exponent);

} // namespace Morvane
