// Rational roots of a cubic by lifting its roots modulo a small prime.
//
// Why lifting: with y = A·x a rational root is an integer root of the monic
// y³ + B·y² + C·y + D, and every integer root is one of its (at most three)
// roots modulo a prime p, lifted to p^k by Newton's step. When p does not divide
// the discriminant, each root modulo p lifts in one way only, and once p^k
// exceeds twice the root bound the lift is the integer root itself. So about
// log2(bits) steps find it, where a search over the integers (bisection, or the
// divisors of D) takes a step per bit or per divisor: seconds, or forever, for
// coefficients of a thousand digits and more. Every candidate is tested exactly,
// so a root given is a root.

#include "solvers/exact/ExactSolvers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Morvane {

namespace {

// y³ + B·y² + C·y + D with integer coefficients.
struct MonicCubic {
    mpz_class b, c, d;

    mpz_class valueAt(const mpz_class &y) const { return ((y + b) * y + c) * y + d; }
    mpz_class slopeAt(const mpz_class &y) const { return (3 * y + 2 * b) * y + c; }

    mpz_class discriminant() const
    {
        return b * b * c * c - 4 * c * c * c - 4 * b * b * b * d - 27 * d * d + 18 * b * c * d;
    }
};

bool IsPrime(unsigned long n)
{
    if (n < 2)
        return false;
    for (unsigned long divisor = 2; divisor * divisor <= n; ++divisor) {
        if (n % divisor == 0)
            return false;
    }
    return true;
}

// The least prime that does not divide the discriminant (which is not zero).
// A discriminant of n bits has fewer than n prime factors, so the search ends,
// and within some ten thousand primes for the largest cubic the fields take.
unsigned long PrimeNotDividing(const mpz_class &discriminant)
{
    for (unsigned long p = 2;; ++p) {
        if (IsPrime(p) && !mpz_divisible_ui_p(discriminant.get_mpz_t(), p))
            return p;
    }
}

// The roots of the cubic modulo p, tried one by one (p is small).
std::vector<unsigned long> RootsModulo(const MonicCubic &cubic, unsigned long p)
{
    const auto reduced = [p](const mpz_class &n) { return mpz_fdiv_ui(n.get_mpz_t(), p); };
    const unsigned long b = reduced(cubic.b), c = reduced(cubic.c), d = reduced(cubic.d);
    std::vector<unsigned long> roots;
    for (unsigned long y = 0; y < p; ++y) {
        if ((((y + b) % p * y + c) % p * y + d) % p == 0)
            roots.push_back(y);
    }
    return roots;
}

// The root modulo p, a simple one, lifted to the integer root it stands for,
// if there is one within the bound.
std::optional<mpz_class> LiftedRoot(const MonicCubic &cubic, unsigned long p, unsigned long root,
                                    const mpz_class &bound)
{
    mpz_class modulus = p, y = root, inverse, correction;
    while (modulus <= 2 * bound) {
        modulus *= modulus;
        // A root modulo m, at which the slope is invertible, is one modulo m² after y - P(y)/P'(y).
        const mpz_class slope = cubic.slopeAt(y);
        mpz_invert(inverse.get_mpz_t(), slope.get_mpz_t(), modulus.get_mpz_t());
        mpz_fdiv_r(correction.get_mpz_t(), cubic.valueAt(y).get_mpz_t(), modulus.get_mpz_t());
        y -= correction * inverse;
        mpz_fdiv_r(y.get_mpz_t(), y.get_mpz_t(), modulus.get_mpz_t());
    }
    if (2 * y > modulus)
        y -= modulus;
    if (cubic.valueAt(y) != 0)
        return std::nullopt;
    return y;
}

// With a zero discriminant the cubic has a repeated root, which is rational: a
// triple root -B/3, or the double root (9D - BC) / 2(B² - 3C).
std::optional<mpz_class> RepeatedRoot(const MonicCubic &cubic)
{
    const mpz_class spread = cubic.b * cubic.b - 3 * cubic.c;
    const mpz_class numerator = spread == 0 ? mpz_class(-cubic.b) : mpz_class(9 * cubic.d - cubic.b * cubic.c);
    const mpz_class denominator = spread == 0 ? mpz_class(3) : mpz_class(2 * spread);
    if (!mpz_divisible_p(numerator.get_mpz_t(), denominator.get_mpz_t()))
        return std::nullopt;
    mpz_class y = numerator / denominator;
    if (cubic.valueAt(y) != 0)
        return std::nullopt;
    return y;
}

std::optional<mpz_class> IntegerRoot(const MonicCubic &cubic)
{
    if (cubic.d == 0)
        return mpz_class(0);
    const mpz_class discriminant = cubic.discriminant();
    if (discriminant == 0)
        return RepeatedRoot(cubic);
    // Every root lies within 2·max(|B|, |C|^(1/2), |D|^(1/3)) (Fujiwara's bound).
    const std::size_t bits =
        std::max({mpz_sizeinbase(cubic.b.get_mpz_t(), 2), (mpz_sizeinbase(cubic.c.get_mpz_t(), 2) + 1) / 2,
                  (mpz_sizeinbase(cubic.d.get_mpz_t(), 2) + 2) / 3});
    mpz_class bound;
    mpz_ui_pow_ui(bound.get_mpz_t(), 2, bits + 1);
    const unsigned long p = PrimeNotDividing(discriminant);
    for (const unsigned long root : RootsModulo(cubic, p)) {
        if (std::optional<mpz_class> y = LiftedRoot(cubic, p, root, bound))
            return y;
    }
    return std::nullopt;
}

// value·scale, an integer when scale is a multiple of the value's denominator.
mpz_class ScaledToInteger(const mpq_class &value, const mpz_class &scale)
{
    return value.get_num() * (scale / value.get_den());
}

} // namespace

std::optional<mpq_class> RationalRootOfCubic(const mpq_class &a, const mpq_class &b, const mpq_class &c,
                                             const mpq_class &d)
{
    // Integer coefficients without a common factor.
    const std::array<const mpq_class *, 4> coefficients = {&a, &b, &c, &d};
    mpz_class scale = 1;
    for (const mpq_class *coefficient : coefficients)
        scale = lcm(scale, coefficient->get_den());
    std::array<mpz_class, 4> integers;
    mpz_class common = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        integers[i] = ScaledToInteger(*coefficients[i], scale);
        common = gcd(common, integers[i]);
    }
    for (mpz_class &integer : integers)
        mpz_divexact(integer.get_mpz_t(), integer.get_mpz_t(), common.get_mpz_t());
    const mpz_class &leading = integers[0];
    const MonicCubic monic{integers[1], leading * integers[2], leading * leading * integers[3]};
    const std::optional<mpz_class> y = IntegerRoot(monic);
    if (!y)
        return std::nullopt;
    mpq_class root(*y, leading);
    root.canonicalize();
    return root;
}

} // namespace Morvane
