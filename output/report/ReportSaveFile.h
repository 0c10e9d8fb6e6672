#pragma once
// Writes a whole output file at once, replacing an existing one without asking.
// Throws std::runtime_error when the file cannot be written.

#include <QByteArray>
#include <QString>

void SaveReportBytes(const QString &path, const QByteArray &bytes);
