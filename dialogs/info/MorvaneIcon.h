#pragma once
// The program's icon: a white "x²" on a maroon tile, drawn at each usual size.

class QIcon;
class QPixmap;

// The icon at every size the program and the desktop use.
QIcon MorvaneIcon();

// The icon drawn at one size (size × size pixels); needs a QGuiApplication.
QPixmap MorvaneIconPixmap(int size);
