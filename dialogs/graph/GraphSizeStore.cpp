#include "dialogs/graph/GraphSizeStore.h"

#include "common/settings/SettingsStore.h"

#include <QStandardPaths>
#include <stdexcept>

namespace {

constexpr int SmallestSide = 200;
constexpr int LargestSide = 20000;

} // namespace

GraphSizeStore::GraphSizeStore(QString path) : m_path(std::move(path)) {}

QString GraphSizeStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Morvane/Graph.ini");
}

std::optional<QSize> GraphSizeStore::Load() const
{
    const auto store = SettingsStore::OpenReadOnly(SettingsLocation::IniFile(m_path));
    if (!store)
        return std::nullopt;
    try {
        const int width = store->ReadInteger(QStringLiteral("Graph/Width"));
        const int height = store->ReadInteger(QStringLiteral("Graph/Height"));
        if (width < SmallestSide || height < SmallestSide || width > LargestSide || height > LargestSide)
            return std::nullopt;
        return QSize(width, height);
    } catch (const std::runtime_error &) {
        return std::nullopt; // missing or not a number: the window's own size
    }
}

// Through the settings store, so that a full disk leaves the file as it was;
// the size is a convenience, and a failure to keep it is not reported.
void GraphSizeStore::Save(QSize size) const
{
    const auto store = SettingsStore::OpenForWriting(SettingsLocation::IniFile(m_path));
    if (!store)
        return;
    try {
        store->WriteInteger(QStringLiteral("Graph/Width"), size.width());
        store->WriteInteger(QStringLiteral("Graph/Height"), size.height());
    } catch (const std::runtime_error &) {
    }
}
