#pragma once
// An option button. The option buttons of one form that sit in the same
// container (or all directly on the form) form a group in which at most one is
// selected. Click runs only when a button becomes selected, from code or by
// the user; deselecting runs nothing, and neither does selecting, from code or
// by a click, a button that is already selected (the report choices of the
// main window rely on that: they clear their own button so that it can be
// chosen again).

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace merivane {

class OptionButton : public Control {
public:
    OptionButton(Form& owner, std::string name);

    bool value() const { return state_.value; }
    // From code. Selecting deselects the others of the group, then runs
    // Click; deselecting runs nothing.
    void setValue(bool selected);
    // The user's click: selects the button as setValue(true) does.
    void userClick();

    // The buttons of this one's group, itself included, in creation order.
    std::vector<OptionButton*> group() const;

    Alignment alignment() const { return state_.alignment; }
    void setAlignment(Alignment alignment);

    std::function<void()> onClick;

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    struct State {
        bool value = false;
        Alignment alignment = Alignment::Left;
    };
    State state_;
    State design_;
};

}  // namespace merivane
