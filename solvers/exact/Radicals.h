#pragma once
// Taking perfect powers out of a root's radicand: √(n) = a√b and ∛(n) = a∛(b).
// Internal to the exact engine.

#include <gmpxx.h>

namespace Morvane {

/// n = outside^k · inside, n > 0, k 2 or 3, from the prime factors of n
/// (Factoring.h): inside is free of k-th powers whenever n is at most
/// GuaranteedFactoringBound. Above it, a k-th power can stay inside only if
/// it divides a part of n that the bounded search could not split: the split
/// is then correct but not always the simplest.
struct PowerSplit {
    mpz_class outside;
    mpz_class inside;
};

PowerSplit SplitPower(const mpz_class &n, unsigned k);

} // namespace Morvane
