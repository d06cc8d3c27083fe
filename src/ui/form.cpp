/*
 * Runs a window's life. load snapshots the design state and runs Form_Load. show loads the form,
 * makes it visible, runs the first Form_Resize and gives the focus to the first control in tab
 * order. unload asks Form_Unload and then restores the snapshot. Controls register themselves in
 * controls_, which lookups, default and cancel buttons, menus and focus all walk in declaration
 * order. The form hooks and focus handlers run through runEventHandler, so a RunTimeError in one
 * of them leaves the form's own state changes in place.
 */
#include "ui/form.h"

#include <algorithm>
#include <cctype>

#include "ui/command_button.h"
#include "ui/event_entry.h"
#include "ui/menu_item.h"

namespace merivane {

namespace {

// Compares byte by byte through std::tolower; strings of different lengths never match.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

Form::Form(std::string name, std::string caption) : name_(std::move(name)) {
    props_.caption = std::move(caption);
}

void Form::setCaption(std::string caption) {
    if (caption == props_.caption) {
        return;
    }
    props_.caption = std::move(caption);
    observers_.notify();
}

void Form::setClientSize(int width, int height) {
    if (width == props_.clientWidth && height == props_.clientHeight) {
        return;
    }
    props_.clientWidth = width;
    props_.clientHeight = height;
    observers_.notify();
    // Form_Resize runs only while the form is loaded; a size set before the first load waits for
    // the Form_Resize of the first show.
    if (loaded_) {
        runEventHandler([this] { Form_Resize(); });
    }
}

void Form::setMdiChild(bool mdiChild) {
    if (mdiChild == props_.mdiChild) {
        return;
    }
    props_.mdiChild = mdiChild;
    observers_.notify();
}

void Form::setBorder(FormBorder border) {
    if (border == props_.border) {
        return;
    }
    props_.border = border;
    observers_.notify();
}

void Form::setPlacement(FormPlacement placement) {
    if (placement == props_.placement) {
        return;
    }
    props_.placement = placement;
    observers_.notify();
}

void Form::load() {
    if (loaded_) {
        return;
    }
    // The snapshot is taken before Form_Load, so the design is what the controls held before any
    // code ran; on a later load, only controls without a snapshot yet take one.
    captureDesign();
    loaded_ = true;
    shownSinceLoad_ = false;
    observers_.notify();
    // onLoad shares one handler call with Form_Load, so a RunTimeError in Form_Load skips onLoad
    // too.
    runEventHandler([this] {
        Form_Load();
        if (onLoad) {
            onLoad();
        }
    });
}

bool Form::unload() {
    if (!loaded_ || unloading_) {
        // An unload asked for from inside Form_Unload is the one under way.
        return true;
    }
    int cancel = 0;
    // unloading_ makes an unload called from inside Form_Unload return true at once instead of
    // running Form_Unload again.
    unloading_ = true;
    runEventHandler([this, &cancel] { Form_Unload(cancel); });
    unloading_ = false;
    if (cancel != 0) {
        return false;
    }
    // Visibility, modality and focus are cleared without running LostFocus; then the controls go
    // back to their snapshot, and the observers are told last.
    loaded_ = false;
    visible_ = false;
    modal_ = false;
    active_ = nullptr;
    restoreDesign();
    observers_.notify();
    return true;
}

void Form::show(bool modal) {
    load();
    if (!loaded_) {
        return;  // Form_Load unloaded it.
    }
    visible_ = true;
    modal_ = modal;
    // This is counted on every call, also when the form is already visible.
    ++showRequests_;
    if (!shownSinceLoad_) {
        shownSinceLoad_ = true;
        runEventHandler([this] { Form_Resize(); });
    }
    if (active_ == nullptr) {
        focusFirstInTabOrder();
    }
    observers_.notify();
}

void Form::focusFirstInTabOrder() {
    Control* first = nullptr;
    for (Control* control : controls_) {
        // Strict < keeps the earlier-declared control on a tie: tab indexes 2, 0, 0 pick the
        // second control. Controls without a tab index are skipped.
        if (control->tabIndex() && control->takesFocus() && control->interactive() &&
            (first == nullptr || *control->tabIndex() < *first->tabIndex())) {
            first = control;
        }
    }
    if (first != nullptr) {
        moveFocus(first);
    }
}

namespace {

// role is a CommandButton getter such as isDefault; the first button in control order for which it
// returns true is chosen.
CommandButton* findButton(const std::vector<Control*>& controls,
                          bool (CommandButton::*role)() const) {
    for (Control* control : controls) {
        if (control->kind() != ControlKind::CommandButton) {
            continue;
        }
        auto* button = static_cast<CommandButton*>(control);
        if ((button->*role)()) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

void Form::userPressEnter() {
    if (CommandButton* button = findButton(controls_, &CommandButton::isDefault)) {
        button->userClick();
    }
}

void Form::userPressEscape() {
    if (CommandButton* button = findButton(controls_, &CommandButton::isCancel)) {
        button->userClick();
    }
}

bool Form::userClose() {
    if (!userInputEnabled_) {
        return false;
    }
    if (closingHides_) {
        hide();
        return true;
    }
    return unload();
}

void Form::hide() {
    if (!visible_) {
        return;
    }
    visible_ = false;
    modal_ = false;
    observers_.notify();
}

std::vector<MenuItem*> Form::menus() const {
    std::vector<MenuItem*> bar;
    for (Control* control : controls_) {
        if (control->kind() == ControlKind::MenuItem) {
            auto* menu = static_cast<MenuItem*>(control);
            if (menu->parentMenu() == nullptr) {
                bar.push_back(menu);
            }
        }
    }
    return bar;
}

Control* Form::find(std::string_view name) const {
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [name](const Control* c) { return sameName(c->name(), name); });
    return it == controls_.end() ? nullptr : *it;
}

// A plain control's empty index never equals index, so only array elements match.
Control* Form::find(std::string_view name, int index) const {
    auto it = std::find_if(controls_.begin(), controls_.end(), [name, index](const Control* c) {
        return c->index() == index && sameName(c->name(), name);
    });
    return it == controls_.end() ? nullptr : *it;
}

void Form::setUserInputEnabled(bool enabled) {
    if (enabled == userInputEnabled_) {
        return;
    }
    userInputEnabled_ = enabled;
    observers_.notify();
}

void Form::registerControl(Control& control) {
    controls_.push_back(&control);
}

void Form::unregisterControl(Control& control) {
    // Removing the focused control clears active_ without running its LostFocus.
    std::erase(controls_, &control);
    if (active_ == &control) {
        active_ = nullptr;
    }
}

void Form::moveFocus(Control* to) {
    if (to == active_) {
        return;
    }
    Control* from = active_;
    // active_ is set before LostFocus runs; if that handler moves the focus elsewhere, active_ no
    // longer equals to, and GotFocus is skipped.
    active_ = to;
    if (from != nullptr) {
        from->changed();
        runEventHandler(from->onLostFocus);
    }
    if (to != nullptr && active_ == to) {
        to->changed();
        runEventHandler(to->onGotFocus);
    }
}

void Form::captureDesign() {
    if (!designCaptured_) {
        design_ = props_;
        designCaptured_ = true;
    }
    for (Control* control : controls_) {
        if (!control->designCaptured_) {
            control->captureDesign();
        }
    }
}

void Form::restoreDesign() {
    // The form's observers are not told here, because unload notifies them after this returns;
    // each restored control notifies its own observers.
    props_ = design_;
    for (Control* control : controls_) {
        if (control->designCaptured_) {
            control->restoreDesign();
            control->changed();
        }
    }
}

}  // namespace merivane
