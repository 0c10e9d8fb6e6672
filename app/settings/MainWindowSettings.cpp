/*
 * Loads and saves the main window's position, colours, selected equation, decimal places and last
 * folder in a SettingsStore at the given location. It reaches the window only through
 * MainWindowSettingsTarget. Position and colours fall back to defaults when the store cannot be
 * opened or a value is absent. The selectors are left untouched in that case. A save does nothing
 * when the store cannot be opened for writing.
 */
#include "app/settings/MainWindowSettings.h"

#include "app/settings/SettingsStore.h"

#include <exception>
#include <functional>

namespace Morvane {

namespace {
// The stored value, or the fallback when the store or the value is missing.
qint32 readOr(const SettingsStore *store, const char *name, qint32 fallback)
{
    // A null store, which means opening failed, gives the fallback just as an absent name does.
    // ReadInteger is called only for a value that exists.
    return store && store->ValueExists(name) ? store->ReadInteger(name) : fallback;
}

void loadSelector(const SettingsLocation &location, const char *name, const std::function<void(int)> &select)
{
    // When either the store or the value is missing, select is never called, so the window keeps
    // its current selection.
    const auto store = SettingsStore::OpenReadOnly(location);
    if (store && store->ValueExists(name))
        select(store->ReadInteger(name));
}

// Whether enough of the frame shows on one screen for the user to reach it.
bool canBeReached(const QRect &frame, const QList<QRect> &screens, int titleBarHeight)
{
    // Each screen is tested alone. With an 800x600 frame at (-780, 0) on a screen at 0,0 of
    // 1920x1080, the shown part is 20 wide, so the frame is reachable only if MinimumVisibleWidth
    // is at most 20. A frame split over two screens that shows too little on each counts as
    // unreachable.
    for (const QRect &screen : screens) {
        const QRect shown = frame.intersected(screen);
        if (shown.width() >= MinimumVisibleWidth && shown.height() >= titleBarHeight)
            return true;
    }
    return false;
}

void saveSelector(const SettingsLocation &location, const char *name, int index)
{
    if (const auto store = SettingsStore::OpenForWriting(location))
        store->WriteInteger(name, index);
}
} // namespace

void LoadWindowSettings(MainWindowSettingsTarget &window, const SettingsLocation &location)
{
    const QSize screen = window.ScreenSize();
    const QSize outer = window.OuterSize();
    // Integer division truncates. With a 1920x1080 screen and an 800x600 frame, this gives (560,
    // 240).
    const QPoint centred((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
    const auto store = SettingsStore::OpenReadOnly(location);
    // Top and Left fall back independently, so a store holding only Top pairs it with the centred
    // left.
    const int top = readOr(store.get(), SettingNames::Top, centred.y());
    window.SetTop(top);
    const int left = readOr(store.get(), SettingNames::Left, centred.x());
    window.SetLeft(left);
    // The test uses the outer size at the loaded position. When it fails, both coordinates return
    // to the centre.
    if (!canBeReached(QRect(QPoint(left, top), outer), window.ScreenAreas(), window.TitleBarHeight())) {
        window.SetTop(centred.y());
        window.SetLeft(centred.x());
    }
    window.SetBackgroundColor(ColorValue(readOr(store.get(), SettingNames::BackgroundColor, qint32(DefaultBackground))));
    window.ApplyTextColor(ColorValue(readOr(store.get(), SettingNames::TextColor, qint32(DefaultTextColor))));
}

void LoadSelectedEquation(MainWindowSettingsTarget &window, const SettingsLocation &location)
{
    loadSelector(location, SettingNames::SelectedEquation, [&](int index) { window.SetSelectedEquation(index); });
}

void LoadDecimalPlaces(MainWindowSettingsTarget &window, const SettingsLocation &location)
{
    loadSelector(location, SettingNames::DecimalPlaces, [&](int index) { window.SetDecimalPlaces(index); });
}

void SaveWindowSettings(const MainWindowSettingsTarget &window, const SettingsLocation &location)
{
    // One store is opened for all four writes. If opening fails, nothing is written.
    const auto store = SettingsStore::OpenForWriting(location);
    if (!store)
        return;
    store->WriteInteger(SettingNames::Top, window.Top());
    store->WriteInteger(SettingNames::Left, window.Left());
    // Colours are stored as qint32, matching how readOr reads them back.
    store->WriteInteger(SettingNames::BackgroundColor, qint32(window.BackgroundColor()));
    store->WriteInteger(SettingNames::TextColor, qint32(window.TextColor()));
}

void SaveSelectedEquation(const MainWindowSettingsTarget &window, const SettingsLocation &location)
{
    saveSelector(location, SettingNames::SelectedEquation, window.SelectedEquation());
}

void SaveDecimalPlaces(const MainWindowSettingsTarget &window, const SettingsLocation &location)
{
    saveSelector(location, SettingNames::DecimalPlaces, window.DecimalPlaces());
}

QString LoadLastFolder(const SettingsLocation &location)
{
    const auto store = SettingsStore::OpenReadOnly(location);
    return store ? store->ReadText(SettingNames::LastFolder) : QString();
}

void SaveLastFolder(const QString &folder, const SettingsLocation &location)
{
    // Any std::exception from opening the store or writing to it stops here, so this function
    // never throws to its caller.
    try {
        if (const auto store = SettingsStore::OpenForWriting(location))
            store->WriteText(SettingNames::LastFolder, folder);
    } catch (const std::exception &) {
        // A folder that cannot be kept is only not offered next time.
    }
}

} // namespace Morvane
