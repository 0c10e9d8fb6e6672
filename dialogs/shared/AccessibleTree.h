#pragma once
// What assistive technology is shown of the program's windows beyond what Qt
// gives it: a window made straight from QWidget is a frame (Qt makes it a
// client, which a screen reader hears as a filler), lines and bands that only
// decorate are left out, and an open pop-up menu is a child of the application,
// where a screen reader walking the tree looks for it (Qt leaves pop-ups out).

class QWidget;

// Puts the above in place; a second call does nothing. Call it before the
// first window shows.
void ShapeAccessibleTree();

// Leaves the control out of what assistive technology is told of its parent,
// a plain widget or a dialog.
void MarkDecorative(QWidget *control);
