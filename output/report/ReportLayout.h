#pragma once
// Prepares the report: the rows become pages of the model, following the
// report template (US Letter portrait, 10 mm margins, a title band on the first
// page, one record block per row, and a page footer on every page). A block is
// split only when it is taller than a page: its solution then continues on the
// next pages. Deterministic: the print time is an input.

#include "output/report/ReportDocument.h"
#include "output/report/ReportPageSequence.h"
#include "output/report/ReportRecord.h"
#include "output/report/ReportRecordSource.h"
#include "output/report/ReportTextLines.h"

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

// Where a page begins: enough to lay that page out again on its own.
struct ReportPageStart {
    int page = 0;                // counted from 0
    qsizetype record = 0;        // the first record on the page
    qsizetype solutionFrom = -1; // where that record's solution goes on; -1: its block starts on the page

    friend bool operator==(const ReportPageStart &, const ReportPageStart &) = default;
};

// Lays the rows out a page at a time, reading them from the source as it goes:
// the time a page takes and the memory the pager holds do not grow with the
// list, nor with a solution that runs over many pages.
class ReportPager : public ReportPageSequence {
public:
    // dateText: the footer's print date (PrintDateText). start: the first page
    // to lay out, the whole report by default.
    ReportPager(std::shared_ptr<ReportRecordSource> records, QString dateText, ReportPageStart start = {});
    ReportPager(const ReportPager &) = delete;
    ReportPager &operator=(const ReportPager &) = delete;

    bool atEnd() const override { return m_done; }
    ReportPage next() override;
    // Rows done of all rows.
    ReportProgressCount progress() const override;
    // Where the page next() lays out begins.
    const ReportPageStart &nextStart() const { return m_next; }

private:
    std::optional<ReportRecord> record(qsizetype index);
    bool continueSolution();
    bool placeBlock(const ReportRecord &record);
    bool placeSolution(double top, bool blockStartsHere);
    void add(ReportItem item, double top);

    std::shared_ptr<ReportRecordSource> m_records;
    qsizetype m_recordCount;
    QString m_dateText;
    ReportPageStart m_next;
    bool m_done = false;
    QList<ReportRecord> m_readAhead;
    qsizetype m_readAheadStart = 0;
    // The lines of the solution being placed, which may go on on the next page.
    ReportTextCache m_textCache;
    std::optional<ReportLineCursor> m_solution;
    QString m_solutionName;
    ReportPage m_page;
    double m_y = 0; // where the next block may start on m_page
};

ReportDocument LayoutReport(const QList<ReportRecord> &records, const QDateTime &printedAt);

// The footer's print date: the short date, a space, the time (locale of QLocale()).
QString PrintDateText(const QDateTime &printedAt);

// The footer's second centred line: the maker's web address without its scheme.
QString WebsiteHostText();

// Paper and margins of the report page, in millimetres.
namespace ReportPaper {
inline constexpr double Width = 215.9;
inline constexpr double Height = 279.4;
inline constexpr double Margin = 10.0;
inline constexpr double UsableWidth = Width - 2 * Margin;
} // namespace ReportPaper
