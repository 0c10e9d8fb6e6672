#pragma once
// The exponential, logarithm, sine, cosine and two-argument arctangent of
// extended values by MPFR: rounded to nearest at the 64-bit significand within
// the extended exponent range, subnormals and overflow to infinity included.
// Always correctly rounded, but slow; RoundedFunctions falls back on it.

#include "solvers/Checked.h"

namespace Morvane {

enum class MpfrFunction { Exp, Ln, Sin, Cos };

Extended MpfrRounded(MpfrFunction function, Extended x);
Extended MpfrRoundedAtan2(Extended y, Extended x);

} // namespace Morvane
