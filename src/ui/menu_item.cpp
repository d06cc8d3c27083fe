/*
 * Menu items form a tree of raw pointers. A child registers in its parent's list when built and
 * unlinks itself when destroyed. userClick walks up the parents before running Click.
 */
#include "ui/menu_item.h"

#include <algorithm>

#include "ui/event_entry.h"
#include "ui/form.h"

namespace merivane {

MenuItem::MenuItem(Form& owner, std::string name)
    : Control(owner, ControlKind::MenuItem, std::move(name)) {}

MenuItem::MenuItem(MenuItem& parent, std::string name)
    : Control(parent.owner(), ControlKind::MenuItem, std::move(name)), parent_(&parent) {
    parent.items_.push_back(this);
}

// Both directions are cleared, so neither a surviving parent nor orphaned children keep a pointer
// to this item; orphans then act as top-level menus.
MenuItem::~MenuItem() {
    if (parent_ != nullptr) {
        std::erase(parent_->items_, this);
    }
    for (MenuItem* item : items_) {
        item->parent_ = nullptr;
    }
}

void MenuItem::setChecked(bool checked) {
    assign(checked_, checked);
}

void MenuItem::click() {
    runEventHandler(onClick);
}

void MenuItem::userClick() {
    if (!owner().userInputEnabled()) {
        return;
    }
    // The walk covers this item and then each parent up to the top; one disabled or hidden menu
    // anywhere above blocks the click.
    for (const MenuItem* m = this; m != nullptr; m = m->parent_) {
        if (!m->enabled() || !m->visible()) {
            return;
        }
    }
    click();
}

void MenuItem::captureDesign() {
    Control::captureDesign();
    designChecked_ = checked_;
}

void MenuItem::restoreDesign() {
    Control::restoreDesign();
    checked_ = designChecked_;
}

}  // namespace merivane
