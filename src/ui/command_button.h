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

    // The default button is pressed by the user's Enter anywhere in its form,
    // the cancel button by Escape (Form::userPressEnter, userPressEscape).
    bool isDefault() const { return default_; }
    void setDefault(bool isDefault);
    bool isCancel() const { return cancel_; }
    void setCancel(bool isCancel);

    std::function<void()> onClick;

private:
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace merivane
