/*
 * Builds one tool button for each Button entry, in list order, and lays them out edge to edge with
 * no margins. m_buttons and m_toolButtons are parallel lists kept by index. A click runs the
 * entry's action with errors reported, then tests every entry again to set which buttons are
 * enabled.
 */
#include "dialogs/list/ListNavigator.h"
#include "dialogs/shared/MessageBoxes.h"


#include <QHBoxLayout>
#include <QToolButton>

TListNavigator::TListNavigator(const QList<Button> &buttons, QWidget *parent) : QWidget(parent), m_buttons(buttons)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Button &button : m_buttons) {
        auto *toolButton = new QToolButton(this);
        toolButton->setObjectName(button.objectName);
        toolButton->setText(button.glyph);
        toolButton->setToolTip(button.hint);
        // The glyph is a picture of the action; the hint says it in words.
        toolButton->setAccessibleName(button.hint);
        toolButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The action is captured by copy, so the lambda does not depend on the loop variable. All
        // buttons are updated, not just this one, because an action can change which of the others
        // are possible.
        connect(toolButton, &QToolButton::clicked, this, [this, action = button.action] {
            RunReportingErrors(this, action);
            updateButtons();
        });
        layout->addWidget(toolButton);
        m_toolButtons.append(toolButton);
    }
    updateButtons();
}

void TListNavigator::updateButtons()
{
    // The indexes match because the constructor appends exactly one tool button for each entry.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_toolButtons[i]->setEnabled(m_buttons[i].isPossible());
}
