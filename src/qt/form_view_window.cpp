#include "qt/form_view_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace merivane {

FormWindow::FormWindow(Form& form, QMdiArea* mdiArea)
    : form_(form), view_(std::make_unique<FormView>(form)) {
    // The area deletes its sub-windows, and the view in one, when it goes
    // first.
    QObject::connect(view_.get(), &QObject::destroyed, this, [this] { (void)view_.release(); });
    if (form_.mdiChild() && mdiArea != nullptr) {
        area_ = mdiArea;
        subWindow_ = mdiArea->addSubWindow(view_.get());
        subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        subWindow_->hide();
    }
    window().installEventFilter(this);
    subscription_ = form_.subscribe([this] { follow(); });
    follow();
}

FormWindow::~FormWindow() {
    form_.unsubscribe(subscription_);
    if (modalLoop_ != nullptr) {
        modalLoop_->quit();
    }
    if (view_) {
        QObject::disconnect(view_.get(), nullptr, this, nullptr);
        view_.reset();
    }
    if (subWindow_ && area_) {
        area_->removeSubWindow(subWindow_);
        // No longer the area's: this window is its only owner now.
        const std::unique_ptr<QMdiSubWindow> emptied(subWindow_.data());
    }
}

QWidget& FormWindow::window() {
    if (subWindow_) {
        return *subWindow_;
    }
    return *view_;
}

void FormWindow::follow() {
    if (!view_) {
        return;
    }
    QWidget& shown = window();
    const QString title = QString::fromStdString(form_.caption());
    if (view_->windowTitle() != title) {
        view_->setWindowTitle(title);
        shown.setWindowTitle(title);
    }
    showBorder();
    fitToForm();
    if (!form_.isLoaded() || !form_.visible()) {
        if (modalLoop_ != nullptr) {
            // The modal loop ends now; nothing reopens a modal window in the
            // handler that closed it.
            modalLoop_->quit();
            shown.hide();
            return;
        }
        hideLater();
        return;
    }
    hidePending_ = false;
    const bool askedAgain = form_.showRequests() != showRequests_;
    showRequests_ = form_.showRequests();
    if (!shown.isHidden()) {
        if (askedAgain) {
            bringToFront();
        }
        return;
    }
    if (form_.modal() && !subWindow_) {
        if (modalLoop_ == nullptr) {
            runModal();
        }
        return;
    }
    open();
}

void FormWindow::open() {
    QWidget& shown = window();
    showBorder();
    placeOnScreen();
    shown.show();
    frameLikeOwner();
    // Frame sizes are known only once the window is shown: fit and place
    // again.
    fitted_ = QSize();
    fitToForm();
    placeOnScreen();
    bringToFront();
}

// A window system that frames a new window only once it is mapped puts
// its client area where the frame was to go, the title bar above: the
// window moves down and right by the frame its owner has.
void FormWindow::frameLikeOwner() {
    if (subWindow_ || !owner_ || view_->frameGeometry() != view_->geometry()) {
        return;
    }
    view_->move(view_->pos() + (owner_->geometry().topLeft() - owner_->frameGeometry().topLeft()));
}

void FormWindow::bringToFront() {
    if (subWindow_ && area_) {
        if (subWindow_->isMinimized()) {
            subWindow_->showNormal();
        }
        area_->setActiveSubWindow(subWindow_);
        subWindow_->raise();
        return;
    }
    if (view_->isMinimized()) {
        view_->showNormal();
    }
    view_->raise();
    view_->activateWindow();
}

void FormWindow::hideLater() {
    if (window().isHidden() || hidePending_) {
        return;
    }
    hidePending_ = true;
    QTimer::singleShot(0, this, [this] { hideIfStillHidden(); });
}

void FormWindow::hideIfStillHidden() {
    if (!hidePending_ || !view_) {
        return;
    }
    hidePending_ = false;
    window().hide();
}

void FormWindow::fitToForm() {
    const QSize client(form_.clientWidth(), form_.clientHeight());
    if (client == fitted_ || client.isEmpty()) {
        return;
    }
    fitted_ = client;
    if (!subWindow_ && form_.border() != FormBorder::Sizable) {
        view_->updateGeometry();
        view_->setFixedSize(view_->sizeHint());
        return;
    }
    // A size that came from the window itself (the user resized or
    // maximised it) is already shown: resizing again would undo it.
    const QSize shownTwips = view_->clientArea().size() * kTwipsPerPixel;
    if (shownTwips == client || (subWindow_ && subWindow_->isMaximized())) {
        return;
    }
    view_->updateGeometry();
    if (subWindow_) {
        // The view's hint plus the sub-window's title bar and border.
        subWindow_->resize(subWindow_->size() - view_->size() + view_->sizeHint());
    } else {
        view_->resize(view_->sizeHint());
        if (view_->isVisible()) {
            placeOnScreen();  // a window grown past the screen's edge comes back whole
        }
    }
}

// Only a top-level window shows the form's border; a sub-window keeps the
// MDI area's frame. New flags are given to a hidden window only: giving them
// hides a shown window, and Qt reports them back with hints of its own added,
// so they are remembered by the border they stand for.
void FormWindow::showBorder() {
    if (subWindow_ || border_ == form_.border() || !view_->isHidden()) {
        return;
    }
    Qt::WindowFlags flags = Qt::Window;
    switch (form_.border()) {
        case FormBorder::Sizable:
            break;
        case FormBorder::FixedSingle:
            flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint;
            break;
        case FormBorder::FixedDialog:
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint;
            break;
    }
    view_->setWindowFlags(flags);
    border_ = form_.border();
}

void FormWindow::placeOnScreen() {
    if (subWindow_) {
        return;
    }
    const QScreen* screen = view_->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect whole = screen->availableGeometry();
    // A modal window is in the user's way anyway; a modeless one keeps off
    // the input list.
    WindowPlaces* places = form_.modal() ? nullptr : places_;
    const QRect room = places != nullptr ? places->room(whole) : whole;
    QRect place = view_->frameGeometry();
    // A window larger than its room is made to fit it, where the user may
    // resize it.
    const QSize excess = (place.size() - room.size()).expandedTo(QSize(0, 0));
    if ((excess.width() > 0 || excess.height() > 0) && form_.border() == FormBorder::Sizable) {
        view_->resize(view_->size() - excess);
        place.setSize(view_->frameGeometry().size());
    }
    if (form_.placement() != FormPlacement::System) {
        const bool onOwner = form_.placement() == FormPlacement::CentreOwner && owner_;
        place.moveCenter(onOwner ? owner_->frameGeometry().center() : whole.center());
        if (places != nullptr && places->coversInputList(place)) {
            place.moveLeft(room.left());
        }
    } else if (places != nullptr && view_->isHidden() && !opening_) {
        opening_ = places->nextOpening(place.size(), whole, form_.border() == FormBorder::Sizable);
        place.moveTopLeft(*opening_);
    }
    // A modeless window the user may resize keeps to its room from where it
    // stands, made smaller where needed: one at its step of the cascade on a
    // small screen is not moved back over the window before it.
    if (places != nullptr && form_.border() == FormBorder::Sizable) {
        const QPoint from(std::max(place.left(), room.left()), std::max(place.top(), room.top()));
        const QSize cut =
            (place.size() - WindowPlaces::roomFrom(from, room)).expandedTo(QSize(0, 0));
        if (cut.width() > 0 || cut.height() > 0) {
            view_->resize(view_->size() - cut);
            place.setSize(view_->frameGeometry().size());
        }
    }
    // Whole in its room, or at least on the screen, even beside an owner near
    // its edge.
    const QRect inside = room.width() >= place.width() ? room : whole;
    place.moveLeft(std::clamp(place.left(), inside.left(),
                              std::max(inside.left(), inside.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), inside.top(),
                             std::max(inside.top(), inside.bottom() + 1 - place.height())));
    view_->move(place.topLeft());
}

void FormWindow::runModal() {
    view_->setWindowModality(Qt::ApplicationModal);
    placeOnScreen();
    view_->show();
    // Its frame is known now: placed again, the frame's centre is the
    // owner's or the screen's.
    placeOnScreen();
    view_->raise();
    view_->activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    const QPointer<FormWindow> alive(this);
    loop.exec(QEventLoop::DialogExec);
    if (!alive) {
        return;
    }
    modalLoop_ = nullptr;
    if (view_ && view_->isHidden()) {
        view_->setWindowModality(Qt::NonModal);
    }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && view_ && watched == &window()) {
        // The form decides: a refused unload keeps the window open. An
        // unload hides it through follow(), and the close goes on as Qt's
        // own, so the program ends when its last window closes.
        event->setAccepted(form_.userClose());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace merivane
