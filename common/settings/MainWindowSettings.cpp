#include "common/settings/MainWindowSettings.h"

#include "common/settings/SettingsStore.h"

#include <algorithm>
#include <exception>

namespace Morvane {

namespace {
// The stored value, or the fallback when the store or the value is missing.
qint32 readOr(const SettingsStore *store, const char *name, qint32 fallback)
{
    return store && store->ValueExists(name) ? store->ReadInteger(name) : fallback;
}

// Whether enough of a window of that outer size at left, top shows on one
// screen for the user to reach it. In 64 bits: a stored edge may lie at the
// end of the 32-bit range.
bool canBeReached(qint64 left, qint64 top, QSize outer, const QList<QRect> &screens, int titleBarHeight)
{
    for (const QRect &screen : screens) {
        const qint64 shownWidth = std::min<qint64>(left + outer.width(), qint64(screen.x()) + screen.width()) -
                                  std::max<qint64>(left, screen.x());
        const qint64 shownHeight = std::min<qint64>(top + outer.height(), qint64(screen.y()) + screen.height()) -
                                   std::max<qint64>(top, screen.y());
        if (shownWidth >= MinimumVisibleWidth && shownHeight >= titleBarHeight)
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
    SettingsStore::RemoveLeftovers(location);
    const QPoint centred = CentredPosition(settings.screenSize, settings.outerSize);
    const auto store = SettingsStore::OpenReadOnly(location);
    settings.top = readOr(store.get(), SettingNames::Top, centred.y());
    settings.left = readOr(store.get(), SettingNames::Left, centred.x());
    if (!canBeReached(settings.left, settings.top, settings.outerSize, settings.screenAreas, settings.titleBarHeight)) {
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
    // In one write, so that the file holds either these six or those it held.
    store->WriteIntegers({{SettingNames::Top, settings.top},
                          {SettingNames::Left, settings.left},
                          {SettingNames::BackgroundColor, qint32(settings.background)},
                          {SettingNames::TextColor, qint32(settings.text)},
                          {SettingNames::SelectedEquation, settings.selectedEquation},
                          {SettingNames::DecimalPlaces, settings.decimalPlaces}});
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
