#pragma once
// Placing a window by its outer size before the window system has put a frame
// round it counts the client area alone, so it comes out half a title bar too
// high. PlaceNowAndWhenFramed places it now and, if the frame is not known
// yet, once more when it turns up.

#include <functional>

class QWidget;

// Runs place now; when window has no frame yet, runs it once more at the first
// move, resize or paint after which it has one. Nothing more happens once the
// window is hidden or destroyed first (a window that never gets a frame).
void PlaceNowAndWhenFramed(QWidget *window, std::function<void()> place);
