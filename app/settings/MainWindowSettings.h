#pragma once
// The six settings the main window keeps between runs, read while it is created
// and written when it closes. Each operation opens the store on its own. An
// error (a stored value of the wrong type, a value that cannot be written)
// throws std::runtime_error and ends the operation at that value; the caller
// runs the three loads in one handler and the three saves in another, so that
// the general error report shows it and the rest of that handler does not run.
// Needs Qt Core only.

#include "app/settings/MainWindowSettingsTarget.h"
#include "app/settings/SettingsLocation.h"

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

// Position and the two colours. The window is centred on the screen when no
// position is stored, and when at the stored one less than a title bar's
// height and MinimumVisibleWidth of it would show on any screen.
void LoadWindowSettings(MainWindowSettingsTarget &window, const SettingsLocation &location = SettingsLocation::Default());
// The problem-kind selector's entry; kept as it is when missing.
void LoadSelectedEquation(MainWindowSettingsTarget &window, const SettingsLocation &location = SettingsLocation::Default());
// The decimal-places selector's entry; kept as it is when missing.
void LoadDecimalPlaces(MainWindowSettingsTarget &window, const SettingsLocation &location = SettingsLocation::Default());

// Each save writes nothing, silently, when the store cannot be written.
void SaveWindowSettings(const MainWindowSettingsTarget &window, const SettingsLocation &location = SettingsLocation::Default());
void SaveSelectedEquation(const MainWindowSettingsTarget &window, const SettingsLocation &location = SettingsLocation::Default());
void SaveDecimalPlaces(const MainWindowSettingsTarget &window, const SettingsLocation &location = SettingsLocation::Default());

// The folder of the file last chosen in a file dialog; empty when none is kept.
QString LoadLastFolder(const SettingsLocation &location = SettingsLocation::Default());
// Keeps it at once; nothing, silently, when the store cannot be written.
void SaveLastFolder(const QString &folder, const SettingsLocation &location = SettingsLocation::Default());

} // namespace Morvane
