#pragma once
// The report as PDF: US Letter pages painted by ReportPainter, with the full
// document information (title, author, subject, keywords, creator and
// producer), no outline and no encryption. Throws std::runtime_error when the
// pages cannot be painted.

#include "output/report/ReportPageWriter.h"

std::unique_ptr<ReportPageWriter> PdfReportWriter(ReportBytesOut out);
