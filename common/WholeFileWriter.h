#pragma once
// The one way the program writes a file: every output (text export, reports,
// the prepared report, the update check's copy, the settings file) goes
// through WriteWholeFile, or through WholeFileWriter where the file must be
// opened before its bytes exist.
// Qt Core only.

#include <QByteArray>
#include <QString>
#include <memory>

class QFileDevice;

// Writes bytes to path as a whole. A regular file (or a new one) is replaced
// only once every byte is on disk, so a failure (no permission, a full disk)
// leaves an existing file as it was and no partial file beside it. A target
// that is not a regular file (a character device, a FIFO, a socket) is written
// straight into, never replaced, and only when that needs no waiting: a FIFO
// that no program reads from, or a reader that stops taking data, is refused.
// Throws std::runtime_error with the message "Cannot create file "<path>".
// <reason>" when the bytes cannot be written; the reason is the system's
// ("File too large", "No space left on device") or says what the target is.
void WriteWholeFile(const QString &path, const QByteArray &bytes);

// WriteWholeFile in steps: the constructor opens the file (and so finds out
// whether it can be created) before the bytes exist; write() adds bytes, for a
// file written as it is made; commit() puts the file in place. Dropped without
// a commit, it leaves an existing file as it was. Every step throws as
// WriteWholeFile does.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString &path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    void write(const QByteArray &bytes);
    void commit();
    void commit(const QByteArray &bytes)
    {
        write(bytes);
        commit();
    }

private:
    QString m_path;
    std::unique_ptr<QFileDevice> m_file; // a QSaveFile, or a QFile for a device
};

// Every byte to a file already open, as WholeFileWriter writes them: a short
// write goes on from where it stopped, and a failure throws as WriteWholeFile
// does, naming path, with the system's reason. For a scratch file that Qt
// would otherwise write and report a short write of as "Unknown error".
void WriteToDescriptor(int descriptor, const QByteArray &bytes, const QString &path);

// The message of a file that cannot be written, as WriteWholeFile throws it.
QString CannotCreateFileMessage(const QString &path, const QString &reason);
