#include "solvers/exact/Radicals.h"

#include <vector>

namespace Morvane {

namespace {

const std::vector<unsigned long> &TrialPrimes()
{
    static const std::vector<unsigned long> primes = [] {
        std::vector<bool> composite(TrialPrimeLimit, false);
        std::vector<unsigned long> found;
        for (unsigned long p = 2; p < TrialPrimeLimit; ++p) {
            if (composite[p])
                continue;
            found.push_back(p);
            for (unsigned long multiple = p * p; multiple < TrialPrimeLimit; multiple += p)
                composite[multiple] = true;
        }
        return found;
    }();
    return primes;
}

mpz_class Power(unsigned long base, unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
    return power;
}

} // namespace

PowerSplit SplitPower(const mpz_class &n, unsigned k)
{
    PowerSplit split{1, 1};
    mpz_class rest = n;
    for (const unsigned long p : TrialPrimes()) {
        // A rest below p^k has fewer than k prime factors, all at least p: no k-th power.
        unsigned long power = p;
        for (unsigned i = 1; i < k; ++i)
            power *= p;
        if (mpz_cmp_ui(rest.get_mpz_t(), power) < 0)
            break;
        if (!mpz_divisible_ui_p(rest.get_mpz_t(), p))
            continue;
        unsigned long multiplicity = 0;
        while (mpz_divisible_ui_p(rest.get_mpz_t(), p)) {
            mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), p);
            ++multiplicity;
        }
        split.outside *= Power(p, multiplicity / k);
        split.inside *= Power(p, multiplicity % k);
    }
    mpz_class root;
    if (mpz_root(root.get_mpz_t(), rest.get_mpz_t(), k) != 0)
        split.outside *= root;
    else
        split.inside *= rest;
    return split;
}

} // namespace Morvane
