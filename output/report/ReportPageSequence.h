#pragma once
// A report's pages in printing order, handed out one at a time: the pages of a
// prepared document, or pages laid out from the rows as they are asked for
// (ReportPager). Outputs take their pages from here, so that none of them
// needs the whole report in memory.

#include "output/report/ReportDocument.h"

// How far work on a report has come: pages, or rows where the pages are laid
// out as they go and their number is not known yet.
struct ReportProgressCount {
    qsizetype done = 0;
    qsizetype total = 0;
};

class ReportPageSequence {
public:
    virtual ~ReportPageSequence() = default;
    virtual bool atEnd() const = 0;
    virtual ReportPage next() = 0; // only before atEnd()
    virtual ReportProgressCount progress() const = 0;
};

// The pages of a prepared document, from the given one on.
class DocumentPageSequence : public ReportPageSequence {
public:
    explicit DocumentPageSequence(ReportDocument document, int first = 0)
        : m_document(std::move(document)), m_next(first)
    {
    }
    bool atEnd() const override { return m_next >= m_document.pages.size(); }
    ReportPage next() override { return m_document.pages[m_next++]; }
    ReportProgressCount progress() const override { return {m_next, m_document.pages.size()}; }

private:
    ReportDocument m_document;
    int m_next;
};
