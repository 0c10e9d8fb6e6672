/*
 * Says where settings are kept and opens them there: the registry natively on Windows, an INI file
 * elsewhere.
 */
#include "common/settings/SettingsLocation.h"

#include <QFileInfo>
#include <QStandardPaths>

SettingsLocation SettingsLocation::Default()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("HKEY_CURRENT_USER\\Software\\Morvane"), QSettings::NativeFormat};
#else
    return IniFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/Morvane/Morvane.ini"));
#endif
}

SettingsLocation SettingsLocation::IniFile(const QString &path)
{
    return {path, QSettings::IniFormat};
}

bool SettingsLocation::Exists() const
{
#ifdef Q_OS_WIN
    if (format == QSettings::NativeFormat) {
        // A registry key exists when its parent lists it.
        const QSettings parent(path.section(QLatin1Char('\\'), 0, -2), format);
        // For "HKEY_CURRENT_USER\Software\Morvane", the parent "HKEY_CURRENT_USER\Software" is
        // opened and "Morvane" is looked for among its groups, ignoring case.
        return parent.childGroups().contains(path.section(QLatin1Char('\\'), -1), Qt::CaseInsensitive);
    }
#endif
    return QFileInfo(path).isFile();
}

std::unique_ptr<QSettings> SettingsLocation::Open() const
{
    // Each call returns a new QSettings that the caller owns.
    return std::make_unique<QSettings>(path, format);
}
