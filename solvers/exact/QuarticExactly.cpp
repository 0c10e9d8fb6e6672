// The quartic equation exactly, where its roots have forms in square roots:
// its rational roots, then the quadratic left or the two rational quadratics
// it factors into, or, for a biquadratic in X + b/4a, ±√ of the roots of that
// quadratic. The rational roots and the factors are guessed from the roots in
// extended precision and kept only when they divide the polynomial exactly, so
// the search is bounded and never gives a wrong form; a root it does not reach
// is shown as having no form in square roots.

#include "solvers/PolynomialRoots.h"
#include "solvers/exact/ExactSolvers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Morvane {

namespace {

using Integers = std::vector<mpz_class>; // a monic polynomial, highest power first

std::optional<long double> ToExtended(const mpz_class &value)
{
    const long double result = std::strtold(value.get_str().c_str(), nullptr);
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

// The roots of p in extended precision; nothing when a coefficient is beyond its range.
std::optional<std::vector<std::complex<long double>>> Approximations(const Integers &p)
{
    std::vector<long double> coefficients;
    for (const mpz_class &coefficient : p) {
        const std::optional<long double> value = ToExtended(coefficient);
        if (!value)
            return std::nullopt;
        coefficients.push_back(*value);
    }
    return PolynomialRoots(coefficients);
}

std::optional<mpz_class> Nearest(long double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e4000L)
        return std::nullopt;
    char text[5000];
    std::snprintf(text, sizeof text, "%.0Lf", value);
    return mpz_class(text);
}

mpz_class ValueAt(const Integers &p, const mpz_class &y)
{
    mpz_class value = 0;
    for (const mpz_class &coefficient : p)
        value = value * y + coefficient;
    return value;
}

// p / (y - root), exact when root is a root.
Integers Deflated(const Integers &p, const mpz_class &root)
{
    Integers quotient;
    mpz_class carry = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        carry = carry * root + p[i];
        quotient.push_back(carry);
    }
    return quotient;
}

// An integer root of p near one of its real roots in extended precision.
std::optional<mpz_class> IntegerRoot(const Integers &p)
{
    if (p.back() == 0)
        return mpz_class(0);
    if (p.size() == 2)
        return mpz_class(-p[1]);
    const auto roots = Approximations(p);
    if (!roots)
        return std::nullopt;
    for (const std::complex<long double> &root : *roots) {
        if (std::fabs(root.imag()) > 0.5L)
            continue;
        const std::optional<mpz_class> nearest = Nearest(root.real());
        if (!nearest)
            continue;
        for (int offset = -2; offset <= 2; ++offset) {
            if (ValueAt(p, *nearest + offset) == 0)
                return *nearest + offset;
        }
    }
    return std::nullopt;
}

// y⁴ + ... as (y² + s·y + t)(y² + u·y + v) with integers, from the products of
// pairs of its roots: {s, t, u, v}.
std::optional<std::array<mpz_class, 4>> QuadraticFactors(const Integers &p)
{
    const auto roots = Approximations(p);
    if (!roots)
        return std::nullopt;
    const auto &z = *roots;
    constexpr int pairings[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    for (const auto &pairing : pairings) {
        std::array<mpz_class, 4> factors;
        bool whole = true;
        for (int half = 0; half < 2 && whole; ++half) {
            const std::complex<long double> x = z[std::size_t(pairing[2 * half])],
                                            y = z[std::size_t(pairing[2 * half + 1])];
            const std::optional<mpz_class> s = Nearest(-(x + y).real()), t = Nearest((x * y).real());
            whole = s && t;
            if (whole)
                factors[std::size_t(2 * half)] = *s, factors[std::size_t(2 * half + 1)] = *t;
        }
        if (!whole)
            continue;
        const auto &[s, t, u, v] = factors;
        if (s + u == p[1] && t + v + s * u == p[2] && s * v + t * u == p[3] && t * v == p[4])
            return factors;
    }
    return std::nullopt;
}

Surd Scaled(Surd value, const mpq_class &factor)
{
    value.rational *= factor;
    value.coefficient *= factor;
    return value;
}

// The roots of the monic y² + s·y + t, as x = y·scale.
void AddQuadraticRoots(const mpz_class &s, const mpz_class &t, const mpq_class &scale, std::vector<ExactValue> &roots)
{
    for (const Surd &root : QuadraticRootsOf(1, mpq_class(s), mpq_class(t)))
        roots.push_back(Scaled(root, scale));
}

// A biquadratic in y + s/4, as x = y·scale; nothing unless its two values of (y + s/4)²
// are real.
std::optional<std::vector<ExactValue>> BiquadraticRoots(const Integers &p, const mpq_class &scale)
{
    // y = w - s/4 gives w⁴ + P·w² + Q·w + R.
    const mpq_class s(p[1]), t(p[2]), u(p[3]), v(p[4]);
    const mpq_class shift = -s / 4;
    const mpq_class P = t - 3 * s * s / 8;
    const mpq_class Q = u - s * t / 2 + s * s * s / 8;
    const mpq_class R = v - s * u / 4 + s * s * t / 16 - 3 * s * s * s * s / 256;
    const mpq_class discriminant = P * P - 4 * R;
    if (Q != 0 || discriminant < 0)
        return std::nullopt;
    std::vector<ExactValue> roots;
    const Surd rootOfDiscriminant = SquareRootOf(discriminant);
    for (const int side : {1, -1}) {
        // w² = (-P ± √(P² - 4R))/2
        const Surd square = Scaled({-P + side * rootOfDiscriminant.rational, side * rootOfDiscriminant.coefficient,
                                    rootOfDiscriminant.radicand, false},
                                   mpq_class(1, 2));
        for (const int sign : {1, -1}) {
            if (square.isRational()) {
                Surd root = Scaled(SquareRootOf(square.rational), sign);
                root.rational = shift;
                roots.push_back(Scaled(root, scale));
            } else {
                roots.push_back(NestedRoot{shift * scale, sign, Scaled(square, scale * scale)});
            }
        }
    }
    return roots;
}

} // namespace

std::optional<ExactSolution> SolveQuarticExactly(const KindInfo &info, const Rationals &fields)
{
    const mpq_class &a = fields[0];
    if (a == 0)
        return std::nullopt;
    ExactSolution solution;
    static constexpr std::string_view monic[] = {"b/a", "c/a", "d/a", "e/a"};
    mpz_class scale = 1; // the least common denominator of the monic coefficients
    for (int i = 1; i <= 4; ++i) {
        const mpq_class coefficient = fields[std::size_t(i)] / a;
        solution.working.push_back({monic[i - 1], 0, RationalSurd(coefficient)});
        mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), coefficient.get_den().get_mpz_t());
    }
    // y = scale·x makes the monic polynomial one in integers.
    Integers p{1};
    mpz_class power = 1;
    for (int i = 1; i <= 4; ++i) {
        power *= scale;
        const mpq_class coefficient = fields[std::size_t(i)] / a * power;
        p.push_back(coefficient.get_num());
    }
    const mpq_class toX(1, scale);

    std::vector<ExactValue> roots;
    while (p.size() > 1) {
        const std::optional<mpz_class> root = IntegerRoot(p);
        if (!root)
            break;
        roots.push_back(RationalSurd(*root * toX));
        p = Deflated(p, *root);
    }
    if (p.size() == 3) {
        AddQuadraticRoots(p[1], p[2], toX, roots);
    } else if (p.size() == 5) {
        if (const auto factors = QuadraticFactors(p)) {
            AddQuadraticRoots((*factors)[0], (*factors)[1], toX, roots);
            AddQuadraticRoots((*factors)[2], (*factors)[3], toX, roots);
        } else if (auto biquadratic = BiquadraticRoots(p, toX)) {
            roots = std::move(*biquadratic);
        }
    }
    if (roots.size() < 4) {
        // What is left has no rational root nor, for a quartic, a rational
        // quadratic factor or the biquadratic form: its roots by value.
        const auto left = Approximations(p);
        const std::optional<long double> divisor = ToExtended(scale);
        if (!left || !divisor)
            return std::nullopt;
        for (const std::complex<long double> &root : *left)
            roots.push_back(UnshownRoot{root / *divisor});
    }
    for (std::size_t index = 0; index < roots.size(); ++index)
        solution.results.push_back({info.resultLabels[index], std::move(roots[index])});
    return solution;
}

} // namespace Morvane
