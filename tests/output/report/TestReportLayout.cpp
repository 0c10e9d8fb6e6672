// The report's page model: bands, growth of the record block, page breaks, a
// record continued over pages, line breaking and the page footer, against the
// measurements of the report template.

#include "ReportFixtures.h"
#include "TestMain.h"

#include "MakerSettings.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportPages.h"
#include "output/report/ReportTextBox.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>

using namespace ReportFixtures;

namespace {

// Checks the report page model made by LayoutReport, ReportPages, ReportPager and ReportTextBox
// against fixed millimetre positions. Each test builds records with the ReportFixtures helpers,
// lays them out, and finds page items by kind, exact text or left edge. The helpers in the
// anonymous namespace turn items back into positions, such as a block's top or one page's part of
// a solution, and compare them within 1e-6 mm. Expected line heights come from the Data font
// through LineSpacingMm. FooterTop, 257.4 mm, bounds all body content and is where the footer rule
// and centre box start.
constexpr double FooterTop = 279.4 - 10.0 - 12.0;

// Returns the first text item whose text equals the argument exactly, or null; the pointer points
// into page.items, so it is valid only while that page lives.
const ReportItem *FindText(const ReportPage &page, const QString &text)
{
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

// Copies, in page order, every item of the given kind; the tests use it to count separators and
// rules per page.
QList<ReportItem> ItemsOfKind(const ReportPage &page, ReportItem::Kind kind)
{
    QList<ReportItem> items;
    for (const ReportItem &item : page.items) {
        if (item.kind == kind)
            items.append(item);
    }
    return items;
}

// The top of the block of the named record: its "Name" value sits 3.70 mm below it.
double BlockTop(const ReportPage &page, const QString &name)
{
    const ReportItem *value = FindText(page, name);
    // NaN when the name is not on the page, so any qAbs comparison made with the result fails
    // instead of passing.
    return value ? value->rect.y() - 3.70 : qQNaN();
}

// All four coordinates must agree within 1e-6 mm, because positions are sums of decimal offsets
// such as 19.26 + 23.55 that floating point does not hit exactly.
bool FuzzyRect(const QRectF &actual, const QRectF &expected)
{
    return qAbs(actual.x() - expected.x()) < 1e-6 && qAbs(actual.y() - expected.y()) < 1e-6 &&
           qAbs(actual.width() - expected.width()) < 1e-6 && qAbs(actual.height() - expected.height()) < 1e-6;
}

// Height of one Data line in millimetres, converted from the font's line spacing in layout units;
// grown solution boxes are a whole number of these, about 4.06 mm going by the tests below.
double LineSpacingMm()
{
    return LayoutUnitsToMm(QFontMetricsF(StyleFont(ReportStyle::Data)).lineSpacing());
}

// Counts text items equal to the text; with "Name" it counts how many block headers a page prints.
int CountTexts(const ReportPage &page, const QString &text)
{
    return std::count_if(page.items.begin(), page.items.end(), [&](const ReportItem &item) {
        return item.kind == ReportItem::Kind::Text && item.text == text;
    });
}

// The page's part of a solution: the text at the solution box's left edge that starts so.
ReportItem SolutionPart(const ReportPage &page, const QString &start)
{
    for (const ReportItem &item : page.items) {
        // 114.08 is the solution box's left edge, as the first-page band data shows, and the
        // prefix tells one record's rows from another's; a default item with empty text comes back
        // when nothing matches.
        if (item.kind == ReportItem::Kind::Text && qAbs(item.rect.x() - 114.08) < 1e-6 && item.text.startsWith(start))
            return item;
    }
    return ReportItem();
}

} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale before any test, so locale-dependent formatting matches the
    // US-style strings expected below, such as the footer date.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Even with no records the layout makes one page, holding only the title and the three footer
    // texts in that order, with no separators and no record names.
    void emptyListPrintsTitleAndFooterOnly()
    {
        const ReportDocument document = LayoutReport({}, PrintedAt());
        QCOMPARE(document.pages.size(), 1);
        QCOMPARE(Texts(document.pages[0]),
                 QStringList({"Morvane - Report", "12/14/26 9:30:12 AM", "Page 1", "Morvane\n" + WebsiteHostText()}));
        QVERIFY(ItemsOfKind(document.pages[0], ReportItem::Kind::Separator).isEmpty());
        QVERIFY(document.pages[0].recordNames.isEmpty());
    }

    // Expected rectangles on a one-record first page: the block top is 10 + 9.26 = 19.26, the Name
    // row sits 3.70 below at 22.96, and Type and Date follow every 5 mm. Labels start at x 10 and
    // values at 26.08; the solution box at 114.08 is 90.91 wide with a minimum height of 15.07,
    // which two lines do not exceed.
    void bandsOfTheFirstPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("style");
        // The title band takes 9.26 mm from the top margin; the block starts below it.
        QTest::addRow("title") << "Morvane - Report" << QRectF(10, 10, 195.9, 6.0) << int(ReportStyle::Title);
        QTest::addRow("Name label") << "Name" << QRectF(10, 22.96, 11.08, 5.0) << int(ReportStyle::Header);
        QTest::addRow("Name value") << "Record 1" << QRectF(26.08, 22.96, 49.74, 5.0) << int(ReportStyle::Data);
        QTest::addRow("Type label") << "Type" << QRectF(10, 27.96, 11.08, 5.0) << int(ReportStyle::Header);
        QTest::addRow("Type value") << "Inverse Matrix 4x4" << QRectF(26.08, 27.96, 49.74, 5.0)
                                    << int(ReportStyle::Data);
        QTest::addRow("Date label") << "Date" << QRectF(10, 32.96, 11.08, 5.0) << int(ReportStyle::Header);
        QTest::addRow("Date value") << "14.12.2026 09:01:12" << QRectF(26.08, 32.96, 49.74, 5.0)
                                    << int(ReportStyle::Data);
        QTest::addRow("solution without its last CR LF")
            << "Row 1 line 1\nRow 1 line 2" << QRectF(114.08, 22.96, 90.91, 15.07) << int(ReportStyle::Data);
        // Footer date and page texts sit 0.26 mm below the footer top; the page box ends at 185.9
        // + 20 = 205.9, the right edge of the 195.9 mm body that starts at 10.
        QTest::addRow("footer date") << "12/14/26 9:30:12 AM" << QRectF(10, FooterTop + 0.26, 80, 6)
                                     << int(ReportStyle::Footer);
        QTest::addRow("footer page") << "Page 1" << QRectF(185.9, FooterTop + 0.26, 20, 6) << int(ReportStyle::Footer);
        // The centre text spans the whole 12 mm footer band starting at FooterTop.
        QTest::addRow("footer centre") << "Morvane\n" + WebsiteHostText() << QRectF(10, FooterTop, 196, 12)
                                       << int(ReportStyle::Footer);
    }

    void bandsOfTheFirstPage()
    {
        QFETCH(QString, text);
        QFETCH(QRectF, rect);
        QFETCH(int, style);
        // Every data row checks the same one-record document whose solution has two lines.
        const ReportDocument document = LayoutReport({Record(1, 2)}, PrintedAt());
        const ReportItem *item = FindText(document.pages[0], text);
        QVERIFY(item);
        // On failure the message prints the actual rectangle, so a shifted band shows its real
        // position.
        QVERIFY2(FuzzyRect(item->rect, rect), qPrintable(QString("got %1 %2 %3 %4")
                                                             .arg(item->rect.x())
                                                             .arg(item->rect.y())
                                                             .arg(item->rect.width())
                                                             .arg(item->rect.height())));
        QCOMPARE(int(item->style), style);
    }

    // The separator starts 23.55 mm below the block top, at 19.26 + 23.55 = 42.81, and is 1.32 mm
    // high; the footer rule is 0.53 mm high at FooterTop.
    void separatorAndFooterRule()
    {
        const ReportPage page = LayoutReport({Record(1, 2)}, PrintedAt()).pages[0];
        const QList<ReportItem> separators = ItemsOfKind(page, ReportItem::Kind::Separator);
        const QList<ReportItem> rules = ItemsOfKind(page, ReportItem::Kind::Rule);
        QCOMPARE(separators.size(), 1);
        QVERIFY(FuzzyRect(separators[0].rect, QRectF(10, 19.26 + 23.55, 195.9, 1.32)));
        QCOMPARE(rules.size(), 1);
        QVERIFY(FuzzyRect(rules[0].rect, QRectF(10, FooterTop, 195.9, 0.53)));
    }

    // At about 4.06 mm a line, 3 lines take about 12.2 mm and stay inside the 15.07 mm minimum
    // box, while 11 lines need about 44.7 mm and grow it.
    void blockGrowsWithItsSolution_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("grows");
        QTest::addRow("1 line fits the box") << 1 << false;
        QTest::addRow("3 lines fit the box") << 3 << false;
        QTest::addRow("11 lines (inverse 4x4) grow the block") << 11 << true;
    }

    void blockGrowsWithItsSolution()
    {
        QFETCH(int, lines);
        QFETCH(bool, grows);
        ReportRecord first = Record(1, lines);
        // The overlong name checks that the name box keeps its 5 mm height while the solution box
        // grows.
        first.name = QString("A name far too long for its box, which neither grows nor wraps beyond it");
        const ReportPage page = LayoutReport({first, Record(2, 1)}, PrintedAt()).pages[0];

        const double top = BlockTop(page, first.name);
        // Records store solutions with CR LF line ends, the last one included; the laid-out text
        // uses LF and drops the last end, so the search key is converted the same way.
        const ReportItem *solution = FindText(page, first.solution.trimmed().replace("\r\n", "\n"));
        QVERIFY(solution);
        // Zero for a box at its minimum; for 11 lines of about 4.06 mm the box is about 44.7 mm
        // and the growth about 29.6 mm.
        const double growth = solution->rect.height() - 15.07;
        if (grows)
            QVERIFY(qAbs(solution->rect.height() - lines * LineSpacingMm()) < 0.2);
        else
            QCOMPARE(growth, 0.0);

        // The separator moves down by the growth; the next block starts below the grown block.
        const ReportItem separator = ItemsOfKind(page, ReportItem::Kind::Separator).first();
        QVERIFY(qAbs(separator.rect.y() - (top + 23.55 + growth)) < 1e-6);
        QVERIFY(separator.rect.y() > solution->rect.bottom());
        // 29.37 mm is the pitch from one ungrown block top to the next: 23.55 to the separator,
        // 1.32 for it and a 4.50 mm gap.
        QVERIFY(qAbs(BlockTop(page, "Record 2") - (top + 29.37 + growth)) < 1e-6);
        QCOMPARE(FindText(page, first.name)->rect.height(), 5.0);
    }

    void pagesOfShortBlocks()
    {
        // 238.14 mm below the title and 247.4 mm on later pages: 8 blocks of 29.37 mm each.
        const ReportDocument document = LayoutReport(Records(20, 1), PrintedAt());
        // First page: 19.26 + 8 × 29.37 = 254.22, within 257.4, while a ninth block would end at
        // 283.59; later pages start at 10 and also hold 8, so 20 records give 8, 8 and 4.
        QCOMPARE(document.pages.size(), 3);
        QList<int> counts;
        for (const ReportPage &page : document.pages)
            counts.append(page.recordNames.size());
        QCOMPARE(counts, QList<int>({8, 8, 4}));
        QCOMPARE(document.pages[1].recordNames.first(), QString("Record 9"));
        QVERIFY(qAbs(BlockTop(document.pages[1], "Record 9") - 10.0) < 1e-6);

        for (int index = 0; index < document.pages.size(); ++index) {
            const ReportPage &page = document.pages[index];
            // Only the first page carries the title; every page carries its own page number, the
            // print date and one footer rule.
            QCOMPARE(FindText(page, "Morvane - Report") != nullptr, index == 0);
            QVERIFY(FindText(page, QString("Page %1").arg(index + 1)));
            QVERIFY(FindText(page, "12/14/26 9:30:12 AM"));
            QCOMPARE(ItemsOfKind(page, ReportItem::Kind::Rule).size(), 1);
        }
    }

    void blocksMoveWholeToTheNextPage_data()
    {
        QTest::addColumn<QList<int>>("solutionLines");
        // QList<int>(10, 11) makes ten records of eleven lines each.
        QTest::addRow("eleven-line blocks") << QList<int>(10, 11);
        QTest::addRow("mixed heights") << QList<int>({1, 11, 25, 3, 11, 40, 1, 11, 30, 2, 6, 11});
        // 57 lines make a block of 245.5 mm, which fits on a page of 247.4 mm.
        QTest::addRow("a block just short of a page") << QList<int>({1, 57, 1});
    }

    void blocksMoveWholeToTheNextPage()
    {
        QFETCH(QList<int>, solutionLines);
        QList<ReportRecord> records;
        for (int i = 0; i < solutionLines.size(); ++i)
            records.append(Record(i + 1, solutionLines[i]));
        const ReportDocument document = LayoutReport(records, PrintedAt());

        QStringList printed;
        double previousBottom = 0;
        for (int index = 0; index < document.pages.size(); ++index) {
            const ReportPage &page = document.pages[index];
            printed += page.recordNames;
            for (const ReportItem &item : page.items) {
                // Every body item, meaning anything but footer texts and the footer rule, must end
                // at or above FooterTop.
                if (item.style != ReportStyle::Footer && item.kind != ReportItem::Kind::Rule)
                    QVERIFY2(item.rect.bottom() <= FooterTop + 1e-6, qPrintable(item.text));
            }
            // A block starts a page only when it did not fit below the last page's last block.
            const QList<ReportItem> separators = ItemsOfKind(page, ReportItem::Kind::Separator);
            // One separator per listed name means no record is split: each block ends on the page
            // where it starts.
            QCOMPARE(separators.size(), page.recordNames.size());
            if (index > 0) {
                const double firstTop = BlockTop(page, page.recordNames.first());
                QVERIFY(qAbs(firstTop - 10.0) < 1e-6);
                // 4.50 mm (29.37 − 23.55 − 1.32) is the gap after a separator, so separator bottom
                // plus 4.50 is where the next block would start, and firstHeight is the full pitch
                // of this page's first block.
                const double firstHeight = separators.first().rect.bottom() + (29.37 - 23.55 - 1.32) - firstTop;
                // Placed where the previous page would have put it, that block would cross
                // FooterTop, which is why it moved.
                QVERIFY(previousBottom + firstHeight > FooterTop);
            }
            // Where a further block would have started on this page.
            previousBottom = separators.last().rect.bottom() + (29.37 - 23.55 - 1.32);
        }
        QStringList expected;
        for (const ReportRecord &record : records)
            expected.append(record.name);
        // Every record is listed exactly once, in input order, across the pages.
        QCOMPARE(printed, expected);
    }

    // 200 lines of 4.06 mm below a short record: the first page, two whole pages and part of a fourth.
    void recordTallerThanAPageContinuesOnTheNextPages()
    {
        const ReportDocument document = LayoutReport({Record(1, 1), Record(2, 200), Record(3, 1)}, PrintedAt());
        QCOMPARE(document.pages.size(), 4);
        // Record 2 is listed in recordNames on every page that holds a part of it.
        const QList<QStringList> names{{"Record 1", "Record 2"}, {"Record 2"}, {"Record 2"}, {"Record 2", "Record 3"}};
        // Continued parts repeat neither labels nor separator: pages 2 and 3 show no Name label,
        // and record 2's separator appears only on page 4 after its last part, beside record 3's
        // own.
        const QList<int> nameLabels{2, 0, 0, 1};
        const QList<int> separators{1, 0, 0, 2};

        QStringList printed;
        for (int index = 0; index < 4; ++index) {
            const ReportPage &page = document.pages[index];
            QCOMPARE(page.recordNames, names[index]);
            QCOMPARE(CountTexts(page, "Name"), nameLabels[index]);
            QCOMPARE(ItemsOfKind(page, ReportItem::Kind::Separator).size(), separators[index]);

            const ReportItem part = SolutionPart(page, "Row 2 ");
            // Lines of every part are collected so the final comparison can check that each row
            // appears once and in order.
            printed += part.text.split('\n');
            // Whole lines within the page body; a part ends where the next line would not fit.
            QVERIFY(qAbs(part.rect.height() - (part.text.count('\n') + 1) * LineSpacingMm()) < 1e-6);
            QVERIFY(part.rect.top() >= 10.0 - 1e-6);
            QVERIFY(part.rect.bottom() <= FooterTop + 1e-6);
            if (index < 3)
                QVERIFY(part.rect.bottom() + LineSpacingMm() > FooterTop);
            // The continued parts start at the top of the page body.
            if (index > 0)
                QVERIFY(qAbs(part.rect.top() - 10.0) < 1e-6);
            // The separator and the next block follow the last part.
            if (index == 3) {
                const ReportItem separator = ItemsOfKind(page, ReportItem::Kind::Separator).first();
                // 18.77 = 3.70 + 15.07 is the distance from a block top to the bottom of an
                // ungrown solution box, so the separator follows the last part by 23.55 − 18.77 =
                // 4.78 mm and the next block by 29.37 − 18.77 = 10.60 mm.
                QVERIFY(qAbs(separator.rect.top() - (part.rect.bottom() + 23.55 - 18.77)) < 1e-6);
                QVERIFY(qAbs(BlockTop(page, "Record 3") - (part.rect.bottom() + 29.37 - 18.77)) < 1e-6);
            }
        }
        QCOMPARE(printed, Record(2, 200).solution.trimmed().split("\r\n"));
    }

    // A line with no break point wraps between two characters; each 70-digit
    // line below takes two lines, so five of them grow the box to ten.
    void longLinesWithoutBreakPointsWrap()
    {
        // 75 characters without a space, 70 digits then X+5=0; each wraps into two lines at 90.91
        // mm, as the text box test also checks.
        const QString line = QString(70, '9') + "X+5=0";
        ReportRecord record = LongCoefficientRecord();
        record.solution = (line + "\r\n").repeated(5);
        const ReportPage page = LayoutReport({record}, PrintedAt()).pages[0];
        const ReportItem *solution = FindText(page, QStringList(5, line).join('\n'));
        QVERIFY(solution);
        // Ten lines of about 4.06 mm, about 40.6 mm, exceed the 15.07 mm minimum, so the height is
        // exactly ten line spacings.
        QVERIFY(qAbs(solution->rect.height() - 10 * LineSpacingMm()) < 1e-6);
    }

    void textBoxBreaksLinesWithinItsWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("firstLine"); // a pattern
        const QString digits(70, '9');
        // The empty line between a and b counts as a line of its own.
        QTest::addRow("line ends, an empty line kept") << "a\n\nb" << 3 << "^a$";
        QTest::addRow("no break point: between two digits") << digits + "X+5=0" << 2 << "^9+$";
        // The break comes after "word ", and the space stays at the end of the first line.
        QTest::addRow("a break point: after the word before") << "word " + digits + " tail" << 3 << "^word $";
    }

    void textBoxBreaksLinesWithinItsWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, lineCount);
        QFETCH(QString, firstLine);
        // Laid out directly at the solution box width, with no page involved.
        const ReportTextBox box(text, ReportStyle::Data, 90.91);
        QStringList lines;
        for (int line = 0; line < box.lineCount(); ++line)
            lines.append(box.lineText(line));
        QCOMPARE(lines.size(), lineCount);
        QVERIFY2(QRegularExpression(firstLine).match(lines.first()).hasMatch(), qPrintable(lines.first()));
        // Joined, the lines equal the text minus its line feeds: breaking neither drops nor adds
        // characters, and spaces stay with their line.
        QCOMPARE(lines.join(QString()), QString(text).remove('\n'));
        const QFontMetricsF metrics(StyleFont(ReportStyle::Data));
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= MmToLayoutUnits(90.91), qPrintable(line));
    }

    // A solution of one line of 200,000 characters: every character is
    // printed once, in order, in lines that fit the box, and each page's part
    // is as high as the lines it breaks into when it is painted.
    void longLineLaysOutWhole_data()
    {
        QTest::addColumn<QString>("line");
        QString words;
        // Numbers below 100000 separated by one space, with "  x² " after numbers 0, 9, 18 and so
        // on, until the text reaches at least 200,000 characters.
        for (int number = 0; words.size() < 200000; ++number)
            words += QString::number(number * 7919 % 100000) + (number % 9 ? " " : "  x² ");
        QTest::addRow("digits without a break point") << QString(200000, '9');
        QTest::addRow("numbers and spaces") << words;
        // 40 runs of 5000 ones, each followed by a space, then 4000 W: 204,040 characters, with
        // break points only every 5001.
        QTest::addRow("digits with a space now and then")
            << (QString(5000, '1') + ' ').repeated(40) + QString(4000, 'W');
    }

    void longLineLaysOutWhole()
    {
        QFETCH(QString, line);
        ReportRecord record = LongCoefficientRecord();
        record.solution = line + "\r\n";
        // The long record sits between two short ones, so its first part starts partway down the
        // first page and Record 3 must still follow it.
        const ReportDocument document = LayoutReport({Record(1, 3), record, Record(3, 3)}, PrintedAt());

        QString printed;
        const QFontMetricsF metrics(StyleFont(ReportStyle::Data));
        for (const ReportPage &page : document.pages) {
            for (const ReportItem &item : page.items) {
                // Keeps only pieces of the long solution: text at the solution box's left edge
                // that is not a Row line of the short records.
                if (item.kind != ReportItem::Kind::Text || qAbs(item.rect.x() - 114.08) > 1e-6 ||
                    item.text.startsWith("Row "))
                    continue;
                // Each part is broken again at its own width to find how many lines it takes when
                // painted.
                const ReportTextBox box(item.text, ReportStyle::Data, item.rect.width());
                const double height = box.lineCount() * LineSpacingMm();
                // The first part is in the block's own box and keeps the 15.07 mm minimum; later
                // parts are exactly as high as their lines.
                QVERIFY(qAbs(item.rect.height() - (printed.isEmpty() ? qMax(height, 15.07) : height)) < 1e-6);
                QVERIFY(item.rect.bottom() <= FooterTop + 1e-6);
                // Parts are joined with nothing between them, because one source line is split
                // across them without an added line feed.
                printed += item.text;
                for (int index = 0; index < box.lineCount(); ++index)
                    QVERIFY2(metrics.horizontalAdvance(box.lineText(index).trimmed()) <= MmToLayoutUnits(90.91),
                             qPrintable(box.lineText(index).left(40)));
            }
        }
        // Equal length and equal content: every character printed once, in order.
        QCOMPARE(printed.size(), line.size());
        QVERIFY(printed == line);
        // The layout carries on after the long record, and Record 3 ends the document.
        QCOMPARE(document.pages.last().recordNames.last(), QString("Record 3"));
    }

    // The pages of rows laid out one at a time, and any of them laid out again
    // from where it starts, are the pages laid out at once.
    void pagesLaidOutLazilyAreThePagesLaidOutAtOnce()
    {
        QList<ReportRecord> records;
        for (int number = 1; number <= 2000; ++number)
            records.append(Record(number, number % 97 == 0 ? 150 : 1 + number * 37 % 23));
        const ReportDocument atOnce = LayoutReport(records, PrintedAt());

        // ReportPages holds a shared record list and lays pages out on demand; layOutNext runs
        // until complete to build them in sequence.
        ReportPages pages(std::make_shared<ReportRecordList>(records), PrintedAt());
        QList<ReportPage> laidOut;
        while (!pages.complete())
            laidOut.append(pages.layOutNext());
        QCOMPARE(pages.count(), atOnce.pages.size());
        // Pages built one at a time must match LayoutReport's pages one for one.
        QVERIFY(laidOut == atOnce.pages);

        // Out of order: the last page, pages continuing a 150-line solution, the first.
        QList<int> shown{pages.count() - 1, pages.count() / 2, 0};
        // Adds each page that Record 97 starts, a continuation page, with the page after it; the
        // size check allows at most three such pairs.
        for (int index = 0; index < atOnce.pages.size() && shown.size() < 8; ++index) {
            if (atOnce.pages[index].recordNames.value(0) == "Record 97")
                shown << index << index + 1;
        }
        for (int index : shown)
            QVERIFY2(pages.page(index) == atOnce.pages[index], qPrintable(QString("page %1").arg(index + 1)));

        // pages(start) gives a sequence beginning at that page; it must yield the remaining pages
        // in order and then report atEnd.
        const std::unique_ptr<ReportPageSequence> fromMiddle = pages.pages(pages.count() / 2);
        for (int index = pages.count() / 2; index < atOnce.pages.size(); ++index)
            QVERIFY(fromMiddle->next() == atOnce.pages[index]);
        QVERIFY(fromMiddle->atEnd());
    }

    // Rows that a source counted but cannot read (a list another program
    // changed meanwhile) end the report after the last row read.
    void rowsThatCannotBeReadEndTheReport()
    {
        // Reports 50 rows while holding only the 20 records it was built with; the inherited
        // constructors take the record list.
        struct ShrunkList : ReportRecordList {
            using ReportRecordList::ReportRecordList;
            qsizetype size() const override { return 50; }
        };
        // ReportPager takes the footer date as ready text.
        ReportPager pager(std::make_shared<ShrunkList>(Records(20, 1)), "12/14/26 9:30:12 AM");
        QStringList printed;
        QStringList footers;
        while (!pager.atEnd()) {
            const ReportPage page = pager.next();
            printed += page.recordNames;
            footers.append(Texts(page).filter(QRegularExpression("^Page ")));
        }
        QStringList expected;
        for (const ReportRecord &record : Records(20, 1))
            expected.append(record.name);
        QCOMPARE(printed, expected);
        // The report stops after the 20 readable records with the same three pages as 20 short
        // blocks, and no pages for the 30 rows that cannot be read.
        QCOMPARE(footers, QStringList({"Page 1", "Page 2", "Page 3"}));
    }

    // Boxes lent their layouts by a cache break as fresh ones do, whatever
    // the cache laid out before: the same text at other widths, alignments
    // and line limits.
    void cachedBoxesBreakAsFreshOnes()
    {
        ReportTextCache cache;
        const QString words = "INVERSE MATRIX 2x2:\n\nA words words words words words words words words words end";
        // One text at different widths, alignments and line limits, plus a digit run and a short
        // label, so the cache holds several layouts of the same text.
        const QList<std::tuple<QString, double, Qt::Alignment, int>> boxes{
            {words, 90.91, Qt::AlignLeft, INT_MAX - 1},
            {words, 49.74, Qt::AlignLeft, INT_MAX - 1},
            {words, 49.74, Qt::AlignHCenter, INT_MAX - 1},
            {words, 49.74, Qt::AlignLeft, 1},
            {QString(70, '9') + "X+5=0", 90.91, Qt::AlignLeft, 1},
            {"Name", 11.08, Qt::AlignLeft, 1}};
        // The second round runs against a cache already filled by the first, so a layout lent for
        // a different case would show up here.
        for (int round = 0; round < 2; ++round) {
            for (const auto &[text, width, alignment, maxLines] : boxes) {
                const ReportTextBox fresh(text, ReportStyle::Data, width, alignment, maxLines);
                // The same box given the cache; it must break into identical lines.
                const ReportTextBox lent(text, ReportStyle::Data, width, alignment, maxLines, &cache);
                QCOMPARE(lent.lineCount(), fresh.lineCount());
                for (int line = 0; line < fresh.lineCount(); ++line)
                    QCOMPARE(lent.lineText(line), fresh.lineText(line));
            }
        }
    }

    void footerHostIsTheWebAddressWithoutScheme()
    {
        const QString host = WebsiteHostText();
        // The host is what follows the scheme separator in the website address, with no trailing
        // slash.
        QVERIFY(!host.isEmpty());
        QVERIFY(!host.contains("://"));
        QVERIFY(!host.endsWith('/'));
        QVERIFY(QString::fromUtf8(Maker::WebsiteAddress).contains("://" + host));
    }
};

// The layout needs fonts, not windows.
MORVANE_TEST_MAIN_WITH(TestReportLayout, QGuiApplication)
#include "TestReportLayout.moc"
