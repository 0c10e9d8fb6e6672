#include "dialogs/graph/GraphSizeStore.h"

#include <QSettings>
#include <QStandardPaths>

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
    const QSettings settings(m_path, QSettings::IniFormat);
    bool widthRead = false, heightRead = false;
    const int width = settings.value(QStringLiteral("Graph/Width")).toInt(&widthRead);
    const int height = settings.value(QStringLiteral("Graph/Height")).toInt(&heightRead);
    if (!widthRead || !heightRead || width < SmallestSide || height < SmallestSide || width > LargestSide ||
        height > LargestSide)
        return std::nullopt;
    return QSize(width, height);
}

void GraphSizeStore::Save(QSize size) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Graph/Width"), size.width());
    settings.setValue(QStringLiteral("Graph/Height"), size.height());
}
