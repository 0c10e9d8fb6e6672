#include "common/settings/SettingsStore.h"

#include "common/WholeFileWriter.h"
#include "common/settings/IniText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <stdexcept>

namespace {
std::runtime_error errorAbout(const char *text, const QString &name)
{
    return std::runtime_error(QString::fromLatin1(text).arg(name).toStdString());
}

bool isIni(const SettingsLocation &location)
{
    return location.format == QSettings::IniFormat;
}

// An INI file with a line QSettings could not make sense of still gives the
// values of every other line.
bool readable(const QSettings &settings, const SettingsLocation &location)
{
    return settings.status() == QSettings::NoError || (isIni(location) && settings.status() == QSettings::FormatError);
}

// Whether bytes could be a file QSettings wrote: UTF-8 text with no control
// character but tabs and line ends (it writes the others as escapes).
bool writtenAsText(const QByteArray &bytes)
{
    for (const char byte : bytes) {
        const auto code = uchar(byte);
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r')
            return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}
} // namespace

SettingsStore::SettingsStore(const SettingsLocation &location, std::unique_ptr<QSettings> settings)
    : m_location(location), m_settings(std::move(settings))
{
}

std::unique_ptr<SettingsStore> SettingsStore::OpenReadOnly(const SettingsLocation &location)
{
    if (!location.Exists() || (isIni(location) && QFileInfo(location.path).size() > LargestIniFile))
        return nullptr;
    auto settings = location.Open();
    if (!readable(*settings, location))
        return nullptr;
    return std::unique_ptr<SettingsStore>(new SettingsStore(location, std::move(settings)));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenForWriting(const SettingsLocation &location)
{
    if (isIni(location)) {
        const QFileInfo file(location.path);
        // Not ours to replace; a FIFO would also hold up the reading.
        if (file.exists() && !file.isFile())
            return nullptr;
        if (file.size() > LargestIniFile) {
            if (!file.isWritable())
                return nullptr;
            return std::unique_ptr<SettingsStore>(new SettingsStore(location, nullptr));
        }
    }
    auto settings = location.Open();
    if (!settings->isWritable() || !readable(*settings, location))
        return nullptr;
    return std::unique_ptr<SettingsStore>(new SettingsStore(location, std::move(settings)));
}

void SettingsStore::RemoveLeftovers(const SettingsLocation &location)
{
    if (isIni(location))
        RemoveScratchLeftovers(location.path);
}

bool SettingsStore::ValueExists(const QString &name) const
{
    return m_settings && m_settings->contains(name);
}

qint32 SettingsStore::ReadInteger(const QString &name) const
{
    const QVariant value = m_settings ? m_settings->value(name) : QVariant();
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    // An INI file keeps every value as text (a value with a comma as a list of
    // texts); the registry keeps a type with each value, and text is not a
    // number. QString::toInt stops reading at a NUL: a text with one is no number.
    const QString text = value.typeId() == QMetaType::QString && isIni(m_location) ? value.toString() : QString();
    bool ok = false;
    const qint32 number = text.contains(QChar::Null) ? 0 : text.toInt(&ok);
    if (!ok)
        throw errorAbout("Invalid data type for '%1'", name);
    return number;
}

void SettingsStore::WriteInteger(const QString &name, qint32 value)
{
    write({{name, int(value)}});
}

void SettingsStore::WriteIntegers(const QList<std::pair<QString, qint32>> &values)
{
    Values written;
    for (const auto &[name, value] : values)
        written.append({name, int(value)});
    write(written);
}

QString SettingsStore::ReadText(const QString &name) const
{
    const QVariant value = m_settings ? m_settings->value(name) : QVariant();
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::WriteText(const QString &name, const QString &text)
{
    write({{name, text}});
}

void SettingsStore::write(const Values &values)
{
    if (values.isEmpty())
        return;
    if (isIni(m_location)) {
        replaceIniFile(values);
        return;
    }
    for (const auto &[name, value] : values) {
        m_settings->setValue(name, value);
        // Written at once, so that an error ends the saving at this value.
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError)
            throw errorAbout("Failed to set data for '%1'", name);
    }
}

// The file is replaced whole, or not at all, with the same text QSettings
// would write; the QSettings here keeps no change of its own to write later.
void SettingsStore::replaceIniFile(const Values &values)
{
    QVariantMap changed;
    for (const auto &[name, value] : values)
        changed.insert(name, value);
    const QByteArray text = iniTextWith(changed);
    const QString &path = m_location.path;
    const QDateTime changedBefore = QFileInfo(path).lastModified();
    bool written = !text.isEmpty();
    try {
        if (written)
            WriteWholeFile(path, text);
    } catch (const std::runtime_error &) {
        written = false;
    }
    if (!written)
        throw errorAbout("Failed to set data for '%1'", values.first().first);
    // QSettings keeps the file it read in memory, for every QSettings of this
    // process, and reads it again only when its size or time of change
    // differs: a rewrite of the same size within one tick of the file
    // system's clock would go unseen, so its time is moved on (a whole second,
    // as some file systems keep no less).
    if (QFile file(path); QFileInfo(path).lastModified() == changedBefore && file.open(QIODevice::ReadOnly))
        file.setFileTime(changedBefore.addSecs(1), QFileDevice::FileModificationTime);
    m_settings = m_location.Open(); // reads the new file, with no error kept from the old one
}

// The text of the file with the changed values: with every value it holds
// when it is sound, else with the changed values alone. Whatever is written
// reads back as it was written and is small enough to be read again.
QByteArray SettingsStore::iniTextWith(const QVariantMap &changed) const
{
    for (QVariantMap all : {soundValues(), QVariantMap()}) {
        all.insert(changed);
        const IniText text = MakeIniText(m_location.path, all);
        if (text.bytes.isEmpty())
            return {};
        if (text.readBack == all && text.bytes.size() <= LargestIniFile)
            return text.bytes;
    }
    return {};
}

// Every value of a file that QSettings could have written, whole; none of a
// damaged one (bytes that are no INI text, a line it could not make sense of),
// which would otherwise come back in the new file.
QVariantMap SettingsStore::soundValues() const
{
    QVariantMap values;
    if (!m_settings || m_settings->status() != QSettings::NoError)
        return values;
    QFile file(m_location.path);
    if (file.exists() && (!file.open(QIODevice::ReadOnly) || !writtenAsText(file.read(LargestIniFile))))
        return values;
    for (const QString &key : m_settings->allKeys()) {
        // A line "=value" gives an empty name, which QSettings cannot look up.
        if (!key.isEmpty())
            values.insert(key, m_settings->value(key));
    }
    return values;
}
