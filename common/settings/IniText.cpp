/*
 * Makes INI text without touching the target file, and clears what such writes leave behind.
 * MakeIniText writes the values through QSettings in a scratch folder beside the path, renames
 * that file and reads it back. It returns the bytes together with what QSettings parsed from them,
 * so a caller can compare the two. Any failing step returns an empty IniText.
 * RemoveScratchLeftovers removes entries beside the path whose names match the scratch-folder or
 * unplaced-file shape exactly.
 */
#include "common/settings/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// Qt puts six letters in place of a temporary name's XXXXXX.
const QString ScratchFolderSuffix = QStringLiteral("-XXXXXX");
// Stands for the six letters that took the place of XXXXXX in a temporary name.
const QString RandomPart = QStringLiteral("[A-Za-z0-9]{6}");
} // namespace

IniText MakeIniText(const QString &path, const QVariantMap &values)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    // By default QTemporaryDir deletes the folder and its contents when scratch goes out of scope,
    // so every return clears it.
    const QTemporaryDir scratch(path + ScratchFolderSuffix);
    if (!scratch.isValid())
        return {};
    const QString written = scratch.filePath(QStringLiteral("written.ini"));
    {
        QSettings copy(written, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            copy.setValue(value.key(), value.value());
        copy.sync();
        if (copy.status() != QSettings::NoError)
            return {};
    }
    // Read back under another name: under its own, QSettings would answer
    // from what it keeps in memory.
    const QString check = scratch.filePath(QStringLiteral("check.ini"));
    if (!QFile::rename(written, check))
        return {};
    const QSettings readBack(check, QSettings::IniFormat);
    QFile file(check);
    if (readBack.status() != QSettings::NoError || !file.open(QIODevice::ReadOnly))
        return {};
    IniText text{file.readAll(), {}};
    for (const QString &key : readBack.allKeys())
        text.readBack.insert(key, readBack.value(key));
    return text;
}

void RemoveScratchLeftovers(const QString &path)
{
    const QFileInfo file(path);
    const QString name = QRegularExpression::escape(file.fileName());
    const QRegularExpression scratchFolder(QRegularExpression::anchoredPattern(name + QLatin1Char('-') + RandomPart));
    const QRegularExpression unplacedFile(
        QRegularExpression::anchoredPattern(name + QStringLiteral("\\.") + RandomPart));
    QDir folder = file.absoluteDir();
    // The wildcard only narrows the candidates, and Hidden lets dot-named entries through. For
    // "Morvane.ini", the patterns accept only "Morvane.ini-" or "Morvane.ini." followed by six
    // letters.
    const auto entries = folder.entryInfoList({file.fileName() + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        // A folder reached through a symbolic link is skipped, so removeRecursively never follows
        // a link.
        if (entry.isDir() && !entry.isSymLink() && scratchFolder.match(entry.fileName()).hasMatch())
            QDir(entry.filePath()).removeRecursively();
        else if (entry.isFile() && unplacedFile.match(entry.fileName()).hasMatch())
            folder.remove(entry.fileName());
    }
}
