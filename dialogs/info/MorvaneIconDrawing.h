#pragma once
// The program's icon as drawn: a white "x²" on a maroon tile. The build draws it
// once into PNG files; the program itself loads those (see MorvaneIcon.h).

class QPixmap;

// The icon drawn at one size (size × size pixels); needs a QGuiApplication.
QPixmap MorvaneIconPixmap(int size);
