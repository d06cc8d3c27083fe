/*
 * Base of every control: it registers itself with its owning form on construction and unregisters
 * on destruction, keeps its common properties in props_, and links itself into a container's child
 * list in both directions. Whether it responds to the user depends on its own enabled and visible
 * flags, those of every container above it, and the form's input switch. captureDesign and
 * restoreDesign copy props_ to and from a design snapshot, and subclasses extend both.
 */
#include "ui/control.h"

#include <algorithm>

#include "runtime/run_time_error.h"
#include "ui/container.h"
#include "ui/form.h"

namespace merivane {

Control::Control(Form& owner, ControlKind kind, std::string name)
    : owner_(owner), kind_(kind), name_(std::move(name)) {
    owner_.registerControl(*this);
}

Control::~Control() {
    // The container may already be gone, in which case its destructor has set container_ to null.
    if (container_ != nullptr) {
        std::erase(container_->children_, this);
    }
    owner_.unregisterControl(*this);
}

void Control::setCaption(std::string caption) {
    assign(props_.caption, std::move(caption));
}

void Control::setToolTip(std::string toolTip) {
    assign(props_.toolTip, std::move(toolTip));
}

void Control::setLeft(int twips) {
    assign(props_.left, twips);
}

void Control::setTop(int twips) {
    assign(props_.top, twips);
}

void Control::setWidth(int twips) {
    assign(props_.width, twips);
}

void Control::setHeight(int twips) {
    assign(props_.height, twips);
}

void Control::move(int left, int top, int width, int height) {
    // All four are compared and set together, so a move makes one changed() call, or none when
    // nothing differs.
    if (props_.left == left && props_.top == top && props_.width == width &&
        props_.height == height) {
        return;
    }
    props_.left = left;
    props_.top = top;
    props_.width = width;
    props_.height = height;
    changed();
}

void Control::setEnabled(bool enabled) {
    assign(props_.enabled, enabled);
}

void Control::setVisible(bool visible) {
    assign(props_.visible, visible);
}

void Control::setForeColour(std::optional<Rgb> colour) {
    assign(props_.foreColour, colour);
}

void Control::setBackColour(std::optional<Rgb> colour) {
    assign(props_.backColour, colour);
}

void Control::setFontBold(bool bold) {
    assign(props_.fontBold, bold);
}

void Control::setFontSize(std::optional<double> points) {
    assign(props_.fontSize, points);
}

void Control::setTabIndex(std::optional<int> index) {
    assign(props_.tabIndex, index);
}

bool Control::takesFocus() const {
    switch (kind_) {
        case ControlKind::TextBox:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::CommandButton:
        case ControlKind::ComboBox:
        case ControlKind::ScrollBar:
            return true;
        default:
            return false;
    }
}

void Control::setContainer(Container* container) {
    // Setting the same container does nothing, so a control is never listed twice in one
    // container.
    if (container == container_) {
        return;
    }
    if (container_ != nullptr) {
        std::erase(container_->children_, this);
    }
    container_ = container;
    if (container_ != nullptr) {
        container_->children_.push_back(this);
    }
    changed();
}

bool Control::interactive() const {
    // Walks up through the containers: a disabled or hidden container makes the control
    // non-interactive even when its own flags are set.
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->props_.enabled || !c->props_.visible) {
            return false;
        }
    }
    return true;
}

bool Control::acceptsUserInput() const {
    return owner_.userInputEnabled() && interactive();
}

bool Control::hasFocus() const {
    return owner_.activeControl() == this;
}

void Control::setFocus() {
    // Focus needs a visible form and an interactive control; otherwise this throws and focus stays
    // where it was.
    if (!owner_.visible() || !interactive()) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Invalid procedure call");
    }
    owner_.moveFocus(this);
}

void Control::captureDesign() {
    design_ = props_;
    designCaptured_ = true;
}

void Control::restoreDesign() {
    props_ = design_;
}

}  // namespace merivane
