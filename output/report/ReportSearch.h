#pragma once
// Finding text in a prepared report, for the preview's search.

#include "output/report/ReportDocument.h"

struct ReportMatch {
    int page = 0;
    int item = 0; // index into the page's items

    friend bool operator==(const ReportMatch &, const ReportMatch &) = default;
};

// Every text item holding the text, ignoring case, in page and item order.
QList<ReportMatch> FindInReport(const ReportDocument &document, const QString &text);

// The same on one page: the indices of its items that hold the text.
QList<int> FindInPage(const ReportPage &page, const QString &text);
