// The report's outputs: PDF text and document information (read back with
// poppler's tools), HTML and RTF contents, and the prepared-report file.

#include "ExportReport.h"
#include "FileBytes.h"
#include "PdfTools.h"
#include "ReportFixtures.h"
#include "TestMain.h"

#include "output/report/PreparedReportFile.h"
#include "output/report/ReportExport.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportPageJob.h"
#include "output/report/ReportTextBox.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>

using namespace ReportFixtures;

// Registering the factory type lets it be a QTest data column in
// stoppedExportLeavesTheFileAsItWas.
Q_DECLARE_METATYPE(ReportWriterFactory)

namespace {

// Two pages of rows, one of them with characters each format has to escape.
QList<ReportRecord> SampleRecords()
{
    // Eleven rows of six solution lines each, which the PDF test expects to fill exactly two
    // pages.
    QList<ReportRecord> records = Records(11, 6);
    // Row 4's name carries the characters HTML escapes (<, >, &) and those RTF escapes ({, }, \).
    records[3].name = QStringLiteral("Mixed <b> & {braces} \\ back");
    records[4].solution = QStringLiteral("INVERSE MATRIX 2x2:\r\n\r\nAˉ¹ =\r\n| 1.00 |\r\n");
    return records;
}

QString ReadText(const QString &path)
{
    // Exports are read as UTF-8 text so the checks can search them with QString.
    return QString::fromUtf8(FileBytes(path));
}

// pdftotext -bbox gives points; dividing by 72/25.4 turns them into millimetres.
constexpr double PointsPerMm = 72.0 / 25.4;
// RTF positions are in twips, 1440 to the inch, so dividing by 1440/25.4 gives millimetres.
constexpr double TwipsPerMm = 1440.0 / 25.4;
constexpr double BodyTop = 10.0;
// 279.4 mm is the height of Letter paper; taking 10 and 12 mm from it gives 257.4 mm, and text
// starting at or below that is not counted.
constexpr double FooterTop = 279.4 - 10.0 - 12.0;
// Left edge of the solution column in mm; the readers below keep text from 0.5 mm left of it
// rightwards.
constexpr double SolutionLeft = 114.08;

// Text an export printed in the solution column above the footer, in mm from
// the paper's top-left corner: a line of words (PDF) or a text box with its
// lines as far as the format tells them (HTML, RTF).
struct PrintedText {
    QRectF rect;
    QString text;
};

struct Printed {
    int pageCount = 0;
    // Every page's texts are appended to this one list, so page boundaries are tracked only by
    // pageCount.
    QList<PrintedText> texts; // in printing order
};

QList<QRegularExpressionMatch> Matches(const QString &pattern, const QString &text)
{
    // Copies the global match iterator into a list so callers can loop over it with a range-for.
    QList<QRegularExpressionMatch> matches;
    for (const QRegularExpressionMatch &match : QRegularExpression(pattern).globalMatch(text))
        matches.append(match);
    return matches;
}

// The words poppler finds, in lines from top to bottom.
std::optional<Printed> PrintedPdf(const QString &path)
{
    // -bbox prints each word as a <word> element with its corners in points, grouped under <page>
    // elements.
    const std::optional<PdfToolRun> run = RunPdfTool("pdftotext", {"-bbox", path, "-"});
    if (!run)
        return std::nullopt;
    Printed printed;
    // Splitting on "<page " and dropping the first piece leaves one piece per page, so each counts
    // once.
    for (const QString &page : run->out.split("<page ").mid(1)) {
        ++printed.pageCount;
        QList<PrintedText> words;
        for (const QRegularExpressionMatch &word : Matches(
                 R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re", page)) {
            // E.g. xMin 323.4 pt divided by about 2.835 gives about 114.1 mm, inside the solution
            // column.
            const QRectF rect(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()) / PointsPerMm,
                              QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()) / PointsPerMm);
            // Keeps only words in the solution column that start above the footer line.
            if (rect.left() >= SolutionLeft - 0.5 && rect.top() < FooterTop)
                words.append({rect, word.captured(5)});
        }
        // Sorting by top, then left, puts the words in reading order before they are joined into
        // lines.
        std::sort(words.begin(), words.end(), [](const PrintedText &a, const PrintedText &b) {
            return std::pair(a.rect.top(), a.rect.left()) < std::pair(b.rect.top(), b.rect.left());
        });
        // Lines are only ever merged with texts added for this page, so a line never spans two
        // pages.
        const qsizetype pageStart = printed.texts.size();
        for (const PrintedText &word : words) {
            PrintedText *line = printed.texts.size() > pageStart ? &printed.texts.last() : nullptr;
            // Words whose tops differ by at most 0.5 mm count as one line, e.g. tops 20.1 and 20.4
            // merge while 24.6 starts a new line; the line's rect grows to cover each added word.
            if (line && qAbs(line->rect.top() - word.rect.top()) <= 0.5) {
                line->rect |= word.rect;
                line->text += ' ' + word.text;
            } else {
                printed.texts.append(word);
            }
        }
    }
    return printed;
}

// The solution column's text boxes of each page.
Printed PrintedHtml(const QString &path)
{
    Printed printed;
    // Each page div starts one piece; mid(1) drops the document head before the first page.
    for (const QString &page : ReadText(path).split("<div class=\"page\"").mid(1)) {
        ++printed.pageCount;
        // Only boxes whose inner div holds plain text match, since [^<]* stops at any markup
        // inside.
        for (const QRegularExpressionMatch &box : Matches(
                 R"(<div class="text Data" style="left:([\d.]+)mm;top:([\d.]+)mm;width:([\d.]+)mm;height:([\d.]+)mm">)"
                 R"(<div style="max-height:[\d.]+mm">([^<]*)</div></div>)",
                 page)) {
            const QRectF rect(box.captured(1).toDouble(), box.captured(2).toDouble(), box.captured(3).toDouble(),
                              box.captured(4).toDouble());
            if (rect.left() >= SolutionLeft - 0.5)
                printed.texts.append({rect, box.captured(5)});
        }
    }
    return printed;
}

// The solution column's frames; a page's frames come before the paragraph they are anchored to.
Printed PrintedRtf(const QString &path)
{
    // Each page's anchor paragraph is counted as one page; \pagebb appears on anchors that start a
    // new page.
    const QRegularExpression anchor(R"(^\\pard\\plain(\\pagebb)?\\fs2\\par$)");
    // Captures a frame's x, y, width and height in twips and its text after the colour word; a
    // negative \absh gives the frame an exact height.
    const QRegularExpression frame(
        R"(^\\pard\\plain\\phpg\\posx(\d+)\\pvpg\\posy(\d+)\\absw(\d+)\\absh-(\d+).*?\\cf\d+ (.*)\\par$)");
    Printed printed;
    for (const QString &line : ReadText(path).split('\n')) {
        if (anchor.match(line).hasMatch())
            ++printed.pageCount;
        const QRegularExpressionMatch match = frame.match(line);
        // The rect is built even without a match, from empty captures read as 0, but it is only
        // used when hasMatch is true.
        const QRectF rect = QRectF(match.captured(1).toDouble(), match.captured(2).toDouble(),
                                   match.captured(3).toDouble(), match.captured(4).toDouble());
        // E.g. a frame at posx 6468 twips divided by about 56.69 sits at about 114.1 mm, in the
        // solution column.
        if (match.hasMatch() && rect.left() / TwipsPerMm >= SolutionLeft - 0.5)
            printed.texts.append({QRectF(rect.topLeft() / TwipsPerMm, rect.size() / TwipsPerMm),
                                  match.captured(5).replace(R"(\line )", "\n")});
    }
    return printed;
}

std::optional<Printed> ReadPrinted(ReportFormat format, const QString &path)
{
    switch (format) {
    case ReportFormat::Pdf:
        // Only the PDF reader can fail, returning nullopt when pdftotext is not installed.
        return PrintedPdf(path);
    case ReportFormat::Html:
        return PrintedHtml(path);
    case ReportFormat::Rtf:
        return PrintedRtf(path);
    }
    // Reached only for a value outside the three enumerators.
    return std::nullopt;
}

QString WithoutSpaces(QString text)
{
    // Removing all whitespace lets texts compare equal however the export wrapped, split or joined
    // lines.
    return text.remove(QRegularExpression(R"(\s)"));
}

} // namespace

class TestReportExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A fixed US English locale makes the printed time read "12/14/26 9:30:12 AM" on any
        // machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_dir.isValid());
    }

    void pdfHoldsEveryPageAndTheDocumentInformation()
    {
        const QString path = m_dir.filePath("report.pdf");
        ExportReport(SampleRecords(), ReportFormat::Pdf, path, PrintedAt());

        const std::optional<PdfToolRun> info = RunPdfTool("pdfinfo", {path});
        const std::optional<PdfToolRun> meta = RunPdfTool("pdfinfo", {"-meta", path});
        const std::optional<PdfToolRun> text = RunPdfTool("pdftotext", {"-layout", path, "-"});
        if (!info || !meta || !text)
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        // pdfinfo pads each key to a fixed width, so each expected line is matched whole, up to
        // its line break.
        for (const char *line :
             {"Title:           Morvane - Report", "Author:          Morvane", "Subject:         Morvane - Report",
              "Keywords:        equation, determinant, matrix", "Creator:         Morvane", "Producer:        Morvane",
              "Pages:           2", "Encrypted:       no", "Page size:       612 x 792 pts (letter)"})
            QVERIFY2(info->out.contains(QString(line) + '\n'), qPrintable(info->out));
        // No XMP stream repeats Qt's values, and the file reads without repairs.
        QVERIFY2(meta->out.isEmpty(), qPrintable(meta->out));
        for (const PdfToolRun &run : {*info, *meta, *text})
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));

        // pdftotext separates pages with a form feed, so pages[0] and pages[1] are the two pages.
        const QStringList pages = text->out.split('\f');
        QVERIFY(pages[0].contains("Morvane - Report"));
        // The report title is printed on the first page only, while the footer below is on every
        // page.
        QVERIFY(!pages[1].contains("Morvane - Report"));
        for (int page = 0; page < 2; ++page) {
            QVERIFY(pages[page].contains(QString("Page %1").arg(page + 1)));
            QVERIFY(pages[page].contains("12/14/26 9:30:12 AM"));
            QVERIFY(pages[page].contains(WebsiteHostText()));
        }
        for (const ReportRecord &record : SampleRecords()) {
            // Runs of CR and LF split each row into its lines, dropping the empty ones from blank
            // solution lines.
            for (const QString &line : (record.name + "\n" + record.type + "\n" + record.date + "\n" + record.solution)
                                           .split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts))
                QVERIFY2(text->out.contains(line.simplified()) || text->out.contains(line), qPrintable(line));
        }
    }

    // Plain rows in both formats, and how each one writes what it must escape.
    void htmlAndRtfHoldEveryRowAndTheFooter_data()
    {
        QTest::addColumn<ReportFormat>("format");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("HTML") << ReportFormat::Html
                              << QStringList({"<!DOCTYPE html>", "<title>Morvane - Report</title>",
                                              "<meta name=\"author\" content=\"Morvane\">",
                                              "Mixed &lt;b&gt; &amp; {braces} \\ back",
                                              "INVERSE MATRIX 2x2:\n\nAˉ¹ =", "src=\"data:image/png;base64,", "Page 1",
                                              "Page 2", "Morvane\n" + WebsiteHostText()});
        QTest::addRow("RTF") << ReportFormat::Rtf
                             << QStringList({"{\\rtf1", "{\\title Morvane - Report}", "{\\author Morvane}",
                                             "{\\*\\generator Morvane;}", "Mixed <b> & \\{braces\\} \\\\ back",
                                             "INVERSE MATRIX 2x2:\\line \\line A\\u713?\\u185? =", "{\\pict\\pngblip",
                                             "{\\footer", "Page {\\field{\\*\\fldinst PAGE }", WebsiteHostText()});
    }

    void htmlAndRtfHoldEveryRowAndTheFooter()
    {
        QFETCH(ReportFormat, format);
        QFETCH(QStringList, expected);
        // The file suffix comes from the format's info, so each row writes its own file.
        const QString path = m_dir.filePath(QString("report.") + FormatInfo(format).suffix);
        ExportReport(SampleRecords(), format, path, PrintedAt());
        const QString text = ReadText(path);
        for (const QString &part : expected)
            QVERIFY2(text.contains(part), qPrintable(part));
        // Rows 4 and 5 carry the escaped texts above.
        for (int number : {1, 2, 3, 6, 7, 8, 9, 10, 11}) {
            // Record(number, 6) rebuilds the row SampleRecords made, so its values can be searched
            // for in the export.
            const ReportRecord record = Record(number, 6);
            for (const QString &value : {record.name, record.type, record.date, QString("Row %1 line 6").arg(number)})
                QVERIFY2(text.contains(value), qPrintable(value));
        }
        QVERIFY(text.contains("12/14/26 9:30:12 AM"));
    }

    void longSolutionsPrintWhole_data()
    {
        QTest::addColumn<ReportFormat>("format");
        QTest::addRow("PDF") << ReportFormat::Pdf;
        QTest::addRow("HTML") << ReportFormat::Html;
        QTest::addRow("RTF") << ReportFormat::Rtf;
    }

    // A 70-digit line and a 200-line solution print every character once, in
    // order, in whole lines within the page body: the 200 lines fill the rest
    // of the first page and two more, and end on a fourth.
    void longSolutionsPrintWhole()
    {
        QFETCH(ReportFormat, format);
        // The first row's 70-digit line must wrap, and the second row's 200 lines must run across
        // pages.
        const QList<ReportRecord> records{LongCoefficientRecord(), Record(2, 200)};
        const QString path = m_dir.filePath(QString("long.") + FormatInfo(format).suffix);
        ExportReport(records, format, path, PrintedAt());
        const std::optional<Printed> printed = ReadPrinted(format, path);
        if (!printed)
            QSKIP("poppler-utils (pdftotext) is not installed");

        QCOMPARE(printed->pageCount, 4);
        QString text;
        for (const PrintedText &part : printed->texts) {
            const QString where =
                QString("%1 at %2 to %3 mm").arg(part.text.left(30)).arg(part.rect.top()).arg(part.rect.bottom());
            // Each printed part must lie between the body top and the footer line, within 0.01 mm.
            QVERIFY2(part.rect.top() >= BodyTop - 0.01 && part.rect.bottom() <= FooterTop + 0.01, qPrintable(where));
            // HTML and RTF boxes hold their text's lines whole.
            if (format != ReportFormat::Pdf)
                QVERIFY2(part.rect.height() >= (part.text.count('\n') + 1) * LineSpacingMm(ReportStyle::Data) - 0.01,
                         qPrintable(where));
            text += part.text;
        }
        // Equal text without whitespace shows every character printed exactly once and in order
        // across all pages.
        QCOMPARE(WithoutSpaces(text), WithoutSpaces(records[0].solution + records[1].solution));
    }

    // A name longer than its box shows its first line and nothing of the next;
    // HTML and RTF keep the rest of it out of sight.
    void cutNameShowsWholeLinesOnly_data()
    {
        QTest::addColumn<ReportFormat>("format");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        // pdftotext shows the first line of the cut name but not "neither", which starts its
        // second line.
        QTest::addRow("PDF") << ReportFormat::Pdf << "A name far too long for its box,"
                             << "neither";
        QTest::addRow("HTML")
            << ReportFormat::Html
            << "<div style=\"max-height:4.066mm\">A name far too long for its box, which neither grows"
            << "";
        // RTF writes the rest of the name as hidden text inside {\v ...}.
        QTest::addRow("RTF") << ReportFormat::Rtf << "\\cf4 A name far too long for its box, {\\v which neither grows"
                             << "";
    }

    void cutNameShowsWholeLinesOnly()
    {
        QFETCH(ReportFormat, format);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);
        ReportRecord record = Record(1, 2);
        record.name = "A name far too long for its box, which neither grows nor wraps beyond it";
        const QString path = m_dir.filePath(QString("name.") + FormatInfo(format).suffix);
        ExportReport({record}, format, path, PrintedAt());
        QString text = ReadText(path);
        if (format == ReportFormat::Pdf) {
            // PDF text is read back through pdftotext rather than searched for in the file's
            // bytes.
            const std::optional<PdfToolRun> run = RunPdfTool("pdftotext", {path, "-"});
            if (!run)
                QSKIP("poppler-utils (pdftotext) is not installed");
            text = run->out;
        }
        QVERIFY2(text.contains(shown), qPrintable(text));
        if (!notShown.isEmpty())
            QVERIFY2(!text.contains(notShown), qPrintable(text));
    }

    // Control characters that no reader shows become U+FFFD; tab and line ends stay.
    void controlCharactersAreReplaced_data()
    {
        QTest::addColumn<ReportFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("solution");
        QTest::addRow("HTML") << ReportFormat::Html << QString::fromUtf8("N\uFFFDu\uFFFDl\tl\uFFFD\uFFFD")
                              << QString::fromUtf8("a\uFFFDb");
        QTest::addRow("RTF") << ReportFormat::Rtf << QString("N\\u-3?u\\u-3?l\\tab l\\u-3?\\u-3?")
                             << QString("a\\u-3?b");
    }

    void controlCharactersAreReplaced()
    {
        QFETCH(ReportFormat, format);
        QFETCH(QString, name);
        QFETCH(QString, solution);
        // The explicit size of 8 keeps the embedded NUL, which would otherwise end the string
        // after "N".
        const QString storedName = QString::fromUtf8("N\0u\x07l\tl\x7f", 8) + QChar(0x85);
        const ReportRecord record{storedName, "Linear Equation", "14.12.2026",
                                  QStringLiteral("a\x1b"
                                                 "b\r\nX=1\r\n")};
        const QString path = m_dir.filePath(QString("controls.") + FormatInfo(format).suffix);
        ExportReport({record}, format, path, PrintedAt());
        const QString text = ReadText(path);
        QVERIFY2(text.contains(name), qPrintable(text));
        QVERIFY(text.contains(solution));
        // None of the five control characters may remain anywhere in the written file.
        for (char16_t control : {u'\0', u'\x07', u'\x1b', u'\x7f', char16_t(0x85)})
            QVERIFY(!text.contains(QChar(control)));
    }

    void exportReplacesAnExistingFile_data()
    {
        QTest::addColumn<ReportFormat>("format");
        QTest::addColumn<QByteArray>("start");
        QTest::addRow("PDF") << ReportFormat::Pdf << QByteArray("%PDF-");
        QTest::addRow("HTML") << ReportFormat::Html << QByteArray("<!DOCTYPE html>");
        QTest::addRow("RTF") << ReportFormat::Rtf << QByteArray("{\\rtf1");
    }

    void exportReplacesAnExistingFile()
    {
        QFETCH(ReportFormat, format);
        QFETCH(QByteArray, start);
        const QString path = m_dir.filePath(QString("existing.") + FormatInfo(format).suffix);
        // A 100000-byte file of 'x' stands at the path before the export writes there.
        QVERIFY(WriteFileBytes(path, QByteArray(100000, 'x')));

        QList<int> progress;
        // Each progress call is stored as done * 10 + total, so {13, 23, 33} means calls (1, 3),
        // (2, 3) and (3, 3).
        ExportReportDocument(LayoutReport(Records(20, 1), PrintedAt()), format, path,
                             [&progress](int done, int total) { progress.append(done * 10 + total); });
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith(start));
        QCOMPARE(progress, QList<int>({13, 23, 33}));
    }

    // An export stopped between two pages, as the window's Cancel stops it,
    // leaves the file it would have replaced as it was and nothing beside it;
    // its progress counts the rows. Run to its end, it replaces the file.
    void stoppedExportLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<ReportWriterFactory>("format");
        QTest::addColumn<QByteArray>("start");
        // starts is indexed by the format's enum value, so its order must follow ReportFormat's:
        // PDF, HTML, RTF.
        const QByteArray starts[] = {"%PDF-", "<!DOCTYPE html>", "{\\rtf1"};
        for (const ReportFormatInfo &info : ReportFormats())
            QTest::addRow("%s", info.name) << ReportWriterFactory(info.writer) << starts[int(info.format)];
        // The prepared-report writer goes through the same page job, so it must keep the same
        // rule.
        QTest::addRow("prepared report") << ReportWriterFactory(&PreparedReportWriter)
                                         << QByteArray("{\"format\":\"Morvane prepared report\"");
    }

    void stoppedExportLeavesTheFileAsItWas()
    {
        QFETCH(ReportWriterFactory, format);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        const QString path = dir.filePath("report.out");
        QVERIFY(WriteFileBytes(path, "the report saved before"));
        // Each call builds a fresh job over 200 rows of six lines writing to the same path.
        const auto job = [&] {
            return ReportPageJob(std::make_unique<ReportPager>(std::make_shared<ReportRecordList>(Records(200, 6)),
                                                               QString("12/14/26 9:30:12 AM")),
                                 FileReportWriter(path, format));
        };
        {
            ReportPageJob stopped = job();
            QList<qsizetype> done;
            for (int page = 0; page < 5; ++page) {
                QVERIFY(stopped.step());
                done.append(stopped.progress().done);
                QCOMPARE(stopped.progress().total, 200);
            }
            // Progress rises between steps and stays strictly between 0 and the 200 rows while
            // pages remain.
            QVERIFY(std::is_sorted(done.begin(), done.end()) && done.first() > 0 && done.last() < 200);
        }
        QCOMPARE(FileBytes(path), QByteArray("the report saved before"));
        // Only the original file remains in the folder, so nothing written beside it survives the
        // stop.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.out"});

        // Running a fresh job to its end must replace the old contents and again leave one file.
        job().run();
        QVERIFY(FileBytes(path).startsWith(start));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.out"});
    }

    void exportToAMissingFolderThrows()
    {
        // Even with no rows, a folder that does not exist must make the export throw.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ExportReport({}, ReportFormat::Html,
                                                                  m_dir.filePath("missing/report.html"), PrintedAt()));
    }

    void savedReportOpensWithTheSamePages()
    {
        // Nine more rows of eleven lines push the layout past two pages, so the saved file holds
        // several pages.
        const ReportDocument document = LayoutReport(SampleRecords() + Records(9, 11), PrintedAt());
        QVERIFY(document.pages.size() > 2);
        const QString path = m_dir.filePath("prepared.mvr");
        SaveReportFile(document, path);
        // The loaded document must compare equal to the one saved, page for page.
        QCOMPARE(LoadReportFile(path), document);
    }

    void openingAnotherFileThrows_data()
    {
        QTest::addColumn<QByteArray>("content");
        // RTF text is not JSON.
        QTest::addRow("not JSON") << QByteArray("{\\rtf1 }");
        // Valid JSON without the prepared-report format marker.
        QTest::addRow("other JSON") << QByteArray("{\"pages\": []}");
        // A version number higher than the one the loader reads.
        QTest::addRow("newer version") << QByteArray("{\"format\": \"Morvane prepared report\", \"version\": 2}");
        // A text item with a style the loader does not know.
        QTest::addRow("unknown style") << QByteArray(
            "{\"format\": \"Morvane prepared report\", \"version\": 1, \"pages\": [{\"items\": "
            "[{\"kind\": \"text\", \"style\": \"Bold\", \"align\": \"center\"}]}]}");
    }

    void openingAnotherFileThrows()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath("other.mvr");
        QVERIFY(WriteFileBytes(path, content));
        // Each of these files must raise std::runtime_error rather than load.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, LoadReportFile(path));
    }

private:
    // One temporary folder shared by the tests; a test that reuses a file name overwrites the
    // earlier file.
    QTemporaryDir m_dir;
};

// QGuiApplication is used because laying out and painting report text needs fonts.
MORVANE_TEST_MAIN_WITH(TestReportExport, QGuiApplication)
#include "TestReportExport.moc"
