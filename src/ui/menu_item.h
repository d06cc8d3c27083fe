#pragma once
// A menu or a menu entry: caption, check mark, availability, visibility, the
// entries under it and Click. A menu entry is a control of its form like any
// other and takes its place in the form's control order.

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace merivane {

class MenuItem : public Control {
public:
    // A menu on the form's menu bar.
    MenuItem(Form& owner, std::string name);
    // An entry of the menu parent.
    MenuItem(MenuItem& parent, std::string name);
    ~MenuItem() override;

    MenuItem* parentMenu() const { return parent_; }
    const std::vector<MenuItem*>& items() const { return items_; }

    bool checked() const { return checked_; }
    // Runs nothing.
    void setChecked(bool checked);

    // Code runs the entry's Click.
    void click();
    // The user chose the entry: Click runs when the entry and every menu
    // above it are enabled and visible and the form takes user input.
    void userClick();

    std::function<void()> onClick;

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    MenuItem* parent_ = nullptr;
    std::vector<MenuItem*> items_;
    bool checked_ = false;
    bool designChecked_ = false;
};

}  // namespace merivane
