#pragma once
// Where the main window's settings are kept: on Windows the registry key
// HKEY_CURRENT_USER\Software\Morvane; elsewhere the INI file Morvane/Morvane.ini
// in the user's configuration folder (~/.config/Morvane/Morvane.ini on Linux),
// with the same value names. Needs Qt Core only.

#include <QSettings>
#include <QString>
#include <memory>

struct SettingsLocation {
    QString path;
    QSettings::Format format = QSettings::IniFormat;

    static SettingsLocation Default();
    static SettingsLocation IniFile(const QString &path);

    // Whether the key or file is there (it is not before the first close).
    bool Exists() const;
    std::unique_ptr<QSettings> Open() const;
};
