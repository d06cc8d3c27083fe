#pragma once
// The model of a window: its controls and menus in creation order, caption,
// client size, and the load, show, hide and unload life of a window with the
// Form_Load, Form_Unload and Form_Resize hooks that a derived form overrides.
// Unloading puts every control back to the state it had when the form first
// loaded, as closing a window and opening it again does; the form's own
// member variables keep their values.
//
// A view subscribes to the form to open, close and retitle its window. show()
// tells the observers last, so a view may run a modal window's loop inside
// that notification and show(true) then returns when the window closes.

// The routines of a run are compiled without the session (src/CMakeLists.txt):
// they see no control and no window, and read the boxes through their run.
#ifdef MERIVANE_WITHOUT_SESSION
#error \
    "a routine of a run sees no control nor window: it reads the boxes through its RunContext (app/run_context.h)"
#endif

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"
#include "ui/observers.h"

namespace merivane {

class MenuItem;

// How the window's frame looks: resizable with minimise and maximise buttons,
// or fixed in size with only a close box (a plain window or a dialog).
enum class FormBorder { Sizable, FixedSingle, FixedDialog };
// Where the window opens: where the desktop puts a new window, in the middle
// of the window that owns it (the main window), or in the middle of the
// screen.
enum class FormPlacement { System, CentreOwner, CentreScreen };

class Form {
public:
    Form(std::string name, std::string caption);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return props_.caption; }
    void setCaption(std::string caption);

    int clientWidth() const { return props_.clientWidth; }
    int clientHeight() const { return props_.clientHeight; }
    // Twips. From code, or from the view when the user resizes the window;
    // runs Form_Resize when the size changes while the form is loaded.
    void setClientSize(int width, int height);

    FormBorder border() const { return props_.border; }
    void setBorder(FormBorder border);
    FormPlacement placement() const { return props_.placement; }
    void setPlacement(FormPlacement placement);

    // A child window inside the main window's client area.
    bool mdiChild() const { return props_.mdiChild; }
    void setMdiChild(bool mdiChild);

    // Runs Form_Load once; loading a loaded form does nothing.
    void load();
    // Runs Form_Unload, which may refuse by setting cancel to non-zero; then
    // hides the form, forgets it was loaded and puts the controls back to
    // their state at the first load. Returns false when refused; true also
    // when the form was not loaded.
    bool unload();
    // Loads the form first when needed, then makes it visible; the first show
    // after a load runs Form_Resize. When no control has the focus, it goes
    // to the first control in tab order that can take it.
    void show(bool modal = false);
    void hide();
    // The user pressed Enter or Escape in the window: presses the default or
    // the cancel button, when the form has one that takes user input.
    void userPressEnter();
    void userPressEscape();

    // The user closed the window: the same as unload (or hide, for a window
    // whose closing hides it), but refused while the form takes no user
    // input.
    bool userClose();

    // A window whose closing only hides it keeps its controls and state for
    // the next show; unload still discards them.
    void setClosingHides(bool hides) { closingHides_ = hides; }

    bool isLoaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool modal() const { return modal_; }
    // How many times the form was asked to show: a view brings a window
    // that is asked for again while it is open to the front.
    int showRequests() const { return showRequests_; }

    // Every control of the form, menus included, in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    // The menu bar: the menus that have no parent menu, in creation order.
    std::vector<MenuItem*> menus() const;
    // By name, ignoring case as window names do; the first element of a
    // control array. nullptr when there is none.
    Control* find(std::string_view name) const;
    // The element of a control array.
    Control* find(std::string_view name, int index) const;

    // The control that has the focus, or nullptr.
    Control* activeControl() const { return active_; }

    // While false, user actions on the form's controls (clicks, keys, edits)
    // do nothing; code still changes them.
    bool userInputEnabled() const { return userInputEnabled_; }
    void setUserInputEnabled(bool enabled);

    int subscribe(std::function<void()> callback) {
        return observers_.subscribe(std::move(callback));
    }
    void unsubscribe(int id) { observers_.unsubscribe(id); }

    // Runs at every load, after Form_Load, in the same event: the part of a
    // window's load that needs the application around it (translating the
    // window, the main window's start-up steps).
    std::function<void()> onLoad;

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Resize() {}

private:
    friend class Control;

    struct Properties {
        std::string caption;
        int clientWidth = 0;
        int clientHeight = 0;
        bool mdiChild = false;
        FormBorder border = FormBorder::Sizable;
        FormPlacement placement = FormPlacement::System;
    };

    void registerControl(Control& control);
    void unregisterControl(Control& control);
    void moveFocus(Control* to);
    void focusFirstInTabOrder();
    void captureDesign();
    void restoreDesign();

    std::string name_;
    Properties props_;
    Properties design_;
    bool designCaptured_ = false;
    bool loaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
    int showRequests_ = 0;
    bool shownSinceLoad_ = false;
    bool unloading_ = false;
    bool userInputEnabled_ = true;
    bool closingHides_ = false;
    std::vector<Control*> controls_;
    Control* active_ = nullptr;
    Observers observers_;
};

}  // namespace merivane
