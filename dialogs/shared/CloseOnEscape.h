#pragma once
// Escape closes a dialog window.

class QWidget;

// Escape (key code 27) asks the window to close, as its own close command would.
void CloseOnEscape(QWidget *window, int key);
