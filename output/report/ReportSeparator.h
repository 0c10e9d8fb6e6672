#pragma once
// The record block's separator: a bar shaded from white at its left end to
// grey #808080 at its right end. Painted as a gradient; HTML and RTF carry it
// as a PNG picture stretched over the bar.

#include <QByteArray>
#include <QLinearGradient>
#include <QRectF>

QLinearGradient SeparatorGradient(const QRectF &bar);

// A PNG one pixel high with one column per shade of the gradient.
QByteArray SeparatorPng();
inline constexpr int SeparatorPngWidth = 128;
inline constexpr int SeparatorPngHeight = 1;
