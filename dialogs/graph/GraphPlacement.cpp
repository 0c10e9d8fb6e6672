#include "dialogs/graph/GraphPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

// The room between the windows, which also leaves space for the window frames.
constexpr int Gap = 8;

// Free room on one side of `other`, and where in it a window goes: as near
// `toward` as the room allows, which for the left and upper sides puts the
// window right against `other`.
struct Side {
    QRect room;
    QPoint toward;
};

std::array<Side, 4> SidesOf(const QRect &other, const QRect &screen)
{
    const QPoint rightStart(other.right() + 1 + Gap, other.top());
    const QPoint belowStart(other.left(), other.bottom() + 1 + Gap);
    return {{
        {QRect(QPoint(rightStart.x(), screen.top()), screen.bottomRight()), rightStart},
        {QRect(screen.topLeft(), QPoint(other.left() - 1 - Gap, screen.bottom())), other.topLeft()},
        {QRect(QPoint(screen.left(), belowStart.y()), screen.bottomRight()), belowStart},
        {QRect(screen.topLeft(), QPoint(screen.right(), other.top() - 1 - Gap)), other.topLeft()},
    }};
}

// `size` placed as near `toward` as the room allows; a size larger than the
// room keeps the room's top-left corner.
QRect Within(const QRect &room, QPoint toward, QSize size)
{
    const int left = std::max(room.left(), std::min(toward.x(), room.right() + 1 - size.width()));
    const int top = std::max(room.top(), std::min(toward.y(), room.bottom() + 1 - size.height()));
    return QRect(QPoint(left, top), size);
}

bool Holds(QSize room, QSize size)
{
    return room.width() >= size.width() && room.height() >= size.height();
}

long long Area(QSize size)
{
    return static_cast<long long>(size.width()) * size.height();
}

} // namespace

QRect PlaceBeside(const QRect &other, const QRect &screen, QSize wanted, QSize smallest)
{
    const std::array<Side, 4> sides = SidesOf(other, screen);
    for (const Side &side : sides) {
        if (Holds(side.room.size(), wanted))
            return Within(side.room, side.toward, wanted);
    }
    const Side *roomiest = nullptr;
    for (const Side &side : sides) {
        const QSize size = wanted.boundedTo(side.room.size());
        if (Holds(size, smallest) && (!roomiest || Area(size) > Area(wanted.boundedTo(roomiest->room.size()))))
            roomiest = &side;
    }
    if (roomiest)
        return Within(roomiest->room, roomiest->toward, wanted.boundedTo(roomiest->room.size()));
    const bool rightIsRoomier = sides[0].room.width() >= sides[1].room.width();
    const int left = rightIsRoomier ? screen.right() + 1 - wanted.width() : screen.left();
    return Within(screen, QPoint(left, other.top()), wanted);
}

void MoveBeside(QWidget *window, const QWidget *other)
{
    const QSize frame = other->frameGeometry().size() - other->size();
    const QRect place = PlaceBeside(other->frameGeometry(), other->screen()->availableGeometry(),
                                    window->size() + frame, window->minimumSize() + frame);
    window->resize(place.size() - frame);
    window->move(place.topLeft());
}
