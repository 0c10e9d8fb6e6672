#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QToolButton;

// The record navigator: a row of small buttons, each with an action and a
// test of whether that action is possible right now.
class TListNavigator : public QWidget {
    Q_OBJECT
public:
    struct Button {
        QString objectName;
        QString glyph;
        QString hint;
        std::function<void()> action;
        std::function<bool()> isPossible;
    };

    TListNavigator(const QList<Button> &buttons, QWidget *parent);

    QList<QToolButton *> buttons() const { return m_toolButtons; }
    // Enables each button exactly when its action is possible.
    void updateButtons();

private:
    QList<Button> m_buttons;
    QList<QToolButton *> m_toolButtons;
};
