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

QSize WindowPlaces::roomFrom(QPoint place, const QRect& room) {
    return QSize(room.right() + 1 - place.x(), room.bottom() + 1 - place.y());
}

QPoint WindowPlaces::nextOpening(QSize frameSize, const QRect& screen, bool resizable) {
    const QRect inside = room(screen);
    const QPoint corner(
        std::clamp(plotArea_.mapToGlobal(QPoint(0, 0)).x(), inside.left(), inside.right()),
        std::clamp(plotArea_.mapToGlobal(QPoint(0, 0)).y(), inside.top(), inside.bottom()));
    // How much the frame may lose to keep its place: a window as large as
    // its room still steps, a little smaller.
    const int mostCut = resizable ? kMostStepsCut * kStep : 0;
    QPoint place = corner + QPoint(kStep, kStep) * opened_;
    const QSize cut = frameSize - roomFrom(place, inside);
    if (opened_ > 0 && (cut.width() > mostCut || cut.height() > mostCut)) {
        opened_ = 0;
        place = corner;
    }
    ++opened_;
    return place;
}

}  // namespace merivane
