// Check boxes, option buttons and command buttons.

#include <QCheckBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "qt/control_widgets_kinds.h"

namespace merivane {

namespace {

// Space between a button's edge and its caption, beyond the style's frame.
constexpr int kButtonTextPadding = 3;
// The style leaves a little room around an indicator's caption for the focus
// frame.
constexpr int kIndicatorTextPadding = 2;

// The caption as the widget shows it. Right puts the box at the right end
// with the caption against it: a right-to-left layout does that. Leading
// blanks, which pad such a caption towards its box, would only push its
// start out of sight there, so they are not shown. The marks keep the
// caption itself reading left to right, so a trailing ")" or ":" stays at
// its end.
QString indicatorCaption(const std::string& caption, Alignment alignment) {
    QString text = QString::fromStdString(caption);
    if (alignment != Alignment::Right) {
        return text;
    }
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == u' ') {
        ++blanks;
    }
    text.remove(0, blanks);
    constexpr QChar kLeftToRightMark(0x200E);
    return kLeftToRightMark + text + kLeftToRightMark;
}

void showAlignment(QWidget& widget, Alignment alignment) {
    const Qt::LayoutDirection direction =
        alignment == Alignment::Right ? Qt::RightToLeft : Qt::LeftToRight;
    if (widget.layoutDirection() != direction) {
        widget.setLayoutDirection(direction);
    }
}

void showCaption(QAbstractButton& button, const QString& caption) {
    if (button.text() != caption) {
        button.setText(caption);
    }
}

bool indicatorTextFits(const QWidget& widget, QStyle::PixelMetric indicator,
                       QStyle::PixelMetric spacing, const QString& text, const QFont& font,
                       QSize size) {
    const QFontMetricsF metrics(font);
    const QStyle* style = widget.style();
    const int room = size.width() - style->pixelMetric(indicator, nullptr, &widget) -
                     style->pixelMetric(spacing, nullptr, &widget) - kIndicatorTextPadding;
    return metrics.horizontalAdvance(text) <= room && metrics.height() <= size.height();
}

// The room a button leaves for its caption inside its frame.
QMargins buttonTextMargins(const QWidget& widget) {
    const int frame = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
    return {frame + kButtonTextPadding, frame, frame + kButtonTextPadding, frame};
}

bool buttonTextFits(const QWidget& widget, const QString& text, const QFont& font, QSize size) {
    const QFontMetricsF metrics(font);
    const QSize room = size.shrunkBy(buttonTextMargins(widget));
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

// A button tall enough for two lines of its caption wraps it at word breaks.
bool buttonWraps(const QWidget& widget, const QFont& font, QSize size) {
    return size.shrunkBy(buttonTextMargins(widget)).height() >=
           2 * QFontMetricsF(font).lineSpacing();
}

bool wrappedButtonTextFits(const QWidget& widget, const QString& text, const QFont& font,
                           QSize size) {
    const QSize room = size.shrunkBy(buttonTextMargins(widget));
    const QRectF used = QFontMetricsF(font).boundingRect(QRectF(0, 0, room.width(), 1e6),
                                                         Qt::TextWordWrap | Qt::AlignHCenter, text);
    return used.width() <= room.width() && used.height() <= room.height();
}

// A push button whose caption can wrap over the lines its height allows: a
// word-wrapped label laid out inside the button shows it then. The label lets
// the mouse through, so presses, clicks and the focus stay the button's.
class WrappingButton final : public QPushButton {
public:
    WrappingButton() {
        wrapped_.setTextFormat(Qt::PlainText);
        wrapped_.setWordWrap(true);
        wrapped_.setAlignment(Qt::AlignCenter);
        wrapped_.setForegroundRole(QPalette::ButtonText);
        wrapped_.setAttribute(Qt::WA_TransparentForMouseEvents);
        wrapped_.hide();
        layout_.addWidget(&wrapped_);
    }

    // The caption ("&" marking the access key) on one line as the button's
    // own text, or wrapped in the label with the access key kept.
    void showCaption(const QString& caption, bool wrap) {
        if (!wrap) {
            if (!wrapped_.isHidden()) {
                wrapped_.hide();
                wrapped_.clear();
            }
            if (text() != caption) {
                setText(caption);
            }
            return;
        }
        const QString shown = withoutMnemonics(caption);
        if (!text().isEmpty()) {
            setText({});
        }
        if (wrapped_.text() != shown) {
            wrapped_.setText(shown);
            setAccessibleName(shown);
        }
        const QKeySequence accessKey = QKeySequence::mnemonic(caption);
        if (shortcut() != accessKey) {
            setShortcut(accessKey);
        }
        layout_.setContentsMargins(buttonTextMargins(*this));
        wrapped_.show();
    }

private:
    QHBoxLayout layout_{this};
    QLabel wrapped_{this};
};

class CheckBoxBinding final : public ControlBinding {
public:
    CheckBoxBinding(CheckBox& box, ControlHost& host)
        : ControlBinding(box, host, std::make_unique<QCheckBox>()), box_(box) {
        QObject::connect(&check(), &QAbstractButton::clicked, this,
                         [this] { userAction([this] { box_.userClick(); }); });
    }

private:
    QCheckBox& check() const { return static_cast<QCheckBox&>(widget()); }

    void refreshKind() override {
        showAlignment(check(), box_.alignment());
        showCaption(check(), indicatorCaption(box_.caption(), box_.alignment()));
        const Qt::CheckState state = box_.value() == CheckBox::kTicked   ? Qt::Checked
                                     : box_.value() == CheckBox::kGreyed ? Qt::PartiallyChecked
                                                                         : Qt::Unchecked;
        if (check().checkState() != state) {
            // PartiallyChecked turns the tristate display on by itself; the
            // user's clicks still go through the model, never through Qt's
            // three-state cycle.
            check().setCheckState(state);
        }
    }
    QString fittedText() const override {
        return withoutMnemonics(indicatorCaption(box_.caption(), box_.alignment()));
    }
    bool textFits(const QFont& font, QSize size) const override {
        return indicatorTextFits(check(), QStyle::PM_IndicatorWidth,
                                 QStyle::PM_CheckBoxLabelSpacing, fittedText(), font, size);
    }
    bool fillsBackground(bool hasBackColour) const override { return hasBackColour; }

    CheckBox& box_;
};

// A graphical check box: a push button that stays down while ticked (and
// while greyed, which only code can set).
class ToggleButtonBinding final : public ControlBinding {
public:
    ToggleButtonBinding(CheckBox& box, ControlHost& host)
        : ControlBinding(box, host, std::make_unique<QPushButton>()), box_(box) {
        button().setCheckable(true);
        button().setAutoDefault(false);
        QObject::connect(&button(), &QAbstractButton::clicked, this,
                         [this] { userAction([this] { box_.userClick(); }); });
    }

private:
    QPushButton& button() const { return static_cast<QPushButton&>(widget()); }

    void refreshKind() override {
        showCaption(button(), QString::fromStdString(box_.caption()));
        const bool down = box_.value() != CheckBox::kUnticked;
        if (button().isChecked() != down) {
            button().setChecked(down);
        }
    }
    QString fittedText() const override {
        return withoutMnemonics(QString::fromStdString(box_.caption()));
    }
    bool textFits(const QFont& font, QSize size) const override {
        return buttonTextFits(button(), fittedText(), font, size);
    }

    CheckBox& box_;
};

class OptionButtonBinding final : public ControlBinding {
public:
    OptionButtonBinding(OptionButton& option, ControlHost& host)
        : ControlBinding(option, host, std::make_unique<QRadioButton>()), option_(option) {
        // The model decides the groups (by container) and what a click on a
        // selected button does; Qt's grouping by parent widget would not
        // agree with it.
        radio().setAutoExclusive(false);
        QObject::connect(&radio(), &QAbstractButton::clicked, this,
                         [this] { userAction([this] { option_.userClick(); }); });
    }

private:
    QRadioButton& radio() const { return static_cast<QRadioButton&>(widget()); }

    void refreshKind() override {
        showAlignment(radio(), option_.alignment());
        showCaption(radio(), indicatorCaption(option_.caption(), option_.alignment()));
        if (radio().isChecked() != option_.value()) {
            radio().setChecked(option_.value());
        }
    }
    QString fittedText() const override {
        return withoutMnemonics(indicatorCaption(option_.caption(), option_.alignment()));
    }
    bool textFits(const QFont& font, QSize size) const override {
        return indicatorTextFits(radio(), QStyle::PM_ExclusiveIndicatorWidth,
                                 QStyle::PM_RadioButtonLabelSpacing, fittedText(), font, size);
    }
    bool fillsBackground(bool hasBackColour) const override { return hasBackColour; }

    OptionButton& option_;
};

class CommandButtonBinding final : public ControlBinding {
public:
    CommandButtonBinding(CommandButton& command, ControlHost& host)
        : ControlBinding(command, host, std::make_unique<WrappingButton>()), command_(command) {
        button().setAutoDefault(false);
        QObject::connect(&button(), &QAbstractButton::clicked, this,
                         [this] { userAction([this] { command_.userClick(); }); });
    }

private:
    WrappingButton& button() const { return static_cast<WrappingButton&>(widget()); }

    void refreshKind() override {
        button().showCaption(QString::fromStdString(command_.caption()), wrapped_);
    }
    QString fittedText() const override {
        return withoutMnemonics(QString::fromStdString(command_.caption()));
    }
    bool textFits(const QFont& font, QSize size) const override {
        if (buttonWraps(button(), font, size)) {
            return wrappedButtonTextFits(button(), fittedText(), font, size);
        }
        return buttonTextFits(button(), fittedText(), font, size);
    }
    // A caption that fits on one line stays the button's own text.
    void fontChosen(const QFont& font, bool fits) override {
        ControlBinding::fontChosen(font, fits);
        const QSize size = widget().size();
        wrapped_ = buttonWraps(button(), font, size) &&
                   !buttonTextFits(button(), fittedText(), font, size);
        button().showCaption(QString::fromStdString(command_.caption()), wrapped_);
    }

    CommandButton& command_;
    bool wrapped_ = false;
};

}  // namespace

std::unique_ptr<ControlBinding> makeCheckBoxBinding(CheckBox& box, ControlHost& host) {
    if (box.graphical()) {
        return std::make_unique<ToggleButtonBinding>(box, host);
    }
    return std::make_unique<CheckBoxBinding>(box, host);
}

std::unique_ptr<ControlBinding> makeOptionButtonBinding(OptionButton& button, ControlHost& host) {
    return std::make_unique<OptionButtonBinding>(button, host);
}

std::unique_ptr<ControlBinding> makeCommandButtonBinding(CommandButton& button, ControlHost& host) {
    return std::make_unique<CommandButtonBinding>(button, host);
}

}  // namespace merivane
