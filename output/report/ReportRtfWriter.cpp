#include "output/report/ReportRtfWriter.h"

#include "output/report/ReportCharacters.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportMetadata.h"
#include "output/report/ReportSeparator.h"
#include "output/report/ReportTextBox.h"

#include <optional>


namespace {

int Twips(double mm)
{
    return qRound(mm * 1440.0 / MmPerInch);
}

// RTF is 7-bit: braces and backslashes are escaped, a tab and each line end
// (LF, CR LF or a lone CR) become their keywords, and other characters beyond
// ASCII are written as \uN with '?' for readers that cannot show them.
QString RtfText(const QString &text)
{
    const QString shown = WithControlsReplaced(text);
    QString rtf;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            rtf += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\r') && i + 1 < shown.size() && shown[i + 1] == QLatin1Char('\n'))
            continue; // the LF that follows ends the line
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            rtf += QLatin1String("\\line ");
        else if (c == QLatin1Char('\t'))
            rtf += QLatin1String("\\tab ");
        else if (c.unicode() < 0x80)
            rtf += c;
        else
            rtf += QStringLiteral("\\u%1?").arg(static_cast<qint16>(c.unicode()));
    }
    return rtf;
}

bool IsFooterItem(const ReportItem &item)
{
    return item.kind == ReportItem::Kind::Rule ||
           (item.kind == ReportItem::Kind::Text && item.style == ReportStyle::Footer);
}

// The page footer's items, which RTF writes once, as the document's footer.
struct FooterItems {
    ReportItem rule;
    ReportItem date;       // at the left
    ReportItem pageNumber; // right-aligned
    ReportItem centred;    // the centred lines over the whole footer
};

FooterItems FindFooter(const ReportPage &page)
{
    FooterItems footer;
    for (const ReportItem &item : page.items) {
        if (!IsFooterItem(item))
            continue;
        if (item.kind == ReportItem::Kind::Rule)
            footer.rule = item;
        else if (item.alignment & Qt::AlignHCenter)
            footer.centred = item;
        else if (item.alignment & Qt::AlignRight)
            footer.pageNumber = item;
        else
            footer.date = item;
    }
    return footer;
}

class RtfBuilder {
public:
    RtfBuilder()
    {
        for (ReportStyle style : {ReportStyle::Title, ReportStyle::Header, ReportStyle::Data, ReportStyle::Footer}) {
            colorIndex(StyleInfo(style).textColor);
            if (StyleInfo(style).fill.isValid())
                colorIndex(StyleInfo(style).fill);
        }
    }

    // Fonts, colours, document information and the page; the bottom margin
    // leaves the footer the room it has on the report page.
    QString header(const FooterItems &footer) const
    {
        QString colors;
        for (const QColor &color : m_colors)
            colors += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(color.red()).arg(color.green()).arg(color.blue());
        const auto info = [](const char *keyword, const char *value) {
            return QStringLiteral("{\\%1 %2}").arg(QLatin1String(keyword), RtfText(QString::fromUtf8(value)));
        };
        const QString creator = RtfText(QString::fromUtf8(ReportMetadata::Creator));
        return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                              "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                              "{\\colortbl;%1}\n"
                              "{\\*\\generator %2;}\n"
                              "{\\info%3%4%5%6%7{\\*\\company %2}}\n")
                   .arg(colors, creator, info("title", ReportMetadata::Title), info("subject", ReportMetadata::Subject),
                        info("author", ReportMetadata::Author), info("operator", ReportMetadata::Author),
                        info("keywords", ReportMetadata::Keywords)) +
               QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%3\\margt%3\\margb%4\n")
                   .arg(Twips(ReportPaper::Width))
                   .arg(Twips(ReportPaper::Height))
                   .arg(Twips(ReportPaper::Margin))
                   .arg(Twips(ReportPaper::Height - footer.rule.rect.top()));
    }

    // One line with the date at the left, the first centred line and "Page"
    // with the page number field at the right, under the rule; then the
    // further centred lines.
    QString footer(const FooterItems &footer)
    {
        const QStringList centred = footer.centred.text.split(QLatin1Char('\n'));
        const QString font = textFormat(ReportStyle::Footer);
        QString rtf = QStringLiteral("\\sectd\\footery%1\n{\\footer\\pard\\plain\\brdrt\\brdrs\\brdrw%2\\brsp%3"
                                     "\\tqc\\tx%4\\tqr\\tx%5%6 %7\\tab %8\\tab Page "
                                     "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}\\par\n")
                          .arg(Twips(ReportPaper::Height - footer.centred.rect.bottom()))
                          .arg(Twips(footer.rule.rect.height()))
                          .arg(Twips(footer.date.rect.top() - footer.rule.rect.top()))
                          .arg(Twips(footer.centred.rect.center().x() - ReportPaper::Margin))
                          .arg(Twips(footer.pageNumber.rect.right() - ReportPaper::Margin))
                          .arg(font, RtfText(footer.date.text), RtfText(centred.value(0)));
        for (const QString &line : centred.mid(1))
            rtf += QStringLiteral("\\pard\\plain\\qc%1 %2\\par\n").arg(font, RtfText(line));
        return rtf + QStringLiteral("}\n");
    }

    // The page's other items as frames placed on the page, then the paragraph
    // they are anchored to, which starts a new page after the first.
    QString page(const ReportPage &page, bool first)
    {
        QString rtf;
        for (const ReportItem &item : page.items) {
            if (IsFooterItem(item))
                continue;
            if (item.kind == ReportItem::Kind::Text)
                rtf += textFrame(item);
            else
                rtf += frame(item, Twips(item.rect.height())) + separatorPicture(item) + QStringLiteral("\\par\n");
        }
        return rtf + QStringLiteral("\\pard\\plain%1\\fs2\\par\n").arg(first ? QString() : QStringLiteral("\\pagebb"));
    }

private:
    int colorIndex(const QColor &color)
    {
        const int index = m_colors.indexOf(color);
        if (index >= 0)
            return index + 1;
        m_colors.append(color);
        return m_colors.size();
    }

    QString textFormat(ReportStyle style)
    {
        const ReportStyleInfo &info = StyleInfo(style);
        return QStringLiteral("\\f0\\fs%1%2\\cf%3")
            .arg(info.pointSize * 2)
            .arg(QLatin1String(info.bold ? "\\b" : ""))
            .arg(colorIndex(info.textColor));
    }

    // heightTwips: the frame's exact height; what does not fit is cut off.
    static QString frame(const ReportItem &item, int heightTwips)
    {
        return QStringLiteral(
                   "\\pard\\plain\\phpg\\posx%1\\pvpg\\posy%2\\absw%3\\absh-%4\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0")
            .arg(Twips(item.rect.x()))
            .arg(Twips(item.rect.y()))
            .arg(Twips(item.rect.width()))
            .arg(heightTwips);
    }

    // The lines break where they break on the page, at the page's exact line
    // spacing, so that a reader neither wraps them otherwise nor spaces them
    // out of their frame; the lines that do not fit the box whole are kept as
    // hidden text.
    QString textFrame(const ReportItem &item)
    {
        const ReportStyleInfo &info = StyleInfo(item.style);
        const int fit = WholeLinesIn(item.rect.height(), item.style);
        std::optional<ReportTextBox> laidOutHere;
        const ReportTextBox &box = item.laidOut ? *item.laidOut
                                                : laidOutHere.emplace(item.text, item.style, item.rect.width(),
                                                                      item.alignment, fit, &m_textCache);
        const int shown = qMin(box.lineCount(), fit);
        const int lineTwips = Twips(LineSpacingMm(item.style));
        QString paragraph = frame(item, qMax(Twips(item.rect.height()), shown * lineTwips));
        if (item.alignment & Qt::AlignHCenter)
            paragraph += QLatin1String("\\qc");
        else if (item.alignment & Qt::AlignRight)
            paragraph += QLatin1String("\\qr");
        paragraph += QStringLiteral("\\sl-%1\\slmult0").arg(lineTwips);
        // Frames have no vertical alignment: centred text gets the space above it.
        if (item.alignment & Qt::AlignVCenter)
            paragraph += QStringLiteral("\\sb%1").arg(qMax(0, (Twips(item.rect.height()) - shown * lineTwips) / 2));
        if (info.fill.isValid())
            paragraph += QStringLiteral("\\cbpat%1\\cfpat%1\\shading10000").arg(colorIndex(info.fill));
        QStringList lines;
        for (int line = 0; line < shown; ++line)
            lines.append(RtfText(box.lineText(line)));
        QString text = lines.join(QLatin1String("\\line "));
        if (shown < box.lineCount())
            text += QStringLiteral("{\\v %1}").arg(RtfText(box.text().mid(shown > 0 ? box.lineEnd(shown - 1) : 0)));
        return paragraph + textFormat(item.style) + QLatin1Char(' ') + text + QStringLiteral("\\par\n");
    }

    QString separatorPicture(const ReportItem &item)
    {
        if (m_separatorHex.isEmpty())
            m_separatorHex = QString::fromLatin1(SeparatorPng().toHex());
        return QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4 %5}")
            .arg(SeparatorPngWidth)
            .arg(SeparatorPngHeight)
            .arg(Twips(item.rect.width()))
            .arg(Twips(item.rect.height()))
            .arg(m_separatorHex);
    }

    QList<QColor> m_colors;
    QString m_separatorHex;
    ReportTextCache m_textCache;
};

// The header and the document's footer, made from the first page's footer,
// then each page as it comes, then the end.
class RtfWriter : public ReportPageWriter {
public:
    explicit RtfWriter(ReportBytesOut out) : m_out(std::move(out)) {}

    void add(const ReportPage &page) override
    {
        const bool first = !m_started;
        if (first)
            start(page);
        m_out(m_builder.page(page, first).toLatin1());
    }

    void finish() override
    {
        if (!m_started)
            start(ReportPage());
        m_out(QByteArrayLiteral("}\n"));
    }

private:
    void start(const ReportPage &firstPage)
    {
        const FooterItems footer = FindFooter(firstPage);
        m_out((m_builder.header(footer) + m_builder.footer(footer)).toLatin1());
        m_started = true;
    }

    ReportBytesOut m_out;
    RtfBuilder m_builder;
    bool m_started = false;
};

} // namespace

std::unique_ptr<ReportPageWriter> RtfReportWriter(ReportBytesOut out)
{
    return std::make_unique<RtfWriter>(std::move(out));
}
