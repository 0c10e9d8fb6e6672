#pragma once
// The pages a preview shows: a prepared document, or the rows laid out a page
// at a time as the preview finds time. Of the rows' pages only where each one
// begins is kept, and a page is laid out again when it is shown, so a report
// of a million rows holds no more than a few pages in memory.

#include "output/report/ReportLayout.h"

#include <memory>
#include <optional>

class ReportPages {
public:
    explicit ReportPages(ReportDocument document);
    ReportPages(std::shared_ptr<ReportRecordSource> records, const QDateTime &printedAt);

    // The pages laid out so far; all of them once complete().
    int count() const;
    bool complete() const;
    // True for a prepared document, whose pages are all at hand.
    bool prepared() const { return m_document.has_value(); }
    // Lays out the page after the last one and returns it; only before complete().
    ReportPage layOutNext();
    // How far the layout has come.
    ReportProgressCount progress() const;

    // Page index, 0 <= index < count().
    ReportPage page(int index);
    // The pages from first on, to the report's end (not only those laid out
    // so far), for exports, printing and search.
    std::unique_ptr<ReportPageSequence> pages(int first = 0) const;
    // Every page at once.
    ReportDocument document() const;

private:
    std::optional<ReportDocument> m_document;
    std::shared_ptr<ReportRecordSource> m_records;
    QString m_dateText;
    QList<ReportPageStart> m_starts; // of the pages laid out
    std::unique_ptr<ReportPager> m_layout;
    std::unique_ptr<ReportPager> m_shown; // the last page shown came from it; it goes on with the page after
};
