#pragma once
// Where the graph window first opens: whole on the screen and beside the main
// window, so that it covers neither the fields being typed into nor their
// results while it follows them.

#include <QRect>
#include <QSize>

class QWidget;

/// The smallest size the graph window opens at: room for the plot, its tick
/// labels and a line of notes.
inline constexpr QSize GraphOpeningSmallest(480, 360);

/// Where the two windows go, as frame rectangles on the screen.
struct GraphPlace {
    QRect window;
    QRect main; // the main window, moved when that made the room
};

/// The place of a window of frame size `wanted` beside `main` on `screen` (its
/// available area), never over `fields` (the part of `main` with the fields and
/// results). Tried in turn, the first that holds at least `smallest` wins:
/// 1. beside the main window (right, left, below, above) at the wanted size,
///    else at the largest size a side holds;
/// 2. the main window moved along the screen as little as gives a side room,
///    for the largest size that the screen holds beside it;
/// 3. the same two with the window over the main window's band below the fields;
/// 4. the main window against one edge of the screen and the window at the
///    other, at the smallest size, over as little of the fields as that allows.
GraphPlace PlaceBeside(const QRect &main, const QRect &fields, const QRect &screen, QSize wanted, QSize smallest);

/// Moves and sizes `window` (and `main` when that makes room) as PlaceBeside
/// says, on `main`'s screen, clear of `fields` (a child of `main`). A window
/// not shown yet has no frame; it is given room for one like `main`'s, and is
/// placed again once its own frame is known.
void MoveBeside(QWidget *window, QWidget *main, const QWidget *fields);
