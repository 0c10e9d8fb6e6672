#include "output/report/ReportLayout.h"

#include "MakerSettings.h"
#include "output/report/ReportTextBox.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

namespace {

using namespace ReportPaper;

constexpr double TitleBandHeight = 9.26;
constexpr double TitleBoxHeight = 6.0;

constexpr double BlockHeight = 29.37;
constexpr double LabelLeft = 0.0;
constexpr double LabelWidth = 11.08;
constexpr double ValueLeft = 16.08;
constexpr double ValueWidth = 49.74;
constexpr double FieldHeight = 5.0;
constexpr double SolutionLeft = 104.08;
constexpr double SolutionTop = 3.70;
constexpr double SolutionWidth = 90.91;
constexpr double SolutionMinHeight = 15.07;
constexpr double SeparatorTop = 23.55;
constexpr double SeparatorHeight = 1.32;
// From the bottom of the solution box to the separator's top and to the block's end.
constexpr double SolutionToSeparator = SeparatorTop - (SolutionTop + SolutionMinHeight);
constexpr double SolutionToBlockEnd = BlockHeight - (SolutionTop + SolutionMinHeight);

constexpr double FooterHeight = 12.0;
constexpr double FooterTop = Height - Margin - FooterHeight;
constexpr double FooterRuleHeight = 0.53;
constexpr double FooterTextTop = 0.26;
constexpr double FooterTextHeight = 6.0;
constexpr double FooterDateWidth = 80.0;
constexpr double FooterPageWidth = 20.0;
constexpr double FooterCentreWidth = 196.0;

constexpr double Tolerance = 1e-9;

struct FieldRow {
    const char *label;
    QString ReportRecord::*value;
    double top;
};

const FieldRow FieldRows[] = {
    {"Name", &ReportRecord::name, 3.70},
    {"Type", &ReportRecord::type, 8.70},
    {"Date", &ReportRecord::date, 13.70},
};

// Line breaks become '\n'; the CR LF that ends the last line ends the text.
QString PlainLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

ReportItem TextItem(const QRectF &rect, ReportStyle style, const QString &text,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    return {ReportItem::Kind::Text, rect, style, alignment, text};
}

ReportItem ShapeItem(ReportItem::Kind kind, const QRectF &rect)
{
    return {kind, rect, ReportStyle::Data, Qt::AlignLeft | Qt::AlignTop, QString()};
}

QList<ReportItem> FooterItems(int pageNumber, const QString &dateText)
{
    const double x = Margin;
    const double y = FooterTop;
    return {
        ShapeItem(ReportItem::Kind::Rule, {x, y, UsableWidth, FooterRuleHeight}),
        TextItem({x, y + FooterTextTop, FooterDateWidth, FooterTextHeight}, ReportStyle::Footer, dateText),
        TextItem({x + UsableWidth - FooterPageWidth, y + FooterTextTop, FooterPageWidth, FooterTextHeight},
                 ReportStyle::Footer, QStringLiteral("Page %1").arg(pageNumber), Qt::AlignRight | Qt::AlignTop),
        TextItem({x, y, FooterCentreWidth, FooterHeight}, ReportStyle::Footer,
                 QStringLiteral("Morvane\n") + WebsiteHostText(), Qt::AlignCenter),
    };
}

// Fills the pages from top to bottom: the title band on the first page, the
// record blocks below it, and the page footer on every page.
class PageFiller {
public:
    explicit PageFiller(QString dateText) : m_dateText(std::move(dateText))
    {
        m_page.items.append(TextItem({Margin, m_y, UsableWidth, TitleBoxHeight}, ReportStyle::Title,
                                     QStringLiteral("Morvane - Report"), Qt::AlignCenter));
        m_y += TitleBandHeight;
    }

    // A block that fits on a page is never split: when it does not fit below
    // the last block it moves whole to the next page. A block taller than a
    // page starts below the last block when its fields and the solution box's
    // least height fit there, and its solution continues on the next pages.
    void addRecord(const ReportRecord &record)
    {
        const ReportTextBox solution(PlainLines(record.solution), ReportStyle::Data, SolutionWidth);
        const double blockHeight =
            BlockHeight + qMax(0.0, solution.lineCount() * LineSpacingMm(ReportStyle::Data) - SolutionMinHeight);
        const bool fitsHere = m_y + blockHeight <= FooterTop + Tolerance;
        const bool fitsAPage = blockHeight <= FooterTop - Margin + Tolerance;
        const bool fieldsFitHere = m_y + SolutionTop + SolutionMinHeight <= FooterTop + Tolerance;
        if (!fitsHere && (fitsAPage || !fieldsFitHere))
            newPage();

        for (const FieldRow &row : FieldRows) {
            add(TextItem({LabelLeft, row.top, LabelWidth, FieldHeight}, ReportStyle::Header, QLatin1String(row.label)),
                m_y);
            add(TextItem({ValueLeft, row.top, ValueWidth, FieldHeight}, ReportStyle::Data,
                         PlainLines(record.*row.value)),
                m_y);
        }
        addSolution(solution, PlainLines(record.name));
    }

    ReportDocument finish()
    {
        newPage();
        return std::move(m_document);
    }

private:
    // The solution box below the fields, then the separator. A solution too
    // long for the rest of the page continues at the top of the next page, in
    // whole lines, until the last line; the separator follows the last part.
    void addSolution(const ReportTextBox &solution, const QString &name)
    {
        const int lineCount = solution.lineCount();
        const double lineHeight = LineSpacingMm(ReportStyle::Data);
        m_page.recordNames.append(name);
        double top = m_y + SolutionTop;
        for (int first = 0;;) {
            const double room = FooterTop - top;
            const double lastHeight = qMax((lineCount - first) * lineHeight, first == 0 ? SolutionMinHeight : 0.0);
            if (lastHeight + SolutionToBlockEnd <= room + Tolerance) {
                add(TextItem({SolutionLeft, 0, SolutionWidth, lastHeight}, ReportStyle::Data,
                             solution.linesText(first, lineCount)),
                    top);
                add(ShapeItem(ReportItem::Kind::Separator, {0, 0, UsableWidth, SeparatorHeight}),
                    top + lastHeight + SolutionToSeparator);
                m_y = top + lastHeight + SolutionToBlockEnd;
                return;
            }
            // At least one line goes on with the separator to the next page.
            const int count = qMax(1, qMin(static_cast<int>((room + Tolerance) / lineHeight), lineCount - first - 1));
            add(TextItem({SolutionLeft, 0, SolutionWidth, count * lineHeight}, ReportStyle::Data,
                         solution.linesText(first, first + count)),
                top);
            first += count;
            newPage();
            m_page.recordNames.append(name);
            top = m_y;
        }
    }

    // item: placed relative to the band's left edge and the given top.
    void add(ReportItem item, double top)
    {
        item.rect.translate(Margin, top);
        m_page.items.append(item);
    }

    void newPage()
    {
        m_page.items.append(FooterItems(m_document.pages.size() + 1, m_dateText));
        m_document.pages.append(std::move(m_page));
        m_page = ReportPage();
        m_y = Margin;
    }

    QString m_dateText;
    ReportDocument m_document;
    ReportPage m_page;
    double m_y = Margin;
};

} // namespace

QString PrintDateText(const QDateTime &printedAt)
{
    const QLocale locale;
    // The long time format without its time-zone part.
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    return locale.toString(printedAt.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(printedAt.time(), timeFormat);
}

QString WebsiteHostText()
{
    QString host =
        QUrl(QString::fromUtf8(Maker::WebsiteAddress)).toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    if (host.startsWith(QLatin1String("//")))
        host.remove(0, 2);
    return host;
}

ReportDocument LayoutReport(const QList<ReportRecord> &records, const QDateTime &printedAt)
{
    PageFiller filler(PrintDateText(printedAt));
    for (const ReportRecord &record : records)
        filler.addRecord(record);
    return filler.finish();
}
