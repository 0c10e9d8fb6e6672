#include "output/report/ReportPdfWriter.h"

#include "common/WholeFileWriter.h"
#include "output/report/PdfDocumentInfo.h"
#include "output/report/ReportMetadata.h"
#include "output/report/ReportPainter.h"
#include "output/report/ReportTextLines.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <stdexcept>

namespace {

// Handed on from the painted file in pieces of this size.
constexpr qint64 CopyChunk = 1 << 20;

[[noreturn]] void FailOn(const QFileDevice &file)
{
    throw std::runtime_error(CannotCreateFileMessage(file.fileName(), file.errorString()).toStdString());
}

// Qt writes only the title and creator, with its own producer (and, for
// PDF/A, repeats them in an XMP stream); the information dictionary is given
// every entry and the XMP stream dropped so that no reader sees Qt's values.
QByteArray DocumentInfoUpdate(QByteArrayView pdf)
{
    return PdfDocumentInfoUpdate(pdf, {{"Title", QString::fromUtf8(ReportMetadata::Title)},
                                       {"Author", QString::fromUtf8(ReportMetadata::Author)},
                                       {"Subject", QString::fromUtf8(ReportMetadata::Subject)},
                                       {"Keywords", QString::fromUtf8(ReportMetadata::Keywords)},
                                       {"Creator", QString::fromUtf8(ReportMetadata::Creator)},
                                       {"Producer", QString::fromUtf8(ReportMetadata::Producer)}});
}

// The pages are painted into a temporary file as they come: writing a large
// PDF to a file is much faster than growing it in memory, and the document
// information is appended from the file's end. QPdfWriter does not report a
// failed write, so the file's own error is checked once it is flushed.
class PdfWriter : public ReportPageWriter {
public:
    explicit PdfWriter(ReportBytesOut out) : m_out(std::move(out))
    {
        if (!m_painted.open())
            throw std::runtime_error(
                CannotCreateFileMessage(m_painted.fileTemplate(), m_painted.errorString()).toStdString());
        m_writer = std::make_unique<QPdfWriter>(&m_painted);
        m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        m_writer->setTitle(QString::fromUtf8(ReportMetadata::Title));
        m_writer->setCreator(QString::fromUtf8(ReportMetadata::Creator));
        if (!m_painter.begin(m_writer.get()))
            throw std::runtime_error("Cannot start the PDF document");
        m_painter.scale(m_writer->resolution() / LayoutDpi, m_writer->resolution() / LayoutDpi);
    }

    void add(const ReportPage &page) override
    {
        if (m_pageCount++ > 0)
            m_writer->newPage();
        PaintReportPage(m_painter, page, &m_textCache);
    }

    void finish() override
    {
        m_painter.end();
        if (!m_painted.flush() || m_painted.error() != QFileDevice::NoError)
            FailOn(m_painted);
        const qint64 size = m_painted.size();
        uchar *mapped = m_painted.map(0, size);
        if (!mapped)
            FailOn(m_painted);
        const QByteArray update = DocumentInfoUpdate(QByteArrayView(mapped, size));
        m_painted.unmap(mapped);

        m_painted.seek(0);
        while (!m_painted.atEnd()) {
            const QByteArray chunk = m_painted.read(CopyChunk);
            if (chunk.isEmpty())
                FailOn(m_painted);
            m_out(chunk);
        }
        m_out(update);
    }

private:
    ReportBytesOut m_out;
    QTemporaryFile m_painted;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter; // after the writer: a painter left painting ends before the writer goes
    int m_pageCount = 0;
    ReportTextCache m_textCache;
};

} // namespace

std::unique_ptr<ReportPageWriter> PdfReportWriter(ReportBytesOut out)
{
    return std::make_unique<PdfWriter>(std::move(out));
}
