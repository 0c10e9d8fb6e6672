#pragma once
// The settings key opened for reading or writing, with the registry's
// operations on 32-bit number values. Closed when destroyed. An INI file is
// replaced whole with each write, or left as it was when the write fails (a
// full disk). A damaged one (bytes that are no INI text, a line that cannot be
// parsed) is read for what it holds, a file too large for settings not at all,
// and the next write replaces either with one that holds the written values alone.

#include "common/settings/SettingsLocation.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <utility>

class SettingsStore {
public:
    // A larger INI file holds no settings of this program: it reads as
    // missing, and the next write replaces it.
    static constexpr qint64 LargestIniFile = 64 * 1024;

    // Nothing when the key does not exist (the first start) or cannot be read.
    static std::unique_ptr<SettingsStore> OpenReadOnly(const SettingsLocation &location);
    // Creates the key when missing; nothing when it cannot be written (also
    // when a folder, a FIFO or a device stands in the file's place).
    static std::unique_ptr<SettingsStore> OpenForWriting(const SettingsLocation &location);

    // Removes what a write cut short (the program killed) left beside an INI
    // file; nothing for the registry.
    static void RemoveLeftovers(const SettingsLocation &location);

    bool ValueExists(const QString &name) const;
    // Throws std::runtime_error "Invalid data type for 'NAME'" when the value is
    // not a 32-bit number.
    qint32 ReadInteger(const QString &name) const;
    // Throws std::runtime_error when the value cannot be stored.
    void WriteInteger(const QString &name, qint32 value);
    // Several values in one write: an INI file takes all of them or none, and
    // the error names the first. Elsewhere they are written in their order and
    // the error names the one that could not be stored.
    void WriteIntegers(const QList<std::pair<QString, qint32>> &values);
    // A text value; empty when the value is missing or not text.
    QString ReadText(const QString &name) const;
    // Throws std::runtime_error when the value cannot be stored.
    void WriteText(const QString &name, const QString &text);

private:
    using Values = QList<std::pair<QString, QVariant>>;

    SettingsStore(const SettingsLocation &location, std::unique_ptr<QSettings> settings);
    void write(const Values &values);
    void replaceIniFile(const Values &values);
    QByteArray iniTextWith(const QVariantMap &values) const;
    QVariantMap soundValues() const;

    SettingsLocation m_location;
    std::unique_ptr<QSettings> m_settings; // none while a file too large to read stands there
};
