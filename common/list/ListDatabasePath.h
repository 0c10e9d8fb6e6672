#pragma once

#include <QString>

// <Documents>/Morvane/database.sdb, where the user's equation list lives.
// Qt Core only, so that morvane-cli finds the list without the window toolkit.
QString ListDatabasePath();
