#pragma once
// Where the report's rows come from: how many there are and any run of them,
// read only when the layout reaches them, so that a long list is never held
// whole a second time for the report.

#include "output/report/ReportRecord.h"

#include <QList>

class ReportRecordSource {
public:
    virtual ~ReportRecordSource() = default;
    virtual qsizetype size() const = 0;
    // Records [first, first + count), fewer at the end.
    virtual QList<ReportRecord> read(qsizetype first, qsizetype count) = 0;
};

// Rows already in memory.
class ReportRecordList : public ReportRecordSource {
public:
    explicit ReportRecordList(QList<ReportRecord> records) : m_records(std::move(records)) {}
    qsizetype size() const override { return m_records.size(); }
    QList<ReportRecord> read(qsizetype first, qsizetype count) override { return m_records.mid(first, count); }

private:
    QList<ReportRecord> m_records;
};
