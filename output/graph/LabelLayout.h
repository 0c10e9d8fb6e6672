#pragma once
// Where the labels of a graph's marks go: near their marks, inside the plot,
// clear of one another and of every mark. Geometry alone, so that it is
// tested without painting.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

struct MarkLabel {
    QPointF mark;       // the mark's centre, in pixels
    QSizeF size;        // the label's box
    bool below = false; // tried below its mark first (a root's, on the x axis), else above
};

/// One box per label, in the labels' order, each inside `plot`, clear of the
/// boxes before it and of every mark (a circle of `markRadius`): the first
/// free of the places around its mark (beside it, then straight above or
/// below, then level with it), else the free place nearest the mark. A label
/// that no free place holds gets an empty box and is not shown.
std::vector<QRectF> LayOutLabels(const QRectF &plot, const std::vector<MarkLabel> &labels, double markRadius);
