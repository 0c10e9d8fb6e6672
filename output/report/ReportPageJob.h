#pragma once
// Hands a sequence's pages to a writer one at a time, so that a window can
// show how far it has come and stop between two pages; after the last page it
// finishes the writer. A job dropped before it is done drops the writer
// unfinished: an export leaves the file it would replace as it was.

#include "output/report/ReportPageSequence.h"
#include "output/report/ReportPageWriter.h"

#include <climits>
#include <memory>

class ReportPageJob {
public:
    // pageLimit: the most pages to write (a printer's page range).
    ReportPageJob(std::unique_ptr<ReportPageSequence> pages, std::unique_ptr<ReportPageWriter> writer,
                  int pageLimit = INT_MAX);

    // Writes the next page, then finishes the writer if that was the last.
    // False once done. Throws what the sequence and the writer throw.
    bool step();
    bool done() const { return m_done; }
    ReportProgressCount progress() const { return m_pages->progress(); }
    // Every step to the end.
    void run();

private:
    std::unique_ptr<ReportPageSequence> m_pages;
    std::unique_ptr<ReportPageWriter> m_writer;
    int m_pagesLeft;
    bool m_done = false;
};
