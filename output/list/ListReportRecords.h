#pragma once
// The list's rows as the report's records: the one conversion the program's
// report button and the report command share.

#include "common/list/ListRow.h"
#include "output/report/ReportRecord.h"

#include <QList>

// Each row's name, type, date and solution as stored, in the rows' order.
inline QList<ReportRecord> ReportRecordsOf(const QList<ListRow> &rows)
{
    QList<ReportRecord> records;
    records.reserve(rows.size());
    for (const ListRow &row : rows)
        records.append({row.name, row.type, row.date, row.solution});
    return records;
}
