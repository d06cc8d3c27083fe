#pragma once
// Puts a form's view in a window that follows the form: a sub-window of the
// main window's MDI area for an MDI child, else a top-level window. The
// window shows while the form is loaded and visible, hides when it is hidden
// or unloaded, carries the form's caption and takes its client size. The
// user closing the window asks the form (Form::userClose); a refused close
// keeps it open, an accepted one closes the window as any window closes (the
// last one ends the event loop). A top-level form shown modal runs as an
// application-modal window inside the form's show notification, so
// Form::show(true) returns when the form is hidden or unloaded. A top-level
// form with a fixed border gets a window of fixed size with only a close box
// (a dialog's frame for a fixed dialog), and one placed at the centre of the
// screen opens there. Every top-level window opens whole on the screen.
//
// The window system is told only the net change of each pass of the event
// loop: a form hidden and shown again within one handler (a report window
// that reloads empty) never hides its window, because a hide and a show sent
// one after the other can reach the window manager out of order and leave
// the window unmapped. A form asked to show while its window is open brings
// the window to the front.

#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "qt/form_view.h"
#include "qt/window_places.h"
#include "ui/form.h"

namespace merivane {

class FormWindow : public QObject {
public:
    // mdiArea: where an MDI child lives. A form that is not an MDI child, or
    // no area, gets a top-level window.
    explicit FormWindow(Form& form, QMdiArea* mdiArea = nullptr);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Valid until an MDI area destroyed before this window takes the view
    // with it; the window then follows nothing.
    FormView& view() { return *view_; }
    // What the user sees as the window: the sub-window, or the view itself.
    QWidget& window();
    // The sub-window of an MDI child; nullptr for a top-level window.
    QMdiSubWindow* subWindow() const { return subWindow_; }
    // The window a form placed at its owner's centre opens on; without one
    // it opens at the centre of the screen.
    void setOwner(QWidget* owner) { owner_ = owner; }
    // Where a modeless top-level window opens and the room it keeps to;
    // without places, the desktop's default place and the whole screen.
    void setPlaces(WindowPlaces* places) { places_ = places; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void open();
    void frameLikeOwner();
    void bringToFront();
    void hideLater();
    void hideIfStillHidden();
    void fitToForm();
    void runModal();
    void showBorder();
    void placeOnScreen();

    Form& form_;
    std::unique_ptr<FormView> view_;
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<QWidget> owner_;
    WindowPlaces* places_ = nullptr;
    int subscription_ = 0;
    QEventLoop* modalLoop_ = nullptr;
    // The form's client size (twips) the window was last fitted to.
    QSize fitted_;
    // The border the window was given; none before the first.
    std::optional<FormBorder> border_;
    // The form's show requests the window has answered.
    int showRequests_ = 0;
    // The form was hidden in this pass of the event loop; the window hides
    // when the pass ends unless the form is shown again meanwhile.
    bool hidePending_ = false;
    // Where the window opened first; it keeps its place afterwards.
    std::optional<QPoint> opening_;
};

}  // namespace merivane
