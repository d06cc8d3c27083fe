/*
 * Holds a check box's value, alignment and graphical look, and runs Click on each change of value
 * from code or the user; its design values are snapshotted and restored after the base control's.
 */
#include "ui/check_box.h"

#include "runtime/run_time_error.h"
#include "ui/event_entry.h"

namespace merivane {

CheckBox::CheckBox(Form& owner, std::string name)
    : Control(owner, ControlKind::CheckBox, std::move(name)) {}

void CheckBox::setValue(int value) {
    // Checked before assigning, so a bad value throws with nothing changed and no Click.
    if (value < kUnticked || value > kGreyed) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Invalid property value");
    }
    if (assign(state_.value, value)) {
        runEventHandler(onClick);
    }
}

void CheckBox::userClick() {
    if (acceptsUserInput()) {
        // Anything but ticked, greyed included, becomes ticked.
        setValue(state_.value == kTicked ? kUnticked : kTicked);
    }
}

void CheckBox::setAlignment(Alignment alignment) {
    assign(state_.alignment, alignment);
}

void CheckBox::setGraphical(bool graphical) {
    assign(state_.graphical, graphical);
}

void CheckBox::captureDesign() {
    Control::captureDesign();
    design_ = state_;
}

void CheckBox::restoreDesign() {
    Control::restoreDesign();
    state_ = design_;
}

}  // namespace merivane
