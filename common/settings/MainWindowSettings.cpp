#include "common/settings/MainWindowSettings.h"

#include "common/settings/SettingsStore.h"

#include <exception>

namespace Morvane {

namespace {
// The stored value, or the fallback when the store or the value is missing.
qint32 readOr(const SettingsStore *store, const char *name, qint32 fallback)
{
    return store && store->ValueExists(name) ? store->ReadInteger(name) : fallback;
}

// Whether enough of the frame shows on one screen for the user to reach it.
bool canBeReached(const QRect &frame, const QList<QRect> &screens, int titleBarHeight)
{
    for (const QRect &screen : screens) {
        const QRect shown = frame.intersected(screen);
        if (shown.width() >= MinimumVisibleWidth && shown.height() >= titleBarHeight)
            return true;
    }
    return false;
}
} // namespace

QPoint CentredPosition(QSize screen, QSize outer)
{
    return QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

void LoadMainWindowSettings(MainWindowSettings &settings, const SettingsLocation &location)
{
    const QPoint centred = CentredPosition(settings.screenSize, settings.outerSize);
    const auto store = SettingsStore::OpenReadOnly(location);
    settings.top = readOr(store.get(), SettingNames::Top, centred.y());
    settings.left = readOr(store.get(), SettingNames::Left, centred.x());
    if (!canBeReached(QRect(QPoint(settings.left, settings.top), settings.outerSize), settings.screenAreas,
                      settings.titleBarHeight)) {
        settings.top = centred.y();
        settings.left = centred.x();
    }
    settings.background = ColorValue(readOr(store.get(), SettingNames::BackgroundColor, qint32(DefaultBackground)));
    settings.text = ColorValue(readOr(store.get(), SettingNames::TextColor, qint32(DefaultTextColor)));
    settings.selectedEquation = readOr(store.get(), SettingNames::SelectedEquation, settings.selectedEquation);
    settings.decimalPlaces = readOr(store.get(), SettingNames::DecimalPlaces, settings.decimalPlaces);
}

void SaveMainWindowSettings(const MainWindowSettings &settings, const SettingsLocation &location)
{
    const auto store = SettingsStore::OpenForWriting(location);
    if (!store)
        return;
    store->WriteInteger(SettingNames::Top, settings.top);
    store->WriteInteger(SettingNames::Left, settings.left);
    store->WriteInteger(SettingNames::BackgroundColor, qint32(settings.background));
    store->WriteInteger(SettingNames::TextColor, qint32(settings.text));
    store->WriteInteger(SettingNames::SelectedEquation, settings.selectedEquation);
    store->WriteInteger(SettingNames::DecimalPlaces, settings.decimalPlaces);
}

QString LoadLastFolder(const SettingsLocation &location)
{
    const auto store = SettingsStore::OpenReadOnly(location);
    return store ? store->ReadText(SettingNames::LastFolder) : QString();
}

void SaveLastFolder(const QString &folder, const SettingsLocation &location)
{
    try {
        if (const auto store = SettingsStore::OpenForWriting(location))
            store->WriteText(SettingNames::LastFolder, folder);
    } catch (const std::exception &) {
        // A folder that cannot be kept is only not offered next time.
    }
}

} // namespace Morvane
