#pragma once
// The main window, which dialogs and messages are centred over, and the centring.

class QWidget;

// The window that messages are centred over (the main window); set once at start.
void SetMainForm(QWidget *form);
QWidget *MainForm();

// Places window's centre over reference's centre, halves rounded down separately.
void CenterOverForm(QWidget *window, QWidget *reference);
// CenterOverForm over the main window (over fallback when there is none), now
// and again once the window system has given window its frame.
void CenterOverMainForm(QWidget *window, QWidget *fallback = nullptr);
