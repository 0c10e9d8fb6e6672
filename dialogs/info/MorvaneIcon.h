#pragma once
// The program's icon: a white "x²" on a maroon tile, drawn at each usual size.

class QIcon;

QIcon MorvaneIcon();
