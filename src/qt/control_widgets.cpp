/*
 * Binds one control model to one Qt widget and keeps the widget in step with it. attach subscribes
 * refresh to the model's change notices, and each refresh runs place, kind, font and common
 * properties in turn. Each step compares the model with the cached Shown values and writes to the
 * widget only when they differ. Focus moved by the user is passed back to the model through an
 * event filter. Free helpers convert twips to pixels, strip access-key marks and turn key presses
 * into typed codes, and makeControlBinding picks the kind's binding.
 */
#include "qt/control_widgets.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

#include "qt/control_widgets_font.h"
#include "qt/control_widgets_kinds.h"
#include "qt/qt_surface.h"
#include "runtime/run_time_error.h"

namespace merivane {

namespace {

// Codes as the KeyPress event receives them: ASCII backspace, carriage return and DEL.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kDelete = 127;

// Counts nested refreshes: a handler run by one refresh's model call can
// change the same control again.
class RefreshScope {
public:
    // The destructor lowers the depth even when a refresh step throws, so refreshing() cannot stay
    // stuck at true.
    explicit RefreshScope(int& depth) : depth_(depth) { ++depth_; }
    ~RefreshScope() { --depth_; }
    RefreshScope(const RefreshScope&) = delete;
    RefreshScope& operator=(const RefreshScope&) = delete;

private:
    int& depth_;
};

}  // namespace

int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height) {
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    // A negative width or height counts as 0, giving an empty rectangle rather than an inverted
    // one; width and height are differences of rounded edges.
    const int right = twipsToPixels(left + std::max(width, 0));
    const int bottom = twipsToPixels(top + std::max(height, 0));
    return {x, y, right - x, bottom - y};
}

QString withoutMnemonics(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    // "&File" reads "File", "A&&B" reads "A&B", and a lone trailing "&" is dropped.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                shown += u'&';
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

std::vector<int> typedCharacters(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Ctrl+Alt together is how Windows reports AltGr, which types characters.
    if (control != alt || modifiers.testFlag(Qt::MetaModifier)) {
        return {};
    }
    // Backspace and both Return keys map to fixed codes before the event's text is looked at.
    switch (event.key()) {
        case Qt::Key_Backspace:
            return {kBackspace};
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return {kEnter};
        default:
            break;
    }
    std::vector<int> typed;
    for (const char32_t codePoint : event.text().toUcs4()) {
        // One control character or DEL in the text, such as a tab (9), makes the whole press type
        // nothing.
        if (codePoint < 32 || codePoint == kDelete) {
            return {};
        }
        typed.push_back(static_cast<int>(codePoint));
    }
    return typed;
}

ControlBinding::ControlBinding(Control& control, ControlHost& host, std::unique_ptr<QWidget> widget)
    : control_(control), host_(host), widget_(std::move(widget)) {
    widget_->setObjectName(QString::fromStdString(control_.name()));
    // Lets eventFilter see the widget's focus-in events.
    widget_->installEventFilter(this);
}

ControlBinding::~ControlBinding() {
    // Zero means never subscribed; dropping the subscription stops the model from calling refresh
    // on a destroyed binding.
    if (subscription_ != 0) {
        control_.unsubscribe(subscription_);
    }
}

void ControlBinding::attach() {
    // A second attach does not subscribe again, but it still refreshes.
    if (subscription_ == 0) {
        subscription_ = control_.subscribe([this] { refresh(); });
    }
    refresh();
}

void ControlBinding::detach() {
    widget_->setParent(nullptr);
    // Clearing the cached parent makes the next refreshPlace reparent the widget.
    shown_.parent = nullptr;
}

void ControlBinding::refresh() {
    const RefreshScope scope(refreshing_);
    // Placement comes first because the font fit measures the widget's current size.
    refreshPlace();
    refreshKind();
    refreshFont();
    refreshCommon();
}

QRect ControlBinding::placement() const {
    return twipsRect(control_.left(), control_.top(), control_.width(), control_.height());
}

QSize ControlBinding::fittingSize() const {
    return widget_->size();
}

bool ControlBinding::textFits(const QFont&, QSize) const {
    return true;
}

void ControlBinding::fontChosen(const QFont& font, bool) {
    if (widget_->font() != font) {
        widget_->setFont(font);
    }
}

QString ControlBinding::shownToolTip() const {
    return QString::fromStdString(control_.toolTip());
}

void ControlBinding::refreshPlace() {
    QWidget* parent = &host_.clientArea();
    if (const Container* container = control_.container()) {
        if (ControlBinding* holder = host_.bindingFor(*container)) {
            // Falls back to the client area when the container has no binding or its binding holds
            // no child widget.
            if (QWidget* inside = holder->childParent()) {
                parent = inside;
            }
        }
    }
    if (parent != shown_.parent) {
        // Reparenting hides the widget and puts it on top of its new siblings.
        widget_->setParent(parent);
        shown_.parent = parent;
        // setParent hides the widget, so forgetting the shown visibility makes refreshCommon show
        // it again.
        shown_.visible.reset();
    }
    const QRect place = placement();
    if (place != shown_.geometry) {
        widget_->setGeometry(place);
        shown_.geometry = place;
    }
}

void ControlBinding::refreshFont() {
    const QFont preferred =
        modelFont(QApplication::font(widget_.get()), control_.fontBold(), control_.fontSize());
    const QString text = fittedText();
    const QSize size = fittingSize();
    // Fitting runs again only when the text, size, bold flag, model size or preferred font
    // changes.
    auto key = std::make_tuple(text, size, control_.fontBold(), control_.fontSize(), preferred);
    if (key == shown_.fontKey) {
        return;
    }
    shown_.fontKey = std::move(key);
    // fitFont tries the preferred point size, then steps down by 0.5 to its smallest size; at that
    // size fits comes back false if the text still does not fit.
    const FittedFont fitted =
        fitFont(preferred, [this, size](const QFont& font) { return textFits(font, size); });
    fontChosen(fitted.font, fitted.fits);
}

void ControlBinding::refreshColours() {
    const std::optional<Rgb> fore = control_.foreColour();
    const std::optional<Rgb> back = control_.backColour();
    // coloursShown is false on the first call, so the palette is built even when the model gives
    // neither colour.
    if (shown_.coloursShown && shown_.fore == fore && shown_.back == back) {
        return;
    }
    shown_.coloursShown = true;
    shown_.fore = fore;
    shown_.back = back;

    const QPalette standard = QApplication::palette(widget_.get());
    QPalette palette = standard;
    constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                                QPalette::Disabled};
    constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text,
                                                  QPalette::ButtonText};
    constexpr QPalette::ColorRole kBackRoles[] = {QPalette::Window, QPalette::Base,
                                                  QPalette::Button};
    for (const QPalette::ColorGroup group : kGroups) {
        // Every role is set, so a container's colours never reach the
        // controls inside it; a disabled control keeps the greyed text.
        for (const QPalette::ColorRole role : kTextRoles) {
            // The Disabled group keeps the standard text brush even when a fore colour is set.
            const bool own = fore && group != QPalette::Disabled;
            palette.setBrush(group, role,
                             own ? QBrush(toQColor(*fore)) : standard.brush(group, role));
        }
        for (const QPalette::ColorRole role : kBackRoles) {
            palette.setBrush(group, role,
                             back ? QBrush(toQColor(*back)) : standard.brush(group, role));
        }
    }
    widget_->setPalette(palette);
    // Each kind decides whether the Window colour is painted under the widget.
    widget_->setAutoFillBackground(fillsBackground(back.has_value()));
}

void ControlBinding::refreshCommon() {
    if (shown_.enabled != control_.enabled()) {
        widget_->setEnabled(control_.enabled());
        shown_.enabled = control_.enabled();
    }
    if (shown_.visible != control_.visible()) {
        widget_->setVisible(control_.visible());
        shown_.visible = control_.visible();
    }
    const QString toolTip = shownToolTip();
    if (shown_.toolTip != toolTip) {
        widget_->setToolTip(toolTip);
        shown_.toolTip = toolTip;
    }
    refreshColours();
    const bool focus = control_.hasFocus();
    // Only a change of the model's focus to this control moves Qt's focus, so refreshes do not
    // keep pulling the focus back.
    if (focus && !shown_.focus) {
        widget_->setFocus(Qt::OtherFocusReason);
    }
    shown_.focus = focus;
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
    // setFocus called inside refreshCommon raises FocusIn too; the refreshing check keeps that
    // from calling back into the model.
    if (watched == widget_.get() && event->type() == QEvent::FocusIn && !refreshing()) {
        try {
            control_.setFocus();
        } catch (const RunTimeError&) {
            // The model does not take the focus (its form is hidden): the
            // widget keeps it, the model's focus stays where it was.
        }
    }
    // The event is never consumed, so the widget still handles its focus-in.
    return QObject::eventFilter(watched, event);
}

std::unique_ptr<ControlBinding> makeControlBinding(Control& control, ControlHost& host) {
    switch (control.kind()) {
        case ControlKind::TextBox:
            // These casts depend on kind() matching the control's real type.
            return makeTextBoxBinding(static_cast<TextBox&>(control), host);
        case ControlKind::CheckBox:
            return makeCheckBoxBinding(static_cast<CheckBox&>(control), host);
        case ControlKind::OptionButton:
            return makeOptionButtonBinding(static_cast<OptionButton&>(control), host);
        case ControlKind::Label:
            return makeLabelBinding(static_cast<Label&>(control), host);
        case ControlKind::CommandButton:
            return makeCommandButtonBinding(static_cast<CommandButton&>(control), host);
        case ControlKind::ComboBox:
            return makeComboBoxBinding(static_cast<ComboBox&>(control), host);
        case ControlKind::ScrollBar:
            return makeScrollBarBinding(static_cast<ScrollBar&>(control), host);
        case ControlKind::Frame:
            return makeFrameBinding(static_cast<Frame&>(control), host);
        case ControlKind::PictureBox:
            return makePictureBoxBinding(static_cast<PictureBox&>(control), host);
        case ControlKind::Line:
            return makeLineBinding(static_cast<Line&>(control), host);
        case ControlKind::Image:
            return makeImageBinding(static_cast<Image&>(control), host);
        case ControlKind::MenuItem:
            // Menu entries, and any kind not listed, get no binding.
            break;
    }
    return nullptr;
}

}  // namespace merivane
