/*
 * A drop-down list whose entries each carry their colour as item data, shown with a swatch icon.
 * SetSelected trims the list back to the standard entries before each selection, so at most one
 * "Custom" entry exists at a time, and Selected reads the colour back from the current entry's
 * data.
 */
#include "dialogs/colors/ColorListBox.h"

#include "dialogs/colors/StandardColors.h"

#include <QPainter>
#include <QPixmap>

namespace {
const QSize SwatchSize(22, 12);

QIcon swatch(ColorValue color)
{
    QPixmap pixmap(SwatchSize);
    pixmap.fill(ColorFromValue(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A QRect's right and bottom are inclusive, so the rectangle is shrunk by one pixel to keep
    // the black border inside the 22 by 12 pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}
} // namespace

ColorListBox::ColorListBox(QWidget *parent) : QComboBox(parent)
{
    setIconSize(SwatchSize);
    for (const NamedColor &entry : StandardColors)
        addColor(QString::fromLatin1(entry.name), entry.value);
}

void ColorListBox::SetSelected(ColorValue color)
{
    // Removes a "Custom" entry left by an earlier call, so findData then searches the standard
    // entries only.
    while (count() > StandardCount)
        removeItem(StandardCount);
    int index = findData(color);
    if (index < 0) {
        addColor(QStringLiteral("Custom"), color);
        index = StandardCount;
    }
    setCurrentIndex(index);
}

ColorValue ColorListBox::Selected() const
{
    return currentData().value<ColorValue>();
}

void ColorListBox::addColor(const QString &name, ColorValue color)
{
    addItem(swatch(color), name, QVariant::fromValue(color));
}
