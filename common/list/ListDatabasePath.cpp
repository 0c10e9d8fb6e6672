/*
 * Builds the equation list's database path: the user's documents folder, then Morvane, then
 * database.sdb.
 */
#include "common/list/ListDatabasePath.h"

#include "common/uKnownFolders.h"

#include <QDir>

QString ListDatabasePath()
{
    return GetSpecialFolderPath(CSIDL_PERSONAL) + QDir::separator() + QStringLiteral("Morvane") + QDir::separator() +
           QStringLiteral("database.sdb");
}
