#include "output/report/ReportPdfWriter.h"

#include "output/report/ReportMetadata.h"
#include "output/report/ReportPainter.h"
#include "output/report/ReportSaveFile.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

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

// Qt writes only the title and creator, with its own producer, and repeats
// them in an XMP stream; the information dictionary is rewritten in full and
// the XMP stream dropped so that no reader sees Qt's values.
QByteArray WithDocumentInfo(const QByteArray &pdfBytes)
{
    QPDF pdf;
    pdf.processMemoryFile("report", pdfBytes.constData(), static_cast<size_t>(pdfBytes.size()));

    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary())
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    const std::pair<const char *, const char *> entries[] = {
        {"/Title", ReportMetadata::Title},       {"/Author", ReportMetadata::Author},
        {"/Subject", ReportMetadata::Subject},   {"/Keywords", ReportMetadata::Keywords},
        {"/Creator", ReportMetadata::Creator},   {"/Producer", ReportMetadata::Producer},
    };
    for (const auto &[key, value] : entries)
        info.replaceKey(key, QPDFObjectHandle::newUnicodeString(value));
    pdf.getTrailer().replaceKey("/Info", info);
    pdf.getRoot().removeKey("/Metadata");

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // Qt's streams are already compressed: copy them as they are.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.write();
    const std::shared_ptr<Buffer> result = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(result->getBuffer()), static_cast<qsizetype>(result->getSize()));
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
