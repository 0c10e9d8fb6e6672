#include "common/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace {

// A device, FIFO or socket: something that exists but is neither a file nor a folder.
bool isSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw std::runtime_error(CannotCreateFileMessage(path, reason).toStdString());
}

void writeInto(QFile &file, const QString &path, const QByteArray &bytes)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        fail(path, file.errorString());
}

} // namespace

QString CannotCreateFileMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    if (isSpecialFile(path)) {
        QFile device(path);
        writeInto(device, path, bytes);
        return;
    }
    // The explicit flush matters: commit() does not notice a short write in
    // the flush it makes itself, and would rename a cut-off file into place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        fail(path, file.errorString());
}
