#include "app/CoefficientEdit.h"

#include "app/KeyFilter.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <limits>

CoefficientEdit::CoefficientEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    // Characters arrive as key events only, so the filter sees every one of them.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CoefficientEdit::keyPressEvent(QKeyEvent *event)
{
    // Enter (key down): on to the next field in focus order, which selects its text.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    const bool characterKey = event->key() > 0 && event->key() < Qt::Key_Escape;
    const bool controlCharacter = characterKey && event->modifiers().testFlag(Qt::ControlModifier);
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.front().isPrint();
    if (controlCharacter || (printable && !edtKVJ1KeyPress(typed))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The standard menu, without the Ctrl shortcuts that the field refuses.
void CoefficientEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        const QString text = action->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QKeySequence shortcut(text.mid(tab + 1), QKeySequence::NativeText);
        if (tab >= 0 && !shortcut.isEmpty() && shortcut[0].keyboardModifiers().testFlag(Qt::ControlModifier))
            action->setText(text.left(tab));
    }
    menu->popup(event->globalPos());
}

bool CoefficientEdit::edtKVJ1KeyPress(const QString &typed) const
{
    const QString separator = QLocale().decimalPoint();
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    for (const QChar character : typed) {
        if (!AdmitsTypedCharacter(character, text(), caret, separator.front()))
            return false;
    }
    return true;
}
