/*
 * Keeps one fixed table of the four styles and one font per style, both built on first use.
 * Lookups index them by the enum's value, so their order must match ReportStyle's.
 */
#include "output/report/ReportStyle.h"

#include <QStringList>
#include <array>

namespace {

const std::array<ReportStyleInfo, 4> &Styles()
{
    // The order must follow ReportStyle's enumerators, because StyleInfo indexes by the enum
    // value.
    static const std::array<ReportStyleInfo, 4> styles{{
        {ReportStyle::Title, "Title", 12, true, Qt::white, QColor(0x80, 0x80, 0x80)},
        {ReportStyle::Header, "Header", 10, true, QColor(0x80, 0x00, 0x00), QColor()},
        {ReportStyle::Data, "Data", 10, false, Qt::black, QColor()},
        {ReportStyle::Footer, "Footer", 10, false, Qt::black, QColor()},
    }};
    return styles;
}

QFont MakeFont(const ReportStyleInfo &info)
{
    QFont font;
    // Liberation Sans has Arial's metrics and stands in where Arial is missing.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    // 10 pt becomes 10 × 720 / 72 = 100 units, and 12 pt becomes 120.
    font.setPixelSize(qRound(info.pointSize * LayoutDpi / 72.0));
    font.setBold(info.bold);
    // Without hinting, glyph widths are not snapped to a device grid, so the measured widths stay
    // the same on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

const ReportStyleInfo &StyleInfo(ReportStyle style)
{
    return Styles()[static_cast<size_t>(style)];
}

std::optional<ReportStyle> StyleFromName(const QString &name)
{
    for (const ReportStyleInfo &info : Styles()) {
        // An unknown name matches no entry and yields nullopt.
        if (name == QLatin1String(info.name))
            return info.style;
    }
    return std::nullopt;
}

QFont StyleFont(ReportStyle style)
{
    // Built once, on the first call, then copied out on every call.
    static const std::array<QFont, 4> fonts{MakeFont(Styles()[0]), MakeFont(Styles()[1]), MakeFont(Styles()[2]),
                                            MakeFont(Styles()[3])};
    return fonts[static_cast<size_t>(style)];
}
