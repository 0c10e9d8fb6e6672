#include "dialogs/shared/WindowCentring.h"

#include "dialogs/shared/WhenFramed.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> g_mainForm;
} // namespace

void SetMainForm(QWidget *form)
{
    g_mainForm = form;
}
QWidget *MainForm()
{
    return g_mainForm;
}

void CenterOverForm(QWidget *window, QWidget *reference)
{
    if (!window || !reference)
        return;
    const QRect ref = reference->frameGeometry();
    const QSize size = window->frameGeometry().size();
    // Each half is an integer division that drops the fraction, taken separately.
    window->move(ref.left() + ref.width() / 2 - size.width() / 2, ref.top() + ref.height() / 2 - size.height() / 2);
}

void CenterOverMainForm(QWidget *window, QWidget *fallback)
{
    PlaceNowAndWhenFramed(window, [window, fallback = QPointer<QWidget>(fallback)] {
        CenterOverForm(window, MainForm() ? MainForm() : fallback.data());
    });
}
