/*
 * Turns each item's millimetre rectangle into layout units and paints it by its kind. Text gets
 * its style's fill and colour, a rule is solid black, and a separator gets the shared gradient.
 * Text uses the box already laid out on the item when there is one; otherwise it lays one out
 * here, through the cache when one is given.
 */
#include "output/report/ReportPainter.h"

#include "output/report/ReportSeparator.h"
#include "output/report/ReportTextBox.h"

#include <QPainter>
#include <optional>

QRectF LayoutRect(const ReportItem &item)
{
    // 25.4 mm becomes 720 units.
    return {MmToLayoutUnits(item.rect.x()), MmToLayoutUnits(item.rect.y()), MmToLayoutUnits(item.rect.width()),
            MmToLayoutUnits(item.rect.height())};
}

namespace {

void PaintText(QPainter &painter, const ReportItem &item, const QRectF &rect, ReportTextCache *cache)
{
    const ReportStyleInfo &style = StyleInfo(item.style);
    if (style.fill.isValid())
        painter.fillRect(rect, style.fill);
    painter.setPen(style.textColor);
    // Only the whole lines that fit are drawn: nothing of a cut line shows.
    const int fit = WholeLinesIn(item.rect.height(), item.style);
    // Holds a box made here so that the reference below stays valid until the function returns.
    std::optional<ReportTextBox> laidOutHere;
    const ReportTextBox &box =
        item.laidOut ? *item.laidOut
                     : laidOutHere.emplace(item.text, item.style, item.rect.width(), item.alignment, fit, cache);
    const int lines = qMin(box.lineCount(), fit);
    double top = rect.top();
    // Two lines of 30 units in a 100-unit box move the top down by (100 - 60) / 2 = 20.
    if (item.alignment & Qt::AlignVCenter)
        top += (rect.height() - lines * MmToLayoutUnits(LineSpacingMm(item.style))) / 2;
    // Draws only the first lines of the box, even when the box holds one more than fits.
    box.paint(painter, QPointF(rect.left(), top), lines);
}

} // namespace

void PaintReportPage(QPainter &painter, const ReportPage &page, ReportTextCache *cache)
{
    for (const ReportItem &item : page.items) {
        const QRectF rect = LayoutRect(item);
        switch (item.kind) {
        case ReportItem::Kind::Text:
            PaintText(painter, item, rect, cache);
            break;
        case ReportItem::Kind::Rule:
            painter.fillRect(rect, Qt::black);
            break;
        case ReportItem::Kind::Separator:
            painter.fillRect(rect, SeparatorGradient(rect));
            break;
        }
    }
}
