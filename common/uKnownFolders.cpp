#include "common/uKnownFolders.h"

#include <QDir>
#include <QStandardPaths>

QString GetSpecialFolderPath(int csidl)
{
    QString path;
    if (csidl == CSIDL_PERSONAL)
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    else if (csidl == CSIDL_LOCAL_APPDATA)
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Fall back on the home folder, then the temporary folder, so callers always
    // get a folder to append their own names to.
    if (path.isEmpty())
        path = QDir::homePath();
    if (path.isEmpty())
        path = QDir::tempPath();
    path = QDir::toNativeSeparators(QDir::cleanPath(path));
    while (path.size() > 1 && path.endsWith(QDir::separator()))
        path.chop(1);
    return path;
}
