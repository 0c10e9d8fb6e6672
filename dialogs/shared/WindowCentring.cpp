/*
 * Finds a widget's outermost owner window and centres windows over another by their frame
 * geometry.
 */
#include "dialogs/shared/WindowCentring.h"

#include "dialogs/shared/WhenFramed.h"

#include <QPointer>
#include <QWidget>

QWidget *OwnerWindow(QWidget *widget)
{
    QWidget *owner = widget ? widget->window() : nullptr;
    // A dialog owned by a dialog over the main window ends at the main window.
    while (owner && owner->parentWidget())
        owner = owner->parentWidget()->window();
    return owner;
}

void CenterOverForm(QWidget *window, QWidget *reference)
{
    if (!window || !reference)
        return;
    const QRect ref = reference->frameGeometry();
    const QSize size = window->frameGeometry().size();
    // Each half is an integer division that drops the fraction, taken separately.
    window->move(ref.left() + ref.width() / 2 - size.width() / 2, ref.top() + ref.height() / 2 - size.height() / 2);
}

void CenterOverOwner(QWidget *window)
{
    // Through the QPointer, a later run sees null once the owner is gone, which CenterOverForm
    // ignores.
    PlaceNowAndWhenFramed(window, [window, owner = QPointer<QWidget>(OwnerWindow(window->parentWidget()))] {
        CenterOverForm(window, owner.data());
    });
}
