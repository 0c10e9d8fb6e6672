/*
 * Places mark labels one at a time in the given order. Taken holds every mark as a circle from the
 * start and each box as it is placed, so later labels avoid earlier ones, but earlier ones never
 * move. Each label first tries the eight places from Around, each pushed inside the plot by Inside
 * and kept only if it fits and is free. If none is, NearestFree scans a grid over the whole plot.
 * A label with no free place gets an empty box, which Taken never records.
 */
#include "output/graph/LabelLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Between a mark and its label, and between two labels.
constexpr double Gap = 6;
// Added to the mark's radius for the straight places in Around, and around a box when Free checks
// it against the boxes already placed.
constexpr double Spacing = 2;

struct Circle {
    QPointF centre;
    double radius;
};

// The distance from `point` to the nearest point of `box` (0 inside it).
double DistanceTo(const QRectF &box, QPointF point)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// Free checks the box itself against the mark circles: a mark whose centre lies closer than its
// radius to the box's nearest point blocks it. Against the boxes already placed, the box is grown
// by Spacing first, so two labels never come closer than that. Each label's own mark is among the
// circles.
class Taken {
public:
    Taken(const std::vector<MarkLabel> &labels, double markRadius)
    {
        for (const MarkLabel &label : labels)
            m_marks.push_back({label.mark, markRadius});
    }

    bool Free(const QRectF &box) const
    {
        const QRectF spaced = box.adjusted(-Spacing, -Spacing, Spacing, Spacing);
        return std::none_of(m_marks.begin(), m_marks.end(),
                            [&](const Circle &mark) { return DistanceTo(box, mark.centre) < mark.radius; }) &&
               std::none_of(m_boxes.begin(), m_boxes.end(),
                            [&](const QRectF &other) { return other.intersects(spaced); });
    }

    void Add(const QRectF &box) { m_boxes.push_back(box); }

private:
    std::vector<Circle> m_marks;
    std::vector<QRectF> m_boxes;
};

// `box` moved as little as puts it inside `plot` (its top-left corner, when it is larger).
QRectF Inside(QRectF box, const QRectF &plot)
{
    // Clamps the box into the plot. A box 20 wide at left 90 in a plot from 0 to 100 moves to 80.
    // When the box is wider than the plot, the max wins and its left edge sits on the plot's left.
    box.moveLeft(std::max(plot.left(), std::min(box.left(), plot.right() - box.width())));
    box.moveTop(std::max(plot.top(), std::min(box.top(), plot.bottom() - box.height())));
    return box;
}

// Still needed after Inside: a box larger than the plot keeps overflowing it.
bool Fits(const QRectF &box, const QRectF &plot)
{
    return plot.contains(box);
}

// The places around the mark, in the order they are tried.
std::array<QRectF, 8> Around(const MarkLabel &label, double markRadius)
{
    // The corner places lie Gap from the mark in each direction. The straight ones clear the
    // mark's radius plus Spacing. A label marked below tries the lower corners and the place
    // straight below before their upper partners.
    const QPointF m = label.mark;
    const double w = label.size.width(), h = label.size.height();
    const double clear = markRadius + Spacing;
    const QRectF belowRight(m.x() + Gap, m.y() + Gap, w, h), belowLeft(m.x() - Gap - w, m.y() + Gap, w, h);
    const QRectF aboveRight(m.x() + Gap, m.y() - Gap - h, w, h), aboveLeft(m.x() - Gap - w, m.y() - Gap - h, w, h);
    const QRectF below(m.x() - w / 2, m.y() + clear, w, h), above(m.x() - w / 2, m.y() - clear - h, w, h);
    const QRectF right(m.x() + clear, m.y() - h / 2, w, h), left(m.x() - clear - w, m.y() - h / 2, w, h);
    if (label.below)
        return {belowRight, belowLeft, aboveRight, aboveLeft, below, above, right, left};
    return {aboveRight, aboveLeft, belowRight, belowLeft, above, below, right, left};
}

// The free place nearest the mark, on a grid over the plot as fine as half the label's height.
std::optional<QRectF> NearestFree(const MarkLabel &label, const QRectF &plot, const Taken &taken)
{
    // The step is at least 2 pixels; an 18-pixel label gives 9. Rows are scanned top to bottom and
    // left to right, and the strict comparison keeps the first of equally near places. When the
    // label is larger than the plot or nothing is free, it returns no box.
    const double step = std::max(2.0, label.size.height() / 2);
    std::optional<QRectF> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (double top = plot.top(); top + label.size.height() <= plot.bottom(); top += step) {
        for (double left = plot.left(); left + label.size.width() <= plot.right(); left += step) {
            const QRectF box(QPointF(left, top), label.size);
            const double distance = DistanceTo(box, label.mark);
            if (distance < nearestDistance && taken.Free(box)) {
                nearest = box;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

} // namespace

std::vector<QRectF> LayOutLabels(const QRectF &plot, const std::vector<MarkLabel> &labels, double markRadius)
{
    Taken taken(labels, markRadius);
    std::vector<QRectF> boxes;
    for (const MarkLabel &label : labels) {
        std::optional<QRectF> box;
        for (const QRectF &place : Around(label, markRadius)) {
            const QRectF inside = Inside(place, plot);
            if (Fits(inside, plot) && taken.Free(inside)) {
                box = inside;
                break;
            }
        }
        if (!box)
            box = NearestFree(label, plot, taken);
        if (box)
            taken.Add(*box);
        boxes.push_back(box.value_or(QRectF()));
    }
    return boxes;
}
