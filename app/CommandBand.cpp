/*
 * Builds the controls of one band of the main window. The band takes its geometry in the window's
 * client area, and AddSelector and AddButton subtract the band's own y to place their children
 * inside it. A selector gets a label as its buddy, accessible texts and a window-wide shortcut
 * that opens its list. A button mirrors a command's action: clicking it triggers the action, and
 * its enabled state follows the action's.
 */
#include "app/CommandBand.h"

#include "app/MainCommands.h"
#include "app/SelectorBox.h"
#include "app/WindowFonts.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {
constexpr int BandFontPixels = 11;

QString KeyText(QKeyCombination key)
{
    // The key as the platform writes it, so the accessible descriptions match what the desktop
    // shows.
    return QKeySequence(key).toString(QKeySequence::NativeText);
}
} // namespace

CommandBand::CommandBand(QWidget *window, const QRect &geometry) : ChromeBand(window)
{
    setGeometry(geometry);
}

// The label names the selector for assistive technology: Qt reads a drop-down
// list's name from its label on Linux and from its accessible name elsewhere.
SelectorBox *CommandBand::AddSelector(const BandSelector &selector)
{
    auto *label = new QLabel(selector.caption, this);
    label->setObjectName(selector.labelName);
    label->setFont(ArialFont(BandFontPixels));
    label->setForegroundRole(QPalette::Text);
    // Client-area y minus the band's y gives the position inside the band.
    label->move(selector.labelPosition - QPoint(0, y()));
    label->adjustSize();

    auto *box = new SelectorBox(this);
    box->setObjectName(selector.name);
    box->addItems(selector.entries);
    box->setFocusPolicy(Qt::NoFocus);
    box->setGeometry(selector.geometry.x(), selector.geometry.y() - y(), selector.geometry.width(),
                     box->sizeHint().height());
    box->ShrinkFontToFitEntries();

    label->setBuddy(box);
    box->setAccessibleName(selector.spokenName);
    box->setAccessibleDescription(QStringLiteral("%1 opens the list").arg(KeyText(selector.key)));
    // The shortcut is parented to the window, not the box, so it fires wherever the focus is,
    // since the box never takes focus.
    QObject::connect(new QShortcut(QKeySequence(selector.key), window()), &QShortcut::activated, box,
                     &QComboBox::showPopup);
    return box;
}

QAbstractButton *CommandBand::AddButton(const MainCommand &command, QAction *action)
{
    const CommandButton &look = *command.button;
    QAbstractButton *button = nullptr;
    // A row with a picture gets an auto-raised tool button with its own shortcut. Otherwise it
    // gets a push button whose caption, the action's text, carries the & mnemonic.
    if (look.picture) {
        auto *pictureButton = new QToolButton(this);
        pictureButton->setAutoRaise(true);
        pictureButton->setIcon(look.picture());
        pictureButton->setShortcut(QKeySequence(look.key));
        pictureButton->setAccessibleDescription(QStringLiteral("%1 (%2)").arg(action->toolTip(), KeyText(look.key)));
        button = pictureButton;
    } else {
        button = new QPushButton(action->text(), this);
    }
    button->setObjectName(QString::fromUtf8(command.name));
    button->setToolTip(action->toolTip());
    button->setAccessibleName(QString::fromUtf8(command.spokenName));
    button->setGeometry(look.geometry.translated(0, -y()));
    button->setFocusPolicy(Qt::NoFocus);
    // This sets the starting state, since the action's changed signal reports only later changes.
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    // changed fires on any change of the action, so the button reads isEnabled again each time.
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}
