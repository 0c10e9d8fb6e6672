#pragma once
// The report as RTF laid out as on screen: every item of a page is a frame at
// its place on the page, the separator a PNG picture, and the page footer is
// the document's footer with the page number field.

#include "output/report/ReportPageWriter.h"

std::unique_ptr<ReportPageWriter> RtfReportWriter(ReportBytesOut out);
