#pragma once
// Writes the report as RTF laid out as on screen: every item of a page is a
// frame at its place on the page, the separator a PNG picture, and the page
// footer is the document's footer with the page number field. Throws
// std::runtime_error on failure.

#include "output/report/ReportDocument.h"

void WriteReportRtf(const ReportDocument &document, const QString &path, const ReportProgress &progress = {});
