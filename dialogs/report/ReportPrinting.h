#pragma once
// Prints a report's pages on a printer, one at a time.

#include "output/report/ReportPageWriter.h"

#include <climits>

class QPrinter;

// The pages the printer's range selects, counted from 1: all of them unless a
// page range is set.
struct PrintedPages {
    int first = 1;
    int last = INT_MAX;
};
PrintedPages PagesToPrint(const QPrinter &printer);

// Pages are drawn from the paper's corner at their own size, shrunk only when
// the printer's paper is smaller than the report's. Throws std::runtime_error
// when the printer cannot start. Dropped before finish(), it aborts the print.
std::unique_ptr<ReportPageWriter> PrinterReportWriter(QPrinter &printer);
