#pragma once
// The main window's fonts, given by pixel height. Tahoma and Arial are often
// missing outside Windows, so each asks for look-alikes next.

#include <QFont>

QFont TahomaFont(int pixelHeight);
QFont ArialFont(int pixelHeight);
