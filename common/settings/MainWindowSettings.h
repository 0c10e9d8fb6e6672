#pragma once
// The six settings the main window keeps between runs, as one value that the
// window fills and applies: read while the window is created, written when it
// closes. An error (a stored value of the wrong type, values that cannot be
// written) throws std::runtime_error and ends the loading at that value, or
// the saving, so that the caller's general error report shows it. Needs Qt
// Core only.

#include "common/settings/SettingsLocation.h"
#include "common/uColorValue.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Morvane {

namespace SettingNames {
inline constexpr char Top[] = "Top";
inline constexpr char Left[] = "Left";
inline constexpr char BackgroundColor[] = "Background Color";
inline constexpr char TextColor[] = "Text Color";
inline constexpr char SelectedEquation[] = "Selected Equation";
inline constexpr char DecimalPlaces[] = "Decimal Places";
// Beside the six: the folder where the next file dialog opens.
inline constexpr char LastFolder[] = "Last Folder";
} // namespace SettingNames

inline constexpr ColorValue DefaultBackground = clMaroon;
inline constexpr ColorValue DefaultTextColor = clWhite;
inline constexpr int MinimumVisibleWidth = 100;

struct MainWindowSettings {
    // Kept between runs, in the order they are read and written.
    int top = 0; // the window's outer edges, screen pixels
    int left = 0;
    ColorValue background = DefaultBackground;
    ColorValue text = DefaultTextColor; // the page labels' colour
    int selectedEquation = 0;           // the chosen kind's stored code; -1 when none is shown
    int decimalPlaces = 0;              // index of the decimal-places selector; -1 when none is shown

    // Never stored: what the loading places the window by.
    QSize outerSize;          // the window with its frame
    QSize screenSize;         // the whole primary screen
    QList<QRect> screenAreas; // every screen's area on the virtual desktop
    int titleBarHeight = 0;
};

// Where a window of that outer size is centred on a screen of that size; each
// half drops its fraction.
QPoint CentredPosition(QSize screen, QSize outer);

// Reads the six values into settings, in their order. The position and the
// colours take their defaults when missing (the window is centred on the
// screen), the selectors' entries stay as they are. The window is centred too
// when at the stored position less than a title bar's height and
// MinimumVisibleWidth of it would show on any screen. An error leaves the
// values read before it in settings and the rest as they were. What a save
// cut short left beside the file is removed first.
void LoadMainWindowSettings(MainWindowSettings &settings,
                            const SettingsLocation &location = SettingsLocation::Default());
// Writes the six values in one write, all or none (the error names "Top");
// nothing, silently, when the store cannot be written.
void SaveMainWindowSettings(const MainWindowSettings &settings,
                            const SettingsLocation &location = SettingsLocation::Default());

// The folder of the file last chosen in a file dialog; empty when none is kept.
QString LoadLastFolder(const SettingsLocation &location = SettingsLocation::Default());
// Keeps it at once; nothing, silently, when the store cannot be written.
void SaveLastFolder(const QString &folder, const SettingsLocation &location = SettingsLocation::Default());

} // namespace Morvane
