#pragma once
// An input field of a page: only the characters of a decimal number can be
// typed, Enter moves to the next field, and Ctrl with a character key does
// nothing (so Ctrl+C, Ctrl+V and Ctrl+X are refused). Pasting with Shift+Insert
// or the context menu is not filtered. The Menu key and Shift+F10 ask for the
// context menu, as a right click does.

#include <QLineEdit>

class CoefficientEdit : public QLineEdit {
public:
    explicit CoefficientEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool edtKVJ1KeyPress(const QString &typed) const; // the key filter
};
