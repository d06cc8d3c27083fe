#pragma once
// The generic view of a form: one widget per control at its place in twips,
// in creation order, inside its frame or picture box, below the form's menu
// bar; Tab visits them in the form's tab order. Widgets and models stay in
// step both ways: the model's changes repaint the widgets, and the user's
// clicks, keys, edits and scrolls go through the controls' user API so that
// their handlers run. The view must not outlive its form; FormWindow puts it
// in a window.

#include <QMenuBar>
#include <QSize>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "qt/control_widgets.h"
#include "qt/form_view_menus.h"
#include "ui/form.h"
#include "ui/menu_item.h"

namespace merivane {

class FormView : public QWidget, private ControlHost {
public:
    explicit FormView(Form& form, QWidget* parent = nullptr);
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    Form& form() const { return form_; }

    // The widget that shows a control; nullptr for a menu entry.
    QWidget* widgetFor(const Control& control) const;
    // The action that shows a menu entry (a menu's own action for a menu).
    QAction* actionFor(const MenuItem& item) const { return menus_.actionFor(item); }
    QMenuBar& menuBar() { return menuBar_; }
    // The area below the menu bar that the form's client size measures.
    QWidget& clientArea() override { return client_; }

    // The form's client size in pixels plus the menu bar; while the form
    // gives no size, room for its controls.
    QSize sizeHint() const override;

protected:
    // A resize of the shown view (the user dragging the window's edge) gives
    // the form its new client size, in twips.
    void resizeEvent(QResizeEvent* event) override;
    // Enter and Escape that no control took press the form's default and
    // cancel buttons.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ControlBinding* bindingFor(const Control& control) const override;
    int menuBarHeight(int width) const;
    QSize formClientPixels() const;
    void layOut();
    // Tab follows the controls' tab indices where the form gives them.
    void applyTabOrder();

    Form& form_;
    QMenuBar menuBar_{this};
    QWidget client_{this};
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    std::unordered_map<const Control*, ControlBinding*> bindingOf_;
    FormMenus menus_;
};

}  // namespace merivane
