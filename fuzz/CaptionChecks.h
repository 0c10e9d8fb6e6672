#pragma once
// Properties every caption and formatted number must have, and the way a fuzz
// target reports a broken one: it aborts, so libFuzzer keeps the input.

#include "solvers/Checked.h"

#include <string>
#include <string_view>

[[noreturn]] void PropertyFailed(std::string_view property, std::string_view detail);

/// True when the text holds "inf" or "nan" in any letter case.
bool HoldsInfinityOrNan(std::string_view text);

/// True when a number in the text carries a minus although all its digits are
/// zero ("=-0", "-0.00"). "-0.5" and the "-i" of a conjugate root are fine.
bool HoldsSignedZero(std::string_view text, std::string_view separator);

/// A separator that cannot be mistaken for a digit, a sign, an exponent mark or
/// the "i" of a complex root, so that numbers in a caption can be told apart.
bool IsPlainSeparator(std::string_view separator);

/// Aborts when the caption holds an infinity or NaN, or (with a plain
/// separator) a signed zero.
void CheckCaption(std::string_view caption, std::string_view separator);

/// The general form (empty pattern) of a value, read back: it must read, show
/// the same text again, and (for a normal value) lie within 15 significant
/// digits of the value: half a unit in the 15th digit plus half a unit in the
/// 18th, relative to the smallest value of the decade. Returns the text.
std::string CheckGeneralForm(Morvane::Extended value, std::string_view separator);
