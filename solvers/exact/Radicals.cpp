#include "solvers/exact/Radicals.h"

#include "solvers/exact/Factoring.h"

namespace Morvane {

PowerSplit SplitPower(const mpz_class &n, unsigned k)
{
    PowerSplit split{1, 1};
    const Factorization factorization = Factor(n);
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
