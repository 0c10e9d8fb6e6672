#pragma once
// A file's bytes as the tests read them back: to compare with what was
// expected, or to show that something left the file as it was.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Empty when the file is missing or not a regular file (a folder, a FIFO that
// would block the read).
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
