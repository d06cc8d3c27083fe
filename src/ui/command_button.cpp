/*
 * A command button whose Click runs unconditionally through click() and only for accepted user
 * input through userClick(); the default and cancel flags are only stored here.
 */
#include "ui/command_button.h"

#include "ui/event_entry.h"

namespace merivane {

CommandButton::CommandButton(Form& owner, std::string name)
    : Control(owner, ControlKind::CommandButton, std::move(name)) {}

void CommandButton::click() {
    runEventHandler(onClick);
}

void CommandButton::userClick() {
    if (acceptsUserInput()) {
        click();
    }
}

void CommandButton::setDefault(bool isDefault) {
    assign(default_, isDefault);
}

void CommandButton::setCancel(bool isCancel) {
    assign(cancel_, isCancel);
}

}  // namespace merivane
