/*
 * A label control that adds an alignment, which is saved and restored along with the base
 * control's design state.
 */
#include "ui/label.h"

namespace merivane {

Label::Label(Form& owner, std::string name) : Control(owner, ControlKind::Label, std::move(name)) {}

void Label::setAlignment(Alignment alignment) {
    assign(alignment_, alignment);
}

void Label::captureDesign() {
    Control::captureDesign();
    designAlignment_ = alignment_;
}

void Label::restoreDesign() {
    Control::restoreDesign();
    alignment_ = designAlignment_;
}

}  // namespace merivane
