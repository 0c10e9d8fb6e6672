/*
 * Writes the report as HTML through a ReportBytesOut. The constructor sends the head, with
 * metadata and a style sheet built from the paper size and each style's font. add() sends one page
 * block per page, and finish() closes the body. Each item becomes an absolutely placed div, or,
 * for a separator, an img whose source is a base64 PNG data URL built once per writer.
 */
#include "output/report/ReportHtmlWriter.h"

#include "output/report/ReportCharacters.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportMetadata.h"
#include "output/report/ReportSeparator.h"
#include "output/report/ReportTextBox.h"

namespace {

// Fixed decimals with the unit appended: Mm(12.5) gives "12.50mm", and Mm(x, 3) gives three
// places.
QString Mm(double value, int decimals = 2)
{
    return QString::number(value, 'f', decimals) + QLatin1String("mm");
}

// The style's line spacing as written to the style sheet.
double LineHeightMm(ReportStyle style)
{
    // Rounded to a thousandth of a millimetre, the precision the style sheet writes, so
    // ShownHeight multiplies the same value the browser uses.
    return qRound(LineSpacingMm(style) * 1000) / 1000.0;
}

// As high as the whole lines that fit the box; a hundredth of a millimetre
// more keeps the browser's rounding from hiding the last of them.
QString ShownHeight(const ReportItem &item)
{
    // If three whole lines of 4.5 mm fit, the inner block is capped at 13.510mm.
    return Mm(WholeLinesIn(item.rect.height(), item.style) * LineHeightMm(item.style) + 0.01, 3);
}

QString StyleSheet()
{
    QString css =
        QStringLiteral(
            "body { margin: 0; }\n"
            ".page { position: relative; width: %1; height: %2; overflow: hidden; page-break-after: always; }\n"
            ".page > * { position: absolute; box-sizing: border-box; margin: 0; padding: 0; overflow: hidden; }\n"
            // Lines wrap at the box's width, between any two characters where a
            // line has no break point; the inner block shows whole lines only.
            ".text { font-family: Arial, \"Liberation Sans\", sans-serif; white-space: pre-wrap;"
            " overflow-wrap: anywhere; word-break: break-word; tab-size: 12.7mm; }\n"
            ".text > div { overflow: hidden; }\n"
            ".center { display: flex; align-items: center; justify-content: center; text-align: center; }\n"
            ".right { text-align: right; }\n"
            ".rule { background: #000000; }\n")
            .arg(Mm(ReportPaper::Width), Mm(ReportPaper::Height));
    // One rule per style, named by the style's name, which ItemHtml uses as the text div's class.
    // A valid fill adds a background.
    for (ReportStyle style : {ReportStyle::Title, ReportStyle::Header, ReportStyle::Data, ReportStyle::Footer}) {
        const ReportStyleInfo &info = StyleInfo(style);
        css += QStringLiteral(".%1 { font-size: %2pt; font-weight: %3; line-height: %4; color: %5;%6 }\n")
                   .arg(QLatin1String(info.name))
                   .arg(info.pointSize)
                   .arg(QLatin1String(info.bold ? "bold" : "normal"), Mm(LineHeightMm(style), 3), info.textColor.name(),
                        info.fill.isValid() ? QStringLiteral(" background: %1;").arg(info.fill.name()) : QString());
    }
    return css;
}

QString AlignmentClass(Qt::Alignment alignment)
{
    // Centre is tested first, so centre and right flags together give only the centre class. That
    // class also centres vertically, as the footer's Qt::AlignCenter needs.
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral(" center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral(" right");
    return QString();
}

QString Place(const ReportItem &item)
{
    // Item rectangles are page-relative millimetres, and each item is absolute inside its .page
    // block.
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4")
        .arg(Mm(item.rect.x()), Mm(item.rect.y()), Mm(item.rect.width()), Mm(item.rect.height()));
}

QString ItemHtml(const ReportItem &item, const QString &separatorSource)
{
    switch (item.kind) {
    case ReportItem::Kind::Text:
        // The outer div is the item's full box. The inner div's max-height cuts the text to the
        // whole lines that fit.
        return QStringLiteral("<div class=\"text %1%2\" style=\"%3\"><div style=\"max-height:%4\">%5</div></div>\n")
            .arg(QLatin1String(StyleInfo(item.style).name), AlignmentClass(item.alignment), Place(item),
                 ShownHeight(item), WithControlsReplaced(item.text).toHtmlEscaped());
    case ReportItem::Kind::Rule:
        return QStringLiteral("<div class=\"rule\" style=\"%1\"></div>\n").arg(Place(item));
    case ReportItem::Kind::Separator:
        return QStringLiteral("<img alt=\"\" src=\"%1\" style=\"%2\">\n").arg(separatorSource, Place(item));
    }
    return QString();
}

// The head and style sheet first, then each page as it comes, then the end.
class HtmlWriter : public ReportPageWriter {
public:
    explicit HtmlWriter(ReportBytesOut out)
        : m_out(std::move(out)),
          m_separatorSource(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(SeparatorPng().toBase64()))
    {
        m_out(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                             "<meta name=\"author\" content=\"%1\">\n<meta name=\"generator\" content=\"%2\">\n"
                             "<title>%3</title>\n<style>\n%4</style>\n</head>\n<body>\n")
                  .arg(QString::fromUtf8(ReportMetadata::Author), QString::fromUtf8(ReportMetadata::Creator),
                       QString::fromUtf8(ReportMetadata::Title), StyleSheet())
                  .toUtf8());
    }

    void add(const ReportPage &page) override
    {
        // Ids count from page1 in the order add() is called.
        QString html = QStringLiteral("<div class=\"page\" id=\"page%1\">\n").arg(++m_pageNumber);
        for (const ReportItem &item : page.items)
            html += ItemHtml(item, m_separatorSource);
        html += QStringLiteral("</div>\n");
        // Each page goes out as soon as it is built, so no page text is kept between calls.
        m_out(html.toUtf8());
    }

    // Without this call the document lacks its closing tags.
    void finish() override { m_out(QByteArrayLiteral("</body>\n</html>\n")); }

private:
    ReportBytesOut m_out;
    QString m_separatorSource;
    int m_pageNumber = 0;
};

} // namespace

std::unique_ptr<ReportPageWriter> HtmlReportWriter(ReportBytesOut out)
{
    return std::make_unique<HtmlWriter>(std::move(out));
}
