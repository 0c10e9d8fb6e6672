#pragma once
// Prints a prepared report on a printer.

#include "output/report/ReportDocument.h"

class QPrinter;

// Prints the pages the printer's range selects (all by default). Pages are
// drawn from the paper's corner at their own size, shrunk only when the
// printer's paper is smaller than the report's. Throws std::runtime_error when
// the printer cannot start.
void PrintReport(const ReportDocument &document, QPrinter &printer);
