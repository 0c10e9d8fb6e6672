#pragma once
// The constants of the correctly rounded functions, to 128 bits and more, worked
// out once with MPFR on first use and never changed after.

#include "solvers/FixedPoint.h"

namespace Morvane {

/// The table of 1/(1 + j/64) rounded up to ten fraction bits, times 2^10: the
/// logarithm takes ln(m) = ln(m * r) - ln(r) with m * r just above 1.
inline constexpr std::uint64_t LogReciprocal(int j)
{
    return (65536 + 64 + j - 1) / (64 + j);
}

struct RoundingTables {
    FixedPoint::U192 expStep; // ln(2)/64 * 2^188, truncated
    FixedPoint::Fixed expStepFixed;
    FixedPoint::U128 powersOfTwo[64];      // 2^(j/64) * 2^127
    FixedPoint::U128 ln2;                  // ln(2) * 2^128, truncated
    FixedPoint::Fixed logOfReciprocal[64]; // ln(1024 / LogReciprocal(j))
    FixedPoint::U192 halfPi;               // pi/2 * 2^188, truncated
    FixedPoint::Fixed quarterPi, halfPiFixed, pi;
    FixedPoint::Fixed arcTangents[17]; // atan(j/16)
};

/// The tables, built on the first call (thread-safe).
const RoundingTables &TheRoundingTables();

} // namespace Morvane
