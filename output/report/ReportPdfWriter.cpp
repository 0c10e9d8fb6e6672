#include "output/report/ReportPdfWriter.h"

#include "common/WholeFileWriter.h"
#include "output/report/PdfDocumentInfo.h"
#include "output/report/ReportMetadata.h"
#include "output/report/ReportPainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <stdexcept>

namespace {

void PaintPdf(const ReportDocument &document, QIODevice &device, const ReportProgress &progress)
{
    QPdfWriter writer(&device);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QString::fromUtf8(ReportMetadata::Title));
    writer.setCreator(QString::fromUtf8(ReportMetadata::Creator));

    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("Cannot start the PDF document");
    painter.scale(writer.resolution() / LayoutDpi, writer.resolution() / LayoutDpi);
    const int pageCount = document.pages.size();
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0)
            writer.newPage();
        PaintReportPage(painter, document.pages[i]);
        if (progress)
            progress(i + 1, pageCount);
    }
    painter.end();
}

// Qt writes only the title and creator, with its own producer (and, for
// PDF/A, repeats them in an XMP stream); the information dictionary is given
// every entry and the XMP stream dropped so that no reader sees Qt's values.
QByteArray WithDocumentInfo(const QByteArray &pdfBytes)
{
    return WithPdfDocumentInfo(pdfBytes, {{"Title", QString::fromUtf8(ReportMetadata::Title)},
                                          {"Author", QString::fromUtf8(ReportMetadata::Author)},
                                          {"Subject", QString::fromUtf8(ReportMetadata::Subject)},
                                          {"Keywords", QString::fromUtf8(ReportMetadata::Keywords)},
                                          {"Creator", QString::fromUtf8(ReportMetadata::Creator)},
                                          {"Producer", QString::fromUtf8(ReportMetadata::Producer)}});
}

} // namespace

QByteArray ReportPdf(const ReportDocument &document, const ReportProgress &progress)
{
    // Painted into a temporary file first: writing a large PDF to a file is
    // much faster than growing it in memory. QPdfWriter does not report a
    // failed write, so the file's own error is checked once it is flushed.
    QTemporaryFile painted;
    if (!painted.open())
        throw std::runtime_error(CannotCreateFileMessage(painted.fileTemplate(), painted.errorString()).toStdString());
    PaintPdf(document, painted, progress);
    if (!painted.flush() || painted.error() != QFileDevice::NoError)
        throw std::runtime_error(CannotCreateFileMessage(painted.fileName(), painted.errorString()).toStdString());
    painted.seek(0);
    return WithDocumentInfo(painted.readAll());
}
