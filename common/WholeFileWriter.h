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

// WriteWholeFile in two steps: the constructor opens the file (and so finds out
// whether it can be created) before the bytes exist; commit() writes them and
// puts the file in place. Dropped without a commit, it leaves an existing file
// as it was. Both steps throw as WriteWholeFile does.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString &path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    void commit(const QByteArray &bytes);

private:
    QString m_path;
    std::unique_ptr<QFileDevice> m_file; // a QSaveFile, or a QFile for a device
};

// The message of a file that cannot be written, as WriteWholeFile throws it.
QString CannotCreateFileMessage(const QString &path, const QString &reason);
