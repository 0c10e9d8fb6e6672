#pragma once
// The report's text styles and the unit its text is measured in.
//
// Text is measured and drawn in layout units of 1/720 inch, where the fonts
// have whole pixel sizes (10 pt = 100 units). Pixel-sized fonts do not depend
// on a device's resolution, so a box measured here wraps the same way on the
// screen, the printer and in the PDF; only the painter's scale differs.

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

enum class ReportStyle { Title, Header, Data, Footer };

struct ReportStyleInfo {
    ReportStyle style;
    const char *name; // as written to a saved report
    int pointSize;
    bool bold;
    QColor textColor;
    QColor fill; // invalid: no fill
};

const ReportStyleInfo &StyleInfo(ReportStyle style);
std::optional<ReportStyle> StyleFromName(const QString &name);

// The style's font, sized in layout units.
QFont StyleFont(ReportStyle style);

inline constexpr double LayoutDpi = 720.0;
inline constexpr double MmPerInch = 25.4;
inline constexpr double MmToLayoutUnits(double mm)
{
    return mm * LayoutDpi / MmPerInch;
}
inline constexpr double LayoutUnitsToMm(double units)
{
    return units * MmPerInch / LayoutDpi;
}
