#pragma once
// What a dial document keeps of the main window, read control by control, so
// tests can compare whole states.

#include <string>
#include <vector>

#include "app/mdi_form1.h"

namespace merivane::testing {

// One line per text box, check box, option button, label and menu entry:
// name, visibility, availability and value (text, state, selection, caption
// or check mark).
inline std::vector<std::string> DocumentState(const MDIForm1& form) {
    std::vector<std::string> lines;
    for (const Control* c : form.controls()) {
        std::string value;
        switch (c->kind()) {
            case ControlKind::TextBox:
                value = static_cast<const TextBox*>(c)->text();
                break;
            case ControlKind::CheckBox:
                value = std::to_string(static_cast<const CheckBox*>(c)->value());
                break;
            case ControlKind::OptionButton:
                value = static_cast<const OptionButton*>(c)->value() ? "selected" : "-";
                break;
            case ControlKind::Label:
                value = c->caption();
                break;
            case ControlKind::MenuItem:
                value = static_cast<const MenuItem*>(c)->checked() ? "checked" : "-";
                break;
            default:
                continue;
        }
        lines.push_back(c->name() + (c->visible() ? " visible" : " hidden") +
                        (c->enabled() ? " enabled " : " disabled ") + value);
    }
    return lines;
}

}  // namespace merivane::testing
