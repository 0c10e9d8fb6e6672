#pragma once
// What the settings sequences read from and apply to the main window.

#include <QSize>
#include <cstdint>

// Colour value 0x00BBGGRR; the same type as ColorValue of common/uColors.h,
// which this Qt Core layer cannot include.
using ColorValue = std::uint32_t;

namespace Morvane {

class MainWindowSettingsTarget {
public:
    virtual ~MainWindowSettingsTarget() = default;

    // The window's outer size (with its frame) and the whole primary screen's size.
    virtual QSize outerSize() const = 0;
    virtual QSize screenSize() const = 0;

    // The window's outer edges, screen pixels.
    virtual int top() const = 0;
    virtual void setTop(int top) = 0;
    virtual int left() const = 0;
    virtual void setLeft(int left) = 0;

    virtual ColorValue background() const = 0;
    virtual void setBackground(ColorValue color) = 0;
    // The page labels' font colour (all of them share it) and ApplyTextColor.
    virtual ColorValue textColor() const = 0;
    virtual void applyTextColor(ColorValue color) = 0;

    // The selectors' entries; -1 when none is shown. Setting one is not the
    // user's choice: it must run no change handler and recalculate nothing.
    // Any index is passed on unchecked.
    virtual int kindIndex() const = 0;
    virtual void setKindIndex(int index) = 0;
    virtual int decimalsIndex() const = 0;
    virtual void setDecimalsIndex(int index) = 0;
};

} // namespace Morvane
