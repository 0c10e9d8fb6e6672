#include "output/report/ReportSearch.h"

QList<ReportMatch> FindInReport(const ReportDocument &document, const QString &text)
{
    QList<ReportMatch> matches;
    if (text.isEmpty())
        return matches;
    for (int page = 0; page < document.pages.size(); ++page) {
        const QList<ReportItem> &items = document.pages[page].items;
        for (int item = 0; item < items.size(); ++item) {
            if (items[item].kind == ReportItem::Kind::Text && items[item].text.contains(text, Qt::CaseInsensitive))
                matches.append({page, item});
        }
    }
    return matches;
}
