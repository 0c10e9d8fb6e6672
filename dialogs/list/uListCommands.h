#pragma once
// The commands around the equation list that the main window and the list
// window call: opening the list and "Add to list".

#include "common/list/ListDatabasePath.h"
#include "solvers/KindTable.h"

#include <QString>
#include <QStringList>

class QWidget;
class TListStore;

// Opens (and on the first start creates) the list at path. Throws on failure.
void OpenListDatabase(TListStore &store, const QString &path = ListDatabasePath());

// Asks for a name and stores the body lines (built before the call) as a new
// row of the kind; the name is asked over parent. Cancel stores nothing; an empty name shows the kind's
// message. Database failures throw.
void AddResultToList(QWidget *parent, TListStore &store, Morvane::Kind kind, const QStringList &bodyLines);
