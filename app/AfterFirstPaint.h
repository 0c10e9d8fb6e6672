#pragma once
// Work that a window should not wait for at start: it runs once the window
// has painted itself for the first time.

#include <functional>

class QWidget;

// Runs work right after the window's first paint (never if the window is
// destroyed before it is painted).
void AfterFirstPaint(QWidget *window, std::function<void()> work);
