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

// QPdfWriter's output: the temporary file, written the way the whole-file
// writer writes, so that a failure (a full disk, a file-size limit) keeps the
// system's reason and a short write is not taken for a whole one. QPdfWriter
// does not look at what a write returns, so the first failure is kept, and
// the writes after it dropped, until the writer asks.
class PaintedFile : public QIODevice {
public:
    explicit PaintedFile(QTemporaryFile &file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    void throwIfFailed() const
    {
        if (!m_failure.isEmpty())
            throw std::runtime_error(m_failure.toStdString());
    }
    // Writes what is buffered, then throws the first failure.
    void flushAndCheck()
    {
        writeBuffer();
        throwIfFailed();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (!m_failure.isEmpty())
            return -1;
        m_buffer.append(data, size);
        if (m_buffer.size() >= CopyChunk)
            writeBuffer();
        return m_failure.isEmpty() ? size : -1;
    }

private:
    void writeBuffer()
    {
        if (m_buffer.isEmpty() || !m_failure.isEmpty())
            return;
        try {
            WriteToDescriptor(m_file.handle(), m_buffer, m_file.fileName());
        } catch (const std::runtime_error &error) {
            m_failure = QString::fromUtf8(error.what());
        }
        m_buffer.clear();
    }

    QTemporaryFile &m_file;
    QByteArray m_buffer; // QPdfWriter's many small writes, handed on a piece at a time
    QString m_failure;
};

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
// information is appended from the file's end. A write that failed stops the
// export after the page that made it.
class PdfWriter : public ReportPageWriter {
public:
    explicit PdfWriter(ReportBytesOut out) : m_out(std::move(out))
    {
        if (!m_painted.open())
            throw std::runtime_error(
                CannotCreateFileMessage(m_painted.fileTemplate(), m_painted.errorString()).toStdString());
        m_device = std::make_unique<PaintedFile>(m_painted);
        m_writer = std::make_unique<QPdfWriter>(m_device.get());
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
        m_device->throwIfFailed();
    }

    void finish() override
    {
        m_painter.end();
        m_device->flushAndCheck();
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
    std::unique_ptr<PaintedFile> m_device;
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
