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

} // namespace

QString CannotCreateFileMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

WholeFileWriter::WholeFileWriter(const QString &path) : m_path(path)
{
    if (isSpecialFile(path)) {
        m_file = std::make_unique<QFile>(path);
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fail(path, m_file->errorString());
        return;
    }
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly))
        fail(path, m_file->errorString());
}

// A QSaveFile that is not committed removes its temporary file.
WholeFileWriter::~WholeFileWriter() = default;

void WholeFileWriter::write(const QByteArray &bytes)
{
    if (m_file->write(bytes) != bytes.size())
        fail(m_path, m_file->errorString());
}

void WholeFileWriter::commit()
{
    auto *saveFile = qobject_cast<QSaveFile *>(m_file.get());
    // The explicit flush matters: commit() does not notice a short write in
    // the flush it makes itself, and would rename a cut-off file into place.
    if (saveFile && (!saveFile->flush() || !saveFile->commit()))
        fail(m_path, saveFile->errorString());
}

void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    WholeFileWriter(path).commit(bytes);
}
