#include "output/report/ReportPdfWriter.h"

#include "output/report/PdfDocumentInfo.h"
#include "output/report/ReportMetadata.h"
#include "output/report/ReportPainter.h"
#include "output/report/ReportSaveFile.h"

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

void WriteReportPdf(const ReportDocument &document, const QString &path, const ReportProgress &progress)
{
    // Painted into a temporary file first: writing a large PDF to a file is
    // much faster than growing it in memory.
    QTemporaryFile painted;
    if (!painted.open())
        throw std::runtime_error(QStringLiteral("Cannot create a temporary file: %1").arg(painted.errorString()).toStdString());
    PaintPdf(document, painted, progress);
    painted.seek(0);
    SaveReportBytes(path, WithDocumentInfo(painted.readAll()));
}
