#include "qt/window_places.h"

#include <algorithm>

namespace merivane {

namespace {

// A room narrower than this part of the screen is no room to work in.
constexpr int kSmallestRoomFraction = 3;

}  // namespace

WindowPlaces::WindowPlaces(const QWidget& inputList, const QWidget& plotArea)
    : inputList_(inputList), plotArea_(plotArea) {}

QRect WindowPlaces::inputListColumn() const {
    return QRect(inputList_.mapToGlobal(QPoint(0, 0)), inputList_.size());
}

QRect WindowPlaces::room(const QRect& screen) const {
    const QRect column = inputListColumn();
    QRect room = screen;
    if (column.right() >= screen.left() && column.left() <= screen.right()) {
        room.setLeft(std::max(screen.left(), column.right() + 1));
    }
    if (room.width() < screen.width() / kSmallestRoomFraction) {
        return screen;
    }
    return room;
}

bool WindowPlaces::coversInputList(const QRect& place) const {
    const QRect column = inputListColumn();
    return place.left() <= column.right() && place.right() >= column.left();
}

QPoint WindowPlaces::nextOpening(QSize frameSize, const QRect& screen) {
    const QRect inside = room(screen);
    const QPoint corner(
        std::clamp(plotArea_.mapToGlobal(QPoint(0, 0)).x(), inside.left(), inside.right()),
        std::clamp(plotArea_.mapToGlobal(QPoint(0, 0)).y(), inside.top(), inside.bottom()));
    QPoint place = corner + QPoint(kStep, kStep) * opened_;
    if (!inside.contains(QRect(place, frameSize))) {
        opened_ = 0;
        place = corner;
    }
    ++opened_;
    return place;
}

}  // namespace merivane
