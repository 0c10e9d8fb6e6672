#include "app/WindowFonts.h"

#include <QStringList>

namespace {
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
    return FontOf({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                  pixelHeight);
}

QFont ArialFont(int pixelHeight)
{
    return FontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                   QStringLiteral("DejaVu Sans")},
                  pixelHeight);
}
