#include "common/settings/SettingsStore.h"

#include "common/WholeFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

namespace {
std::runtime_error errorAbout(const char *text, const QString &name)
{
    return std::runtime_error(QString::fromLatin1(text).arg(name).toStdString());
}

bool sameSettings(const QSettings &one, const QSettings &other)
{
    const QStringList keys = one.allKeys();
    if (keys != other.allKeys())
        return false;
    for (const QString &key : keys) {
        if (one.value(key) != other.value(key))
            return false;
    }
    return true;
}

// The INI text of settings with name set to value, as QSettings writes it; an
// empty array when it cannot be made. QSettings puts its file in place even
// when a full disk took only part of it (the short write in its last flush
// goes unnoticed), so the text is made in a scratch folder beside the file (on
// the same disk) and read back from there before it counts.
QByteArray iniText(const QSettings &settings, const QString &name, const QVariant &value)
{
    const QString path = settings.fileName();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    const QTemporaryDir scratch(path + QStringLiteral("-XXXXXX"));
    if (!scratch.isValid())
        return {};
    const QString written = scratch.filePath(QStringLiteral("written.ini"));
    QSettings copy(written, QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        copy.setValue(key, settings.value(key));
    copy.setValue(name, value);
    copy.sync();
    // Read back under another name: under its own, QSettings would answer
    // from what it keeps in memory.
    const QString check = scratch.filePath(QStringLiteral("check.ini"));
    if (copy.status() != QSettings::NoError || !QFile::rename(written, check))
        return {};
    const QSettings readBack(check, QSettings::IniFormat);
    QFile file(check);
    if (readBack.status() != QSettings::NoError || !sameSettings(copy, readBack) || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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
    writeValue(name, int(value));
}

QString SettingsStore::ReadText(const QString &name) const
{
    const QVariant value = m_settings->value(name);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::WriteText(const QString &name, const QString &text)
{
    writeValue(name, text);
}

void SettingsStore::writeValue(const QString &name, const QVariant &value)
{
    if (m_format == QSettings::IniFormat) {
        replaceIniFile(name, value);
        return;
    }
    m_settings->setValue(name, value);
    // Written at once, so that an error ends the saving at this value.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw errorAbout("Failed to set data for '%1'", name);
}

// The file is replaced whole, or not at all, with the same text QSettings
// would write; the QSettings here keeps no change of its own to write later.
void SettingsStore::replaceIniFile(const QString &name, const QVariant &value)
{
    const QByteArray text = iniText(*m_settings, name, value);
    const QString path = m_settings->fileName();
    const QDateTime changedBefore = QFileInfo(path).lastModified();
    bool written = !text.isEmpty();
    try {
        if (written)
            WriteWholeFile(path, text);
    } catch (const std::runtime_error &) {
        written = false;
    }
    if (!written)
        throw errorAbout("Failed to set data for '%1'", name);
    // QSettings keeps the file it read in memory, for every QSettings of this
    // process, and reads it again only when its size or time of change
    // differs: a rewrite of the same size within one tick of the file
    // system's clock would go unseen, so its time is moved on (a whole second,
    // as some file systems keep no less).
    if (QFile file(path); QFileInfo(path).lastModified() == changedBefore && file.open(QIODevice::ReadOnly))
        file.setFileTime(changedBefore.addSecs(1), QFileDevice::FileModificationTime);
    m_settings->sync(); // reads the new file
}
