/*
 * Keeps the three export formats in a table indexed by ReportFormat, and builds a file writer for
 * one by passing its factory to FileReportWriter. ExportReportDocument runs a prepared document's
 * pages through a ReportPageJob into that writer and reports progress after each step.
 */
#include "output/report/ReportExport.h"

#include "output/report/ReportHtmlWriter.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportPageJob.h"
#include "output/report/ReportPdfWriter.h"
#include "output/report/ReportRtfWriter.h"

#include <array>

namespace {

const std::array<ReportFormatInfo, 3> Formats{{
    {ReportFormat::Pdf, "PDF", "PDF File (*.pdf)", "pdf", &PdfReportWriter},
    {ReportFormat::Html, "HTML", "HTML File (*.html *.htm)", "html", &HtmlReportWriter},
    {ReportFormat::Rtf, "RTF", "Rich Text File (*.rtf)", "rtf", &RtfReportWriter},
}};

} // namespace

std::span<const ReportFormatInfo> ReportFormats()
{
    return Formats;
}

const ReportFormatInfo &FormatInfo(ReportFormat format)
{
    // The table's order must match the enum's (Pdf 0, Html 1, Rtf 2), since the enum value is the
    // index.
    return Formats[static_cast<size_t>(format)];
}

std::unique_ptr<ReportPageWriter> ReportFileWriter(ReportFormat format, const QString &outPath)
{
    return FileReportWriter(outPath, FormatInfo(format).writer);
}

void ExportReportDocument(const ReportDocument &document, ReportFormat format, const QString &outPath,
                          const ReportProgress &progress)
{
    ReportPageJob job(std::make_unique<DocumentPageSequence>(document), ReportFileWriter(format, outPath));
    for (bool more = true; more;) {
        more = job.step();
        if (progress)
            progress(int(job.progress().done), int(job.progress().total));
    }
}
