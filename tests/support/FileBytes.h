#pragma once
// A file's bytes as the tests write and read them: a fixture file written
// whole before a test, and the bytes read back to compare with what was
// expected, or to show that something left the file as it was.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Replaces the file's content with bytes (none: an empty file). True only when
// every byte was written and the file closed without an error.
[[nodiscard]] inline bool WriteFileBytes(const QString &path, const QByteArray &bytes = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

// Empty when the file is missing or not a regular file (a folder, a FIFO that
// would block the read).
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
