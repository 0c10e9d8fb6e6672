/*
 * Builds the list database's path: database.sdb in a Morvane folder under the user's personal
 * folder.
 */
#include "output/list/ListDatabasePath.h"

#include "common/uSpecialFolders.h"

#include <QDir>

QString ListDatabasePath()
{
    return GetSpecialFolderPath(CSIDL_PERSONAL) + QDir::separator() + QStringLiteral("Morvane")
           + QDir::separator() + QStringLiteral("database.sdb");
}
