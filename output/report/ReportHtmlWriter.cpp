#include "output/report/ReportHtmlWriter.h"

#include "output/report/ReportCharacters.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportMetadata.h"
#include "output/report/ReportSeparator.h"

namespace {

QString Mm(double value)
{
    return QString::number(value, 'f', 2) + QLatin1String("mm");
}

QString StyleSheet()
{
    QString css = QStringLiteral(
        "body { margin: 0; }\n"
        ".page { position: relative; width: %1; height: %2; overflow: hidden; page-break-after: always; }\n"
        ".page > * { position: absolute; box-sizing: border-box; margin: 0; padding: 0; overflow: hidden; }\n"
        ".text { font-family: Arial, \"Liberation Sans\", sans-serif; white-space: pre-wrap; line-height: 1.15; }\n"
        ".center { display: flex; align-items: center; justify-content: center; text-align: center; }\n"
        ".right { text-align: right; }\n"
        ".rule { background: #000000; }\n")
                      .arg(Mm(ReportPaper::Width), Mm(ReportPaper::Height));
    for (ReportStyle style : {ReportStyle::Title, ReportStyle::Header, ReportStyle::Data, ReportStyle::Footer}) {
        const ReportStyleInfo &info = StyleInfo(style);
        css += QStringLiteral(".%1 { font-size: %2pt; font-weight: %3; color: %4;%5 }\n")
                   .arg(QLatin1String(info.name))
                   .arg(info.pointSize)
                   .arg(QLatin1String(info.bold ? "bold" : "normal"), info.textColor.name(),
                        info.fill.isValid() ? QStringLiteral(" background: %1;").arg(info.fill.name()) : QString());
    }
    return css;
}

QString AlignmentClass(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral(" center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral(" right");
    return QString();
}

QString Place(const ReportItem &item)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4")
        .arg(Mm(item.rect.x()), Mm(item.rect.y()), Mm(item.rect.width()), Mm(item.rect.height()));
}

QString ItemHtml(const ReportItem &item, const QString &separatorSource)
{
    switch (item.kind) {
    case ReportItem::Kind::Text:
        return QStringLiteral("<div class=\"text %1%2\" style=\"%3\">%4</div>\n")
            .arg(QLatin1String(StyleInfo(item.style).name), AlignmentClass(item.alignment), Place(item),
                 WithControlsReplaced(item.text).toHtmlEscaped());
    case ReportItem::Kind::Rule:
        return QStringLiteral("<div class=\"rule\" style=\"%1\"></div>\n").arg(Place(item));
    case ReportItem::Kind::Separator:
        return QStringLiteral("<img alt=\"\" src=\"%1\" style=\"%2\">\n").arg(separatorSource, Place(item));
    }
    return QString();
}

} // namespace

QByteArray ReportHtml(const ReportDocument &document, const ReportProgress &progress)
{
    const QString separatorSource = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(SeparatorPng().toBase64());
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<meta name=\"author\" content=\"%1\">\n<meta name=\"generator\" content=\"%2\">\n"
                                  "<title>%3</title>\n<style>\n%4</style>\n</head>\n<body>\n")
                       .arg(QString::fromUtf8(ReportMetadata::Author), QString::fromUtf8(ReportMetadata::Creator),
                            QString::fromUtf8(ReportMetadata::Title), StyleSheet());
    const int pageCount = document.pages.size();
    for (int i = 0; i < pageCount; ++i) {
        html += QStringLiteral("<div class=\"page\" id=\"page%1\">\n").arg(i + 1);
        for (const ReportItem &item : document.pages[i].items)
            html += ItemHtml(item, separatorSource);
        html += QStringLiteral("</div>\n");
        if (progress)
            progress(i + 1, pageCount);
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}
