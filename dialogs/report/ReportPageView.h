#pragma once
// Shows one page of a prepared report at a zoom factor, with the items that
// match a search marked.

#include "output/report/ReportDocument.h"
#include "output/report/ReportTextLines.h"

#include <QWidget>

class ReportPageView : public QWidget {
    Q_OBJECT
public:
    explicit ReportPageView(QWidget *parent = nullptr);

    void setPage(const ReportPage &page);
    void setZoom(double zoom); // 1.0 shows the page at its real size
    double zoom() const { return m_zoom; }
    // Items to mark, and the one of them to mark strongest (-1: none).
    void setHighlights(const QList<int> &items, int current);

    // Where an item of the page is drawn, in the view's pixels.
    QRect itemBounds(int item) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double pixelsPerMm() const;

    ReportPage m_page;
    double m_zoom = 1.0;
    QList<int> m_highlights;
    int m_current = -1;
    ReportTextCache m_textCache;
};
