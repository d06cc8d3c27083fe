/*
 * Keeps the value inside min..max, whichever bound is larger. store is the shared path and runs
 * Change only when assign reports a real change. Drags run Scroll instead and leave Change until
 * the thumb is released.
 */
#include "ui/scroll_bar.h"

#include <algorithm>

#include "runtime/run_time_error.h"
#include "ui/event_entry.h"

namespace merivane {

namespace {

[[noreturn]] void invalidPropertyValue() {
    throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Invalid property value");
}

}  // namespace

ScrollBar::ScrollBar(Form& owner, std::string name, Orientation orientation)
    : Control(owner, ControlKind::ScrollBar, std::move(name)), orientation_(orientation) {}

int ScrollBar::clamp(int value) const {
    // The bounds are sorted first: with min 10 and max 0, 15 clamps to 10 and -3 clamps to 0.
    return std::clamp(value, std::min(state_.min, state_.max), std::max(state_.min, state_.max));
}

void ScrollBar::store(int value) {
    if (assign(state_.value, value)) {
        runEventHandler(onChange);
    }
}

void ScrollBar::keepInRange() {
    store(clamp(state_.value));
}

void ScrollBar::setMin(int min) {
    // Only a real change of a bound re-clamps; with value 50, setMax(20) moves the value to 20 and
    // runs Change.
    if (assign(state_.min, min)) {
        keepInRange();
    }
}

void ScrollBar::setMax(int max) {
    if (assign(state_.max, max)) {
        keepInRange();
    }
}

void ScrollBar::setSmallChange(int step) {
    if (step < 1) {
        invalidPropertyValue();
    }
    assign(state_.smallChange, step);
}

void ScrollBar::setLargeChange(int step) {
    if (step < 1) {
        invalidPropertyValue();
    }
    assign(state_.largeChange, step);
}

void ScrollBar::setValue(int value) {
    // A value equals its clamp only when it lies in range, so an out-of-range value throws before
    // anything is stored.
    if (value != clamp(value)) {
        invalidPropertyValue();
    }
    store(value);
}

void ScrollBar::userScroll(int value) {
    if (!acceptsUserInput()) {
        return;
    }
    // The value from before the first move of a drag is kept for userEndScroll to compare against.
    if (!dragging_) {
        dragging_ = true;
        valueBeforeDrag_ = state_.value;
    }
    if (assign(state_.value, clamp(value))) {
        runEventHandler(onScroll);
    }
}

void ScrollBar::userEndScroll() {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    // A drag that ends where it began runs no Change, even if Scroll ran in between.
    if (state_.value != valueBeforeDrag_) {
        runEventHandler(onChange);
    }
}

void ScrollBar::userSetValue(int value) {
    if (acceptsUserInput()) {
        store(clamp(value));
    }
}

void ScrollBar::typeKey(int keyAscii) {
    if (acceptsUserInput() && onKeyPress) {
        // The key is copied into a local because onKeyPress takes an int reference; any change the
        // handler makes is discarded.
        runEventHandler([this, keyAscii] {
            int key = keyAscii;
            onKeyPress(key);
        });
    }
}

void ScrollBar::captureDesign() {
    Control::captureDesign();
    design_ = state_;
}

void ScrollBar::restoreDesign() {
    Control::restoreDesign();
    state_ = design_;
    // A drag in progress is forgotten, so a later userEndScroll runs nothing.
    dragging_ = false;
}

}  // namespace merivane
