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

// A part of a solution, with the layout of its lines.
ReportItem SolutionPart(const QRectF &rect, std::shared_ptr<const ReportTextBox> lines)
{
    ReportItem item = TextItem(rect, ReportStyle::Data, lines->text());
    item.laidOut = std::move(lines);
    return item;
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

// Rows read from the source at a time.
constexpr qsizetype ReadAhead = 256;

} // namespace

ReportPager::ReportPager(std::shared_ptr<ReportRecordSource> records, QString dateText, ReportPageStart start)
    : m_records(std::move(records)), m_recordCount(m_records->size()), m_dateText(std::move(dateText)), m_next(start)
{
}

ReportProgressCount ReportPager::progress() const
{
    return {m_next.record, m_recordCount};
}

// A source that reads fewer rows than it counted (a list another program
// changed meanwhile) ends the report at the last row it could read.
std::optional<ReportRecord> ReportPager::record(qsizetype index)
{
    if (index < m_readAheadStart || index >= m_readAheadStart + m_readAhead.size()) {
        m_readAhead = m_records->read(index, ReadAhead);
        m_readAheadStart = index;
    }
    if (index >= m_readAheadStart + m_readAhead.size()) {
        m_recordCount = qMin(m_recordCount, index);
        return std::nullopt;
    }
    return m_readAhead[index - m_readAheadStart];
}

// The title band on the first page, the record blocks below it, and the page
// footer on every page.
ReportPage ReportPager::next()
{
    m_page = ReportPage();
    m_y = Margin;
    if (m_next.page == 0) {
        m_page.items.append(TextItem({Margin, m_y, UsableWidth, TitleBoxHeight}, ReportStyle::Title,
                                     QStringLiteral("Morvane - Report"), Qt::AlignCenter));
        m_y += TitleBandHeight;
    }
    bool pageFull = m_next.solutionFrom >= 0 && !continueSolution();
    while (!pageFull && m_next.record < m_recordCount) {
        if (const std::optional<ReportRecord> each = record(m_next.record))
            pageFull = !placeBlock(*each);
    }
    m_done = !pageFull;
    m_page.items.append(FooterItems(m_next.page + 1, m_dateText));
    ++m_next.page;
    return std::move(m_page);
}

// The rest of a solution too long for the page before, at the top of this one.
bool ReportPager::continueSolution()
{
    if (!m_solution) { // laid out again from this page on
        const std::optional<ReportRecord> continued = record(m_next.record);
        if (!continued)
            return true;
        m_solution.emplace(PlainLines(continued->solution), ReportStyle::Data, SolutionWidth, m_next.solutionFrom,
                           &m_textCache);
        m_solutionName = PlainLines(continued->name);
    }
    m_page.recordNames.append(m_solutionName);
    return placeSolution(m_y, false);
}

// A block that fits on a page is never split: when it does not fit below the
// last block it moves whole to the next page (and false is returned). A block
// taller than a page starts below the last block when its fields and the
// solution box's least height fit there, and its solution continues on the
// next pages.
bool ReportPager::placeBlock(const ReportRecord &record)
{
    const double lineHeight = LineSpacingMm(ReportStyle::Data);
    // A solution of this many lines makes its block taller than a page.
    const int linesBeyondAPage = int((FooterTop - Margin) / lineHeight) + 1;
    ReportLineCursor solution(PlainLines(record.solution), ReportStyle::Data, SolutionWidth, 0, &m_textCache);
    const int lines = solution.available(linesBeyondAPage);
    const double blockHeight = BlockHeight + qMax(0.0, lines * lineHeight - SolutionMinHeight);
    const bool fitsHere = m_y + blockHeight <= FooterTop + Tolerance;
    const bool fitsAPage = blockHeight <= FooterTop - Margin + Tolerance;
    const bool fieldsFitHere = m_y + SolutionTop + SolutionMinHeight <= FooterTop + Tolerance;
    if (!fitsHere && (fitsAPage || !fieldsFitHere))
        return false;

    for (const FieldRow &row : FieldRows) {
        add(TextItem({LabelLeft, row.top, LabelWidth, FieldHeight}, ReportStyle::Header, QLatin1String(row.label)),
            m_y);
        add(TextItem({ValueLeft, row.top, ValueWidth, FieldHeight}, ReportStyle::Data, PlainLines(record.*row.value)),
            m_y);
    }
    m_solution.emplace(std::move(solution));
    m_solutionName = PlainLines(record.name);
    m_page.recordNames.append(m_solutionName);
    return placeSolution(m_y + SolutionTop, true);
}

// The solution box from top down, then the separator. A solution too long for
// the rest of the page places what fits, in whole lines, and goes on at the
// top of the next page (false is returned); at least one line goes on with the
// separator. True once the last line is placed.
bool ReportPager::placeSolution(double top, bool blockStartsHere)
{
    const double lineHeight = LineSpacingMm(ReportStyle::Data);
    const double room = FooterTop - top;
    const int fit = static_cast<int>((room + Tolerance) / lineHeight);
    // One line more than fits tells that the rest does not fit.
    const int lines = m_solution->available(fit + 1);
    const double lastHeight = qMax(lines * lineHeight, blockStartsHere ? SolutionMinHeight : 0.0);
    if (lastHeight + SolutionToBlockEnd <= room + Tolerance) {
        add(SolutionPart({SolutionLeft, 0, SolutionWidth, lastHeight}, m_solution->take(lines)), top);
        add(ShapeItem(ReportItem::Kind::Separator, {0, 0, UsableWidth, SeparatorHeight}),
            top + lastHeight + SolutionToSeparator);
        m_y = top + lastHeight + SolutionToBlockEnd;
        m_solution.reset();
        ++m_next.record;
        m_next.solutionFrom = -1;
        return true;
    }
    const int count = qMax(1, qMin(fit, lines - 1));
    add(SolutionPart({SolutionLeft, 0, SolutionWidth, count * lineHeight}, m_solution->take(count)), top);
    m_next.solutionFrom = m_solution->position();
    return false;
}

// item: placed relative to the band's left edge and the given top.
void ReportPager::add(ReportItem item, double top)
{
    item.rect.translate(Margin, top);
    m_page.items.append(item);
}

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
    ReportPager pager(std::make_shared<ReportRecordList>(records), PrintDateText(printedAt));
    ReportDocument document;
    while (!pager.atEnd())
        document.pages.append(pager.next());
    return document;
}
