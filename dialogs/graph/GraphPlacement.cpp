#include "dialogs/graph/GraphPlacement.h"

#include "dialogs/shared/WhenFramed.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// The room between the windows.
constexpr int Gap = 8;

enum class Side { Right, Left, Below, Above };
constexpr std::array<Side, 4> Sides = {Side::Right, Side::Left, Side::Below, Side::Above};

bool Across(Side side)
{
    return side == Side::Right || side == Side::Left;
}

// The length along the way from the main window to the side.
int Along(Side side, QSize size)
{
    return Across(side) ? size.width() : size.height();
}

// Free room on the side of `keep`, up to the screen's edge.
int RoomBeside(Side side, const QRect &keep, const QRect &screen)
{
    switch (side) {
    case Side::Right:
        return screen.right() - keep.right() - Gap;
    case Side::Left:
        return keep.left() - screen.left() - Gap;
    case Side::Below:
        return screen.bottom() - keep.bottom() - Gap;
    case Side::Above:
        return keep.top() - screen.top() - Gap;
    }
    return 0;
}

// How far the main window can move away from the side and stay on the screen.
int Slack(Side side, const QRect &main, const QRect &screen)
{
    switch (side) {
    case Side::Right:
        return std::max(0, main.left() - screen.left());
    case Side::Left:
        return std::max(0, screen.right() - main.right());
    case Side::Below:
        return std::max(0, main.top() - screen.top());
    case Side::Above:
        return std::max(0, screen.bottom() - main.bottom());
    }
    return 0;
}

// The main window's move away from the side by `distance`.
QPoint Away(Side side, int distance)
{
    switch (side) {
    case Side::Right:
        return {-distance, 0};
    case Side::Left:
        return {distance, 0};
    case Side::Below:
        return {0, -distance};
    case Side::Above:
        return {0, distance};
    }
    return {};
}

// Where a window of `size` starts right against `keep` on the side, level with the main window.
QPoint Against(Side side, const QRect &keep, const QRect &main, QSize size)
{
    switch (side) {
    case Side::Right:
        return {keep.right() + 1 + Gap, main.top()};
    case Side::Left:
        return {keep.left() - Gap - size.width(), main.top()};
    case Side::Below:
        return {main.left(), keep.bottom() + 1 + Gap};
    case Side::Above:
        return {main.left(), keep.top() - Gap - size.height()};
    }
    return {};
}

// `size` placed as near `toward` as the screen allows.
QRect Within(const QRect &screen, QPoint toward, QSize size)
{
    const int left = std::max(screen.left(), std::min(toward.x(), screen.right() + 1 - size.width()));
    const int top = std::max(screen.top(), std::min(toward.y(), screen.bottom() + 1 - size.height()));
    return QRect(QPoint(left, top), size);
}

long long Area(QSize size)
{
    return static_cast<long long>(size.width()) * size.height();
}

struct Candidate {
    GraphPlace place;
    int moved = 0; // how far the main window moves
};

// Beside `keep` (a top part of `main`) on the side, as large as the room
// holds up to `wanted`, moving the main window by at most `slack`.
std::optional<Candidate> On(Side side, const QRect &main, const QRect &keep, const QRect &screen, QSize wanted,
                            QSize smallest, int slack)
{
    const int room = RoomBeside(side, keep, screen);
    const int length = std::min(Along(side, wanted), room + slack);
    const QSize size = Across(side) ? QSize(length, std::min(wanted.height(), screen.height()))
                                    : QSize(std::min(wanted.width(), screen.width()), length);
    if (size.width() < smallest.width() || size.height() < smallest.height())
        return std::nullopt;
    const int moved = std::max(0, length - room);
    const QPoint away = Away(side, moved);
    const QRect movedMain = main.translated(away);
    return Candidate{{Within(screen, Against(side, keep.translated(away), movedMain, size), size), movedMain}, moved};
}

// The largest window on any side, moving the main window by as little as gives it.
std::optional<GraphPlace> Best(const QRect &main, const QRect &keep, const QRect &screen, QSize wanted, QSize smallest,
                               bool mayMove)
{
    std::optional<Candidate> best;
    for (const Side side : Sides) {
        const int slack = mayMove ? Slack(side, main, screen) : 0;
        const std::optional<Candidate> candidate = On(side, main, keep, screen, wanted, smallest, slack);
        if (!candidate)
            continue;
        const long long area = Area(candidate->place.window.size());
        if (!best || area > Area(best->place.window.size()) ||
            (area == Area(best->place.window.size()) && candidate->moved < best->moved))
            best = candidate;
    }
    if (!best)
        return std::nullopt;
    return best->place;
}

long long Overlap(const QRect &a, const QRect &b)
{
    return Area(a.intersected(b).size());
}

} // namespace

GraphPlace PlaceBeside(const QRect &main, const QRect &fields, const QRect &screen, QSize wanted, QSize smallest)
{
    wanted = wanted.expandedTo(smallest);
    // The whole main window first; then all of it but the band below the fields.
    const QRect overBand(main.topLeft(), QPoint(main.right(), std::min(main.bottom(), fields.bottom())));
    for (const QRect &keep : {main, overBand}) {
        for (const bool mayMove : {false, true}) {
            if (const std::optional<GraphPlace> place = Best(main, keep, screen, wanted, smallest, mayMove))
                return *place;
        }
    }
    // The screen is too small for both: the windows at opposite edges.
    const QSize size = smallest.boundedTo(screen.size());
    GraphPlace least;
    long long leastOverlap = -1;
    for (const Side side : Sides) {
        const QPoint away = Away(side, Slack(side, main, screen));
        const QRect movedMain = main.translated(away);
        const QRect window = Within(screen, Against(side, movedMain, movedMain, size), size);
        const long long overlap = Overlap(window, fields.translated(away));
        if (leastOverlap < 0 || overlap < leastOverlap) {
            least = {window, movedMain};
            leastOverlap = overlap;
        }
    }
    return least;
}

void MoveBeside(QWidget *window, QWidget *main, const QWidget *fields)
{
    const QSize wanted = window->size().expandedTo(GraphOpeningSmallest);
    PlaceNowAndWhenFramed(window, [window, main, fields, wanted] {
        const QSize ownFrame = window->frameGeometry().size() - window->size();
        const QSize frame = ownFrame.isNull() ? main->frameGeometry().size() - main->size() : ownFrame;
        // From the main window's frame, which a move of its own has already changed.
        const QRect mainFrame = main->frameGeometry();
        const QPoint clientInFrame = main->geometry().topLeft() - mainFrame.topLeft();
        const QRect fieldsOnScreen(mainFrame.topLeft() + clientInFrame + fields->mapTo(main, QPoint(0, 0)),
                                   fields->size());
        const GraphPlace place = PlaceBeside(mainFrame, fieldsOnScreen, main->screen()->availableGeometry(),
                                             wanted + frame, GraphOpeningSmallest + frame);
        if (place.main.topLeft() != mainFrame.topLeft())
            main->move(place.main.topLeft());
        window->resize(place.window.size() - frame);
        // Moved only when it must: a second move while the window manager is
        // still taking the window may be counted from its frame twice.
        if (place.window.topLeft() != window->frameGeometry().topLeft())
            window->move(place.window.topLeft());
    });
}
