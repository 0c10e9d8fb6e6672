#pragma once
// The list's rows as the report's records: the one conversion the program's
// report button and the report command share.

#include "output/list/ListRow.h"
#include "output/report/ReportRecordSource.h"

#include <QList>
#include <memory>

// Each row's name, type, date and solution as stored, in the rows' order,
// converted as the report reads them.
class ListRowRecords : public ReportRecordSource {
public:
    explicit ListRowRecords(QList<ListRow> rows) : m_rows(std::move(rows)) {}
    qsizetype size() const override { return m_rows.size(); }
    QList<ReportRecord> read(qsizetype first, qsizetype count) override
    {
        QList<ReportRecord> records;
        for (const ListRow &row : m_rows.mid(first, count))
            records.append({row.name, row.type, row.date, row.solution});
        return records;
    }

private:
    QList<ListRow> m_rows;
};

inline std::shared_ptr<ReportRecordSource> ReportSourceOf(QList<ListRow> rows)
{
    return std::make_shared<ListRowRecords>(std::move(rows));
}
