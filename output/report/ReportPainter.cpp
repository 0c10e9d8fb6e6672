#include "output/report/ReportPainter.h"

#include "output/report/ReportSeparator.h"

#include <QPainter>

QRectF LayoutRect(const ReportItem &item)
{
    return {MmToLayoutUnits(item.rect.x()), MmToLayoutUnits(item.rect.y()), MmToLayoutUnits(item.rect.width()),
            MmToLayoutUnits(item.rect.height())};
}

namespace {

void PaintText(QPainter &painter, const ReportItem &item, const QRectF &rect)
{
    const ReportStyleInfo &style = StyleInfo(item.style);
    if (style.fill.isValid())
        painter.fillRect(rect, style.fill);
    painter.setFont(StyleFont(item.style));
    painter.setPen(style.textColor);
    // drawText clips to the box by itself whenever the text overflows it.
    painter.drawText(rect, static_cast<int>(item.alignment) | Qt::TextWordWrap, item.text);
}

} // namespace

void PaintReportPage(QPainter &painter, const ReportPage &page)
{
    for (const ReportItem &item : page.items) {
        const QRectF rect = LayoutRect(item);
        switch (item.kind) {
        case ReportItem::Kind::Text:
            PaintText(painter, item, rect);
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
