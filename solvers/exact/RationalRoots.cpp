// Rational roots of a cubic by integer bisection on its monic integer form.

#include "solvers/exact/ExactSolvers.h"

#include <algorithm>
#include <array>

namespace Morvane {

namespace {

// y³ + B·y² + C·y + D with integer coefficients.
struct MonicCubic {
    mpz_class b, c, d;

    int signAt(const mpz_class &y) const
    {
        const mpz_class value = ((y + b) * y + c) * y + d;
        return sgn(value);
    }
};

mpz_class FloorDivide(const mpz_class &n, unsigned long d)
{
    mpz_class q;
    mpz_fdiv_q_ui(q.get_mpz_t(), n.get_mpz_t(), d);
    return q;
}

mpz_class CeilDivide(const mpz_class &n, unsigned long d)
{
    mpz_class q;
    mpz_cdiv_q_ui(q.get_mpz_t(), n.get_mpz_t(), d);
    return q;
}

// An integer root in [low, high], where the cubic is monotonic.
std::optional<mpz_class> BisectMonotonic(const MonicCubic &cubic, mpz_class low, mpz_class high)
{
    if (low > high)
        return std::nullopt;
    const int lowSign = cubic.signAt(low);
    const int highSign = cubic.signAt(high);
    if (lowSign == 0)
        return low;
    if (highSign == 0)
        return high;
    if (lowSign == highSign)
        return std::nullopt;
    while (high - low > 1) {
        const mpz_class middle = FloorDivide(low + high, 2);
        const int middleSign = cubic.signAt(middle);
        if (middleSign == 0)
            return middle;
        (middleSign == lowSign ? low : high) = middle;
    }
    return std::nullopt;
}

std::optional<mpz_class> IntegerRoot(const MonicCubic &cubic)
{
    if (cubic.d == 0)
        return mpz_class(0);
    // Every root lies within 2·max(|B|, |C|^(1/2), |D|^(1/3)) (Fujiwara's bound).
    const std::size_t bits =
        std::max({mpz_sizeinbase(cubic.b.get_mpz_t(), 2), (mpz_sizeinbase(cubic.c.get_mpz_t(), 2) + 1) / 2,
                  (mpz_sizeinbase(cubic.d.get_mpz_t(), 2) + 2) / 3});
    mpz_class bound;
    mpz_ui_pow_ui(bound.get_mpz_t(), 2, bits + 1);

    // The derivative 3y² + 2By + C vanishes at (-B ± √(B² - 3C))/3.
    const mpz_class discriminant = cubic.b * cubic.b - 3 * cubic.c;
    if (discriminant <= 0)
        return BisectMonotonic(cubic, -bound, bound);
    const mpz_class s = sqrt(discriminant); // s ≤ √(B² - 3C) < s + 1
    const mpz_class belowFirst = FloorDivide(-cubic.b - s - 1, 3);
    const mpz_class aboveFirst = CeilDivide(-cubic.b - s, 3);
    const mpz_class belowSecond = FloorDivide(-cubic.b + s, 3);
    const mpz_class aboveSecond = CeilDivide(-cubic.b + s + 1, 3);
    // The few integers near a turning point are tried one by one.
    for (const auto &[from, to] : {std::pair{belowFirst, aboveFirst}, std::pair{belowSecond, aboveSecond}}) {
        for (mpz_class y = from + 1; y < to; ++y) {
            if (cubic.signAt(y) == 0)
                return y;
        }
    }
    for (const auto &[low, high] : {std::pair{mpz_class(-bound), belowFirst}, std::pair{aboveFirst, belowSecond},
                                    std::pair{aboveSecond, bound}}) {
        if (std::optional<mpz_class> root = BisectMonotonic(cubic, low, high))
            return root;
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
