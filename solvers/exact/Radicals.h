#pragma once
// Taking perfect powers out of a root's radicand: √(n) = a√b and ∛(n) = a∛(b).
// Internal to the exact engine.

#include <gmpxx.h>

namespace Morvane {

/// n = outside^k · inside, n > 0, k 2 or 3. Every prime below TrialPrimeLimit is
/// divided out, and what remains is tested for a perfect k-th power; so inside
/// is free of k-th powers unless a k-th power of a prime above that limit meets
/// another such prime (possible only when n ≥ TrialPrimeLimit^(k+1)).
struct PowerSplit {
    mpz_class outside;
    mpz_class inside;
};

inline constexpr unsigned long TrialPrimeLimit = 10000;

PowerSplit SplitPower(const mpz_class &n, unsigned k);

} // namespace Morvane
