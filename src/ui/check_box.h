#pragma once
// A check box: value 0 unticked, 1 ticked, 2 greyed. Click runs whenever the
// value changes, from code or by the user's click.

#include <functional>
#include <string>

#include "ui/check_state.h"
#include "ui/control.h"

namespace merivane {

class CheckBox : public Control {
public:
    static constexpr int kUnticked = CheckState::kUnticked;
    static constexpr int kTicked = CheckState::kTicked;
    static constexpr int kGreyed = CheckState::kGreyed;

    CheckBox(Form& owner, std::string name);

    int value() const { return state_.value; }
    // From code. Runs Click when the value changes; a value outside 0 to 2
    // throws RunTimeError (invalid property value) and changes nothing.
    void setValue(int value);
    // The user's click: unticked and greyed become ticked, ticked becomes
    // unticked; then Click runs.
    void userClick();

    // Right puts the box at the right end with the caption to its left.
    Alignment alignment() const { return state_.alignment; }
    void setAlignment(Alignment alignment);
    // Drawn as a push button that stays down while ticked.
    bool graphical() const { return state_.graphical; }
    void setGraphical(bool graphical);

    std::function<void()> onClick;

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    struct State {
        int value = kUnticked;
        Alignment alignment = Alignment::Left;
        bool graphical = false;
    };
    State state_;
    State design_;
};

}  // namespace merivane
