#pragma once
// The text QSettings writes for an INI file, made without touching the file:
// QSettings writes only to files, and puts one in place even when a full disk
// took part of it, so the text is made in a scratch folder beside the file (on
// its disk) and read back before it counts. Qt Core only.

#include <QByteArray>
#include <QString>
#include <QVariantMap>

struct IniText {
    QByteArray bytes;     // empty when the text could not be made
    QVariantMap readBack; // what QSettings reads from those bytes, key by key
};

// The text of an INI file at path that holds values (keys as QSettings names them).
IniText MakeIniText(const QString &path, const QVariantMap &values);

// Removes what a write that was cut short (the program killed) left beside
// path: a scratch folder of MakeIniText, or a file the whole-file writer had
// not yet renamed into place.
void RemoveScratchLeftovers(const QString &path);
