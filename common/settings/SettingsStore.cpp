#include "common/settings/SettingsStore.h"

#include "common/WholeFileWriter.h"
#include "common/settings/IniText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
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

// The values of held that read back from the text as they were.
QVariantMap sameIn(const QVariantMap &held, const QVariantMap &readBack)
{
    QVariantMap same;
    for (auto value = held.cbegin(); value != held.cend(); ++value) {
        if (readBack.value(value.key()) == value.value())
            same.insert(value.key(), value.value());
    }
    return same;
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
    std::unique_ptr<QSettings> settings;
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
    settings = location.Open();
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
    // texts); the registry keeps a type with each value, and text is not a number.
    // QString::toInt stops reading at a NUL, so a text with one is no number.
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
    if (!m_settings)
        m_settings = m_location.Open();
    m_settings->sync(); // reads the new file
}

// The text of the file with the changed values: with every value it holds, or
// else with those of them that read back unchanged (bytes that were no INI
// text can give values that QSettings writes and reads back as others), or
// else with the changed values alone. Whatever is written reads back as it
// was written and is small enough to be read again.
QByteArray SettingsStore::iniTextWith(const QVariantMap &changed) const
{
    QVariantMap kept = heldValues();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QVariantMap all = kept;
        all.insert(changed);
        const IniText text = MakeIniText(m_location.path, all);
        if (text.bytes.isEmpty())
            return {};
        if (text.readBack == all && text.bytes.size() <= LargestIniFile)
            return text.bytes;
        kept = attempt == 0 ? sameIn(kept, text.readBack) : QVariantMap();
    }
    return {};
}

QVariantMap SettingsStore::heldValues() const
{
    QVariantMap held;
    if (!m_settings)
        return held;
    for (const QString &key : m_settings->allKeys()) {
        // A line "=value" gives an empty name, which QSettings cannot look up.
        if (!key.isEmpty())
            held.insert(key, m_settings->value(key));
    }
    return held;
}
