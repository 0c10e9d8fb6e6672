#include "solvers/PolynomialRoots.h"

#include "solvers/RoundedFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Morvane {

namespace {

using Extended = long double;
using Complex = std::complex<Extended>;

constexpr Extended Epsilon = std::numeric_limits<Extended>::epsilon();

// |z| from exact scalings and one correctly rounded square root, so that the
// iteration takes the same steps on every platform (the library's hypot does
// not give the same bits everywhere).
Extended Magnitude(Complex z)
{
    Extended x = std::fabs(z.real()), y = std::fabs(z.imag());
    if (std::isnan(x) || std::isnan(y))
        return std::numeric_limits<Extended>::quiet_NaN();
    if (x < y)
        std::swap(x, y);
    if (x > 1e-2400L && x < 1e2400L)
        return std::sqrt(x * x + y * y); // no square overflows, and one that underflows is below the rounding
    if (x == 0 || std::isinf(x))
        return x;
    const int exponent = std::ilogb(x);
    x = std::scalbn(x, -exponent);
    y = std::scalbn(y, -exponent);
    return std::scalbn(std::sqrt(x * x + y * y), exponent);
}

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

// P(z) and P'(z) by Horner's rule in twice extended precision, rounded back.
struct ValueAndSlope {
    Complex value;
    Complex slope;
};

TwofoldComplex Times(TwofoldComplex x, Complex z)
{
    return {x.re * z.real() + -(x.im * z.imag()), x.re * z.imag() + x.im * z.real()};
}

Complex Rounded(TwofoldComplex x)
{
    return {x.re.hi + x.re.lo, x.im.hi + x.im.lo};
}

ValueAndSlope Evaluate(const std::vector<Twofold> &p, Complex z)
{
    TwofoldComplex value{p.front(), {}}, slope{};
    for (std::size_t i = 1; i < p.size(); ++i) {
        const TwofoldComplex next = Times(slope, z);
        slope = {next.re + value.re, next.im + value.im};
        const TwofoldComplex product = Times(value, z);
        value = {product.re + p[i], product.im};
    }
    return {Rounded(value), Rounded(slope)};
}

// A bound of the rounding error of Evaluate at |z| = r: where |P(z)| is below
// it, no step can tell z from a root.
Extended NoiseLevel(const std::vector<Twofold> &p, Extended r)
{
    Extended sum = 0;
    for (const Twofold &coefficient : p)
        sum = sum * r + std::fabs(coefficient.hi);
    return 16 * Epsilon * Epsilon * sum;
}

// A polynomial's coefficients, highest power first, and the same reversed.
struct TwofoldPolynomial {
    std::vector<Twofold> forward;
    std::vector<Twofold> reversed;
    std::size_t degree() const { return forward.size() - 1; }
};

// What Newton's method needs of P at z: the step P(z)/P'(z), |P(z)| and the
// noise of its evaluation. Where |z| > 1 they come from the reversed polynomial
// R(w) = w^n P(1/w) at w = 1/z, so that no power of a large z is formed:
// P/P' = z R / (n R - w R'), and |P| and its noise are both divided by |z|^n.
struct Measured {
    Complex step;
    Extended size;
    Extended noise;
};

Measured Measure(const TwofoldPolynomial &p, Complex z)
{
    if (Magnitude(z) <= 1) {
        const ValueAndSlope at = Evaluate(p.forward, z);
        return {at.value / at.slope, Magnitude(at.value), NoiseLevel(p.forward, Magnitude(z))};
    }
    const Complex w = Extended(1) / z;
    const ValueAndSlope at = Evaluate(p.reversed, w);
    return {z * at.value / (Extended(p.degree()) * at.value - w * at.slope), Magnitude(at.value),
            NoiseLevel(p.reversed, Magnitude(w))};
}

// |P(point)| as Measure gives it at `reference`'s scale, so that the sizes at
// two points can be compared.
Extended ScaledSize(const Measured &at, Complex point, Complex reference, std::size_t degree)
{
    const Extended ratio = std::max(Extended(1), Magnitude(point)) / std::max(Extended(1), Magnitude(reference));
    Extended size = at.size;
    for (std::size_t i = 0; i < degree; ++i)
        size *= ratio;
    return size;
}

// The k-th derivative's coefficients, exact: each factor below 25 times an
// extended value fits in a twofold.
TwofoldPolynomial Derivative(const std::vector<Extended> &p, int k)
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
    return {derivative, {derivative.rbegin(), derivative.rend()}};
}

// Newton's method on P^(k) from z, kept while each step lowers |P^(k)|; the
// best point found.
Complex Polished(const std::vector<Extended> &p, int k, Complex z)
{
    const TwofoldPolynomial f = Derivative(p, k);
    Measured best = Measure(f, z);
    for (int step = 0; step < 60 && best.size > 0; ++step) {
        const Complex next = z - best.step;
        if (!std::isfinite(next.real()) || !std::isfinite(next.imag()))
            break;
        const Measured there = Measure(f, next);
        if (!(ScaledSize(there, next, z, f.degree()) < best.size))
            break;
        z = next;
        best = there;
    }
    return z;
}

// Starting points on circles whose radii come from the upper convex hull of
// (power, log |coefficient|), so that roots of very different sizes each start
// near their own size (Bini).
std::vector<Complex> StartingPoints(const std::vector<Extended> &p)
{
    const int degree = int(p.size()) - 1;
    std::vector<Extended> heights(p.size()); // log |coefficient| by power
    for (int power = 0; power <= degree; ++power) {
        const Extended coefficient = p[std::size_t(degree - power)];
        heights[std::size_t(power)] = coefficient == 0 ? 0 : RoundedLn(std::fabs(coefficient));
    }
    const auto height = [&](int power) { return heights[std::size_t(power)]; };
    std::vector<int> hull; // powers, from 0 up
    for (int power = 0; power <= degree; ++power) {
        if (p[std::size_t(degree - power)] == 0)
            continue;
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
        const Extended radius = RoundedExp((height(i) - height(j)) / (j - i));
        for (int k = 0; k < j - i; ++k) {
            const Extended angle =
                2 * std::numbers::pi_v<Extended> * (Extended(k) / (j - i) + Extended(edge) / 7) + 0.4L;
            points.push_back({radius * RoundedCos(angle), radius * RoundedSin(angle)});
        }
    }
    return points;
}

// All roots at once, P evaluated in twice extended precision so that a
// cluster of roots splits.
std::vector<Complex> Aberth(const std::vector<Extended> &p)
{
    const TwofoldPolynomial twofold = Derivative(p, 0);
    std::vector<Complex> z = StartingPoints(p);
    for (int sweep = 0; sweep < 100; ++sweep) {
        bool settled = true;
        for (std::size_t k = 0; k < z.size(); ++k) {
            const Measured at = Measure(twofold, z[k]);
            if (at.size <= at.noise)
                continue;
            Complex repulsion = 0;
            for (std::size_t j = 0; j < z.size(); ++j) {
                if (j != k && z[j] != z[k])
                    repulsion += Extended(1) / (z[k] - z[j]);
            }
            const Complex ratio = at.step;
            const Complex correction = ratio / (Extended(1) - ratio * repulsion);
            if (!std::isfinite(correction.real()) || !std::isfinite(correction.imag()))
                continue;
            z[k] -= correction;
            if (Magnitude(correction) > 4 * Epsilon * Magnitude(z[k]))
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
    const TwofoldPolynomial exact = Derivative(p, 0);
    const auto close = [](Complex x, Complex y) {
        return Magnitude(x - y) <= 1e-6L * std::max(Magnitude(x), Magnitude(y));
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
        const auto size = [&](Complex z) { return ScaledSize(Measure(exact, z), z, roots[first], exact.degree()); };
        while (group.size() >= 2) {
            Complex mean = 0;
            Extended largest = 0;
            for (const std::size_t index : group) {
                mean += roots[index];
                largest = std::max(largest, size(roots[index]));
            }
            mean /= Extended(group.size());
            if (std::fabs(mean.imag()) <= 1e-6L * Magnitude(mean))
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
        // Likewise a real part that is rounding, so that roots on the imaginary
        // axis are ordered by their imaginary parts, not by noise.
        if (std::fabs(root.real()) <= 4 * Epsilon * std::fabs(root.imag()))
            root.real(0);
    }
    std::vector<bool> paired(roots.size(), false);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (paired[i] || roots[i].imag() <= 0)
            continue;
        std::size_t partner = roots.size();
        for (std::size_t j = 0; j < roots.size(); ++j) {
            if (!paired[j] && roots[j].imag() < 0 &&
                (partner == roots.size() ||
                 Magnitude(roots[j] - std::conj(roots[i])) < Magnitude(roots[partner] - std::conj(roots[i]))))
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
            if (std::fabs(root.imag()) <= 16 * Epsilon * Magnitude(root))
                root = Polished(p, 0, root.real()); // real: its imaginary part is rounding
        }
        MergeMultipleRoots(p, found);
        PairConjugates(found);
        // A root where P cannot even be evaluated is not vouched for.
        const TwofoldPolynomial twofold = Derivative(p, 0);
        for (Complex &root : found) {
            if (!std::isfinite(Measure(twofold, root).size))
                root = {std::numeric_limits<Extended>::quiet_NaN(), 0};
        }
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
