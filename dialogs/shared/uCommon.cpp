/*
 * Holds two pieces of process-wide state: the main window and an optional test replacement for the
 * desktop shell. The shared window routines are built on them. Centring and both message routines
 * look up MainForm at each call and pass it as owner. ShellOpen goes to the test handler when one
 * is set, and to the desktop services otherwise.
 */
#include "dialogs/shared/uCommon.h"

#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/WhenFramed.h"
#include "solvers/Solvers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <exception>

namespace {
// A QPointer, so MainForm returns nullptr once the main window has been destroyed rather than a
// dangling pointer.
QPointer<QWidget> g_mainForm;
std::function<void(const QString &)> g_shellOpenHandler;

QUrl urlForShell(const QString &target)
{
    // An existing path becomes an absolute file URL, so a relative path such as "out/report.txt"
    // is resolved against the current directory; anything else, such as a web or mailto address,
    // is parsed tolerantly.
    if (QFileInfo::exists(target))
        return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return QUrl(target, QUrl::TolerantMode);
}
} // namespace

void SetMainForm(QWidget *form) { g_mainForm = form; }
QWidget *MainForm() { return g_mainForm; }

void ShellOpen(const QString &target)
{
    if (g_shellOpenHandler) {
        g_shellOpenHandler(target);
        return;
    }
    QDesktopServices::openUrl(urlForShell(target));
}

void SetShellOpenHandler(std::function<void(const QString &)> handler)
{
    g_shellOpenHandler = std::move(handler);
}

void CloseOnEscape(QWidget *window, int key)
{
    if (window && key == Qt::Key_Escape)
        window->close();
}

void CenterOverForm(QWidget *window, QWidget *reference)
{
    if (!window || !reference)
        return;
    // Example: a reference at left 100 and width 801 with a window width of 300 gives x = 100 +
    // 400 - 150 = 350.
    const QRect ref = reference->frameGeometry();
    const QSize size = window->frameGeometry().size();
    // Each half is an integer division that drops the fraction, taken separately.
    window->move(ref.left() + ref.width() / 2 - size.width() / 2,
                 ref.top() + ref.height() / 2 - size.height() / 2);
}

void CenterOverMainForm(QWidget *window, QWidget *fallback)
{
    // The fallback is held as a QPointer, so if it is destroyed before a later call,
    // CenterOverForm gets nullptr and does nothing; MainForm is looked up when each call runs, not
    // when it is queued.
    PlaceNowAndWhenFramed(window, [window, fallback = QPointer<QWidget>(fallback)] {
        CenterOverForm(window, MainForm() ? MainForm() : fallback.data());
    });
}

int ShowCenteredMessage(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    // Indexed by the enum's value, so the titles must follow the order of TMsgDlgType.
    static const char *const titles[] = {"Error", "Information", "Confirm", "Warning"};
    MessageRequest request;
    request.title = QString::fromLatin1(titles[static_cast<int>(type)]);
    request.text = text;
    request.type = static_cast<int>(type);
    request.buttons = static_cast<int>(buttons.toInt());
    return Dialogs().message(MainForm(), request);
}

void ShowErrorReport(const QString &message)
{
    QString text = message;
    if (Morvane::TakesFullStop(message.toStdString()))
        text += QLatin1Char('.');
    MessageRequest request;
    request.title = QApplication::applicationDisplayName().isEmpty() ? QApplication::applicationName()
                                                                      : QApplication::applicationDisplayName();
    request.text = text;
    request.type = static_cast<int>(TMsgDlgType::mtError);
    request.buttons = mbOK;
    request.errorReport = true;
    Dialogs().message(MainForm(), request);
}

// Only std::exception and its subclasses are caught; any other thrown type passes through to the
// caller.
bool RunReportingErrors(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        ShowErrorReport(QString::fromUtf8(error.what()));
    }
    return false;
}
