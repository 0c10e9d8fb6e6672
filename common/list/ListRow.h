#pragma once

#include <QString>

// One row of TheList.
struct ListRow {
    qint64 id = 0; // 0 until SQLite has given the row its ID
    QString name;
    QString type;
    QString date;
    QString solution; // lines each ended by CR LF
};
