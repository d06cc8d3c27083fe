// Text boxes: typed characters go through the model's KeyPress filter, and
// the model's text and caret drive the widget.

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextOption>
#include <utility>

#include "qt/control_widgets_kinds.h"

namespace merivane {

namespace {

// The box keeps one pixel between its frame and the text, above and below.
constexpr int kLineEditVerticalMargin = 1;
// QLineEdit's own margin beside its text, each side, in pixels.
constexpr int kLineEditTextMargin = 2;

int utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// Caret positions: the model counts characters (code points) and a CR LF
// pair as two; Qt counts UTF-16 units, and a multi-line widget holds a line
// break as one. Both walk the model's text. A position between CR and LF
// maps to the line break itself.
struct Positions {
    int model = 0;
    int shown = 0;
};

// Walks the model's text from its start, counting both positions, until
// reached() says the walk has come far enough or the text ends.
template <typename Reached>
Positions walkPositions(const std::string& text, bool crLfAsOne, Reached reached) {
    Positions at;
    std::size_t i = 0;
    while (i < text.size() && !reached(at)) {
        if (crLfAsOne && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            at.model += 2;
            at.shown += 1;
            i += 2;
            continue;
        }
        const int length = utf8SequenceLength(static_cast<unsigned char>(text[i]));
        at.model += 1;
        at.shown += length == 4 ? 2 : 1;  // beyond the BMP: a surrogate pair
        i += static_cast<std::size_t>(length);
    }
    return at;
}

int toWidgetPosition(const std::string& text, int modelPosition, bool crLfAsOne) {
    return walkPositions(text, crLfAsOne,
                         [&](const Positions& at) { return at.model >= modelPosition; })
        .shown;
}

int toModelPosition(const std::string& text, int widgetPosition, bool crLfAsOne) {
    return walkPositions(text, crLfAsOne,
                         [&](const Positions& at) { return at.shown >= widgetPosition; })
        .model;
}

Qt::Alignment horizontalAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

// What the single-line and multi-line boxes share: the key filter, the
// user's other edits, and the caret in both directions.
class TextBoxBinding : public ControlBinding {
protected:
    TextBoxBinding(TextBox& box, ControlHost& host, std::unique_ptr<QWidget> widget, bool crLfAsOne)
        : ControlBinding(box, host, std::move(widget)), box_(box), crLfAsOne_(crLfAsOne) {}

    // The widget's text as the model would hold it, and the model's text as
    // the widget shows it.
    virtual std::string shownText() const = 0;
    virtual void showText(const std::string& text) = 0;
    // Selection (or caret when both are equal) in widget positions.
    virtual std::pair<int, int> shownSelection() const = 0;
    virtual void showSelection(int start, int end) = 0;
    virtual int shownCaret() const = 0;

    void refreshKind() override {
        if (shownText() != box_.text()) {
            showText(box_.text());
        }
        if (!selectionHeld_) {
            const std::string& text = box_.text();
            const int start = toWidgetPosition(text, box_.selStart(), crLfAsOne_);
            const int end = toWidgetPosition(text, box_.selStart() + box_.selLength(), crLfAsOne_);
            // Compared first: setting an equal selection would turn a
            // selection made leftwards into one made rightwards.
            if (shownSelection() != std::pair(start, end)) {
                showSelection(start, end);
            }
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget() && event->type() == QEvent::KeyPress) {
            const std::vector<int> typed = typedCharacters(*static_cast<QKeyEvent*>(event));
            if (!typed.empty()) {
                userAction([this, &typed] {
                    pushSelection();
                    for (const int key : typed) {
                        box_.typeKey(key);
                    }
                });
                return true;
            }
        }
        return ControlBinding::eventFilter(watched, event);
    }

    // A paste, cut, delete or undo: the widget changed its text itself.
    void textEditedByUser() {
        userAction([this] {
            const std::string text = shownText();
            const int caret = toModelPosition(text, shownCaret(), crLfAsOne_);
            selectionHeld_ = true;
            box_.userSetText(text);
            if (box_.text() == text) {
                // setText puts the caret at the end; the user's stays where
                // the edit left it.
                box_.setSelStart(caret);
            }
            selectionHeld_ = false;
        });
    }

    // The user moved the caret or selected: the model follows, so that code
    // reading the selection, and the next typed key, see it.
    void pushSelection() {
        if (refreshing() || selectionHeld_) {
            return;
        }
        const std::string& text = box_.text();
        if (shownText() != text) {
            return;  // mid-edit: the text reaches the model first
        }
        const auto [start, end] = shownSelection();
        const int modelStart = toModelPosition(text, start, crLfAsOne_);
        const int modelEnd = toModelPosition(text, end, crLfAsOne_);
        selectionHeld_ = true;
        box_.setSelStart(modelStart);
        box_.setSelLength(modelEnd - modelStart);
        selectionHeld_ = false;
    }

    TextBox& box_;

private:
    bool crLfAsOne_;
    // While the widget's selection is the one to keep, refreshes leave it.
    bool selectionHeld_ = false;
};

class LineEditBinding final : public TextBoxBinding {
public:
    LineEditBinding(TextBox& box, ControlHost& host)
        : TextBoxBinding(box, host, std::make_unique<QLineEdit>(), false) {
        QObject::connect(&edit(), &QLineEdit::textEdited, this, [this] { textEditedByUser(); });
        QObject::connect(&edit(), &QLineEdit::cursorPositionChanged, this,
                         [this] { pushSelection(); });
        QObject::connect(&edit(), &QLineEdit::selectionChanged, this, [this] { pushSelection(); });
    }

private:
    QLineEdit& edit() const { return static_cast<QLineEdit&>(widget()); }

    std::string shownText() const override { return edit().text().toStdString(); }
    // A box the user is not in shows its text from the start, wherever the
    // model's caret is: a long number written by the program reads from its
    // sign.
    void showText(const std::string& text) override {
        edit().setText(QString::fromStdString(text));
        if (!edit().hasFocus()) {
            edit().setCursorPosition(0);
        }
    }
    std::pair<int, int> shownSelection() const override {
        if (!edit().hasSelectedText()) {
            return {edit().cursorPosition(), edit().cursorPosition()};
        }
        return {edit().selectionStart(), edit().selectionEnd()};
    }
    void showSelection(int start, int end) override {
        if (start == end) {
            edit().setCursorPosition(edit().hasFocus() ? start : 0);
        } else {
            edit().setSelection(start, end - start);
        }
    }
    int shownCaret() const override { return edit().cursorPosition(); }

    void refreshKind() override {
        const Qt::Alignment alignment = horizontalAlignment(box_.alignment()) | Qt::AlignVCenter;
        if (edit().alignment() != alignment) {
            edit().setAlignment(alignment);
        }
        TextBoxBinding::refreshKind();
    }
    // Only the line's height has to fit: the text scrolls sideways.
    bool textFits(const QFont& font, QSize size) const override {
        const int frame =
            edit().style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit());
        const int room = size.height() - 2 * (frame + kLineEditVerticalMargin);
        return QFontMetricsF(font).height() <= room;
    }

    // A text wider than the box (a number the program wrote with all its
    // digits) can still be read whole in the tool tip, below the box's own.
    QString shownToolTip() const override {
        const QString tip = ControlBinding::shownToolTip();
        const QString text = edit().text();
        if (showsWhole(text)) {
            return tip;
        }
        return tip.isEmpty() ? text : tip + u'\n' + text;
    }
    bool showsWhole(const QString& text) const {
        QStyleOptionFrame option;
        option.initFrom(&edit());
        option.lineWidth = edit().hasFrame() ? edit().style()->pixelMetric(
                                                   QStyle::PM_DefaultFrameWidth, &option, &edit())
                                             : 0;
        const QRect room =
            edit().style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit());
        return QFontMetricsF(edit().font()).horizontalAdvance(text) <=
               room.width() - 2 * kLineEditTextMargin;
    }
};

class PlainTextBinding final : public TextBoxBinding {
public:
    PlainTextBinding(TextBox& box, ControlHost& host)
        : TextBoxBinding(box, host, std::make_unique<QPlainTextEdit>(), true) {
        edit().setTabChangesFocus(true);
        QObject::connect(&edit(), &QPlainTextEdit::textChanged, this, [this] {
            if (!refreshing()) {
                textEditedByUser();
            }
        });
        QObject::connect(&edit(), &QPlainTextEdit::cursorPositionChanged, this,
                         [this] { pushSelection(); });
        QObject::connect(&edit(), &QPlainTextEdit::selectionChanged, this,
                         [this] { pushSelection(); });
    }

private:
    QPlainTextEdit& edit() const { return static_cast<QPlainTextEdit&>(widget()); }

    // The model ends its lines with CR LF; the widget with one break.
    std::string shownText() const override {
        return edit().toPlainText().replace(u'\n', QStringLiteral("\r\n")).toStdString();
    }
    void showText(const std::string& text) override {
        edit().setPlainText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), "\n"));
    }
    std::pair<int, int> shownSelection() const override {
        const QTextCursor cursor = edit().textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }
    void showSelection(int start, int end) override {
        QTextCursor cursor = edit().textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        edit().setTextCursor(cursor);
    }
    int shownCaret() const override { return edit().textCursor().position(); }

    void refreshKind() override {
        const Qt::Alignment alignment = horizontalAlignment(box_.alignment());
        QTextOption option = edit().document()->defaultTextOption();
        if (option.alignment() != alignment) {
            option.setAlignment(alignment);
            edit().document()->setDefaultTextOption(option);
        }
        TextBoxBinding::refreshKind();
    }
};

}  // namespace

std::unique_ptr<ControlBinding> makeTextBoxBinding(TextBox& box, ControlHost& host) {
    if (box.multiLine()) {
        return std::make_unique<PlainTextBinding>(box, host);
    }
    return std::make_unique<LineEditBinding>(box, host);
}

}  // namespace merivane
