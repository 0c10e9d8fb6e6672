#pragma once
// Colour values as the program stores them: 32 bits, red in the low byte, then
// green, then blue (0x00BBGGRR).

#include <QColor>
#include <cstdint>

using ColorValue = std::uint32_t;

inline constexpr ColorValue clMaroon = 0x00000080;
inline constexpr ColorValue clWhite = 0x00FFFFFF;

inline QColor ColorFromValue(ColorValue value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline ColorValue ValueFromColor(const QColor &color)
{
    return ColorValue(color.red()) | ColorValue(color.green()) << 8 | ColorValue(color.blue()) << 16;
}
