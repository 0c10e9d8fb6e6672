#include "solvers/exact/ExactValue.h"

#include "solvers/Checked.h"
#include "solvers/exact/Radicals.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace Morvane {

Surd RationalSurd(const mpq_class &value)
{
    return {value, 0, 1, false};
}

Surd SquareRootOf(const mpq_class &value)
{
    if (value == 0)
        return RationalSurd(0);
    const mpq_class magnitude = abs(value);
    // √(n/d) = √(n·d)/d
    const PowerSplit split = SplitPower(magnitude.get_num() * magnitude.get_den(), 2);
    mpq_class coefficient(split.outside, magnitude.get_den());
    coefficient.canonicalize();
    if (value < 0)
        return {0, coefficient, split.inside, true};
    if (split.inside == 1)
        return RationalSurd(coefficient);
    return {0, coefficient, split.inside, false};
}

namespace {

constexpr mp_bitcnt_t Precision = 256;

using Float = mpf_class;

long double ToExtended(const Float &value)
{
    if (value == 0)
        return 0;
    mp_exp_t exponent = 0;
    const std::string digits = Float(abs(value)).get_str(exponent, 10, 24);
    const std::string text = (value < 0 ? "-0." : "0.") + digits + "e" + std::to_string(exponent);
    return std::strtold(text.c_str(), nullptr);
}

Float ToFloat(const mpq_class &value)
{
    return Float(value, Precision);
}

// The real part and the root part of a surd, each as a float.
Float RootPart(const Surd &value)
{
    return ToFloat(value.coefficient) * sqrt(Float(value.radicand, Precision));
}

Float RealValue(const Surd &value)
{
    return ToFloat(value.rational) + RootPart(value);
}

Float CubeRoot(const Float &value)
{
    if (value == 0)
        return Float(0, Precision);
    const Float magnitude = abs(value);
    long exponent = 0;
    const double mantissa = mpf_get_d_2exp(&exponent, magnitude.get_mpf_t());
    // magnitude = mantissa·2^exponent: the root of the mantissa times 2^(exponent/3),
    // the first from the correctly rounded functions, so that every platform starts
    // Newton's steps from the same value.
    const long third = exponent >= 0 ? exponent / 3 : -((-exponent + 2) / 3);
    const Checked scaled = std::ldexp(mantissa, static_cast<int>(exponent - 3 * third));
    Float root(static_cast<double>(Exp(Ln(scaled) / 3).value()), Precision);
    if (third >= 0)
        mpf_mul_2exp(root.get_mpf_t(), root.get_mpf_t(), static_cast<mp_bitcnt_t>(third));
    else
        mpf_div_2exp(root.get_mpf_t(), root.get_mpf_t(), static_cast<mp_bitcnt_t>(-third));
    for (int step = 0; step < 5; ++step) // 53 bits doubling to more than 256
        root = (2 * root + magnitude / (root * root)) / 3;
    return value < 0 ? Float(-root) : root;
}

std::complex<long double> ApproximateSurd(const Surd &value)
{
    if (value.imaginary)
        return {ToExtended(ToFloat(value.rational)), ToExtended(RootPart(value))};
    return ToExtended(RealValue(value));
}

std::complex<long double> ApproximateCardano(const CardanoRoot &root)
{
    Float s(0, Precision);
    Float u(0, Precision);
    for (std::size_t index = 0; index < root.terms.size(); ++index) {
        const CubeRootTerm &term = root.terms[index];
        (index == 0 ? s : u) = ToFloat(term.coefficient) * CubeRoot(RealValue(term.radicand));
    }
    const Float shift = ToFloat(root.shift);
    if (root.pair == 0)
        return ToExtended(shift + s + u);
    const Float imaginary = sqrt(Float(3, Precision)) * (s - u) / 2;
    return {ToExtended(shift - (s + u) / 2), ToExtended(root.pair * abs(imaginary))};
}

std::complex<long double> ApproximateTrigonometric(const TrigonometricRoot &root)
{
    // y = cos(arccos(C)/3 + turn·2π/3) is the root of 4y³ - 3y = C in [1/2, 1]
    // (turn 0), [-1, -1/2] (turn 1) or [-1/2, 1/2] (turn -1), where 4y³ - 3y is
    // monotonic: bisection finds it to full precision even when two roots of the
    // cubic lie close together.
    const Float cosine = RealValue(root.cosine);
    const auto excess = [&](const Float &y) { return sgn(Float(4 * y * y * y - 3 * y - cosine)); };
    Float low(root.turn == 0 ? 0.5 : root.turn == 1 ? -1.0 : -0.5, Precision);
    Float high(root.turn == 0 ? 1.0 : root.turn == 1 ? -0.5 : 0.5, Precision);
    const int lowSign = excess(low);
    for (mp_bitcnt_t step = 0; step < Precision; ++step) {
        const Float middle = (low + high) / 2;
        (excess(middle) == lowSign ? low : high) = middle;
    }
    return ToExtended(ToFloat(root.shift) + RealValue(root.amplitude) * low);
}

} // namespace

std::complex<long double> Approximate(const ExactValue &value)
{
    if (const auto *surd = std::get_if<Surd>(&value))
        return ApproximateSurd(*surd);
    if (const auto *cardano = std::get_if<CardanoRoot>(&value))
        return ApproximateCardano(*cardano);
    return ApproximateTrigonometric(std::get<TrigonometricRoot>(value));
}

} // namespace Morvane
