#pragma once
// The one way the program writes a file: every output (text export, reports,
// the prepared report, the update check's copy) goes through WriteWholeFile.
// Qt Core only.

#include <QByteArray>
#include <QString>

// Writes bytes to path as a whole. A regular file (or a new one) is replaced
// only once every byte is on disk, so a failure (no permission, a full disk)
// leaves an existing file as it was and no partial file beside it. A target
// that is not a regular file (a character device, a FIFO, a socket) is written
// straight into, never replaced. Throws std::runtime_error with the message
// "Cannot create file "<path>". <reason>" when the bytes cannot be written.
void WriteWholeFile(const QString &path, const QByteArray &bytes);

// The message of a file that cannot be written, as WriteWholeFile throws it.
QString CannotCreateFileMessage(const QString &path, const QString &reason);
