#pragma once
// The list's rows as the report's records: the one source the program's
// report button and the report command share.

#include "output/report/ReportRecordSource.h"

#include <QList>

class TListStore;

// The store's rows, read a slice at a time as the report's layout reaches
// them: of the whole list only the rows' IDs are held, taken once when the
// source is made (a pending edit is written first). Each row's name, type,
// date and solution as stored, in the rows' order. A row another program
// deleted meanwhile makes read() return fewer rows; one it added is not in
// the report. The store must outlive the source; reads throw as its own do.
class ListStoreRecords : public ReportRecordSource {
public:
    explicit ListStoreRecords(TListStore &store);
    qsizetype size() const override { return m_ids.size(); }
    QList<ReportRecord> read(qsizetype first, qsizetype count) override;

private:
    TListStore &m_store;
    QList<qint64> m_ids;
};
