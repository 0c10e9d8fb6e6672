#include "output/report/ReportExport.h"

#include "output/report/ReportHtmlWriter.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportPdfWriter.h"
#include "output/report/ReportRtfWriter.h"

#include <array>

namespace {

const std::array<ReportFormatInfo, 3> Formats{{
    {ReportFormat::Pdf, "PDF", "PDF File (*.pdf)", "pdf", &WriteReportPdf},
    {ReportFormat::Html, "HTML", "HTML File (*.html *.htm)", "html", &WriteReportHtml},
    {ReportFormat::Rtf, "RTF", "Rich Text File (*.rtf)", "rtf", &WriteReportRtf},
}};

} // namespace

std::span<const ReportFormatInfo> ReportFormats()
{
    return Formats;
}

const ReportFormatInfo &FormatInfo(ReportFormat format)
{
    return Formats[static_cast<size_t>(format)];
}

void ExportReportDocument(const ReportDocument &document, ReportFormat format, const QString &outPath,
                          const ReportProgress &progress)
{
    FormatInfo(format).write(document, outPath, progress);
}

void ExportReport(const QList<ReportRecord> &records, ReportFormat format, const QString &outPath,
                  const QDateTime &printedAt)
{
    ExportReportDocument(LayoutReport(records, printedAt), format, outPath);
}
