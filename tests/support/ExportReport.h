#pragma once
// The report of some rows laid out and written to a file page by page, as the
// report command does with the list's rows: for tests that give the rows
// themselves.

#include "output/report/ReportExport.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportPageJob.h"

#include <QDateTime>
#include <QList>
#include <memory>

// Throws std::runtime_error on failure, as the export does.
inline void ExportReport(const QList<ReportRecord> &records, ReportFormat format, const QString &outPath,
                         const QDateTime &printedAt)
{
    ReportPageJob(std::make_unique<ReportPager>(std::make_shared<ReportRecordList>(records), PrintDateText(printedAt)),
                  ReportFileWriter(format, outPath))
        .run();
}
