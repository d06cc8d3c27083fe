#pragma once
// A combo box: a list of items (each with a whole number of item data), the
// chosen item's index (-1 for none) and the text in its box. Click runs when
// the list index changes, from code or by the user's choice; Change runs when
// the text changes through setText or the user's typing. Choosing an item
// puts its text in the box without running Change; clearing and removing
// items run nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace merivane {

// A drop-down combo also takes typed text; a drop-down list only its items.
enum class ComboStyle { DropdownCombo, DropdownList };

class ComboBox : public Control {
public:
    ComboBox(Form& owner, std::string name);

    ComboStyle style() const { return state_.style; }
    void setStyle(ComboStyle style);

    int listCount() const { return static_cast<int>(state_.items.size()); }
    // Index errors throw RunTimeError (invalid argument).
    const std::string& list(int index) const;
    int itemData(int index) const;
    void setItemData(int index, int data);
    // Adds at the end or before position at; returns the new item's index.
    int addItem(std::string text, std::optional<int> at = std::nullopt);
    void removeItem(int index);
    void clear();

    int listIndex() const { return state_.listIndex; }
    // From code: -1 chooses none and empties the text. Runs Click when the
    // index changes.
    void setListIndex(int index);

    const std::string& text() const { return state_.text; }
    // From code. Runs Change when the text differs. A drop-down list takes
    // only an item's text, which chooses that item (and runs Click).
    void setText(std::string text);

    // The user chose an item from the list.
    void userSelect(int index);
    // The user typed in the box of a drop-down combo.
    void userSetText(std::string text);

    std::function<void()> onClick;
    std::function<void()> onChange;

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    struct Item {
        std::string text;
        int data = 0;
        bool operator==(const Item&) const = default;
    };
    struct State {
        ComboStyle style = ComboStyle::DropdownCombo;
        std::vector<Item> items;
        int listIndex = -1;
        std::string text;
    };

    void checkIndex(int index) const;

    State state_;
    State design_;
};

}  // namespace merivane
