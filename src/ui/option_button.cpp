/*
 * Group membership is found by scanning the form's controls for option buttons with the same
 * container. Selecting a button clears the others, and Click runs only on a real selection.
 */
#include "ui/option_button.h"

#include "ui/event_entry.h"
#include "ui/form.h"

namespace merivane {

OptionButton::OptionButton(Form& owner, std::string name)
    : Control(owner, ControlKind::OptionButton, std::move(name)) {}

void OptionButton::setValue(bool selected) {
    // Setting the current value returns early, so selecting a button that is already selected runs
    // no Click.
    if (selected == state_.value) {
        return;
    }
    // The value is stored before the others are cleared, so when each of them notifies, this
    // button already reads as selected.
    state_.value = selected;
    if (selected) {
        for (OptionButton* other : group()) {
            if (other != this && other->state_.value) {
                other->state_.value = false;
                other->changed();
            }
        }
    }
    // This button notifies after the others, and Click runs last, once the whole group is
    // consistent.
    changed();
    if (selected) {
        runEventHandler(onClick);
    }
}

void OptionButton::userClick() {
    if (acceptsUserInput()) {
        setValue(true);
    }
}

std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> members;
    for (Control* control : owner().controls()) {
        // Buttons are grouped purely by equal container(), so every option button sharing one
        // container belongs to the same group.
        if (control->kind() == ControlKind::OptionButton && control->container() == container()) {
            members.push_back(static_cast<OptionButton*>(control));
        }
    }
    return members;
}

void OptionButton::setAlignment(Alignment alignment) {
    assign(state_.alignment, alignment);
}

void OptionButton::captureDesign() {
    Control::captureDesign();
    design_ = state_;
}

void OptionButton::restoreDesign() {
    Control::restoreDesign();
    state_ = design_;
}

}  // namespace merivane
