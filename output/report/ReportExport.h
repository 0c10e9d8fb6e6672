#pragma once
// The report's export formats, and exporting without a window (for scripting).

#include "output/report/ReportDocument.h"
#include "output/report/ReportPageWriter.h"

#include <span>

enum class ReportFormat { Pdf, Html, Rtf };

struct ReportFormatInfo {
    ReportFormat format;
    const char *name;       // "PDF", "HTML", "RTF"
    const char *fileFilter; // for the save dialog
    const char *suffix;     // without the dot
    std::unique_ptr<ReportPageWriter> (*writer)(ReportBytesOut);
};

std::span<const ReportFormatInfo> ReportFormats();
const ReportFormatInfo &FormatInfo(ReportFormat format);

// A writer of the format into a file (FileReportWriter): an existing file is
// replaced without asking, once the export is whole.
std::unique_ptr<ReportPageWriter> ReportFileWriter(ReportFormat format, const QString &outPath);

// Writes a prepared report with the whole-file writer; replaces an existing
// file without asking. Told the progress after each page. Throws
// std::runtime_error on failure.
void ExportReportDocument(const ReportDocument &document, ReportFormat format, const QString &outPath,
                          const ReportProgress &progress = {});
