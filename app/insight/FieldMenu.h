#pragma once
// The context menu of a field of a page: the field's own edit entries, then
// the page's commands, in one menu. A right click opens it at the pointer; the
// Menu key and Shift+F10 open it at the field.

#include <QList>

class QAction;
class QContextMenuEvent;
class QLineEdit;

// Opens the menu for the field's context-menu request; it deletes itself
// when closed. No field of a page acts on a Ctrl key (the input fields refuse
// them, the result fields never take the focus), so its edit entries name none.
void PopUpFieldMenu(QLineEdit *field, const QContextMenuEvent &request, const QList<QAction *> &pageEntries);
