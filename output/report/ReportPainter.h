#pragma once
// Draws pages of the model with QPainter: the preview, the printer and the PDF
// all go through here.

#include "output/report/ReportDocument.h"

class QPainter;
class ReportTextCache;

// The item's box in layout units (see ReportStyle.h).
QRectF LayoutRect(const ReportItem &item);

// Paints a page. The painter's coordinates must be layout units from the
// paper's top-left corner: scale it by the device's dots per inch / LayoutDpi.
// A cache kept from page to page spares laying out the texts every page repeats.
void PaintReportPage(QPainter &painter, const ReportPage &page, ReportTextCache *cache = nullptr);
