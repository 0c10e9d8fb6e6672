#pragma once
// The report as one HTML file in a fixed-width layout: every page is a block
// of the paper's size at the left edge, holding its items at their places in
// millimetres. Line breaks and empty lines are kept; the separator is an
// embedded PNG picture.

#include "output/report/ReportPageWriter.h"

std::unique_ptr<ReportPageWriter> HtmlReportWriter(ReportBytesOut out);
