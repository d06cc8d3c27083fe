// Combo boxes and scroll bars: which changes run Click, Change and Scroll.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/run_time_error.h"
#include "test_form.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The list starts as "1:1", "1:2", "1:5" with data 5 on item 2 and nothing chosen, so listIndex is
// -1.
class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* scale : {"1:1", "1:2", "1:5"}) {
            form.cmb.addItem(scale);
        }
        form.cmb.setItemData(2, 5);
    }
    TestForm form;
};

// Repeating index 1 logs nothing. userSelect(2) logs the click, and setListIndex(-1) runs Click
// with empty text.
TEST_F(ComboBoxTest, ChoosingAnItemRunsClickWithTheItemsText) {
    form.cmb.setListIndex(1);
    form.cmb.setListIndex(1);
    form.cmb.userSelect(2);
    form.cmb.setListIndex(-1);
    EXPECT_EQ(form.cmb.text(), "");
    EXPECT_EQ(form.cmb.itemData(2), 5);
    EXPECT_THAT(form.log, ElementsAre("cmb_Click:1:2", "cmb_Click:1:5", "cmb_Click:"));
}

// The choice is "1:1". setText("1:2") logs one Change and the repeated user text logs none.
// listIndex stays 0 even though the text matches item 1.
TEST_F(ComboBoxTest, TextRunsChangeAndLeavesTheChoice) {
    form.cmb.setListIndex(0);
    form.log.clear();
    form.cmb.setText("1:2");
    form.cmb.userSetText("1:2");
    EXPECT_EQ(form.cmb.listIndex(), 0);
    EXPECT_THAT(form.log, ElementsAre("cmb_Change:1:2"));
}

// In this style, code text that matches an item selects it (index 2) and runs Click. Text from
// code that matches no item throws, and the same text from the user is ignored.
TEST_F(ComboBoxTest, DropdownListTakesOnlyItsItems) {
    form.cmb.setStyle(ComboStyle::DropdownList);
    form.cmb.setText("1:5");
    EXPECT_EQ(form.cmb.listIndex(), 2);
    EXPECT_THROW(form.cmb.setText("1:7"), RunTimeError);
    form.cmb.userSetText("1:7");
    EXPECT_EQ(form.cmb.text(), "1:5");
    EXPECT_THAT(form.log, ElementsAre("cmb_Click:1:5"));
}

// The choice starts on "1:5" (index 2). Inserting at 0 moves it to 3, removing "1:1" brings it
// back to 2, and removing the chosen item gives -1.
TEST_F(ComboBoxTest, EditingTheListKeepsTheChoiceOnItsItemAndRunsNothing) {
    form.cmb.setListIndex(2);
    form.log.clear();
    form.cmb.addItem(" World", 0);
    EXPECT_EQ(form.cmb.listIndex(), 3);
    form.cmb.removeItem(1);
    EXPECT_EQ(form.cmb.listIndex(), 2);
    EXPECT_EQ(form.cmb.list(2), "1:5");
    form.cmb.removeItem(2);
    EXPECT_EQ(form.cmb.listIndex(), -1);
    form.cmb.clear();
    EXPECT_EQ(form.cmb.listCount(), 0);
    EXPECT_EQ(form.cmb.text(), "");
    EXPECT_THAT(form.log, IsEmpty());
}

TEST_F(ComboBoxTest, BadIndexesFail) {
    EXPECT_THROW(form.cmb.setListIndex(3), RunTimeError);
    EXPECT_THROW(form.cmb.setListIndex(-2), RunTimeError);
    EXPECT_THROW(form.cmb.removeItem(3), RunTimeError);
    EXPECT_THROW(form.cmb.list(-1), RunTimeError);
    EXPECT_THROW(form.cmb.addItem("x", 4), RunTimeError);
    // None of the failed calls changed the choice.
    EXPECT_EQ(form.cmb.listIndex(), -1);
}

class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Max becomes 100, and clearing the log keeps the setup out of the tests.
        form.vsb.setMax(100);
        form.log.clear();
    }
    TestForm form;
};

TEST_F(ScrollBarTest, CodeChangeRunsChangeAndOutOfRangeFails) {
    form.vsb.setValue(40);
    form.vsb.setValue(40);
    EXPECT_THROW(form.vsb.setValue(101), RunTimeError);
    EXPECT_THROW(form.vsb.setValue(-1), RunTimeError);
    EXPECT_EQ(form.vsb.value(), 40);
    // The repeated 40 logs nothing, and the throws for 101 and -1 leave the value at 40.
    EXPECT_THAT(form.log, ElementsAre("vsb_Change:40"));
}

TEST_F(ScrollBarTest, DraggingRunsScrollAndTheReleaseOneChange) {
    form.vsb.userScroll(10);
    form.vsb.userScroll(10);
    form.vsb.userScroll(250);
    form.vsb.userEndScroll();
    // The repeated 10 logs nothing and 250 is clamped to 100. The release runs one Change for the
    // whole move from 0 to 100.
    EXPECT_THAT(form.log, ElementsAre("vsb_Scroll:10", "vsb_Scroll:100", "vsb_Change:100"));
}

TEST_F(ScrollBarTest, DragBackToTheStartRunsNoChange) {
    form.vsb.userScroll(30);
    form.vsb.userScroll(0);
    form.vsb.userEndScroll();
    // The drag ends on its starting value 0, so the release runs no Change.
    EXPECT_THAT(form.log, ElementsAre("vsb_Scroll:30", "vsb_Scroll:0"));
}

TEST_F(ScrollBarTest, NarrowerRangeMovesTheValueWithAChange) {
    form.vsb.setValue(80);
    form.vsb.setMax(50);
    form.vsb.setMin(60);  // a reversed range: 50 to 60
    EXPECT_EQ(form.vsb.value(), 50);
    form.vsb.userSetValue(70);
    EXPECT_EQ(form.vsb.value(), 60);
    // Trace: 80 is logged. setMax(50) clamps the value to 50. setMin(60) keeps 50, which is inside
    // the range. The user's 70 is clamped to 60.
    EXPECT_THAT(form.log, ElementsAre("vsb_Change:80", "vsb_Change:50", "vsb_Change:60"));
}

TEST_F(ScrollBarTest, KeyPressRunsItsHandlerAndStepsMustBePositive) {
    int pressed = 0;
    form.vsb.onKeyPress = [&pressed](int& key) { pressed = key; };
    form.vsb.typeKey('a');
    EXPECT_EQ(pressed, 'a');
    EXPECT_THROW(form.vsb.setLargeChange(0), RunTimeError);
    // The rejected 0 leaves largeChange at 1.
    EXPECT_EQ(form.vsb.largeChange(), 1);
}

// The wheel over a picture box moves the bars it names by small steps, as a
// user's step does: clamped, Change once per turn, nothing while the form
// takes no input.
TEST_F(ScrollBarTest, TheWheelOverABoxStepsTheBarsItNames) {
    PictureBox list{form, "list"};
    form.vsb.setSmallChange(7);
    list.setScrollBars(&form.vsb, nullptr);
    EXPECT_TRUE(list.scrolls());
    list.userWheel(3, 5);  // no bar sideways: only down counts
    list.userWheel(20, 0);
    list.userWheel(-1, 0);
    // Steps of 7: 3 turns give 21, 20 turns give 140, clamped to 100, and -1 turn gives 93.
    EXPECT_THAT(form.log, ElementsAre("vsb_Change:21", "vsb_Change:100", "vsb_Change:93"));
    form.setUserInputEnabled(false);
    list.userWheel(-3, 0);
    EXPECT_EQ(form.vsb.value(), 93);
    // A box with no bars named does not scroll.
    EXPECT_FALSE(PictureBox(form, "plain").scrolls());
}

}  // namespace
}  // namespace merivane::testing
