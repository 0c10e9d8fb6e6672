#pragma once
// The settings key opened for reading or writing, with the registry's
// operations on 32-bit number values. Closed when destroyed. An INI file is
// replaced whole with each value written, or left as it was when the value
// cannot be written (a full disk).

#include "common/settings/SettingsLocation.h"

#include <QSettings>
#include <QString>
#include <memory>

class SettingsStore {
public:
    // Nothing when the key does not exist (the first start) or cannot be read.
    static std::unique_ptr<SettingsStore> OpenReadOnly(const SettingsLocation &location);
    // Creates the key when missing; nothing when it cannot be written.
    static std::unique_ptr<SettingsStore> OpenForWriting(const SettingsLocation &location);

    bool ValueExists(const QString &name) const;
    // Throws std::runtime_error "Invalid data type for 'NAME'" when the value is
    // not a 32-bit number.
    qint32 ReadInteger(const QString &name) const;
    // Throws std::runtime_error when the value cannot be stored.
    void WriteInteger(const QString &name, qint32 value);
    // A text value; empty when the value is missing or not text.
    QString ReadText(const QString &name) const;
    // Throws std::runtime_error when the value cannot be stored.
    void WriteText(const QString &name, const QString &text);

private:
    SettingsStore(std::unique_ptr<QSettings> settings, QSettings::Format format);
    void writeValue(const QString &name, const QVariant &value);
    void replaceIniFile(const QString &name, const QVariant &value);

    std::unique_ptr<QSettings> m_settings;
    QSettings::Format m_format;
};
