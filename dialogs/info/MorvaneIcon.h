#pragma once
// The program's icon at every size the program and the desktop use, read from
// the PNG files the build drew and compiled in: drawing it at start would load
// fonts and cost a noticeable part of the start-up time.

class QIcon;

QIcon MorvaneIcon();
