/*
 * Positions count UTF-8 characters and become byte offsets only when the text is sliced. Every
 * edit, from code or keys, goes through replaceSelection and storeText. These put the caret after
 * the new text, clear the selection, notify, and run Change only when the text differs. Typed keys
 * first pass the KeyPress filter, which may rewrite them.
 */
#include "ui/text_box.h"

#include <algorithm>

#include "ui/event_entry.h"
#include "runtime/utf8.h"

namespace merivane {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kDelete = 127;

}  // namespace

TextBox::TextBox(Form& owner, std::string name)
    : Control(owner, ControlKind::TextBox, std::move(name)) {}

void TextBox::setText(std::string text) {
    // Equal text returns early, so the caret and selection stay where they were.
    if (text == state_.text) {
        return;
    }
    // The caret goes to the end in characters: for "héllo" it is 5, not the byte count 6.
    const int end = static_cast<int>(utf8Length(text));
    storeText(std::move(text), end);
}

void TextBox::storeText(std::string text, int caret) {
    const bool textChanged = text != state_.text;
    state_.text = std::move(text);
    state_.selStart = caret;
    state_.selLength = 0;
    // The box notifies even when the text is unchanged, because the caret or selection may still
    // have moved.
    changed();
    if (textChanged) {
        runEventHandler(onChange);
    }
}

void TextBox::setSelStart(int start) {
    const int length = static_cast<int>(utf8Length(state_.text));
    // Starts outside the text are clamped: 9 in a 4-character text puts the caret at 4.
    start = std::clamp(start, 0, length);
    if (start == state_.selStart && state_.selLength == 0) {
        return;
    }
    state_.selStart = start;
    state_.selLength = 0;
    changed();
}

void TextBox::setSelLength(int length) {
    // The selection cannot run past the end: in "abcdef" with selStart 4, asking for 10 gives 2.
    const int room = static_cast<int>(utf8Length(state_.text)) - state_.selStart;
    assign(state_.selLength, std::clamp(length, 0, room));
}

std::string TextBox::selText() const {
    const std::size_t from = utf8Offset(state_.text, state_.selStart);
    const std::size_t to = utf8Offset(state_.text, state_.selStart + state_.selLength);
    return state_.text.substr(from, to - from);
}

void TextBox::setSelText(const std::string& text) {
    replaceSelection(text);
}

void TextBox::selectAll() {
    const int length = static_cast<int>(utf8Length(state_.text));
    if (state_.selStart == 0 && state_.selLength == length) {
        return;
    }
    state_.selStart = 0;
    state_.selLength = length;
    changed();
}

void TextBox::replaceSelection(const std::string& insert) {
    const std::size_t from = utf8Offset(state_.text, state_.selStart);
    const std::size_t to = utf8Offset(state_.text, state_.selStart + state_.selLength);
    std::string text = state_.text.substr(0, from) + insert + state_.text.substr(to);
    // With selStart 2, inserting "xy" puts the caret at 4.
    const int caret = state_.selStart + static_cast<int>(utf8Length(insert));
    storeText(std::move(text), caret);
}

void TextBox::setMultiLine(bool multiLine) {
    assign(state_.multiLine, multiLine);
}

void TextBox::setAlignment(Alignment alignment) {
    assign(state_.alignment, alignment);
}

void TextBox::typeKey(int keyAscii) {
    if (!acceptsUserInput()) {
        return;
    }
    int key = keyAscii;
    if (onKeyPress) {
        // A filter that fails leaves the key as it had made it so far.
        runEventHandler([this, &key] { onKeyPress(key); });
    }
    // With no selection, backspace first selects the character before the caret and then deletes
    // it; at position 0 it does nothing.
    if (key == kBackspace) {
        if (state_.selLength == 0) {
            if (state_.selStart == 0) {
                return;
            }
            state_.selStart -= 1;
            state_.selLength = 1;
        }
        replaceSelection("");
    } else if (key == kEnter) {
        if (state_.multiLine) {
            replaceSelection("\r\n");
        }
    } else if (key >= 32 && key != kDelete && key <= 0x10FFFF) {
        replaceSelection(utf8Encode(static_cast<char32_t>(key)));
    }
}

void TextBox::userSetText(std::string text) {
    if (acceptsUserInput()) {
        setText(std::move(text));
    }
}

void TextBox::captureDesign() {
    Control::captureDesign();
    design_ = state_;
}

void TextBox::restoreDesign() {
    Control::restoreDesign();
    state_ = design_;
}

}  // namespace merivane
