#include "qt/form_view.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <algorithm>

namespace merivane {

namespace {

// Room left below and right of the controls of a form that gives no size.
constexpr int kUnsizedFormMargin = 8;

}  // namespace

FormView::FormView(Form& form, QWidget* parent)
    : QWidget(parent), form_(form), menus_(form, menuBar_, [this] { layOut(); }) {
    // The menu bar belongs to this window, also where the desktop has one
    // bar for the whole program.
    menuBar_.setNativeMenuBar(false);
    for (Control* control : form_.controls()) {
        if (auto binding = makeControlBinding(*control, *this)) {
            bindingOf_.emplace(control, binding.get());
            bindings_.push_back(std::move(binding));
        }
    }
    // Every binding exists before any is placed: a control may be created
    // before the frame it sits in.
    for (const auto& binding : bindings_) {
        binding->attach();
    }
    // Widgets enter a container in the order their controls were placed in
    // it, which need not be the order they were created in: controls created
    // later stack above.
    for (const auto& binding : bindings_) {
        binding->widget().raise();
    }
    applyTabOrder();
    resize(sizeHint());
    layOut();
}

FormView::~FormView() {
    for (const auto& binding : bindings_) {
        binding->detach();
    }
}

QWidget* FormView::widgetFor(const Control& control) const {
    const ControlBinding* binding = bindingFor(control);
    return binding == nullptr ? nullptr : &binding->widget();
}

ControlBinding* FormView::bindingFor(const Control& control) const {
    const auto it = bindingOf_.find(&control);
    return it == bindingOf_.end() ? nullptr : it->second;
}

void FormView::applyTabOrder() {
    std::vector<const Control*> ordered;
    for (const Control* control : form_.controls()) {
        if (control->tabIndex() && widgetFor(*control) != nullptr) {
            ordered.push_back(control);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const Control* a, const Control* b) {
        return *a->tabIndex() < *b->tabIndex();
    });
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        QWidget::setTabOrder(widgetFor(*ordered[i - 1]), widgetFor(*ordered[i]));
    }
}

int FormView::menuBarHeight(int width) const {
    if (!menus_.anyVisible()) {
        return 0;
    }
    const int height = menuBar_.heightForWidth(width);
    return height > 0 ? height : menuBar_.sizeHint().height();
}

QSize FormView::formClientPixels() const {
    return {twipsToPixels(form_.clientWidth()), twipsToPixels(form_.clientHeight())};
}

QSize FormView::sizeHint() const {
    QSize client = formClientPixels();
    if (client.isEmpty()) {
        const QRect used = client_.childrenRect();
        client = QSize(used.right(), used.bottom()) + QSize(kUnsizedFormMargin, kUnsizedFormMargin);
    }
    return {client.width(), client.height() + menuBarHeight(client.width())};
}

void FormView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
    // Only a size the user can see is the form's: a sub-window changing its
    // state (maximised, restored) resizes the view while its own frame is
    // between states, so the view's own visibility is not the test.
    if (!isHidden() && window()->isVisible() && client_.size() != formClientPixels()) {
        form_.setClientSize(client_.width() * kTwipsPerPixel, client_.height() * kTwipsPerPixel);
    }
}

void FormView::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        form_.userPressEnter();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        form_.userPressEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormView::layOut() {
    const int bar = menuBarHeight(width());
    menuBar_.setGeometry(0, 0, width(), bar);
    menuBar_.setVisible(bar > 0);
    const QRect area(0, bar, width(), std::max(height() - bar, 0));
    if (client_.geometry() != area) {
        client_.setGeometry(area);
        // Docked picture boxes follow the client area.
        for (const auto& binding : bindings_) {
            binding->refresh();
        }
    }
}

}  // namespace merivane
