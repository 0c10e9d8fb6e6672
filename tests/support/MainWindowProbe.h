#pragma once
// What tests read of the main window from outside, by the controls' names: the
// page on display and the text a control shows.

#include "app/fMain.h"
#include "dialogs/shared/ShownText.h"

#include <QComboBox>
#include <QStackedWidget>

// The page on display, in the page stack's order.
inline int PageIndex(const TfrmMain &window)
{
    return window.findChild<QStackedWidget *>(QStringLiteral("ntbMainNotebook"))->currentIndex();
}

// The text of a page control, a field or a selector, found by its name.
inline QString ControlText(const TfrmMain &window, const QString &objectName)
{
    QWidget *control = window.PageControl(objectName);
    if (!control)
        control = window.findChild<QWidget *>(objectName);
    if (auto *selector = qobject_cast<QComboBox *>(control))
        return selector->currentText();
    return ShownText(control);
}
