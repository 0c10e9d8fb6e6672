#include "output/report/ReportExport.h"

#include "common/WholeFileWriter.h"
#include "output/report/ReportHtmlWriter.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportPdfWriter.h"
#include "output/report/ReportRtfWriter.h"

#include <array>

namespace {

const std::array<ReportFormatInfo, 3> Formats{{
    {ReportFormat::Pdf, "PDF", "PDF File (*.pdf)", "pdf", &ReportPdf},
    {ReportFormat::Html, "HTML", "HTML File (*.html *.htm)", "html", &ReportHtml},
    {ReportFormat::Rtf, "RTF", "Rich Text File (*.rtf)", "rtf", &ReportRtf},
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

QByteArray RenderReport(const ReportDocument &document, ReportFormat format, const ReportProgress &progress)
{
    return FormatInfo(format).render(document, progress);
}

void ExportReportDocument(const ReportDocument &document, ReportFormat format, const QString &outPath,
                          const ReportProgress &progress)
{
    WriteWholeFile(outPath, RenderReport(document, format, progress));
}

void ExportReport(const QList<ReportRecord> &records, ReportFormat format, const QString &outPath,
                  const QDateTime &printedAt)
{
    ExportReportDocument(LayoutReport(records, printedAt), format, outPath);
}
