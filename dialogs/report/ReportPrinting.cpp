/*
 * Adapts a QPrinter to ReportPageWriter. The writer opens a painter on the printer when it is
 * built, scales it so the report paper fits the printer's sheet, paints each added page on its own
 * sheet, and ends the print in finish. PagesToPrint turns the print dialog's choice into a first
 * and last page.
 */
#include "dialogs/report/ReportPrinting.h"

#include "output/report/ReportLayout.h"
#include "output/report/ReportPainter.h"
#include "output/report/ReportTextLines.h"

#include <QPainter>
#include <QPrinter>
#include <stdexcept>

namespace {

class PrinterWriter : public ReportPageWriter {
public:
    explicit PrinterWriter(QPrinter &printer) : m_printer(printer)
    {
        // Full-page mode puts the painter's origin at the paper's corner, matching the layout's
        // page coordinates.
        printer.setFullPage(true);
        if (!m_painter.begin(&printer))
            throw std::runtime_error("Cannot start printing");
        const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        // The fit is never above 1, so a report larger than the sheet is shrunk but a smaller one
        // is never enlarged. For example, a sheet half as wide as the report gives 0.5.
        const double fit = qMin(1.0, qMin(paper.width() / ReportPaper::Width, paper.height() / ReportPaper::Height));
        // This turns layout units into printer dots at the printer's resolution.
        const double scale = fit * printer.resolution() / LayoutDpi;
        m_painter.scale(scale, scale);
    }

    ~PrinterWriter() override
    {
        // A painter still active means finish never ran, after a cancel or an error, so the print
        // run is aborted rather than ended.
        if (m_painter.isActive())
            m_printer.abort();
    }

    void add(const ReportPage &page) override
    {
        // Every page except the first starts on a new sheet.
        if (m_pageCount++ > 0)
            m_printer.newPage();
        PaintReportPage(m_painter, page, &m_textCache);
    }

    void finish() override { m_painter.end(); }

private:
    QPrinter &m_printer;
    QPainter m_painter;
    int m_pageCount = 0;
    ReportTextCache m_textCache;
};

} // namespace

PrintedPages PagesToPrint(const QPrinter &printer)
{
    if (printer.printRange() != QPrinter::PageRange)
        return {};
    // Clamping to 1 turns a bound left at 0 into the first page.
    return {qMax(1, printer.fromPage()), qMax(1, printer.toPage())};
}

std::unique_ptr<ReportPageWriter> PrinterReportWriter(QPrinter &printer)
{
    return std::make_unique<PrinterWriter>(printer);
}
