#include "app/SelectorBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <algorithm>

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

// QComboBox makes its drop-down list at every font change, to hand the list the
// new font. A list not made yet takes the box's font when it is made (it
// inherits it), so until then the change is QWidget's alone: the window's start
// does not make two lists that may never be opened.
void SelectorBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && !findChild<QAbstractItemView *>())
        QWidget::changeEvent(event);
    else
        QComboBox::changeEvent(event);
}

int LargestFittingPixelSize(int designed, int smallest, int room, const std::function<int(int)> &widthAt)
{
    const int designedWidth = widthAt(designed);
    if (designedWidth <= room)
        return designed;
    // Widths grow about in step with the size: the first try is the size that
    // should just fit, then the largest that does is looked for around it.
    int pixels = std::clamp(designed * room / std::max(designedWidth, 1), smallest, designed - 1);
    while (pixels > smallest && widthAt(pixels) > room)
        --pixels;
    while (pixels + 1 < designed && widthAt(pixels + 1) <= room)
        ++pixels;
    return pixels;
}

void SelectorBox::ShrinkFontToFitEntries()
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int room =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - TextMargin;
    QFont fitting = font();
    // Each size tried loads a font of its own, which costs start-up time.
    fitting.setPixelSize(LargestFittingPixelSize(font().pixelSize(), SmallestPixels, room, [this](int pixels) {
        QFont font = this->font();
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int width = 0;
        for (int i = 0; i < count(); ++i)
            width = std::max(width, metrics.horizontalAdvance(itemText(i)));
        return width;
    }));
    setFont(fitting);
}
