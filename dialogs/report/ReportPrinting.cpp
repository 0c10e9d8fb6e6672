#include "dialogs/report/ReportPrinting.h"

#include "output/report/ReportLayout.h"
#include "output/report/ReportPainter.h"

#include <QPainter>
#include <QPrinter>
#include <stdexcept>

void PrintReport(const ReportDocument &document, QPrinter &printer)
{
    printer.setFullPage(true);
    int first = 1;
    int last = document.pages.size();
    if (printer.printRange() == QPrinter::PageRange) {
        first = qMax(first, printer.fromPage());
        last = qMin(last, printer.toPage());
    }

    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Cannot start printing");
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const double fit = qMin(1.0, qMin(paper.width() / ReportPaper::Width, paper.height() / ReportPaper::Height));
    const double scale = fit * printer.resolution() / LayoutDpi;
    painter.scale(scale, scale);
    for (int number = first; number <= last; ++number) {
        if (number > first)
            printer.newPage();
        PaintReportPage(painter, document.pages[number - 1]);
    }
    painter.end();
}
