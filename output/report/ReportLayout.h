#pragma once
// Prepares the report: the rows become pages of the model, following the
// report template (US Letter portrait, 10 mm margins, a title band on the first
// page, one record block per row, and a page footer on every page). A block is
// split only when it is taller than a page: its solution then continues on the
// next pages. Deterministic: the print time is an input.

#include "output/report/ReportDocument.h"
#include "output/report/ReportRecord.h"

#include <QDateTime>
#include <QList>

ReportDocument LayoutReport(const QList<ReportRecord> &records, const QDateTime &printedAt);

// The footer's print date: the short date, a space, the time (locale of QLocale()).
QString PrintDateText(const QDateTime &printedAt);

// The footer's second centred line: the maker's web address without its scheme.
QString WebsiteHostText();

// Paper and margins of the report page, in millimetres.
namespace ReportPaper {
inline constexpr double Width = 215.9;
inline constexpr double Height = 279.4;
inline constexpr double Margin = 10.0;
inline constexpr double UsableWidth = Width - 2 * Margin;
} // namespace ReportPaper
