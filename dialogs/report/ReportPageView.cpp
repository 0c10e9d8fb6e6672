/*
 * Draws one report page into a fixed-size widget. setPage stores the page and drops the old marks,
 * and setZoom resizes the widget to the paper at that zoom. paintEvent scales the painter from
 * layout units to pixels, paints the page, then tints the marked items. Page geometry is kept in
 * millimetres; pixelsPerMm joins the zoom with the screen's logical DPI, and itemBounds uses it to
 * place an item in widget pixels.
 */
#include "dialogs/report/ReportPageView.h"

#include "output/report/ReportLayout.h"
#include "output/report/ReportPainter.h"

#include <QPainter>

ReportPageView::ReportPageView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageView"));
    // A fixed size keeps the scroll area from stretching the page; setZoom resizes the widget
    // itself to sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ReportPageView::setPage(const ReportPage &page)
{
    m_page = page;
    // Marks hold item indexes of the previous page, so they cannot carry over to a new one.
    m_highlights.clear();
    m_current = -1;
    update();
}

void ReportPageView::setZoom(double zoom)
{
    m_zoom = zoom;
    resize(sizeHint());
    updateGeometry();
    update();
}

void ReportPageView::setHighlights(const QList<int> &items, int current)
{
    m_highlights = items;
    m_current = current;
    update();
}

double ReportPageView::pixelsPerMm() const
{
    // For example, zoom 2 at 96 logical DPI gives 192 pixels per inch, divided by the millimetres
    // per inch.
    return m_zoom * logicalDpiX() / MmPerInch;
}

QRect ReportPageView::itemBounds(int item) const
{
    // QList::value returns a default item for an index out of range, so -1 yields an empty rect.
    const QRectF mm = m_page.items.value(item).rect;
    const double scale = pixelsPerMm();
    return QRectF(mm.topLeft() * scale, mm.size() * scale).toAlignedRect();
}

QSize ReportPageView::sizeHint() const
{
    return QSizeF(ReportPaper::Width * pixelsPerMm(), ReportPaper::Height * pixelsPerMm()).toSize();
}

void ReportPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), Qt::white);
    // Pixels per inch divided by LayoutDpi maps layout units onto the screen, so the page paints
    // in its own units.
    const double scale = pixelsPerMm() * MmPerInch / LayoutDpi;
    painter.scale(scale, scale);
    PaintReportPage(painter, m_page, &m_textCache);
    for (int item : m_highlights) {
        const QColor mark = item == m_current ? QColor(255, 140, 0, 110) : QColor(255, 230, 0, 90);
        // The current match gets a stronger orange; the other matches get a lighter yellow.
        painter.fillRect(LayoutRect(m_page.items.value(item)), mark);
    }
}
