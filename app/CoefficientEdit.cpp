#include "app/CoefficientEdit.h"

#include "app/KeyFilter.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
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
    // Asked for by keyboard, whoever shows the menu places it at the field.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, cursorRect().center(),
                                  mapToGlobal(cursorRect().center()), event->modifiers());
        QCoreApplication::sendEvent(this, &request);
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
