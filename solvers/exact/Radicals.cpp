/*
 * Writes n as outside^k · inside. An exact k-th power comes back whole; otherwise each piece with
 * exponent e puts p^(e/k) outside and p^(e%k) inside.
 */
#include "solvers/exact/Radicals.h"

#include "solvers/exact/Factoring.h"

namespace Morvane {

PowerSplit SplitPower(const mpz_class &n, unsigned k)
{
    // A k-th power (a square discriminant, h of a cubic) needs no factoring.
    mpz_class root;
    if (mpz_root(root.get_mpz_t(), n.get_mpz_t(), k) != 0)
        return {root, 1};
    PowerSplit split{1, 1};
    const Factorization factorization = Factor(n);
    // Unsplit parts are treated like primes, so a k-th power hidden in one stays inside. For
    // example, 72 = 2³·3² with k = 2 gives outside 6 and inside 2.
    for (const auto &pieces : {factorization.primes, factorization.unsplit}) {
        for (const PrimePower &piece : pieces) {
            mpz_class power;
            mpz_pow_ui(power.get_mpz_t(), piece.prime.get_mpz_t(), piece.exponent / k);
            split.outside *= power;
            mpz_pow_ui(power.get_mpz_t(), piece.prime.get_mpz_t(), piece.exponent % k);
            split.inside *= power;
        }
    }
    return split;
}

} // namespace Morvane
