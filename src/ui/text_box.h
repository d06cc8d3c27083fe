#pragma once
// A text box: its text, a caret and selection counted in characters, the
// Change event (run whenever the text changes, from code or by the user) and
// the KeyPress event, which sees each typed character first and may replace
// it or drop it (by setting it to 0).

#include <functional>
#include <string>

#include "ui/control.h"

namespace merivane {

class TextBox : public Control {
public:
    TextBox(Form& owner, std::string name);

    const std::string& text() const { return state_.text; }
    // From code. Runs Change when the text differs from the one held; the
    // caret goes to the end.
    void setText(std::string text);

    // Caret and selection, in characters. Setting the start empties the
    // selection; both are clamped to the text.
    int selStart() const { return state_.selStart; }
    int selLength() const { return state_.selLength; }
    void setSelStart(int start);
    void setSelLength(int length);
    std::string selText() const;
    // Replaces the selection (or inserts at the caret); the caret ends after
    // the new text. Runs Change when the text changes.
    void setSelText(const std::string& text);
    void selectAll();

    bool multiLine() const { return state_.multiLine; }
    void setMultiLine(bool multiLine);
    Alignment alignment() const { return state_.alignment; }
    void setAlignment(Alignment alignment);

    // The user typed a character (a code point; 8 is backspace, 13 enter):
    // KeyPress runs first and may change or drop it; backspace then deletes
    // the selection or the character before the caret, a printable character
    // replaces the selection or goes in at the caret, enter starts a new line
    // in a multi-line box; other control characters do nothing.
    void typeKey(int keyAscii);
    // The user changed the whole text in the view (a paste, a delete): as
    // setText, when the box takes user input.
    void userSetText(std::string text);

    std::function<void()> onChange;
    std::function<void(int& keyAscii)> onKeyPress;

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    struct State {
        std::string text;
        int selStart = 0;
        int selLength = 0;
        bool multiLine = false;
        Alignment alignment = Alignment::Left;
    };

    void replaceSelection(const std::string& insert);
    void storeText(std::string text, int caret);

    State state_;
    State design_;
};

}  // namespace merivane
