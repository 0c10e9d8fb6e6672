#pragma once
// A factor of a composite of up to some forty digits by the self-initialising
// quadratic sieve: the one method that splits any such number, two twenty-digit
// primes included, in milliseconds. Internal to the exact engine (Factoring.h).

#include <gmpxx.h>

#include <optional>

namespace Morvane {

/// The largest composite, in bits, that the sieve is meant for (2^136 is about
/// 8.7·10^40): beyond it the time grows past what an exact answer may take.
inline constexpr std::size_t QuadraticSieveBits = 136;

/// A factor 1 < f < n of n, which must be odd, composite, not a perfect power,
/// of 60 to QuadraticSieveBits bits and without prime factors below 10^4.
/// Nothing if the sieve gives up (it stops after a bounded number of
/// polynomials, far more than any such number needs). Deterministic: the same n
/// always gives the same factor.
std::optional<mpz_class> QuadraticSieveFactor(const mpz_class &n);

} // namespace Morvane
