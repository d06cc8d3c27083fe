#pragma once
// A form's menu bar: a QMenu for each menu that has entries and a QAction for
// each entry, following the model's captions ("-" is a separator), check
// marks, availability and visibility. Choosing an entry calls
// MenuItem::userClick; opening a menu first runs that menu's own Click, so
// its handler can set the check marks of the entries about to show.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <memory>
#include <vector>

#include "ui/form.h"
#include "ui/menu_item.h"

namespace merivane {

class FormMenus {
public:
    // barChanged runs when a menu on the bar changes, so the view can lay
    // out the bar again.
    FormMenus(Form& form, QMenuBar& bar, std::function<void()> barChanged);
    ~FormMenus();
    FormMenus(const FormMenus&) = delete;
    FormMenus& operator=(const FormMenus&) = delete;

    // The action that shows an entry (a menu's own action for a menu).
    QAction* actionFor(const MenuItem& item) const;
    // Whether the bar has a menu to show.
    bool anyVisible() const;

private:
    struct Entry {
        MenuItem& item;
        std::unique_ptr<QMenu> menu;      // a menu with entries
        std::unique_ptr<QAction> action;  // an entry without
        QAction* shown = nullptr;
        int subscription = 0;
    };

    void add(MenuItem& item, QWidget& into);
    void refresh(Entry& entry);

    std::function<void()> barChanged_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace merivane
