#pragma once
// Writes the report as PDF: US Letter pages painted by ReportPainter, with the
// full document information (title, author, subject, keywords, creator and
// producer), no outline and no encryption. Throws std::runtime_error on failure.

#include "output/report/ReportDocument.h"

void WriteReportPdf(const ReportDocument &document, const QString &path, const ReportProgress &progress = {});
