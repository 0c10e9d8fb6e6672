/*
 * Writes through QSaveFile, so an existing file is replaced only on commit. A failed open, short
 * write or failed commit throws with the file's error.
 */
#include "output/report/ReportSaveFile.h"

#include <QSaveFile>
#include <stdexcept>

void SaveReportBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()).toStdString());
}
