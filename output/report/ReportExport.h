#pragma once
// The report's export formats, and exporting without a window (for scripting).

#include "output/report/ReportDocument.h"
#include "output/report/ReportRecord.h"

#include <QDateTime>
#include <QList>
#include <span>

enum class ReportFormat { Pdf, Html, Rtf };

struct ReportFormatInfo {
    ReportFormat format;
    const char *name;       // "PDF", "HTML", "RTF"
    const char *fileFilter; // for the save dialog
    const char *suffix;     // without the dot
    QByteArray (*render)(const ReportDocument &, const ReportProgress &);
};

std::span<const ReportFormatInfo> ReportFormats();
const ReportFormatInfo &FormatInfo(ReportFormat format);

// The bytes of a prepared report in a format. Throws std::runtime_error on failure.
QByteArray RenderReport(const ReportDocument &document, ReportFormat format, const ReportProgress &progress = {});

// Writes a prepared report with the whole-file writer; replaces an existing
// file without asking. Throws std::runtime_error on failure.
void ExportReportDocument(const ReportDocument &document, ReportFormat format, const QString &outPath,
                          const ReportProgress &progress = {});

// Prepares the report of the rows and writes it. Throws std::runtime_error on failure.
void ExportReport(const QList<ReportRecord> &records, ReportFormat format, const QString &outPath,
                  const QDateTime &printedAt);
