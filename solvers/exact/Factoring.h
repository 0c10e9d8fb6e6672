#pragma once
// The prime factors of the integers under a root, found far enough that every
// radicand up to GuaranteedFactoringBound is split completely. Internal to the
// exact engine (Radicals.h).

#include <gmpxx.h>

#include <vector>

namespace Morvane {

/// Every integer up to this is split into primes completely, in milliseconds.
/// Beyond it the split is only as far as a bounded search goes.
inline const mpz_class GuaranteedFactoringBound("10000000000000000000000000000000000000000"); // 10^40

struct PrimePower {
    mpz_class prime;
    unsigned long exponent = 0;
};

/// n (> 0) as the product of `primes` (each prime once, in ascending order)
/// and `unsplit`: the pieces that the search could not split (each piece once,
/// with its exponent), none of them a perfect power or divisible by a prime
/// below 10^4. `unsplit` is empty for every n up to GuaranteedFactoringBound.
/// A factor counts as prime when it passes the Baillie–PSW test, which has no
/// known exception. Deterministic: the same n gives the same answer.
struct Factorization {
    std::vector<PrimePower> primes;
    std::vector<PrimePower> unsplit;
};

Factorization Factor(const mpz_class &n);

} // namespace Morvane
