/*
 * Builds message requests and hands them to the provider from Dialogs(), so a test's scripted
 * provider sees the same requests as the real boxes. A caught exception reaches the user through
 * the same error report.
 */
#include "dialogs/shared/MessageBoxes.h"

#include "dialogs/shared/DialogSeam.h"
#include "rules/FullStop.h"

#include <QApplication>
#include <exception>

int ShowCenteredMessage(QWidget *parent, const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    // Indexed by the enum's value, so this order must follow TMsgDlgType: mtError, 0, gives
    // "Error".
    static const char *const titles[] = {"Error", "Information", "Confirm", "Warning"};
    MessageRequest request;
    request.title = QString::fromLatin1(titles[static_cast<int>(type)]);
    request.text = text;
    request.type = static_cast<int>(type);
    request.buttons = static_cast<int>(buttons.toInt());
    return Dialogs().message(parent, request);
}

void ShowErrorReport(QWidget *parent, const QString &message)
{
    QString text = message;
    // The test runs on the message's UTF-8 bytes.
    if (Morvane::TakesFullStop(message.toStdString()))
        text += QLatin1Char('.');
    MessageRequest request;
    request.title = QApplication::applicationDisplayName().isEmpty() ? QApplication::applicationName()
                                                                     : QApplication::applicationDisplayName();
    request.text = text;
    request.type = static_cast<int>(TMsgDlgType::mtError);
    request.buttons = mbOK;
    request.errorReport = true;
    Dialogs().message(parent, request);
}

bool RunReportingErrors(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        ShowErrorReport(parent, QString::fromUtf8(error.what()));
    }
    return false;
}
