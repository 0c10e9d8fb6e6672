#include "app/SelectorBox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyleOptionComboBox>

namespace {
constexpr int SmallestPixels = 9;
constexpr int TextMargin = 4; // the style's own padding inside the text area
} // namespace

void SelectorBox::hidePopup()
{
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen)
        QMetaObject::invokeMethod(this, &SelectorBox::closedUp, Qt::QueuedConnection);
}

void SelectorBox::ShrinkFontToFitEntries()
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - TextMargin;
    auto widest = [this](const QFont &font) {
        int width = 0;
        for (int i = 0; i < count(); ++i)
            width = std::max(width, QFontMetrics(font).horizontalAdvance(itemText(i)));
        return width;
    };
    QFont smaller = font();
    while (smaller.pixelSize() > SmallestPixels && widest(smaller) > room)
        smaller.setPixelSize(smaller.pixelSize() - 1);
    setFont(smaller);
}
