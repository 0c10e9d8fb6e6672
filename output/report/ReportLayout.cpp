#include "output/report/ReportLayout.h"

#include "MakerSettings.h"

#include <QFontMetricsF>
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

constexpr double FooterHeight = 12.0;
constexpr double FooterTop = Height - Margin - FooterHeight;
constexpr double FooterRuleHeight = 0.53;
constexpr double FooterTextTop = 0.26;
constexpr double FooterTextHeight = 6.0;
constexpr double FooterDateWidth = 80.0;
constexpr double FooterPageWidth = 20.0;
constexpr double FooterCentreWidth = 196.0;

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

// The height the solution needs when wrapped at the solution box's width.
double SolutionTextHeight(const QString &text)
{
    static const QFontMetricsF metrics(StyleFont(ReportStyle::Data));
    const QRectF bounds(0, 0, MmToLayoutUnits(SolutionWidth), 1e9);
    return LayoutUnitsToMm(metrics.boundingRect(bounds, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text).height());
}

struct RecordBlock {
    QList<ReportItem> items; // relative to the block's top-left corner
    double height = 0;
};

// maxHeight: the most a block may take (a page without its title and footer);
// a solution too long for a whole page is cut off there rather than split.
RecordBlock MakeBlock(const ReportRecord &record, double maxHeight)
{
    RecordBlock block;
    for (const FieldRow &row : FieldRows) {
        block.items.append(TextItem({LabelLeft, row.top, LabelWidth, FieldHeight}, ReportStyle::Header,
                                    QLatin1String(row.label)));
        block.items.append(TextItem({ValueLeft, row.top, ValueWidth, FieldHeight}, ReportStyle::Data,
                                    PlainLines(record.*row.value)));
    }
    const QString solution = PlainLines(record.solution);
    const double solutionHeight = qMin(qMax(SolutionMinHeight, SolutionTextHeight(solution)),
                                       maxHeight - (BlockHeight - SolutionMinHeight));
    const double growth = solutionHeight - SolutionMinHeight;
    block.items.append(TextItem({SolutionLeft, SolutionTop, SolutionWidth, solutionHeight}, ReportStyle::Data, solution));
    block.items.append(ShapeItem(ReportItem::Kind::Separator, {0, SeparatorTop + growth, UsableWidth, SeparatorHeight}));
    block.height = BlockHeight + growth;
    return block;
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

} // namespace

QString PrintDateText(const QDateTime &printedAt)
{
    const QLocale locale;
    // The long time format without its time-zone part.
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    return locale.toString(printedAt.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(printedAt.time(), timeFormat);
}

QString WebsiteHostText()
{
    QString host = QUrl(QString::fromUtf8(Maker::WebsiteAddress))
                       .toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    if (host.startsWith(QLatin1String("//")))
        host.remove(0, 2);
    return host;
}

ReportDocument LayoutReport(const QList<ReportRecord> &records, const QDateTime &printedAt)
{
    const QString dateText = PrintDateText(printedAt);
    const double pageBottom = FooterTop;
    const double maxBlockHeight = pageBottom - Margin;

    ReportDocument document;
    ReportPage page;
    double y = Margin;
    page.items.append(TextItem({Margin, y, UsableWidth, TitleBoxHeight}, ReportStyle::Title,
                               QStringLiteral("Morvane - Report"), Qt::AlignCenter));
    y += TitleBandHeight;

    auto finishPage = [&] {
        page.items.append(FooterItems(document.pages.size() + 1, dateText));
        document.pages.append(std::move(page));
        page = ReportPage();
        y = Margin;
    };

    for (const ReportRecord &record : records) {
        const RecordBlock block = MakeBlock(record, maxBlockHeight);
        if (y + block.height > pageBottom + 1e-9 && y > Margin)
            finishPage();
        for (ReportItem item : block.items) {
            item.rect.translate(Margin, y);
            page.items.append(item);
        }
        page.recordNames.append(PlainLines(record.name));
        y += block.height;
    }
    finishPage();
    return document;
}
