#include "solvers/PolynomialRoots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Morvane {

namespace {

using Extended = long double;
using Complex = std::complex<Extended>;

constexpr Extended Epsilon = std::numeric_limits<Extended>::epsilon();

// A value hi + lo of twice the extended precision (|lo| at most half an ulp of
// hi), from the error-free sum and product of two extended values. Long double
// has no fused multiply-add on x87, so the product splits its operands
// (Dekker, with 2^32 + 1 for the 64-bit significand).
struct Twofold {
    Extended hi = 0;
    Extended lo = 0;
};

Twofold TwoSum(Extended a, Extended b)
{
    const Extended sum = a + b;
    const Extended bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

Twofold Normalised(Extended hi, Extended lo)
{
    const Extended sum = hi + lo;
    return {sum, lo - (sum - hi)};
}

Twofold Split(Extended a)
{
    const Extended scaled = 4294967297.0L * a;
    const Extended high = scaled - (scaled - a);
    return {high, a - high};
}

Twofold TwoProduct(Extended a, Extended b)
{
    const Extended product = a * b;
    const Twofold x = Split(a), y = Split(b);
    return {product, ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Twofold operator+(Twofold a, Twofold b)
{
    const Twofold sum = TwoSum(a.hi, b.hi);
    return Normalised(sum.hi, sum.lo + (a.lo + b.lo));
}

Twofold operator-(Twofold a)
{
    return {-a.hi, -a.lo};
}

Twofold operator*(Twofold a, Extended b)
{
    const Twofold product = TwoProduct(a.hi, b);
    return Normalised(product.hi, product.lo + a.lo * b);
}

struct TwofoldComplex {
    Twofold re;
    Twofold im;
};

// P(z) by Horner's rule in twice extended precision, rounded back.
Complex Evaluate(const std::vector<Twofold> &p, Complex z)
{
    TwofoldComplex value{p.front(), {}};
    for (std::size_t i = 1; i < p.size(); ++i) {
        const Twofold re = value.re * z.real() + -(value.im * z.imag());
        const Twofold im = value.re * z.imag() + value.im * z.real();
        value = {re + p[i], im};
    }
    return {value.re.hi + value.re.lo, value.im.hi + value.im.lo};
}

// The k-th derivative's coefficients, exact: each factor below 25 times an
// extended value fits in a twofold.
std::vector<Twofold> Derivative(const std::vector<Extended> &p, int k)
{
    const int degree = int(p.size()) - 1;
    std::vector<Twofold> derivative;
    for (int i = 0; i + k <= degree; ++i) {
        const int power = degree - i;
        Extended factor = 1;
        for (int j = 0; j < k; ++j)
            factor *= Extended(power - j);
        derivative.push_back(TwoProduct(factor, p[std::size_t(i)]));
    }
    return derivative;
}

// Newton's method on P^(k) from z, kept while each step lowers |P^(k)|; the
// best point found.
Complex Polished(const std::vector<Extended> &p, int k, Complex z)
{
    const std::vector<Twofold> f = Derivative(p, k);
    const std::vector<Twofold> slope = Derivative(p, k + 1);
    Extended best = std::abs(Evaluate(f, z));
    for (int step = 0; step < 60 && best > 0; ++step) {
        const Complex derivative = Evaluate(slope, z);
        if (derivative == Complex(0))
            break;
        const Complex next = z - Evaluate(f, z) / derivative;
        const Extended size = std::abs(Evaluate(f, next));
        if (!std::isfinite(next.real()) || !std::isfinite(next.imag()) || !(size < best))
            break;
        z = next;
        best = size;
    }
    return z;
}

// P'(z) by Horner's rule in extended precision.
Complex Slope(const std::vector<Extended> &p, Complex z)
{
    Complex value = p.front(), derivative = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        derivative = derivative * z + value;
        value = value * z + p[i];
    }
    return derivative;
}

// Starting points on circles whose radii come from the upper convex hull of
// (power, log |coefficient|), so that roots of very different sizes each start
// near their own size (Bini).
std::vector<Complex> StartingPoints(const std::vector<Extended> &p)
{
    const int degree = int(p.size()) - 1;
    std::vector<int> hull; // powers, from 0 up
    for (int power = 0; power <= degree; ++power) {
        const Extended coefficient = p[std::size_t(degree - power)];
        if (coefficient == 0)
            continue;
        const auto height = [&](int at) { return std::log(std::fabs(p[std::size_t(degree - at)])); };
        while (hull.size() >= 2) {
            const int i = hull[hull.size() - 2], j = hull.back();
            // Drop j when it lies on or below the line from i to power.
            if ((height(j) - height(i)) * (power - i) <= (height(power) - height(i)) * (j - i))
                hull.pop_back();
            else
                break;
        }
        hull.push_back(power);
    }
    std::vector<Complex> points;
    for (std::size_t edge = 1; edge < hull.size(); ++edge) {
        const int i = hull[edge - 1], j = hull[edge];
        const Extended radius =
            std::pow(std::fabs(p[std::size_t(degree - i)] / p[std::size_t(degree - j)]), Extended(1) / Extended(j - i));
        for (int k = 0; k < j - i; ++k) {
            const Extended angle =
                2 * std::numbers::pi_v<Extended> * (Extended(k) / (j - i) + Extended(edge) / 7) + 0.4L;
            points.push_back(std::polar(radius, angle));
        }
    }
    return points;
}

// A bound of the rounding error of Evaluate at |z| = r: where |P(z)| is below
// it, no step can tell z from a root.
Extended NoiseLevel(const std::vector<Extended> &p, Extended r)
{
    Extended sum = 0;
    for (const Extended coefficient : p)
        sum = sum * r + std::fabs(coefficient);
    return 16 * Epsilon * Epsilon * sum;
}

// All roots at once, P evaluated in twice extended precision so that a
// cluster of roots splits.
std::vector<Complex> Aberth(const std::vector<Extended> &p)
{
    const std::vector<Twofold> twofold = Derivative(p, 0);
    std::vector<Complex> z = StartingPoints(p);
    for (int sweep = 0; sweep < 100; ++sweep) {
        bool settled = true;
        for (std::size_t k = 0; k < z.size(); ++k) {
            const Complex value = Evaluate(twofold, z[k]);
            const Complex derivative = Slope(p, z[k]);
            if (std::abs(value) <= NoiseLevel(p, std::abs(z[k])))
                continue;
            Complex repulsion = 0;
            for (std::size_t j = 0; j < z.size(); ++j) {
                if (j != k && z[j] != z[k])
                    repulsion += Extended(1) / (z[k] - z[j]);
            }
            const Complex ratio = value / derivative;
            const Complex correction = ratio / (Extended(1) - ratio * repulsion);
            if (!std::isfinite(correction.real()) || !std::isfinite(correction.imag()))
                continue;
            z[k] -= correction;
            if (std::abs(correction) > 4 * Epsilon * std::abs(z[k]))
                settled = false;
        }
        if (settled)
            break;
    }
    return z;
}

// Close roots that are one multiple root: their mean refined as a simple root
// of P^(m-1), kept when P is no larger there than at the roots it replaces.
void MergeMultipleRoots(const std::vector<Extended> &p, std::vector<Complex> &roots)
{
    const std::vector<Twofold> exact = Derivative(p, 0);
    const auto size = [&](Complex z) { return std::abs(Evaluate(exact, z)); };
    const auto close = [](Complex x, Complex y) {
        return std::abs(x - y) <= 1e-6L * std::max(std::abs(x), std::abs(y));
    };
    // Try the largest groups first: every root close to a first one.
    std::vector<bool> done(roots.size(), false);
    for (std::size_t first = 0; first < roots.size(); ++first) {
        if (done[first])
            continue;
        std::vector<std::size_t> group{first};
        for (std::size_t other = first + 1; other < roots.size(); ++other) {
            if (!done[other] && close(roots[first], roots[other]))
                group.push_back(other);
        }
        while (group.size() >= 2) {
            Complex mean = 0;
            Extended largest = 0;
            for (const std::size_t index : group) {
                mean += roots[index];
                largest = std::max(largest, size(roots[index]));
            }
            mean /= Extended(group.size());
            if (std::fabs(mean.imag()) <= 1e-6L * std::abs(mean))
                mean.imag(0); // a real multiple root seen as a pair near the axis
            const Complex merged = Polished(p, int(group.size()) - 1, mean);
            if (size(merged) <= largest) {
                for (const std::size_t index : group) {
                    roots[index] = merged;
                    done[index] = true;
                }
                break;
            }
            group.pop_back();
        }
        done[first] = true;
    }
}

// Each complex root beside its conjugate, the two made exact conjugates; a
// root left without one is real.
void PairConjugates(std::vector<Complex> &roots)
{
    for (Complex &root : roots) {
        if (std::fabs(root.imag()) <= 4 * Epsilon * std::fabs(root.real()))
            root.imag(0);
    }
    std::vector<bool> paired(roots.size(), false);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (paired[i] || roots[i].imag() <= 0)
            continue;
        std::size_t partner = roots.size();
        for (std::size_t j = 0; j < roots.size(); ++j) {
            if (!paired[j] && roots[j].imag() < 0 &&
                (partner == roots.size() ||
                 std::abs(roots[j] - std::conj(roots[i])) < std::abs(roots[partner] - std::conj(roots[i]))))
                partner = j;
        }
        if (partner == roots.size())
            continue;
        const Complex mean = (roots[i] + std::conj(roots[partner])) / Extended(2);
        roots[i] = mean;
        roots[partner] = std::conj(mean);
        paired[i] = paired[partner] = true;
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (!paired[i])
            roots[i].imag(0);
    }
}

// Real roots before complex ones, then the larger real part, then the larger
// imaginary part.
bool InOrder(Complex x, Complex y)
{
    const bool xReal = x.imag() == 0, yReal = y.imag() == 0;
    if (xReal != yReal)
        return xReal;
    if (x.real() != y.real())
        return x.real() > y.real();
    return x.imag() > y.imag();
}

} // namespace

std::vector<Complex> PolynomialRoots(const std::vector<Extended> &coefficients)
{
    std::vector<Extended> p = coefficients;
    std::vector<Complex> roots;
    while (p.size() > 1 && p.back() == 0) {
        p.pop_back();
        roots.emplace_back(0);
    }
    if (p.size() > 1) {
        std::vector<Complex> found = Aberth(p);
        for (Complex &root : found) {
            root = Polished(p, 0, root);
            if (std::fabs(root.imag()) <= 16 * Epsilon * std::abs(root))
                root = Polished(p, 0, root.real()); // real: its imaginary part is rounding
        }
        MergeMultipleRoots(p, found);
        PairConjugates(found);
        roots.insert(roots.end(), found.begin(), found.end());
    }
    // The real roots, then each root of positive imaginary part followed by its conjugate.
    std::vector<Complex> ordered;
    for (const Complex &root : roots) {
        if (root.imag() >= 0)
            ordered.push_back(root);
    }
    std::sort(ordered.begin(), ordered.end(), InOrder);
    std::vector<Complex> result;
    for (const Complex &root : ordered) {
        result.push_back(root);
        if (root.imag() > 0)
            result.push_back(std::conj(root));
    }
    return result;
}

} // namespace Morvane
