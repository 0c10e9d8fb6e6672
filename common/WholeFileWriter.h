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
// straight into, never replaced. Throws std::runtime_error with the message
// "Cannot create file "<path>". <reason>" when the bytes cannot be written.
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

// The message of a file that cannot be written, as WriteWholeFile throws it.
QString CannotCreateFileMessage(const QString &path, const QString &reason);
