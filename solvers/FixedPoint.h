#pragma once
// Integer arithmetic of 128 bits and more for the correctly rounded functions:
// signed fixed-point numbers with 124 fraction bits, and unsigned 128-bit
// significands of wider-ranged values. Every operation either is exact or
// truncates, so the error of each step is below one unit of its last bit.

#include <bit>
#include <cstdint>

namespace Morvane::FixedPoint {

__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;

/// A signed fixed-point number: the value is Fixed / 2^124, so |value| < 8.
using Fixed = I128;
inline constexpr int FractionBits = 124;
inline constexpr Fixed One = Fixed(1) << FractionBits;

inline constexpr U128 Low64 = ~std::uint64_t(0);

inline int LeadingZeros(U128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

struct U256 {
    U128 high, low;
};

/// The exact 256-bit product.
inline U256 MultiplyWide(U128 a, U128 b)
{
    const U128 a1 = a >> 64, a0 = a & Low64, b1 = b >> 64, b0 = b & Low64;
    const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const U128 middle = (p00 >> 64) + (p01 & Low64) + (p10 & Low64); // below 3 * 2^64
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | (p00 & Low64)};
}

inline U128 Magnitude(Fixed x)
{
    return x < 0 ? -static_cast<U128>(x) : static_cast<U128>(x);
}

/// a * b truncated toward zero; |a * b| must stay below 8.
inline Fixed Multiply(Fixed a, Fixed b)
{
    const U256 product = MultiplyWide(Magnitude(a), Magnitude(b));
    const auto magnitude = static_cast<Fixed>((product.high << (128 - FractionBits)) | (product.low >> FractionBits));
    return (a < 0) != (b < 0) ? -magnitude : magnitude;
}

/// A positive value significand * 2^(exponent - 127) of any magnitude; the
/// significand is normalized (bit 127 set) by Normalized().
struct Wide {
    U128 significand = 0;
    int exponent = 0;
};

inline Wide Normalized(U128 significand, int exponent)
{
    const int shift = LeadingZeros(significand);
    return {significand << shift, exponent - shift};
}

/// |x| as a Wide; x must not be zero.
inline Wide WideOf(Fixed x)
{
    return Normalized(Magnitude(x), 127 - FractionBits);
}

/// a * b, the product's significand truncated to 128 bits.
inline Wide Multiply(Wide a, Wide b)
{
    return Normalized(MultiplyWide(a.significand, b.significand).high, a.exponent + b.exponent + 1);
}

/// A positive Wide below 8 as a Fixed, truncated.
inline Fixed FixedOf(Wide x)
{
    const int shift = 127 - FractionBits - x.exponent; // significand * 2^-shift
    return shift >= 128 ? 0 : static_cast<Fixed>(x.significand >> shift);
}

/// A 192-bit unsigned integer, least significant word first.
struct U192 {
    std::uint64_t words[3];
};

/// floor(n * c / 2^64) mod 2^128: the bits 64 to 191 of the product.
inline U128 MultiplyModular(std::uint64_t n, const U192 &c)
{
    const U128 p0 = U128(n) * c.words[0], p1 = U128(n) * c.words[1], p2 = U128(n) * c.words[2];
    return (p0 >> 64) + p1 + (p2 << 64); // wraps modulo 2^128
}

} // namespace Morvane::FixedPoint
