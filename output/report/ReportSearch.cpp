/*
 * Tests each text item's text for the search string, ignoring case.
 */
#include "output/report/ReportSearch.h"

QList<int> FindInPage(const ReportPage &page, const QString &text)
{
    QList<int> matches;
    // An empty string is contained in every string, so without this it would match every item.
    if (text.isEmpty())
        return matches;
    for (int item = 0; item < page.items.size(); ++item) {
        if (page.items[item].kind == ReportItem::Kind::Text &&
            page.items[item].text.contains(text, Qt::CaseInsensitive))
            matches.append(item);
    }
    return matches;
}
