#pragma once
// Finding text in a prepared report, for the preview's search.

#include "output/report/ReportDocument.h"

struct ReportMatch {
    int page = 0;
    int item = 0; // index into the page's items

    friend bool operator==(const ReportMatch &, const ReportMatch &) = default;
};

// The indices of the page's text items that hold the text, ignoring case, in item order.
QList<int> FindInPage(const ReportPage &page, const QString &text);
