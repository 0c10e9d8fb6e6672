#pragma once
// Properties every caption and formatted number must have, and the way a fuzz
// target reports a broken one: it aborts, so libFuzzer keeps the input.

#include <string_view>

[[noreturn]] void PropertyFailed(std::string_view property, std::string_view detail);

/// True when the text holds "inf" or "nan" in any letter case.
bool HoldsInfinityOrNan(std::string_view text);

/// True when a number in the text carries a minus although all its digits are
/// zero ("=-0", "-0.00"). "-0.5" and the "-i" of a conjugate root are fine.
bool HoldsSignedZero(std::string_view text, std::string_view separator);

/// A separator that cannot be mistaken for a digit, a sign or an exponent mark,
/// so that numbers in a caption can be told apart.
bool IsPlainSeparator(std::string_view separator);

/// Aborts when the caption holds an infinity or NaN, or (with a plain
/// separator) a signed zero.
void CheckCaption(std::string_view caption, std::string_view separator);
