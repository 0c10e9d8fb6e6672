#pragma once
// Conversions between stored colour values and QColor (Qt Gui).

#include "common/uColorValue.h"

#include <QColor>

inline QColor ColorFromValue(ColorValue value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline ColorValue ValueFromColor(const QColor &color)
{
    return ColorValue(color.red()) | ColorValue(color.green()) << 8 | ColorValue(color.blue()) << 16;
}
