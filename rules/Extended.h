#pragma once
// The 80-bit extended-precision number every layer computes and reads with: the
// results depend on its 64-bit significand, so a platform without it is refused.

#include <limits>

namespace Morvane {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the solvers need 80-bit extended precision (64-bit significand)");

/// An 80-bit extended-precision value, rounded to nearest-even at every operation.
using Extended = long double;

} // namespace Morvane
