#include "solvers/RoundedFunctions.h"

#include "solvers/FixedPoint.h"
#include "solvers/MpfrFunctions.h"
#include "solvers/RoundingTables.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

// Each function is first evaluated in 128-bit integer arithmetic, whose error is
// bounded step by step below (u is one unit of a Fixed, 2^-124). Every evaluation
// stays within 2^-96 of the exact value, relatively. Where that bound cannot be
// kept (arguments out of range, results out of the normal range, a reduced
// argument too close to zero), or where a result lies too close to the midpoint
// of two extended numbers for the bound to decide its rounding, MPFR rounds it
// instead. So every result is the correctly rounded value, whatever the compiler
// and the platform: the platform's own functions play no part.

namespace Morvane {

namespace {

using namespace FixedPoint;

static_assert(std::endian::native == std::endian::little && std::numeric_limits<Extended>::max_exponent == 16384,
              "the x87 extended format: a 64-bit significand, then the sign and a 15-bit exponent");

constexpr int ExponentBias = 16383;

// |x| = significand * 2^(exponent - 63), the significand's bit 63 set.
struct Parts {
    std::uint64_t significand;
    int exponent;
    bool negative;
};

// The parts of a normal number; nothing for zero, a subnormal, an infinity or a NaN.
std::optional<Parts> NormalParts(Extended x)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof bytes);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7fff;
    if (biased == 0 || biased == 0x7fff || (significand >> 63) == 0)
        return std::nullopt;
    return Parts{significand, biased - ExponentBias, (signAndExponent >> 15) != 0};
}

Wide WideOf(const Parts &x)
{
    return {U128(x.significand) << 64, x.exponent};
}

Extended Assembled(std::uint64_t significand, int biasedExponent, bool negative)
{
    const auto signAndExponent = static_cast<std::uint16_t>(biasedExponent | (negative ? 0x8000 : 0));
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    Extended result;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

// A value known to within 2^-96 relatively (below 2^32 units of the last bit of
// its significand) rounded to nearest; nothing when a midpoint might lie within
// that distance or the result is not a normal number.
std::optional<Extended> Rounded(Wide value, bool negative)
{
    constexpr std::uint64_t Half = std::uint64_t(1) << 63;
    constexpr std::uint64_t Doubt = std::uint64_t(1) << 40; // a margin of 2^8 over the bound
    auto significand = static_cast<std::uint64_t>(value.significand >> 64);
    const auto rest = static_cast<std::uint64_t>(value.significand);
    if (rest > Half - Doubt && rest < Half + Doubt)
        return std::nullopt;
    int exponent = value.exponent;
    if (rest > Half && ++significand == 0) { // rounded up to the next power of two
        significand = Half;
        ++exponent;
    }
    const int biased = exponent + ExponentBias;
    if (biased < 1 || biased > 0x7ffe)
        return std::nullopt;
    return Assembled(significand, biased, negative);
}

// x as an extended number, truncated: within 2^-63 relatively.
Extended ExtendedOf(Fixed x)
{
    if (x == 0)
        return 0;
    const Wide wide = FixedPoint::WideOf(x);
    return Assembled(static_cast<std::uint64_t>(wide.significand >> 64), wide.exponent + ExponentBias, x < 0);
}

// x as a Fixed, truncated toward zero (below 1u off); |x| < 8.
Fixed FixedOf(Extended x)
{
    const std::optional<Parts> parts = NormalParts(x);
    if (!parts)
        return 0; // zero, or a subnormal far below 1u
    const int shift = parts->exponent - 63 + FractionBits;
    const auto magnitude = static_cast<Fixed>(shift >= 0    ? U128(parts->significand) << shift
                                              : shift > -64 ? U128(parts->significand >> -shift)
                                                            : 0);
    return parts->negative ? -magnitude : magnitude;
}

// Series coefficients, each truncated to a Fixed (below 1u off). A quotient of
// quotients by integers is the quotient by their product, so k! is never formed.
template <std::size_t Count, typename Divisor>
constexpr std::array<Fixed, Count> Series(bool alternating, Divisor divisor)
{
    std::array<Fixed, Count> coefficients{};
    Fixed magnitude = One;
    for (std::size_t k = 0; k < Count; ++k) {
        magnitude /= divisor(k);
        coefficients[k] = alternating && k % 2 == 1 ? -magnitude : magnitude;
    }
    return coefficients;
}

template <std::size_t Count>
constexpr std::array<Fixed, Count> Reciprocals(bool alternating, int step)
{
    std::array<Fixed, Count> coefficients{};
    for (std::size_t k = 0; k < Count; ++k) {
        const Fixed magnitude = One / Fixed(1 + step * static_cast<int>(k));
        coefficients[k] = alternating && k % 2 == 1 ? -magnitude : magnitude;
    }
    return coefficients;
}

// The first term left out of each series is below 2^-110 where it is used.
// 1/k!: e^r for 0 <= r < ln(2)/64 < 2^-6.5.
constexpr auto ExpSeries = Series<13>(false, [](std::size_t k) { return Fixed(k == 0 ? 1 : k); });
// (-1)^k/(2k+1)!: sin(r)/r with t = r^2 <= 0.62.
constexpr auto SinSeries = Series<16>(true, [](std::size_t k) { return Fixed(k == 0 ? 1 : 2 * k * (2 * k + 1)); });
// (-1)^k/(2k)!: cos(r) with t = r^2 <= 0.62.
constexpr auto CosSeries = Series<17>(true, [](std::size_t k) { return Fixed(k == 0 ? 1 : (2 * k - 1) * 2 * k); });
// (-1)^k/(k+1): ln(1+z)/z for 0 <= z < 2^-5.9.
constexpr auto LnSeries = Reciprocals<20>(true, 1);
// 1/(k+1): -ln(1-w)/w for 0 < w <= 2^-7.
constexpr auto LnBelowOneSeries = Reciprocals<20>(false, 1);
// (-1)^k/(2k+1): atan(d)/d for d^2 <= 2^-10.
constexpr auto AtanSeries = Reciprocals<11>(true, 2);

// The sum of c[k] x^k. The terms from `Head` on are summed in extended
// precision first: that tail, of terms falling fast in size, is within 2^-58 of
// itself and is multiplied by x^Head, so it adds |x|^Head |tail| 2^-58 + 1u to
// the error. The head is Horner's rule in Fixed: 2u per step (a coefficient and
// a product) plus |x| times the error before.
template <std::size_t Head, const auto &c>
Fixed Polynomial(Fixed x)
{
    constexpr std::size_t Count = std::size(c);
    static_assert(Head < Count);
    static constexpr auto tailCoefficients = [] {
        std::array<Extended, Count> coefficients{};
        for (std::size_t k = Head; k < Count; ++k)
            coefficients[k] = static_cast<Extended>(c[k]) * 0x1p-124L; // within 2^-63 relatively
        return coefficients;
    }();
    const Extended shortX = ExtendedOf(x);
    Extended tail = tailCoefficients[Count - 1];
    for (std::size_t k = Count - 1; k-- > Head;)
        tail = tailCoefficients[k] + shortX * tail;
    Fixed sum = FixedOf(tail);
    for (std::size_t k = Head; k-- > 0;)
        sum = c[k] + Multiply(x, sum);
    return sum;
}

// x - n*c as a Fixed, for a constant 0 < c < 8 given as floor(c * 2^188) and
// |n| < 2^62. Both terms are taken modulo 2^128, that is modulo 8 in value, so
// the difference is right whenever its magnitude is below 8. Below 2.25u off:
// 1u from truncating x, 1u + |n| 2^-64 u from n*c.
Fixed Reduced(const Parts &x, std::int64_t n, const U192 &c)
{
    const int shift = x.exponent - 63 + FractionBits;
    U128 scaled = 0;
    if (shift >= 0)
        scaled = shift < 128 ? U128(x.significand) << shift : 0;
    else
        scaled = shift > -64 ? x.significand >> -shift : 0;
    if (x.negative)
        scaled = -scaled;
    const auto magnitude = static_cast<std::uint64_t>(n < 0 ? -n : n);
    const U128 multiple = n < 0 ? -MultiplyModular(magnitude, c) : MultiplyModular(magnitude, c);
    return static_cast<Fixed>(scaled - multiple);
}

struct Reduction {
    std::int64_t n;
    Fixed r;
};

// The n that brings x - n*c into [low, high), from an estimate that may be off by one.
std::optional<Reduction> Reduce(const Parts &x, Extended estimate, const U192 &c, Fixed low, Fixed high)
{
    auto n = static_cast<std::int64_t>(estimate);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Fixed r = Reduced(x, n, c);
        if (r < low)
            --n;
        else if (r >= high)
            ++n;
        else
            return Reduction{n, r};
    }
    return std::nullopt;
}

std::optional<Extended> FastExp(Extended x)
{
    // e^11355 and e^-11355 are still normal.
    const std::optional<Parts> parts = NormalParts(x);
    if (!parts || std::fabs(x) > 11355)
        return std::nullopt;
    // x = (64k + j) ln(2)/64 + r with 0 <= r < ln(2)/64, so e^x = 2^k 2^(j/64) e^r.
    const RoundingTables &tables = TheRoundingTables();
    const Extended estimate = std::floor(x * 92.332482616893657692L); // 64 / ln 2
    const std::optional<Reduction> reduction = Reduce(*parts, estimate, tables.expStep, 0, tables.expStepFixed);
    if (!reduction)
        return std::nullopt;
    // The series: 2u per step, the tail below 2^-106, and r's error of 2.25u
    // times the derivative (below 1.02): below 5u, relatively too as e^r >= 1.
    const Fixed power = Polynomial<6, ExpSeries>(reduction->r);
    // 2^(j/64) is rounded (0.5 unit of 2^-127), the product truncated (1 unit of 2^-126).
    Wide result = Multiply(Wide{tables.powersOfTwo[reduction->n & 63], 0}, FixedPoint::WideOf(power));
    result.exponent += static_cast<int>(reduction->n >> 6);
    return Rounded(result, false);
}

// ln x = e ln 2 + ln m with m = x / 2^e in [1, 2).
std::optional<Extended> FastLn(Extended x)
{
    const std::optional<Parts> parts = NormalParts(x);
    if (!parts || parts->negative)
        return std::nullopt;
    if (x == 1)
        return 0;
    const int j = static_cast<int>((parts->significand >> 57) & 63); // m in [1 + j/64, 1 + (j+1)/64)
    if (parts->exponent == -1 && j == 63) {
        // x in [1 - 2^-7, 1): ln x = -w (1 + w/2 + w^2/3 + ...) with w = 1 - x, exact.
        // The series is within 2.1u and at least 1, so relatively too.
        const std::uint64_t w = -parts->significand; // (1 - x) * 2^64, at most 2^57
        const Fixed series = Polynomial<9, LnBelowOneSeries>(Fixed(w) << (FractionBits - 64));
        return Rounded(Multiply(Normalized(w, 127 - 64), FixedPoint::WideOf(series)), true);
    }
    if (parts->exponent == 0 && j == 0) {
        // x in (1, 1 + 2^-6): ln x = z (1 - z/2 + z^2/3 - ...) with z = x - 1, exact.
        // The series is within 2.1u and at least 0.99, so relatively too.
        const std::uint64_t z = parts->significand - (std::uint64_t(1) << 63); // z * 2^63
        const Fixed series = Polynomial<9, LnSeries>(Fixed(z) << (FractionBits - 63));
        return Rounded(Multiply(Normalized(z, 127 - 63), FixedPoint::WideOf(series)), false);
    }
    // m r with r = LogReciprocal(j) / 2^10 lies in [1, 1 + 2^-5.9), exactly: ln m = ln(m r) + ln(1/r).
    const RoundingTables &tables = TheRoundingTables();
    const Fixed z = static_cast<Fixed>((U128(parts->significand) * LogReciprocal(j)) << (FractionBits - 73)) - One;
    // Below 3.5u: the series 2.1u times z, the product 1u, the table's rounding 0.5u.
    const Fixed lnM = tables.logOfReciprocal[j] + Multiply(z, Polynomial<9, LnSeries>(z));
    // e ln 2 + ln m with 112 fraction bits, for |e| < 2^14: 1 unit for e ln 2 (the
    // error of ln 2 times e is below 2^-114) and 1 unit for ln m: below 2^-110.9.
    constexpr int SumFractionBits = 112;
    const int e = parts->exponent;
    const U256 eLn2 = MultiplyWide(U128(e < 0 ? -e : e), tables.ln2);
    const auto scaledELn2 = static_cast<Fixed>((eLn2.high << SumFractionBits) | (eLn2.low >> (128 - SumFractionBits)));
    const Fixed sum = (e < 0 ? -scaledELn2 : scaledELn2) + (lnM >> (FractionBits - SumFractionBits));
    // Here |ln x| is at least ln(1 + 2^-6) or -ln(1 - 2^-7), above 2^-7.1: relatively below 2^-103.8.
    return Rounded(Normalized(Magnitude(sum), 127 - SumFractionBits), sum < 0);
}

// sin x, or cos x for `cosine`, by x = n pi/2 + r with |r| <= pi/4.
std::optional<Extended> FastSinCos(Extended x, bool cosine)
{
    const std::optional<Parts> parts = NormalParts(x);
    if (!parts || parts->exponent >= 62)
        return std::nullopt;
    const RoundingTables &tables = TheRoundingTables();
    const Extended estimate = std::floor(x * 0.63661977236758134308L + 0.5L); // 2/pi
    const std::optional<Reduction> reduction =
        Reduce(*parts, estimate, tables.halfPi, -tables.quarterPi, tables.quarterPi + 1);
    if (!reduction)
        return std::nullopt;
    const Fixed r = reduction->r; // within 2.25u; exactly x when n = 0
    // sin x is sin r, cos r, -sin r or -cos r as n mod 4 is 0, 1, 2 or 3; cos x = sin(x + pi/2).
    const std::int64_t quadrant = (reduction->n + (cosine ? 1 : 0)) & 3;
    const bool negative = quadrant >= 2;
    // t = r^2 within 1u + 2|r| 2.25u < 5u. Each series step adds 2u, t times the
    // error before, and t's error times the next coefficient (1/6 or 1/2); the
    // tail adds below 2^-107: at most (2u + 2.5u) / (1 - 0.62) < 12u for either.
    const Fixed t = Multiply(r, r);
    if (quadrant % 2 == 1) // cos r >= 0.7: relatively below 2^-120
        return Rounded(FixedPoint::WideOf(Polynomial<8, CosSeries>(t)), negative);
    const Fixed series = Polynomial<8, SinSeries>(t); // at least 0.9: relatively below 2^-120
    if (reduction->n == 0)
        return Rounded(Multiply(WideOf(*parts), FixedPoint::WideOf(series)), negative != parts->negative);
    // r's own error of 2.25u stays below 2^-98.8 relatively while |r| >= 2^-24.
    if (Magnitude(r) < (U128(1) << (FractionBits - 24)))
        return std::nullopt;
    return Rounded(Multiply(FixedPoint::WideOf(r), FixedPoint::WideOf(series)), negative != (r < 0));
}

// n/d for |n| <= 2^-5 and 1 <= d <= 2: the extended quotient (within 2^-61.4
// relatively, 1u more truncated) corrected once by the extended quotient of its
// residual: below 2.01u off.
Fixed Quotient(Fixed n, Fixed d)
{
    const Extended divisor = ExtendedOf(d);
    const Fixed first = FixedOf(ExtendedOf(n) / divisor);
    const Fixed residual = n - Multiply(d, first);
    return first + FixedOf(ExtendedOf(residual) / divisor);
}

// The angle of the point (x, y): atan(b/a) with b <= a the smaller and the larger
// of |x| and |y|, placed in its octant.
std::optional<Extended> FastAtan2(Extended y, Extended x)
{
    const RoundingTables &tables = TheRoundingTables();
    if ((y == 0 || x == 0) && std::isfinite(x) && std::isfinite(y)) {
        // On an axis: 0 or pi, with the sign of y (a negative zero x counts as
        // negative), or pi/2 with the sign of y.
        if (y == 0)
            return x > 0 || (x == 0 && !std::signbit(x)) ? y : Rounded(FixedPoint::WideOf(tables.pi), std::signbit(y));
        return Rounded(FixedPoint::WideOf(tables.halfPiFixed), y < 0);
    }
    const std::optional<Parts> partsOfY = NormalParts(y), partsOfX = NormalParts(x);
    if (!partsOfY || !partsOfX)
        return std::nullopt;
    const bool steep = std::fabs(y) > std::fabs(x);
    const Parts &a = steep ? *partsOfY : *partsOfX, &b = steep ? *partsOfX : *partsOfY;
    // t = b/a = T 2^(d-127) with T = floor(b 2^127 / a), exact to 1 unit in 2^126.
    const int d = b.exponent - a.exponent;
    const U128 numerator = U128(b.significand) << 63;
    const U128 remainder = numerator % a.significand;
    const U128 quotient = (numerator / a.significand) << 64 | ((remainder << 64) / a.significand);
    const Wide t = Normalized(quotient, d);
    const Fixed fixedT = FixedPoint::FixedOf(t); // within 1.01u
    Fixed theta = 0;
    if (d <= -8) {
        // t < 2^-7: atan(t) = t A(t^2), t^2 within 1.1u, A within 2.4u of a value
        // near 1, the product truncated: relatively below 2^-122.
        const Wide angle = Multiply(t, FixedPoint::WideOf(Polynomial<5, AtanSeries>(Multiply(fixedT, fixedT))));
        if (!steep && !partsOfX->negative)
            return Rounded(angle, partsOfY->negative);
        theta = FixedPoint::FixedOf(angle); // within 1.1u
    } else {
        // 2^-8 < t <= 1: atan(t) = atan(c) + atan(delta), c = j/16 nearest to t, with
        // delta = (t - c)/(1 + t c), |delta| <= 2^-5. t - c is exact, 1 + t c within
        // 1u, delta within 2.01u + 1u, atan(delta) within 4.2u, the table 0.5u: below
        // 6u with t's own error of 1.01u, and atan(t) > 2^-8.1: relatively below 2^-113.
        const auto j = static_cast<int>((fixedT + (One >> 5)) >> (FractionBits - 4));
        const Fixed difference = fixedT - (Fixed(j) << (FractionBits - 4));
        const Fixed delta = Quotient(difference, One + (fixedT >> 4) * j);
        theta = tables.arcTangents[j] + Multiply(delta, Polynomial<5, AtanSeries>(Multiply(delta, delta)));
    }
    // pi - theta and pi/2 -+ theta are above 0.78 and 1u more off: no worse.
    if (steep)
        theta = partsOfX->negative ? tables.halfPiFixed + theta : tables.halfPiFixed - theta;
    else if (partsOfX->negative)
        theta = tables.pi - theta;
    return Rounded(FixedPoint::WideOf(theta), partsOfY->negative);
}

} // namespace

Extended RoundedExp(Extended x)
{
    if (const std::optional<Extended> result = FastExp(x))
        return *result;
    return x == 0 ? 1 : MpfrRounded(MpfrFunction::Exp, x);
}

Extended RoundedLn(Extended x)
{
    if (const std::optional<Extended> result = FastLn(x))
        return *result;
    return MpfrRounded(MpfrFunction::Ln, x);
}

Extended RoundedSin(Extended x)
{
    if (const std::optional<Extended> result = FastSinCos(x, false))
        return *result;
    return x == 0 ? x : MpfrRounded(MpfrFunction::Sin, x);
}

Extended RoundedCos(Extended x)
{
    if (const std::optional<Extended> result = FastSinCos(x, true))
        return *result;
    return x == 0 ? 1 : MpfrRounded(MpfrFunction::Cos, x);
}

Extended RoundedAtan2(Extended y, Extended x)
{
    if (const std::optional<Extended> result = FastAtan2(y, x))
        return *result;
    return MpfrRoundedAtan2(y, x);
}

} // namespace Morvane
