// Why these methods. The primes below 10^4 are divided out first. What is left
// is a prime (Baillie–PSW), a perfect power, or split by Pollard–Brent rho,
// which finds a factor p in some √p steps and so catches the small ones at
// once. A composite of more than 64 bits that rho does not split quickly may
// have no factor below 10^20 (two twenty-digit primes), which rho would take
// 10^10 steps to find and no bounded search for small factors can rule out; the
// self-initialising quadratic sieve splits it whatever the size of its factors,
// a 40-digit number in milliseconds. So every radicand up to 10^40 is factored
// completely, and its square-free part is exact, not merely likely. A piece
// beyond the sieve's reach (over 8·10^40) is only tested for a perfect power.
// GMP-ECM would serve for the larger factors too, but it finds them only by
// luck per curve, is slower than the sieve at this size, and would add a
// library to every platform the engine is built for; these few hundred lines
// on GMP alone do not.

#include "solvers/exact/Factoring.h"

#include "solvers/exact/QuadraticSieve.h"

#include <map>
#include <optional>

namespace Morvane {

namespace {

constexpr unsigned long TrialLimit = 10000;
constexpr int PrimeTestRounds = 25; // GMP: Baillie–PSW, then one Miller–Rabin round

const std::vector<unsigned long> &TrialPrimes()
{
    static const std::vector<unsigned long> primes = [] {
        std::vector<bool> composite(TrialLimit, false);
        std::vector<unsigned long> found;
        for (unsigned long p = 2; p < TrialLimit; ++p) {
            if (composite[p])
                continue;
            found.push_back(p);
            for (unsigned long multiple = p * p; multiple < TrialLimit; multiple += p)
                composite[multiple] = true;
        }
        return found;
    }();
    return primes;
}

// A factor of an odd composite n by Pollard–Brent rho with y → y² + c, within
// about `steps` squarings; nothing if it finds none.
std::optional<mpz_class> RhoFactor(const mpz_class &n, unsigned long c, unsigned long steps)
{
    constexpr unsigned long Batch = 128; // differences multiplied before one gcd
    mpz_class y = 2, x, saved, product = 1, divisor = 1, difference;
    const auto step = [&](mpz_class &value) {
        mpz_mul(value.get_mpz_t(), value.get_mpz_t(), value.get_mpz_t());
        mpz_add_ui(value.get_mpz_t(), value.get_mpz_t(), c);
        mpz_mod(value.get_mpz_t(), value.get_mpz_t(), n.get_mpz_t());
    };
    unsigned long taken = 0;
    for (unsigned long run = 1; divisor == 1 && taken < steps; run *= 2) {
        x = y;
        for (unsigned long i = 0; i < run; ++i)
            step(y);
        for (unsigned long done = 0; done < run && divisor == 1; done += Batch) {
            saved = y;
            for (unsigned long i = 0; i < std::min(Batch, run - done); ++i) {
                step(y);
                difference = x - y;
                mpz_mul(product.get_mpz_t(), product.get_mpz_t(), difference.get_mpz_t());
                mpz_mod(product.get_mpz_t(), product.get_mpz_t(), n.get_mpz_t());
            }
            divisor = gcd(product, n);
        }
        taken += 2 * run;
    }
    if (divisor == n) {
        // The batch overshot: step again one at a time from its start.
        do {
            step(saved);
            divisor = gcd(mpz_class(x - saved), n);
        } while (divisor == 1);
    }
    if (divisor == 1 || divisor == n)
        return std::nullopt;
    return divisor;
}

// A factor of an odd composite n of at most QuadraticSieveBits that is no
// perfect power and has no prime below 10^4.
std::optional<mpz_class> SplitOf(const mpz_class &n)
{
    if (mpz_sizeinbase(n.get_mpz_t(), 2) <= 64) {
        // Its least prime is below 2^32: rho finds it in some 10^5 steps.
        for (unsigned long c = 1; c < 64; ++c) {
            if (std::optional<mpz_class> factor = RhoFactor(n, c, 1ul << 24))
                return factor;
        }
        return std::nullopt;
    }
    if (std::optional<mpz_class> factor = RhoFactor(n, 1, 1ul << 10))
        return factor;
    return QuadraticSieveFactor(n);
}

// n = root^exponent with the smallest such exponent, when n is a perfect power.
std::optional<PrimePower> AsPerfectPower(const mpz_class &n)
{
    if (!mpz_perfect_power_p(n.get_mpz_t()))
        return std::nullopt;
    for (unsigned long exponent = 2;; ++exponent) {
        mpz_class root;
        if (mpz_root(root.get_mpz_t(), n.get_mpz_t(), exponent) != 0)
            return PrimePower{root, exponent};
    }
}

} // namespace

Factorization Factor(const mpz_class &n)
{
    std::map<mpz_class, unsigned long> primes, unsplit;
    mpz_class rest = n;
    for (const unsigned long p : TrialPrimes()) {
        if (mpz_cmp_ui(rest.get_mpz_t(), p) < 0)
            break;
        // All at once: one division at a time would take as long as the number
        // is wide for each factor, as with the 2^16000 of a deep decimal.
        if (mpz_divisible_ui_p(rest.get_mpz_t(), p))
            primes[mpz_class(p)] += mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(p).get_mpz_t());
    }
    std::vector<PrimePower> pending = {{rest, 1}};
    while (!pending.empty()) {
        const PrimePower piece = pending.back();
        pending.pop_back();
        if (piece.prime == 1)
            continue;
        // A longer piece is only tested for a perfect power: splitting it would
        // take longer than an exact answer may, and a prime test would change
        // nothing, as a prime and an unsplit piece stay under the root alike.
        const bool searched = mpz_sizeinbase(piece.prime.get_mpz_t(), 2) <= QuadraticSieveBits;
        // Below 10^8 with no prime below 10^4, or passing the test: a prime.
        if (piece.prime < TrialLimit * TrialLimit ||
            (searched && mpz_probab_prime_p(piece.prime.get_mpz_t(), PrimeTestRounds))) {
            primes[piece.prime] += piece.exponent;
        } else if (const std::optional<PrimePower> power = AsPerfectPower(piece.prime)) {
            pending.push_back({power->prime, power->exponent * piece.exponent});
        } else if (!searched) {
            unsplit[piece.prime] += piece.exponent;
        } else if (const std::optional<mpz_class> factor = SplitOf(piece.prime)) {
            pending.push_back({*factor, piece.exponent});
            pending.push_back({piece.prime / *factor, piece.exponent});
        } else {
            unsplit[piece.prime] += piece.exponent;
        }
    }
    Factorization factorization;
    for (const auto &[prime, exponent] : primes)
        factorization.primes.push_back({prime, exponent});
    for (const auto &[piece, exponent] : unsplit)
        factorization.unsplit.push_back({piece, exponent});
    return factorization;
}

} // namespace Morvane
