// Typing into a text box: the key filter, the caret and the selection.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "test_form.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Key filters as the forms write them.
void noFilter(int&) {}
// Each filter works by rewriting the key in place. Setting it to 0 drops the key.
void commaToPoint(int& key) {
    if (key == ',') {
        key = '.';
    }
}
void dropLetters(int& key) {
    if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z')) {
        key = 0;
    }
}
void dropBackspace(int& key) {
    if (key == 8) {
        key = 0;
    }
}

// One keystroke into a text box, together with the text and caret expected after it.
struct TypingCase {
    const char* name;
    std::string text;
    int selStart;  // -1: the caret at the end as setText leaves it
    int selLength;
    bool multiLine;
    void (*filter)(int&);
    int key;
    std::string expected;
    // The caret after typing; the selection length is always expected to be 0.
    int expectedCaret;
};

// gtest prints a failing parameter with this, so only the case name is shown.
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class Typing : public ::testing::TestWithParam<TypingCase> {};

// Each case gets a fresh form. The selection is set after the text because setText moves the caret
// to the end. The log is cleared so that setText's own Change is not counted.
TEST_P(Typing, FilterThenEdit) {
    const TypingCase& c = GetParam();
    TestForm form;
    form.txt.setMultiLine(c.multiLine);
    form.txt.setText(c.text);
    if (c.selStart >= 0) {
        form.txt.setSelStart(c.selStart);
        form.txt.setSelLength(c.selLength);
    }
    form.txt.onKeyPress = c.filter;
    form.log.clear();

    form.txt.typeKey(c.key);

    EXPECT_EQ(form.txt.text(), c.expected);
    EXPECT_EQ(form.txt.selStart(), c.expectedCaret);
    EXPECT_EQ(form.txt.selLength(), 0);
    // Text that did not change must run no Change.
    if (c.expected == c.text) {
        EXPECT_THAT(form.log, IsEmpty());
    } else {
        EXPECT_THAT(form.log, ElementsAre("txt_Change:" + c.expected));
    }
}

// Each case's name becomes its test name. In the accented case, 0xE9 is stored as two UTF-8 bytes
// yet the caret is at 4, so it counts characters; Backspace then removes both bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    ::testing::Values(
        TypingCase{"AppendsAtTheEnd", "12", -1, 0, false, noFilter, '3', "123", 3},
        TypingCase{"FilterReplacesTheKey", "12", -1, 0, false, commaToPoint, ',', "12.", 3},
        TypingCase{"FilterDropsTheKey", "12", -1, 0, false, dropLetters, 'x', "12", 2},
        TypingCase{"FilterLetsOthersPass", "12", -1, 0, false, dropLetters, '-', "12-", 3},
        TypingCase{"BackspaceDeletesBeforeTheCaret", "123", -1, 0, false, noFilter, 8, "12", 2},
        TypingCase{"BackspaceAtTheStart", "123", 0, 0, false, noFilter, 8, "123", 0},
        TypingCase{"BackspaceInAnEmptyBox", "", -1, 0, false, noFilter, 8, "", 0},
        TypingCase{"BackspaceInTheMiddle", "123", 1, 0, false, noFilter, 8, "23", 0},
        TypingCase{"BackspaceDeletesTheSelection", "12345", 1, 3, false, noFilter, 8, "15", 1},
        TypingCase{"FilterDropsBackspace", "123", -1, 0, false, dropBackspace, 8, "123", 3},
        TypingCase{"InsertsAtTheCaret", "123", 1, 0, false, noFilter, '9', "1923", 2},
        TypingCase{"ReplacesTheSelection", "123", 1, 1, false, noFilter, 'x', "1x3", 2},
        TypingCase{"EnterIgnoredInOneLine", "ab", -1, 0, false, noFilter, 13, "ab", 2},
        TypingCase{"EnterBreaksAMultiLineBox", "ab", -1, 0, true, noFilter, 13, "ab\r\n", 4},
        TypingCase{"OtherControlKeysIgnored", "ab", -1, 0, false, noFilter, 1, "ab", 2},
        TypingCase{"AccentedCharacter", "caf", -1, 0, false, noFilter, 0xE9, "caf\xC3\xA9", 4},
        TypingCase{"BackspaceRemovesAWholeCharacter", "caf\xC3\xA9", -1, 0, false, noFilter, 8,
                   "caf", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// '4' and then backspace leave the box empty. Once the box is disabled, the filter no longer sees
// keys.
TEST(TextBoxTyping, FilterSeesTheTypedKeyAndDisabledBoxSeesNothing) {
    TestForm form;
    std::vector<int> seen;
    form.txt.onKeyPress = [&seen](int& key) { seen.push_back(key); };
    form.txt.typeKey('4');
    form.txt.typeKey(8);
    form.txt.setEnabled(false);
    form.txt.typeKey('5');
    EXPECT_THAT(seen, ElementsAre('4', 8));
    EXPECT_EQ(form.txt.text(), "");
}

// setText("9") inside the filter moves the caret to 1, so the replacement 'x' is inserted after it
// instead of at the old caret.
TEST(TextBoxTyping, FilterThatRewritesTheBoxTypesAtTheNewCaret) {
    // A filter that rewrites the box and drops the key.
    TestForm form;
    form.txt.setText("123456");
    form.txt.onKeyPress = [&form](int& key) {
        form.txt.setText("9");
        key = 'x';
    };
    form.txt.typeKey('1');
    EXPECT_EQ(form.txt.text(), "9x");
}

// The caret cannot go past the 6 characters. From 2, a length of 99 clamps to 4. Only setText and
// setSelText log a Change.
TEST(TextBoxSelection, SetTextPutsTheCaretAtTheEndAndSelectionsClamp) {
    TestForm form;
    form.txt.setText("45.748");
    EXPECT_EQ(form.txt.selStart(), 6);
    form.txt.setSelStart(99);
    EXPECT_EQ(form.txt.selStart(), 6);
    form.txt.setSelStart(2);
    form.txt.setSelLength(99);
    EXPECT_EQ(form.txt.selLength(), 4);
    EXPECT_EQ(form.txt.selText(), ".748");
    form.txt.selectAll();
    EXPECT_EQ(form.txt.selText(), "45.748");
    form.txt.setSelText("0");
    EXPECT_EQ(form.txt.text(), "0");
    EXPECT_THAT(form.log, ElementsAre("txt_Change:45.748", "txt_Change:0"));
}

}  // namespace
}  // namespace merivane::testing
