#pragma once
// Reading the published update-information file: its INI text and the version
// number in it. Pure functions; Qt Core and the solvers' number reading.

#include <QByteArray>
#include <QString>

// One value of an INI text: sections and keys compare case-insensitively, the
// value is trimmed, lines starting with ";" or "#" are comments. Anything that
// is not a "key=value" line inside the wanted section is ignored, so a web page
// or garbage gives defaultValue.
QString ReadIniString(const QByteArray &content, const QString &section, const QString &key,
                      const QString &defaultValue);

// True when the published version is numerically greater than the program's own
// (1.8 > 1.70, 1.100 = 1.1). Both are read as the coefficient fields are, with
// "." as the decimal separator whatever the regional settings. Throws
// std::runtime_error with the conversion message "'TEXT' is not a valid
// floating point value" for a text that is not a number, the published one being
// read first; NUL characters of TEXT are left out.
bool IsNewerVersion(const QString &published, const QString &own);
