/*
 * Serves a preview's pages either from a prepared document held whole, or from a row source laid
 * out one page at a time by ReportPager. In the row case, m_layout moves forward one page on each
 * layOutNext and records where that page begins in m_starts. page() lays a page out again from its
 * recorded start, and reuses m_shown when it already stands there. pages() and document() build
 * their own pager, so they never move the preview's pagers.
 */
#include "output/report/ReportPages.h"

ReportPages::ReportPages(ReportDocument document) : m_document(std::move(document)) {}

ReportPages::ReportPages(std::shared_ptr<ReportRecordSource> records, const QDateTime &printedAt)
    : m_records(std::move(records)), m_dateText(PrintDateText(printedAt)),
      m_layout(std::make_unique<ReportPager>(m_records, m_dateText))
{
}

int ReportPages::count() const
{
    // With rows, this counts recorded starts, which means the pages laid out so far.
    return m_document ? int(m_document->pages.size()) : int(m_starts.size());
}

bool ReportPages::complete() const
{
    return m_document || m_layout->atEnd();
}

ReportPage ReportPages::layOutNext()
{
    // The start is read before next() moves the pager on, so m_starts[i] is where page i begins.
    m_starts.append(m_layout->nextStart());
    return m_layout->next();
}

ReportProgressCount ReportPages::progress() const
{
    return m_document ? ReportProgressCount{count(), count()} : m_layout->progress();
}

ReportPage ReportPages::page(int index)
{
    if (m_document)
        return m_document->pages[index];
    // After page 3 is shown, m_shown's next start equals m_starts[4], so page 4 reuses it. A jump
    // to page 7 builds a new pager at m_starts[7].
    if (!m_shown || m_shown->atEnd() || m_shown->nextStart() != m_starts[index])
        m_shown = std::make_unique<ReportPager>(m_records, m_dateText, m_starts[index]);
    return m_shown->next();
}

std::unique_ptr<ReportPageSequence> ReportPages::pages(int first) const
{
    if (m_document)
        return std::make_unique<DocumentPageSequence>(*m_document, first);
    // A page not laid out yet is reached from the last one that is.
    int at = qMin(first, int(m_starts.size()) - 1);
    auto pager = std::make_unique<ReportPager>(m_records, m_dateText, at >= 0 ? m_starts[at] : ReportPageStart());
    for (at = qMax(at, 0); at < first && !pager->atEnd(); ++at)
        pager->next();
    return pager;
}

ReportDocument ReportPages::document() const
{
    if (m_document)
        return *m_document;
    ReportDocument document;
    // Lays the whole report out afresh from page 0, whatever m_layout has reached.
    for (const std::unique_ptr<ReportPageSequence> all = pages(); !all->atEnd();)
        document.pages.append(all->next());
    return document;
}
