/*
 * Builds a field's context menu from Qt's standard edit menu, takes the shortcut text off every
 * entry whose shortcut uses Ctrl, appends the page's actions after a separator, and pops it up
 * without blocking, either at the pointer or under the caret depending on how it was asked for.
 */
#include "app/insight/FieldMenu.h"

#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace {

// An entry's text carries its shortcut after a tab. When the first key of that shortcut holds
// Ctrl, the text is cut at the tab. Entries without a tab stay as they are.
void DropCtrlShortcutText(QAction *action)
{
    const QString text = action->text();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return;
    const QKeySequence shortcut(text.mid(tab + 1), QKeySequence::NativeText);
    if (!shortcut.isEmpty() && shortcut[0].keyboardModifiers().testFlag(Qt::ControlModifier))
        action->setText(text.left(tab));
}

// Asked for by keyboard, the menu opens just below the field, at its caret,
// wherever the mouse pointer is.
QPoint MenuPosition(const QLineEdit &field, const QContextMenuEvent &request)
{
    if (request.reason() == QContextMenuEvent::Mouse)
        return request.globalPos();
    const QRect caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return field.mapToGlobal(QPoint(caret.left(), field.height()));
}

} // namespace

void PopUpFieldMenu(QLineEdit *field, const QContextMenuEvent &request, const QList<QAction *> &pageEntries)
{
    QMenu *menu = field->createStandardContextMenu();
    // popup() returns at once and nothing else keeps the menu, so it is deleted when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions())
        DropCtrlShortcutText(action);
    menu->addSeparator();
    // addActions does not take ownership, so deleting this menu leaves the page's actions in
    // place.
    menu->addActions(pageEntries);
    menu->popup(MenuPosition(*field, request));
}
