#pragma once
// A command button: Click runs on the user's click or when code presses it.

#include <functional>
#include <string>

#include "ui/control.h"

namespace merivane {

class CommandButton : public Control {
public:
    CommandButton(Form& owner, std::string name);

    // Code presses the button: Click runs whether or not the button is
    // enabled or visible.
    void click();
    // The user's click: Click runs when the button takes user input.
    void userClick();

    std::function<void()> onClick;
};

}  // namespace merivane
