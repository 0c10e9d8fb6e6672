// Document information set by an update appended to QPdfWriter's output: read
// back with poppler's tools (and checked by qpdf when it is installed), Qt's
// own values out of reach, and files of another shape refused.

#include "FileBytes.h"
#include "PdfTools.h"
#include "TestMain.h"

#include "output/report/PdfDocumentInfo.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A two-page file as QPdfWriter writes it; as PDF/A it also has an XMP stream and a file identifier.
QByteArray QtPdf(QPagedPaintDevice::PdfVersion version)
{
    // Writing into a QBuffer keeps the whole PDF in memory, so each data row gets fresh bytes
    // without touching the disk.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(version);
    // Qt's own title and creator are set so the tests can see the update replace the title while
    // the creator stays as Qt wrote it.
    writer.setTitle(QStringLiteral("Qt's title"));
    writer.setCreator(QStringLiteral("Qt's creator"));
    QPainter painter(&writer);
    painter.drawText(100, 100, QStringLiteral("First page"));
    // The page break between the two drawText calls gives the two pages that pdfinfo's "Pages: 2"
    // and the pdftotext checks expect.
    writer.newPage();
    painter.drawText(100, 100, QStringLiteral("Second page"));
    // Ending the painter finishes the PDF, so only after this does the buffer hold a complete file
    // with its trailer.
    painter.end();
    return buffer.data();
}

// Only Title and Producer are given, so every other entry Qt wrote, such as Creator and
// CreationDate, must survive the update.
const QList<PdfInfoEntry> ReportEntries = {{"Title", QStringLiteral("Report")},
                                           {"Producer", QStringLiteral("Morvane")}};

// The files an update is appended to.
void AddQtFileRows()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addRow("plain") << QtPdf(QPagedPaintDevice::PdfVersion_1_4);
    QTest::addRow("PDF/A with XMP and file identifier") << QtPdf(QPagedPaintDevice::PdfVersion_A1b);
    // This file already ends in one appended update, so a second update has to chain onto it, and
    // its "Earlier" title must give way to "Report".
    QTest::addRow("updated before") << WithPdfDocumentInfo(QtPdf(QPagedPaintDevice::PdfVersion_A1b),
                                                           {{"Title", QStringLiteral("Earlier")}});
}

// Qt's file with two bytes inserted after the header and startxref corrected:
// the cross-reference table is found, but no object is where it says.
QByteArray WithObjectsMoved(QByteArray pdf)
{
    // "startxref" is nine characters followed by one line break, so adding 10 lands on the first
    // digit of the offset, e.g. keyword at 1000 gives digits at 1010.
    const qsizetype number = pdf.lastIndexOf("startxref") + 10;
    const qsizetype end = pdf.indexOf('\n', number);
    // The offset is raised by the two bytes inserted below, e.g. 2345 becomes 2347, so the table
    // is still found while its entries point two bytes short.
    pdf.replace(number, end - number, QByteArray::number(pdf.mid(number, end - number).trimmed().toLongLong() + 2));
    // The insertion comes after the startxref edit because inserting first would shift the
    // positions number and end were taken from.
    return pdf.insert(pdf.indexOf('\n') + 1, "%\n");
}

} // namespace

// Each test function saves its files under one temporary folder and reads them back with external
// tools, skipping when a tool is absent.
class TestPdfDocumentInfo : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Save(const QByteArray &pdf)
    {
        // Runs of non-word characters become '-', so "PDF/A with XMP and file identifier" becomes
        // "PDF-A-with-XMP-and-file-identifier" and each row gets its own file name.
        const QString name = QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
        const QString path = m_dir.filePath(QStringLiteral("%1-%2.pdf").arg(QTest::currentTestFunction(), name));
        // A failed write stops the run at once, since the tools would otherwise read a missing or
        // stale file.
        if (!WriteFileBytes(path, pdf))
            qFatal("Cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void updateReplacesQtsInformation_data() { AddQtFileRows(); }

    void updateReplacesQtsInformation()
    {
        QFETCH(QByteArray, original);
        const QByteArray updated = WithPdfDocumentInfo(original, ReportEntries);
        // The pages are Qt's bytes, untouched.
        QVERIFY(updated.startsWith(original));
        // lastIndexOf picks the newest identifier, which matters for the "updated before" row
        // where an earlier update already repeated it.
        const qsizetype id = original.lastIndexOf("/ID [");
        if (id >= 0)
            QVERIFY(updated.sliced(original.size()).contains(original.mid(id, original.indexOf(']', id) - id + 1)));

        const QString path = Save(updated);
        const std::optional<PdfToolRun> info = RunPdfTool("pdfinfo", {path});
        const std::optional<PdfToolRun> meta = RunPdfTool("pdfinfo", {"-meta", path});
        const std::optional<PdfToolRun> text = RunPdfTool("pdftotext", {path, "-"});
        // A missing tool skips the test instead of failing it, so machines without poppler still
        // pass.
        if (!info || !meta || !text)
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        // Entries not given, such as the creation date, are kept.
        for (const char *line : {"Title:           Report", "Producer:        Morvane", "Creator:         Qt's creator",
                                 "Metadata Stream: no", "Pages:           2"})
            QVERIFY2(info->out.contains(QString(line) + '\n'), qPrintable(info->out));
        // Only the key is checked, because the creation date's value is whatever Qt wrote when the
        // file was made.
        QVERIFY2(info->out.contains("CreationDate:    "), qPrintable(info->out));
        // An empty -meta output means the reader finds no XMP stream, even for the PDF/A row whose
        // original bytes contain one.
        QVERIFY2(meta->out.isEmpty(), qPrintable(meta->out));
        QVERIFY(text->out.contains("First page") && text->out.contains("Second page"));
        // Empty stderr from all three runs means poppler reported nothing about the file while
        // reading it.
        for (const PdfToolRun &run : {*info, *meta, *text})
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    }

    // Lenient readers repair broken offsets silently; qpdf's checker does not.
    void qpdfFindsNoFault_data() { AddQtFileRows(); }

    // Runs once for each of the three files from AddQtFileRows, with the same two entries
    // appended.
    void qpdfFindsNoFault()
    {
        QFETCH(QByteArray, original);
        const QString path = Save(WithPdfDocumentInfo(original, ReportEntries));
        const std::optional<PdfToolRun> check = RunPdfTool("qpdf", {"--check", path});
        if (!check)
            QSKIP("qpdf is not installed");
        // Both a zero exit code and empty stderr are required, since a warning alone can leave the
        // exit code at zero.
        QVERIFY2(check->exitCode == 0 && check->err.isEmpty(), qPrintable(check->out + check->err));
    }

    void textReadsBack_data()
    {
        QTest::addColumn<QString>("value");
        // Parentheses, some unbalanced, and a backslash must be escaped in a PDF literal string or
        // the string ends early.
        QTest::addRow("ASCII to escape") << QStringLiteral("Sum (a) \\ b) ((");
        QTest::addRow("accented") << QStringLiteral("Équations à résoudre");
        QTest::addRow("superscripts") << QStringLiteral("Aˉ¹ = σ²");
        QTest::addRow("CJK") << QStringLiteral("方程式");
        // These mathematical italic letters take two UTF-16 code units each, so the text must
        // survive a surrogate pair.
        QTest::addRow("outside the BMP") << QStringLiteral("𝑥 + 𝑦");
    }

    void textReadsBack()
    {
        QFETCH(QString, value);
        const QByteArray original = QtPdf(QPagedPaintDevice::PdfVersion_1_4);
        // The same value goes into two entries, so both must read back from one appended update.
        const QString path = Save(WithPdfDocumentInfo(original, {{"Title", value}, {"Keywords", value}}));
        const std::optional<PdfToolRun> info = RunPdfTool("pdfinfo", {path});
        if (!info)
            QSKIP("poppler-utils (pdfinfo) is not installed");
        // Matching up to the line break proves the value is neither cut short nor followed by
        // extra characters.
        QVERIFY2(info->out.contains("Title:           " + value + '\n'), qPrintable(info->out));
        QVERIFY2(info->out.contains("Keywords:        " + value + '\n'), qPrintable(info->out));
        QVERIFY2(info->err.isEmpty(), qPrintable(info->err));
    }

    void otherFilesThrow_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray qt = QtPdf(QPagedPaintDevice::PdfVersion_1_4);
        // RTF text without a PDF header.
        QTest::addRow("not a PDF") << QByteArray("{\\rtf1 }");
        // The first half of a valid file, so no trailer or startxref is found at its end.
        QTest::addRow("cut short") << qt.first(qt.size() / 2);
        // A file whose cross-reference is a /Type /XRef stream rather than a table.
        QTest::addRow("cross-reference stream")
            << QByteArray("%PDF-1.5\n1 0 obj\n<< /Type /XRef /Size 2 /Root 1 0 R /W [1 2 1] /Length 0 >>\nstream\n"
                          "\nendstream\nendobj\nstartxref\n9\n%%EOF\n");
        // Offsets two bytes off, as built by WithObjectsMoved.
        QTest::addRow("objects moved") << WithObjectsMoved(qt);
        // Dropping the space before each line end shortens the cross-reference entries from the
        // standard 20 bytes to 19.
        QTest::addRow("19-byte entries") << QByteArray(qt).replace(" n \n", " n\n");
        // QByteArray::replace inserts an /Encrypt reference before every /Root key, so the trailer
        // declares encryption.
        QTest::addRow("encrypted") << QByteArray(qt).replace("/Root", "/Encrypt 4 0 R\n/Root");
    }

    void otherFilesThrow()
    {
        QFETCH(QByteArray, content);
        // Every row must raise std::runtime_error rather than return altered bytes.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WithPdfDocumentInfo(content, ReportEntries));
    }
};

// QGuiApplication is used because painting text on a QPdfWriter needs a GUI application for fonts.
MORVANE_TEST_MAIN_WITH(TestPdfDocumentInfo, QGuiApplication)
#include "TestPdfDocumentInfo.moc"
