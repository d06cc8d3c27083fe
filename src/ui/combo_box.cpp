/*
 * Holds a combo box's items, chosen index and text, and runs Click on index changes and Change on
 * text changes. Adding and removing items keeps listIndex on the same item. setListIndex copies
 * the chosen item's text into the box. setText on a drop-down list goes through setListIndex by
 * matching an item's text.
 */
#include "ui/combo_box.h"

#include "runtime/run_time_error.h"
#include "ui/event_entry.h"

namespace merivane {

ComboBox::ComboBox(Form& owner, std::string name)
    : Control(owner, ControlKind::ComboBox, std::move(name)) {}

void ComboBox::setStyle(ComboStyle style) {
    assign(state_.style, style);
}

void ComboBox::checkIndex(int index) const {
    if (index < 0 || index >= listCount()) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Invalid property array index");
    }
}

const std::string& ComboBox::list(int index) const {
    checkIndex(index);
    return state_.items[index].text;
}

int ComboBox::itemData(int index) const {
    checkIndex(index);
    return state_.items[index].data;
}

void ComboBox::setItemData(int index, int data) {
    checkIndex(index);
    state_.items[index].data = data;
}

int ComboBox::addItem(std::string text, std::optional<int> at) {
    int index = listCount();
    if (at) {
        // at may equal listCount, which appends.
        if (*at < 0 || *at > listCount()) {
            throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Invalid argument");
        }
        index = *at;
    }
    state_.items.insert(state_.items.begin() + index, Item{std::move(text), 0});
    // The choice shifts when the new item lands at or before it: with listIndex 2, inserting at 1
    // or at 2 makes it 3. A listIndex of -1 never shifts.
    if (state_.listIndex >= index) {
        ++state_.listIndex;
    }
    changed();
    return index;
}

void ComboBox::removeItem(int index) {
    checkIndex(index);
    state_.items.erase(state_.items.begin() + index);
    // Removing the chosen item leaves no choice; a choice after the removed item moves down one.
    if (state_.listIndex == index) {
        state_.listIndex = -1;
    } else if (state_.listIndex > index) {
        --state_.listIndex;
    }
    changed();
}

void ComboBox::clear() {
    state_.items.clear();
    state_.listIndex = -1;
    state_.text.clear();
    changed();
}

void ComboBox::setListIndex(int index) {
    // -1 needs no index check; any other value must name an item.
    if (index != -1) {
        checkIndex(index);
    }
    // An unchanged index returns before Click, so choosing the same item again runs nothing.
    if (index == state_.listIndex) {
        return;
    }
    state_.listIndex = index;
    state_.text = index == -1 ? std::string() : state_.items[index].text;
    changed();
    runEventHandler(onClick);
}

void ComboBox::setText(std::string text) {
    if (state_.style == ComboStyle::DropdownList) {
        for (int i = 0; i < listCount(); ++i) {
            // The first item with exactly this text is chosen, so duplicate texts resolve to the
            // lowest index.
            if (state_.items[i].text == text) {
                setListIndex(i);
                return;
            }
        }
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "'Text' property is read-only");
    }
    if (assign(state_.text, std::move(text))) {
        runEventHandler(onChange);
    }
}

void ComboBox::userSelect(int index) {
    if (acceptsUserInput()) {
        setListIndex(index);
    }
}

void ComboBox::userSetText(std::string text) {
    // A drop-down list takes no typing, so the user's text is ignored there.
    if (acceptsUserInput() && state_.style == ComboStyle::DropdownCombo) {
        setText(std::move(text));
    }
}

void ComboBox::captureDesign() {
    Control::captureDesign();
    design_ = state_;
}

void ComboBox::restoreDesign() {
    Control::restoreDesign();
    state_ = design_;
}

}  // namespace merivane
