#pragma once
// A colour value as the program stores it: 32 bits, red in the low byte, then
// green, then blue (0x00BBGGRR). No toolkit needed.

#include <cstdint>

using ColorValue = std::uint32_t;

inline constexpr ColorValue clMaroon = 0x00000080;
inline constexpr ColorValue clWhite = 0x00FFFFFF;
