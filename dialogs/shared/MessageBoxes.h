#pragma once
// Message boxes centred over the main window, and the general error report that
// every window's handlers end in. Each is asked over the window whose command
// shows it (its parent), and centred over that window's outermost owner.

#include <QFlags>
#include <QString>
#include <functional>

class QWidget;

enum class TMsgDlgType { mtError, mtInformation, mtConfirmation, mtWarning };

enum TMsgDlgBtn { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// Standard dialog results.
enum ModalResult { mrNone = 0, mrOK = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A standard message dialog centred over the main window; returns mrOK, mrCancel,
// mrYes or mrNo (closing by the frame counts as mrCancel).
int ShowCenteredMessage(QWidget *parent, const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);

// The general error report: a modal box titled with the application title, the
// error icon, OK, and the text with a full stop added when its last character
// sorts after ".".
void ShowErrorReport(QWidget *parent, const QString &message);

// Runs a handler; an exception that escapes it ends the handler there and goes
// to the general error report. Returns false when that happened.
bool RunReportingErrors(QWidget *parent, const std::function<void()> &handler);
