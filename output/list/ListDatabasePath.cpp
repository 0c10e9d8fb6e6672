#include "output/list/ListDatabasePath.h"

#include <QDir>
#include <QStandardPaths>

QString ListDatabasePath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir::toNativeSeparators(QDir::cleanPath(documents + QStringLiteral("/Morvane/database.sdb")));
}
