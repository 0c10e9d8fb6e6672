// The exact answers of problems whose radicand, up to 10^40, is as hard to
// simplify as such a number gets: two twenty-digit primes (square-free, which
// only factoring them shows), a 13-digit prime squared times a 14-digit one,
// three 13-digit primes, and a cube under ∛. Each problem is timed from its
// field texts to the texts of its results; the median of each set is held to
// the target, the worst is shown beside it.
//   bench_hard_radicands [PROBLEMS]   (problems per set, default 10)

#include "solvers/exact/ExactAnswers.h"

#include <gmpxx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Morvane;

namespace {

constexpr double TargetMilliseconds = 50;

class RandomPrimes {
public:
    // A prime of `digits` digits.
    mpz_class next(unsigned long digits)
    {
        mpz_class low;
        mpz_ui_pow_ui(low.get_mpz_t(), 10, digits - 1);
        mpz_class prime = low + m_random.get_z_range(mpz_class(8 * low));
        mpz_nextprime(prime.get_mpz_t(), prime.get_mpz_t());
        return prime;
    }

private:
    gmp_randclass m_random{gmp_randinit_mt};
};

struct ProblemSet {
    const char *name;
    Kind kind;
    std::function<FieldTexts(RandomPrimes &)> problem;
};

std::string Negated(const mpz_class &value)
{
    return mpz_class(-value).get_str();
}

const ProblemSet Sets[] = {
    {"quadratic X^2-pq, p and q of 20 digits", Kind::Quadratic,
     [](RandomPrimes &primes) {
         return FieldTexts{"1", "0", Negated(primes.next(20) * primes.next(20))};
     }},
    {"quadratic X^2-p^2 q, p of 13 digits, q of 14", Kind::Quadratic,
     [](RandomPrimes &primes) {
         const mpz_class p = primes.next(13);
         return FieldTexts{"1", "0", Negated(p * p * primes.next(14))};
     }},
    {"quadratic X^2-pqr, 13 digits each", Kind::Quadratic,
     [](RandomPrimes &primes) {
         return FieldTexts{"1", "0", Negated(primes.next(13) * primes.next(13) * primes.next(13))};
     }},
    {"cubic X^3-3pqX+1 (trigonometric), p and q of 20 digits", Kind::Cubic,
     [](RandomPrimes &primes) {
         return FieldTexts{"1", "0", Negated(3 * primes.next(20) * primes.next(20)), "1"};
     }},
    {"cubic X^3-p^3 q (Cardano), p of 9 digits, q of 13", Kind::Cubic,
     [](RandomPrimes &primes) {
         const mpz_class p = primes.next(9);
         return FieldTexts{"1", "0", "0", Negated(p * p * p * primes.next(13))};
     }},
};

} // namespace

int main(int argc, char *argv[])
{
    const int problems = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    RandomPrimes primes;
    for (const ProblemSet &set : Sets) {
        std::vector<double> milliseconds;
        for (int i = 0; i < problems; ++i) {
            const FieldTexts fields = set.problem(primes);
            const auto start = std::chrono::steady_clock::now();
            const std::vector<ExactAnswer> answers = ExactAnswers(set.kind, fields, ".");
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (answers.empty()) {
                std::fprintf(stderr, "no exact answers for %s\n", set.name);
                return 1;
            }
        }
        std::sort(milliseconds.begin(), milliseconds.end());
        std::printf("%s: median %.1f ms, worst %.1f ms of %d (target < %.0f ms)\n", set.name,
                    milliseconds[milliseconds.size() / 2], milliseconds.back(), problems, TargetMilliseconds);
    }
    return 0;
}
