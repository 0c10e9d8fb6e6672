#include "common/settings/SettingsStore.h"

#include <stdexcept>

namespace {
std::runtime_error errorAbout(const char *text, const QString &name)
{
    return std::runtime_error(QString::fromLatin1(text).arg(name).toStdString());
}
} // namespace

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings, QSettings::Format format)
    : m_settings(std::move(settings)), m_format(format)
{
}

std::unique_ptr<SettingsStore> SettingsStore::OpenReadOnly(const SettingsLocation &location)
{
    if (!location.Exists())
        return nullptr;
    auto settings = location.Open();
    if (settings->status() != QSettings::NoError)
        return nullptr;
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(settings), location.format));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenForWriting(const SettingsLocation &location)
{
    auto settings = location.Open();
    if (!settings->isWritable() || settings->status() != QSettings::NoError)
        return nullptr;
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(settings), location.format));
}

bool SettingsStore::ValueExists(const QString &name) const
{
    return m_settings->contains(name);
}

qint32 SettingsStore::ReadInteger(const QString &name) const
{
    const QVariant value = m_settings->value(name);
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    // An INI file keeps every value as text (a value with a comma as a list of
    // texts); the registry keeps a type with each value, and text is not a number.
    bool ok = false;
    const qint32 number =
        value.typeId() == QMetaType::QString && m_format == QSettings::IniFormat ? value.toString().toInt(&ok) : 0;
    if (!ok)
        throw errorAbout("Invalid data type for '%1'", name);
    return number;
}

void SettingsStore::WriteInteger(const QString &name, qint32 value)
{
    write(name, int(value));
}

QString SettingsStore::ReadText(const QString &name) const
{
    const QVariant value = m_settings->value(name);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::WriteText(const QString &name, const QString &text)
{
    write(name, text);
}

void SettingsStore::write(const QString &name, const QVariant &value)
{
    m_settings->setValue(name, value);
    // Written at once, so that an error ends the saving at this value.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw errorAbout("Failed to set data for '%1'", name);
}
