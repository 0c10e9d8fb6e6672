#pragma once
// Window routines shared by all windows: the desktop shell, Escape to close,
// centring, centred message boxes, special folders and the general error report.
// May include Qt Widgets; never includes a window of app/, output/ or dialogs/.

#include "common/uKnownFolders.h"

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


// The window that messages are centred over (the main window); set once at start.
void SetMainForm(QWidget *form);
QWidget *MainForm();

// Hands a file path, web address or "mailto:" address to the desktop shell.
// The shell's answer is not examined.
void ShellOpen(const QString &target);
// For tests: receives ShellOpen's target instead of the desktop shell (empty restores it).
void SetShellOpenHandler(std::function<void(const QString &)> handler);

// Escape (key code 27) asks the window to close, as its own close command would.
void CloseOnEscape(QWidget *window, int key);

// Places window's centre over reference's centre, halves rounded down separately.
void CenterOverForm(QWidget *window, QWidget *reference);
// CenterOverForm over the main window (over fallback when there is none), now
// and again once the window system has given window its frame.
void CenterOverMainForm(QWidget *window, QWidget *fallback = nullptr);

// A standard message dialog centred over the main window; returns mrOK, mrCancel,
// mrYes or mrNo (closing by the frame counts as mrCancel).
int ShowCenteredMessage(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);


// The general error report: a modal box titled with the application title, the
// error icon, OK, and the text with a full stop added when its last character
// sorts after ".".
void ShowErrorReport(const QString &message);

// Runs a handler; an exception that escapes it ends the handler there and goes
// to the general error report. Returns false when that happened.
bool RunReportingErrors(const std::function<void()> &handler);
