#include "output/list/ListReportRecords.h"

#include "common/list/uListStore.h"

ListStoreRecords::ListStoreRecords(TListStore &store) : m_store(store), m_ids(store.allRowIds()) {}

QList<ReportRecord> ListStoreRecords::read(qsizetype first, qsizetype count)
{
    const qsizetype end = qMin(first + count, m_ids.size());
    QList<ReportRecord> records;
    if (first < 0 || first >= end)
        return records;
    records.reserve(end - first);
    // The rows of the file in the slice's ID range that the source counted:
    // rows put in between meanwhile are passed over.
    qsizetype at = first;
    for (const ListRow &row : m_store.rowsBetween(m_ids[first], m_ids[end - 1])) {
        while (at < end && m_ids[at] < row.id)
            ++at;
        if (at < end && m_ids[at] == row.id) {
            records.append({row.name, row.type, row.date, row.solution});
            ++at;
        }
    }
    return records;
}
