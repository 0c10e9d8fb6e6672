#include "app/SelectorBox.h"

#include <QAbstractItemView>

void SelectorBox::hidePopup()
{
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen)
        QMetaObject::invokeMethod(this, &SelectorBox::closedUp, Qt::QueuedConnection);
}
