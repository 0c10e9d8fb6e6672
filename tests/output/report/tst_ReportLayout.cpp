// The report's page model: bands, growth of the record block, page breaks and
// the page footer, against the measurements of the report template.

#include "TestMain.h"
#include "ReportFixtures.h"

#include "MakerSettings.h"
#include "output/report/ReportLayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>

using namespace ReportFixtures;

namespace {

// Checks the page model made by LayoutReport against fixed millimetre positions: each test builds
// records with the ReportFixtures helpers, lays them out at once and finds page items by kind or
// exact text. The helpers turn items back into positions such as a block's top and compare
// rectangles within 1e-6 mm, while expected line heights come from the Data font through
// LineSpacingMm. FooterTop, 257.4 mm, bounds all body content and is where the footer rule and
// centre box start.
constexpr double FooterTop = 279.4 - 10.0 - 12.0;

// Returns the first text item equal to the argument, or null; the pointer is into page.items and
// lives only as long as that page.
const ReportItem *FindText(const ReportPage &page, const QString &text)
{
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

// Copies, in page order, every item of the given kind.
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
    // NaN when the name is missing, so any comparison made with the result fails.
    return value ? value->rect.y() - 3.70 : qQNaN();
}

// Tolerance of 1e-6 mm on each coordinate, since positions are sums of decimal offsets.
bool FuzzyRect(const QRectF &actual, const QRectF &expected)
{
    return qAbs(actual.x() - expected.x()) < 1e-6 && qAbs(actual.y() - expected.y()) < 1e-6
        && qAbs(actual.width() - expected.width()) < 1e-6 && qAbs(actual.height() - expected.height()) < 1e-6;
}

// One Data line in millimetres, converted from the font's line spacing in layout units.
double LineSpacingMm()
{
    return LayoutUnitsToMm(QFontMetricsF(StyleFont(ReportStyle::Data)).lineSpacing());
}

} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale so locale-dependent text matches the US-style strings expected
    // below, such as the footer date.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // With no records there is still one page, with only the title and the three footer texts in
    // that order.
    void emptyListPrintsTitleAndFooterOnly()
    {
        const ReportDocument document = LayoutReport({}, PrintedAt());
        QCOMPARE(document.pages.size(), 1);
        QCOMPARE(Texts(document.pages[0]),
                 QStringList({"Morvane - Report", "12/14/26 9:30:12 AM", "Page 1", "Morvane\n" + WebsiteHostText()}));
        QVERIFY(ItemsOfKind(document.pages[0], ReportItem::Kind::Separator).isEmpty());
        QVERIFY(document.pages[0].recordNames.isEmpty());
    }

    // Offsets on a one-record first page: block top 10 + 9.26 = 19.26, the Name row 3.70 below at
    // 22.96, then Type and Date every 5 mm; values start at 26.08 and the 90.91 mm solution box at
    // 114.08 keeps its 15.07 mm minimum for two lines.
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
        QTest::addRow("Type value") << "Inverse Matrix 4x4" << QRectF(26.08, 27.96, 49.74, 5.0) << int(ReportStyle::Data);
        QTest::addRow("Date label") << "Date" << QRectF(10, 32.96, 11.08, 5.0) << int(ReportStyle::Header);
        QTest::addRow("Date value") << "14.12.2026 09:01:12" << QRectF(26.08, 32.96, 49.74, 5.0) << int(ReportStyle::Data);
        QTest::addRow("solution without its last CR LF")
            << "Row 1 line 1\nRow 1 line 2" << QRectF(114.08, 22.96, 90.91, 15.07) << int(ReportStyle::Data);
        // Footer date and page sit 0.26 mm below FooterTop; the page box ends at 185.9 + 20 =
        // 205.9, the right edge of the 195.9 mm body.
        QTest::addRow("footer date") << "12/14/26 9:30:12 AM" << QRectF(10, FooterTop + 0.26, 80, 6) << int(ReportStyle::Footer);
        QTest::addRow("footer page") << "Page 1" << QRectF(185.9, FooterTop + 0.26, 20, 6) << int(ReportStyle::Footer);
        QTest::addRow("footer centre")
            << "Morvane\n" + WebsiteHostText() << QRectF(10, FooterTop, 196, 12) << int(ReportStyle::Footer);
    }

    void bandsOfTheFirstPage()
    {
        QFETCH(QString, text);
        QFETCH(QRectF, rect);
        QFETCH(int, style);
        const ReportDocument document = LayoutReport({Record(1, 2)}, PrintedAt());
        const ReportItem *item = FindText(document.pages[0], text);
        QVERIFY(item);
        QVERIFY2(FuzzyRect(item->rect, rect), qPrintable(QString("got %1 %2 %3 %4").arg(item->rect.x()).arg(item->rect.y())
                                                              .arg(item->rect.width()).arg(item->rect.height())));
        QCOMPARE(int(item->style), style);
    }

    // Separator at 19.26 + 23.55 = 42.81, 1.32 mm high; one footer rule, 0.53 mm high, at
    // FooterTop.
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

    // At about 4.06 mm a line, 3 lines stay inside the 15.07 mm minimum, while 11 need about 44.7
    // mm and grow the box.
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
        first.name = QString("A name far too long for its box, which neither grows nor wraps beyond it");
        const ReportPage page = LayoutReport({first, Record(2, 1)}, PrintedAt()).pages[0];

        const double top = BlockTop(page, first.name);
        // Solutions are stored with CR LF ends; the laid-out text uses LF and drops the last end,
        // so the key is converted alike.
        const ReportItem *solution = FindText(page, first.solution.trimmed().replace("\r\n", "\n"));
        QVERIFY(solution);
        const double growth = solution->rect.height() - 15.07;
        if (grows)
            QVERIFY(qAbs(solution->rect.height() - lines * LineSpacingMm()) < 0.2);
        else
            QCOMPARE(growth, 0.0);

        // The separator moves down by the growth; the next block starts below the grown block.
        const ReportItem separator = ItemsOfKind(page, ReportItem::Kind::Separator).first();
        QVERIFY(qAbs(separator.rect.y() - (top + 23.55 + growth)) < 1e-6);
        QVERIFY(separator.rect.y() > solution->rect.bottom());
        // 29.37 mm is the ungrown block pitch: 23.55 to the separator, 1.32 for it and a 4.50 mm
        // gap.
        QVERIFY(qAbs(BlockTop(page, "Record 2") - (top + 29.37 + growth)) < 1e-6);
        QCOMPARE(FindText(page, first.name)->rect.height(), 5.0);
    }

    void pagesOfShortBlocks()
    {
        // 238.14 mm below the title and 247.4 mm on later pages: 8 blocks of 29.37 mm each.
        const ReportDocument document = LayoutReport(Records(20, 1), PrintedAt());
        // 19.26 + 8 × 29.37 = 254.22 fits under 257.4, a ninth block would not, and pages after
        // the first start at 10, so 20 records give 8, 8 and 4.
        QCOMPARE(document.pages.size(), 3);
        QList<int> counts;
        for (const ReportPage &page : document.pages)
            counts.append(page.recordNames.size());
        QCOMPARE(counts, QList<int>({8, 8, 4}));
        QCOMPARE(document.pages[1].recordNames.first(), QString("Record 9"));
        QVERIFY(qAbs(BlockTop(document.pages[1], "Record 9") - 10.0) < 1e-6);

        for (int index = 0; index < document.pages.size(); ++index) {
            const ReportPage &page = document.pages[index];
            // Only the first page has the title; each page has its own number, the date and one
            // rule.
            QCOMPARE(FindText(page, "Morvane - Report") != nullptr, index == 0);
            QVERIFY(FindText(page, QString("Page %1").arg(index + 1)));
            QVERIFY(FindText(page, "12/14/26 9:30:12 AM"));
            QCOMPARE(ItemsOfKind(page, ReportItem::Kind::Rule).size(), 1);
        }
    }

    void blocksMoveWholeToTheNextPage_data()
    {
        QTest::addColumn<QList<int>>("solutionLines");
        // Ten records of eleven lines each.
        QTest::addRow("eleven-line blocks") << QList<int>(10, 11);
        QTest::addRow("mixed heights") << QList<int>({1, 11, 25, 3, 11, 40, 1, 11, 30, 2, 6, 11});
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
                // Body items, everything but footer texts and the rule, end at or above FooterTop.
                if (item.style != ReportStyle::Footer && item.kind != ReportItem::Kind::Rule)
                    QVERIFY2(item.rect.bottom() <= FooterTop + 1e-6, qPrintable(item.text));
            }
            // A block starts a page only when it did not fit below the last page's last block.
            const QList<ReportItem> separators = ItemsOfKind(page, ReportItem::Kind::Separator);
            // One separator per name: no block is split across pages.
            QCOMPARE(separators.size(), page.recordNames.size());
            if (index > 0) {
                const double firstTop = BlockTop(page, page.recordNames.first());
                QVERIFY(qAbs(firstTop - 10.0) < 1e-6);
                // Separator bottom plus the 4.50 mm gap (29.37 − 23.55 − 1.32) is where the next
                // block would start, so this is the first block's full pitch.
                const double firstHeight = separators.first().rect.bottom() + (29.37 - 23.55 - 1.32) - firstTop;
                // That block would have crossed FooterTop on the previous page, which is why it
                // moved.
                QVERIFY(previousBottom + firstHeight > FooterTop);
            }
            previousBottom = separators.last().rect.bottom() + (29.37 - 23.55 - 1.32);
        }
        QStringList expected;
        for (const ReportRecord &record : records)
            expected.append(record.name);
        // Each record is listed once, in input order.
        QCOMPARE(printed, expected);
    }

    // A 100-line solution, about 406 mm, is taller than a page body of 247.4 mm: record 2 moves
    // whole to page 2 at the top margin, is cut so that its separator still ends above FooterTop,
    // and record 3 starts page 3.
    void solutionTallerThanAPageIsCutAtTheFooter()
    {
        const ReportDocument document = LayoutReport({Record(1, 1), Record(2, 100), Record(3, 1)}, PrintedAt());
        QCOMPARE(document.pages.size(), 3);
        QCOMPARE(document.pages[1].recordNames, QStringList({"Record 2"}));
        QVERIFY(qAbs(BlockTop(document.pages[1], "Record 2") - 10.0) < 1e-6);
        const ReportItem separator = ItemsOfKind(document.pages[1], ReportItem::Kind::Separator).first();
        QVERIFY(separator.rect.bottom() <= FooterTop);
        QCOMPARE(document.pages[2].recordNames, QStringList({"Record 3"}));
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
#include "tst_ReportLayout.moc"
