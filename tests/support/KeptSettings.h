#pragma once
// The main window's six kept settings as a window holds them when it closes,
// for the tests that save them; saving writes these six and nothing else.

#include "common/settings/MainWindowSettings.h"

inline Morvane::MainWindowSettings KeptSettings(int top, int left, ColorValue background, ColorValue text, int kind,
                                                int decimals)
{
    Morvane::MainWindowSettings settings;
    settings.top = top;
    settings.left = left;
    settings.background = background;
    settings.text = text;
    settings.selectedEquation = kind;
    settings.decimalPlaces = decimals;
    return settings;
}
