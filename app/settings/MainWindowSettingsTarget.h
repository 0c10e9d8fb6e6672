#pragma once
// What the settings sequences read from and apply to the main window. The
// colour operations have the main window's own names and signatures, so the
// window can implement this interface directly.

#include "common/uColorValue.h"

#include <QList>
#include <QRect>
#include <QSize>

namespace Morvane {

class MainWindowSettingsTarget {
public:
    virtual ~MainWindowSettingsTarget() = default;

    // The window's outer size (with its frame) and the whole primary screen's size.
    virtual QSize OuterSize() const = 0;
    virtual QSize ScreenSize() const = 0;
    // Every screen's area on the virtual desktop, and the height of a title bar.
    virtual QList<QRect> ScreenAreas() const = 0;
    virtual int TitleBarHeight() const = 0;

    // The window's outer edges, screen pixels.
    virtual int Top() const = 0;
    virtual void SetTop(int top) = 0;
    virtual int Left() const = 0;
    virtual void SetLeft(int left) = 0;

    virtual ColorValue BackgroundColor() const = 0;
    virtual void SetBackgroundColor(ColorValue color) = 0;
    // The page labels' font colour (all of them share it) and ApplyTextColor.
    virtual ColorValue TextColor() const = 0;
    virtual void ApplyTextColor(ColorValue color) = 0;

    // The kind index of cmbListOfEquations and the index of cmbDecimalPlaces;
    // -1 when none is shown. Setting one is not the
    // user's choice: it must run no change handler and recalculate nothing.
    // Any index is passed on unchecked.
    virtual int SelectedEquation() const = 0;
    virtual void SetSelectedEquation(int index) = 0;
    virtual int DecimalPlaces() const = 0;
    virtual void SetDecimalPlaces(int index) = 0;
};

} // namespace Morvane
