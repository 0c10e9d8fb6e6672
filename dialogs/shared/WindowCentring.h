#pragma once
// Centring a window over another, and the window the program's dialogs and
// messages are centred over: the outermost of the windows that own them.

class QWidget;

// The window at the top of widget's chain of owners (its window, that window's
// parent's window, and so on): the main window for every window the program
// opens from it. nullptr for nullptr.
QWidget *OwnerWindow(QWidget *widget);

// Places window's centre over reference's centre, halves rounded down separately.
void CenterOverForm(QWidget *window, QWidget *reference);
// CenterOverForm over the outermost owner of window's parent (nothing when it
// has none), now and again once the window system has given window its frame.
void CenterOverOwner(QWidget *window);
