#pragma once
// Where the main window's modeless top-level windows (the report windows,
// the notice) go: over the plot area beside the input list, each window
// opened a step lower and to the right of the one opened before it, so that
// the title of each stays in sight; and never over the input list, so that
// its buttons ("Esegui", "Dati") stay in reach while reports are open. On a
// small screen a window the user may resize is made smaller to take its step
// (it keeps to its room); the cascade starts again at the area's corner only
// when a window would leave the room or be cut by more than a few steps.
// Rectangles are in global (screen) pixels.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace merivane {

class WindowPlaces {
public:
    // The cascade's step, down and to the right: about a title bar.
    static constexpr int kStep = 24;
    // How many steps a resizable window may be made smaller by to keep its
    // place in the cascade.
    static constexpr int kMostStepsCut = 8;

    // inputList: the column the windows keep clear of; plotArea: where the
    // cascade starts. Both belong to the main window and outlive this.
    WindowPlaces(const QWidget& inputList, const QWidget& plotArea);

    // The part of screen a window may take: right of the input list; the
    // whole screen when the input list leaves too little room there.
    QRect room(const QRect& screen) const;
    // The top-left corner of the frame, frameSize big, of the next window to
    // open on screen; a resizable one is then cut to fit its room from
    // there (roomFrom).
    QPoint nextOpening(QSize frameSize, const QRect& screen, bool resizable);
    // The largest frame whose top-left corner is at place and that stays in
    // room.
    static QSize roomFrom(QPoint place, const QRect& room);
    // Whether a frame at `place` covers the input list.
    bool coversInputList(const QRect& place) const;

private:
    QRect inputListColumn() const;

    const QWidget& inputList_;
    const QWidget& plotArea_;
    int opened_ = 0;
};

}  // namespace merivane
