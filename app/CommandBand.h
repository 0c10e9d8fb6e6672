#pragma once
// A band of the main window with what it holds: a label naming a selector, the
// selector, and the buttons of the commands that lie in it. Every position is
// given in the window's client area. The buttons act through the commands'
// actions and follow their enabled state.

#include "app/ChromeBand.h"

#include <QKeyCombination>
#include <QPoint>
#include <QRect>
#include <QStringList>

class QAbstractButton;
class QAction;
class SelectorBox;
struct MainCommand;

// A selector of a band and the label beside it that names it. It takes no
// focus, so a key of its own opens its list, which the keyboard then works.
struct BandSelector {
    QString labelName;
    QString caption;
    QPoint labelPosition;
    QString name;
    QRect geometry; // its height is the selector's own
    QStringList entries;
    QString spokenName;
    QKeyCombination key;
};

class CommandBand : public ChromeBand {
public:
    CommandBand(QWidget *window, const QRect &geometry);

    SelectorBox *AddSelector(const BandSelector &selector);
    // The command's button; clicking it triggers action.
    QAbstractButton *AddButton(const MainCommand &command, QAction *action);
};
