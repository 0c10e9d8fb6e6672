#pragma once
// Where the graph window first opens: beside the main window, so that it does
// not cover the page being typed into while it follows it.

#include <QRect>
#include <QSize>

class QWidget;

/// The window's place and size beside `other` on `screen`: to its right or
/// left, else below or above it, at the wanted size; when no side has room
/// for that, on the roomiest side, made smaller (not below `smallest`); when
/// no side has room even for that, at the screen's edge on the roomier of left
/// and right, covering as little of `other` as it can.
QRect PlaceBeside(const QRect &other, const QRect &screen, QSize wanted, QSize smallest);

/// Moves and sizes `window` as PlaceBeside says, beside `other` on `other`'s
/// screen. A window not shown yet has no frame; it is given room for one like
/// `other`'s.
void MoveBeside(QWidget *window, const QWidget *other);
