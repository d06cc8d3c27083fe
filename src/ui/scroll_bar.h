#pragma once
// A scroll bar: a value between min and max (either may be the larger), the
// small and large steps, Change when the value changes (from code, or when
// the user steps or releases the thumb), Scroll while the user drags the
// thumb, and KeyPress for a character key pressed while it has the focus.

#include <functional>
#include <string>

#include "ui/control.h"

namespace merivane {

enum class Orientation { Horizontal, Vertical };

class ScrollBar : public Control {
public:
    ScrollBar(Form& owner, std::string name, Orientation orientation);

    Orientation orientation() const { return orientation_; }

    int min() const { return state_.min; }
    int max() const { return state_.max; }
    // A value left outside the new range moves to its nearer end and runs
    // Change.
    void setMin(int min);
    void setMax(int max);
    int smallChange() const { return state_.smallChange; }
    int largeChange() const { return state_.largeChange; }
    // A step below 1 throws RunTimeError (invalid property value).
    void setSmallChange(int step);
    void setLargeChange(int step);

    int value() const { return state_.value; }
    // From code. Runs Change when the value changes; a value outside the
    // range throws RunTimeError (invalid property value) and changes nothing.
    void setValue(int value);

    // The user drags the thumb to value (clamped to the range): Scroll runs
    // when the value changes.
    void userScroll(int value);
    // The user lets go of the thumb: Change runs once when the value differs
    // from the one before the drag.
    void userEndScroll();
    // The user moved the value with the arrows, the track or the keyboard:
    // clamped to the range, Change runs when it changes.
    void userSetValue(int value);
    // A character key pressed while the bar has the focus: runs KeyPress.
    void typeKey(int keyAscii);

    std::function<void()> onChange;
    std::function<void()> onScroll;
    std::function<void(int& keyAscii)> onKeyPress;

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    struct State {
        int min = 0;
        int max = 32767;
        int smallChange = 1;
        int largeChange = 1;
        int value = 0;
    };

    int clamp(int value) const;
    void store(int value);
    void keepInRange();

    Orientation orientation_;
    State state_;
    State design_;
    bool dragging_ = false;
    int valueBeforeDrag_ = 0;
};

}  // namespace merivane
