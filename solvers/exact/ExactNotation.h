#pragma once
// The one notation of exact values, as text and as LaTeX. Text: integers, "/",
// "+", "-", parentheses, √n or √(…), ∛(…), i, and a coefficient written directly
// before √, ∛ or i ("3√5/2", "-1/2 - √3/2 i"); spaces around binary + and -
// only (and before an i that follows a fraction or a root). LaTeX: \frac,
// \sqrt, \sqrt[3].

#include "solvers/exact/ExactValue.h"

#include <string>

namespace Morvane {

/// The prefix of a cubic's root that has no form in real radicals.
inline constexpr const char *NoRealRadicalsPrefix = "no exact form in real radicals; trigonometric form: ";

/// What stands for a root whose form in square roots is not shown.
inline constexpr const char *NoSquareRootFormText = "no exact form in square roots shown";

/// "7/3", "-2", "3/2 + √5/2", "-1/2 - √3/2 i", "∛(-1/2 + √93/18) + ∛(-1/2 - √93/18)", ...
std::string ExactText(const ExactValue &value);

/// The same value for LaTeX (amsmath), e.g. "\frac{3}{2} + \frac{\sqrt{5}}{2}".
std::string ExactLatex(const ExactValue &value);

} // namespace Morvane
