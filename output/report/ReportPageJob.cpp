/*
 * Moves one page per step from the sequence to the writer, and finishes the writer when the pages
 * or the limit run out.
 */
#include "output/report/ReportPageJob.h"

ReportPageJob::ReportPageJob(std::unique_ptr<ReportPageSequence> pages, std::unique_ptr<ReportPageWriter> writer,
                             int pageLimit)
    : m_pages(std::move(pages)), m_writer(std::move(writer)), m_pagesLeft(pageLimit)
{
}

bool ReportPageJob::step()
{
    if (m_done)
        return false;
    if (m_pagesLeft > 0 && !m_pages->atEnd()) {
        m_writer->add(m_pages->next());
        --m_pagesLeft;
    }
    // Checked after adding, so the step that writes the last page also finishes. A limit of 0
    // finishes on the first step.
    if (m_pagesLeft == 0 || m_pages->atEnd()) {
        m_writer->finish();
        m_done = true;
    }
    return !m_done;
}

void ReportPageJob::run()
{
    while (step()) {
    }
}
