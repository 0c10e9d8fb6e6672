#include "app/WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first family of the list that is installed (the whole list when none
// is). Asking Qt for a missing family first makes it search the system's
// fallbacks for that family, and further families make it gather fallbacks for
// each font it loads: both cost a noticeable part of the start-up time, and the
// text is drawn in the first installed family either way. A character that
// family lacks still comes from a system fallback.
QStringList FirstInstalled(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    }
    return families;
}

QFont FontOf(const QStringList &families, int pixelHeight)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

QFont TahomaFont(int pixelHeight)
{
    static const QStringList families =
        FirstInstalled({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    return FontOf(families, pixelHeight);
}

QFont ArialFont(int pixelHeight)
{
    static const QStringList families = FirstInstalled({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                                        QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    return FontOf(families, pixelHeight);
}
