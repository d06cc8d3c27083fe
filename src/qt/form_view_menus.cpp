/*
 * Mirrors a form's menu tree in Qt, depth first. add makes one Entry per MenuItem: a QMenu for an
 * item with children, a QAction otherwise. It adds that to its parent bar or menu, subscribes to
 * the item and syncs it through refresh. Each later model change refreshes that entry alone, and a
 * change to a top-level menu also runs barChanged. The destructor drops the subscriptions, and the
 * Entries own their Qt objects.
 */
#include "qt/form_view_menus.h"

#include <algorithm>

namespace merivane {

FormMenus::FormMenus(Form& form, QMenuBar& bar, std::function<void()> barChanged)
    : barChanged_(std::move(barChanged)) {
    for (MenuItem* menu : form.menus()) {
        add(*menu, bar);
    }
}

FormMenus::~FormMenus() {
    for (const auto& entry : entries_) {
        entry->item.unsubscribe(entry->subscription);
    }
}

void FormMenus::add(MenuItem& item, QWidget& into) {
    // Each Entry lives on the heap, so the references the lambdas capture stay valid when entries_
    // grows.
    auto owned = std::make_unique<Entry>(Entry{item, nullptr, nullptr});
    Entry& entry = *owned;
    entries_.push_back(std::move(owned));
    if (item.items().empty()) {
        entry.action = std::make_unique<QAction>();
        entry.shown = entry.action.get();
        QObject::connect(entry.shown, &QAction::triggered, entry.shown, [this, &entry] {
            entry.item.userClick();
            // Qt toggled a checkable entry itself; the model decides.
            refresh(entry);
        });
    } else {
        entry.menu = std::make_unique<QMenu>();
        entry.shown = entry.menu->menuAction();
        QObject::connect(entry.menu.get(), &QMenu::aboutToShow, entry.menu.get(),
                         [&entry] { entry.item.userClick(); });
        for (MenuItem* child : item.items()) {
            add(*child, *entry.menu);
        }
    }
    into.addAction(entry.shown);
    // Kept so the destructor can unsubscribe; the lambda holds this and the entry, so it must not
    // run once FormMenus is gone.
    entry.subscription = item.subscribe([this, &entry] { refresh(entry); });
    refresh(entry);
}

void FormMenus::refresh(Entry& entry) {
    const MenuItem& item = entry.item;
    QAction& action = *entry.shown;
    const QString caption = QString::fromStdString(item.caption());
    const bool separator = caption == QStringLiteral("-");
    if (action.isSeparator() != separator) {
        action.setSeparator(separator);
    }
    if (action.text() != caption) {
        action.setText(caption);
    }
    // Only a ticked entry is checkable, so an unticked one looks like any
    // other entry.
    if (action.isCheckable() != item.checked()) {
        action.setCheckable(item.checked());
    }
    if (action.isChecked() != item.checked()) {
        action.setChecked(item.checked());
    }
    if (action.isEnabled() != item.enabled()) {
        action.setEnabled(item.enabled());
    }
    if (action.isVisible() != item.visible()) {
        action.setVisible(item.visible());
    }
    // Only a top-level menu changes the bar's contents or height, so nested entries never trigger
    // a new layout.
    if (item.parentMenu() == nullptr && barChanged_) {
        barChanged_();
    }
}

QAction* FormMenus::actionFor(const MenuItem& item) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&item](const auto& entry) { return &entry->item == &item; });
    return it == entries_.end() ? nullptr : (*it)->shown;
}

bool FormMenus::anyVisible() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) {
        // Nested entries are ignored: with every top-level menu hidden, the view gives the bar no
        // height.
        return entry->item.parentMenu() == nullptr && entry->item.visible();
    });
}

}  // namespace merivane
