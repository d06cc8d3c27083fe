// The window-event rules: what a change from code or a user's action runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/run_time_error.h"
#include "test_form.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row of the table: the value set first, the value then assigned from code, and whether that
// assignment must log ck's Click.
struct CheckBoxCase {
    int start;
    int assigned;
    bool clicks;
};

// gtest prints a failing parameter through this overload, as "1 set to 2".
void PrintTo(const CheckBoxCase& c, std::ostream* os) {
    *os << c.start << " set to " << c.assigned;
}

class CheckBoxFromCode : public ::testing::TestWithParam<CheckBoxCase> {};

TEST_P(CheckBoxFromCode, RunsClickOnlyWhenTheValueChanges) {
    const CheckBoxCase c = GetParam();
    TestForm form;
    form.ck.setValue(c.start);
    // The log is cleared after the start value is set, so only the assignment under test is
    // compared.
    form.log.clear();

    form.ck.setValue(c.assigned);

    EXPECT_EQ(form.ck.value(), c.assigned);
    if (c.clicks) {
        // The handler already sees the new value.
        EXPECT_THAT(form.log, ElementsAre("ck_Click:" + std::to_string(c.assigned)));
    } else {
        EXPECT_THAT(form.log, IsEmpty());
    }
}

// All nine pairs of 0, 1 and 2, with a click expected exactly when the value changes; for example,
// 2 set to 0 clicks and 2 set to 2 does not.
INSTANTIATE_TEST_SUITE_P(AllValues, CheckBoxFromCode,
                         ::testing::Values(CheckBoxCase{0, 0, false}, CheckBoxCase{0, 1, true},
                                           CheckBoxCase{0, 2, true}, CheckBoxCase{1, 1, false},
                                           CheckBoxCase{1, 0, true}, CheckBoxCase{1, 2, true},
                                           CheckBoxCase{2, 2, false}, CheckBoxCase{2, 0, true},
                                           CheckBoxCase{2, 1, true}));

// A user click sends 0 or 2 to 1 and sends 1 to 0, and it logs one Click that carries the new
// value.
TEST(CheckBox, UserClickTogglesUntickedAndGreyedToTickedAndTickedToUnticked) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}, {2, 1}};
    for (const auto& [start, after] : cases) {
        TestForm form;
        form.ck.setValue(start);
        form.log.clear();
        form.ck.userClick();
        EXPECT_EQ(form.ck.value(), after) << "from " << start;
        EXPECT_THAT(form.log, ElementsAre("ck_Click:" + std::to_string(after))) << "from " << start;
    }
}

// Both 3 and -1 throw before anything changes, so the box keeps 1 and nothing is logged.
TEST(CheckBox, ValueOutsideZeroToTwoFailsAndChangesNothing) {
    TestForm form;
    form.ck.setValue(1);
    form.log.clear();
    EXPECT_THROW(form.ck.setValue(3), RunTimeError);
    EXPECT_THROW(form.ck.setValue(-1), RunTimeError);
    EXPECT_EQ(form.ck.value(), 1);
    EXPECT_THAT(form.log, IsEmpty());
}

// The box is out of the user's reach when it is disabled itself, and also when it is moved into
// fra and fra is disabled.
TEST(CheckBox, UserClickOnADisabledBoxOrInADisabledFrameDoesNothing) {
    TestForm form;
    form.ck.setEnabled(false);
    form.ck.userClick();
    EXPECT_EQ(form.ck.value(), 0);

    form.ck.setEnabled(true);
    form.ck.setContainer(&form.fra);
    form.fra.setEnabled(false);
    form.ck.userClick();
    EXPECT_EQ(form.ck.value(), 0);

    // Code still changes it, and the click runs.
    form.ck.setValue(1);
    EXPECT_THAT(form.log, ElementsAre("ck_Click:1"));
}

// Option buttons: optA and optB sit on the form, optC and optD in a frame.
struct OptionCase {
    // The instantiation's name generator turns this into the test's name, so it must be a valid
    // gtest name.
    const char* name;
    const char* selectedBefore;  // "A", "B", "C" or "" for none
    // The last letter picks the button, and the first word picks setValue(true), setValue(false)
    // or userClick.
    const char* action;          // "set X", "clear X", "click X"
    const char* selectedAfter;   // the selected buttons, in order A, B, C, D
    // The exact log after the action; "optB_Click:B" with A selected before shows that A is
    // already cleared when B's handler runs.
    std::vector<std::string> log;
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionGroup : public ::testing::TestWithParam<OptionCase> {};

// Any letter other than A, B or C gives optD.
OptionButton& button(TestForm& form, char which) {
    switch (which) {
        case 'A':
            return form.optA;
        case 'B':
            return form.optB;
        case 'C':
            return form.optC;
        default:
            return form.optD;
    }
}

// Selecting, from code or by a click, logs one Click for the newly selected button; clearing a
// button, or selecting the one already selected, logs nothing.
TEST_P(OptionGroup, SelectingRunsClickAndDeselectsTheGroupDeselectingRunsNothing) {
    const OptionCase& c = GetParam();
    TestForm form;
    for (const char* p = c.selectedBefore; *p != '\0'; ++p) {
        button(form, *p).setValue(true);
    }
    // Drops the entries logged while the start selection was set.
    form.log.clear();

    const std::string action = c.action;
    // Every action ends with its button's letter.
    OptionButton& target = button(form, action.back());
    if (action.starts_with("set")) {
        target.setValue(true);
    } else if (action.starts_with("clear")) {
        target.setValue(false);
    } else {
        target.userClick();
    }

    std::string selected;
    // Lists the selected buttons in A, B, C, D order, in the form selectedAfter uses.
    for (char which : std::string("ABCD")) {
        if (button(form, which).value()) {
            selected += which;
        }
    }
    EXPECT_EQ(selected, c.selectedAfter);
    EXPECT_EQ(form.log, c.log);
}

// The form's A and B and the frame's C and D are separate groups: setting C keeps A selected, and
// setting D clears only C.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionGroup,
    ::testing::Values(
        OptionCase{"SelectFromCode", "", "set A", "A", {"optA_Click:A"}},
        OptionCase{"SelectDeselectsTheOtherSilently", "A", "set B", "B", {"optB_Click:B"}},
        OptionCase{"SelectTheSelectedOneFromCode", "A", "set A", "A", {}},
        OptionCase{"DeselectFromCode", "A", "clear A", "", {}},
        OptionCase{"DeselectTheUnselectedOne", "A", "clear B", "A", {}},
        OptionCase{"UserClickSelects", "A", "click B", "B", {"optB_Click:B"}},
        OptionCase{"UserClickOnTheSelectedOne", "A", "click A", "A", {}},
        OptionCase{"OtherContainerIsAnotherGroup", "A", "set C", "AC", {"optC_Click:AC"}},
        OptionCase{"SelectInFrameDeselectsOnlyTheFrame", "AC", "set D", "AD", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// group() gives the option buttons that share a container, which is what splits the frame's pair
// from the form's.
TEST(OptionButton, GroupIsTheButtonsOfTheSameContainer) {
    TestForm form;
    EXPECT_THAT(form.optA.group(), ElementsAre(&form.optA, &form.optB));
    EXPECT_THAT(form.optD.group(), ElementsAre(&form.optC, &form.optD));
}

// Repeating a text, the empty one included, logs nothing, so four assignments give two entries.
TEST(TextBox, ChangeRunsOnlyWhenTheTextChanges) {
    TestForm form;
    form.txt.setText("45.5");
    form.txt.setText("45.5");
    form.txt.setText("");
    form.txt.setText("");
    EXPECT_THAT(form.log, ElementsAre("txt_Change:45.5", "txt_Change:"));
}

// A disabled box ignores the user's edit entirely: the text stays "7" and no second Change is
// logged.
TEST(TextBox, UserEditRunsChangeButNotWhenTheBoxIsDisabled) {
    TestForm form;
    form.txt.userSetText("7");
    form.txt.setEnabled(false);
    form.txt.userSetText("8");
    EXPECT_EQ(form.txt.text(), "7");
    EXPECT_THAT(form.log, ElementsAre("txt_Change:7"));
}

// Four attempts give two entries: click() from code runs even while the button is disabled, and
// userClick runs only when the button is enabled and visible.
TEST(CommandButton, CodeClickRunsAlwaysUserClickOnlyWhenReachable) {
    TestForm form;
    form.cmd.setEnabled(false);
    form.cmd.userClick();
    form.cmd.click();
    form.cmd.setEnabled(true);
    form.cmd.setVisible(false);
    form.cmd.userClick();
    form.cmd.setVisible(true);
    form.cmd.userClick();
    EXPECT_THAT(form.log, ElementsAre("cmd_Click", "cmd_Click"));
}

// With user input off, every user action is dropped, a typed key and a scroll-bar move included,
// yet a value set from code still runs the handler.
TEST(EventRules, FormThatRefusesUserInputIgnoresUserActionsOnly) {
    TestForm form;
    form.setUserInputEnabled(false);
    form.ck.userClick();
    form.optA.userClick();
    form.cmd.userClick();
    form.txt.typeKey('1');
    form.vsb.userSetValue(3);
    EXPECT_THAT(form.log, IsEmpty());

    form.ck.setValue(1);
    EXPECT_THAT(form.log, ElementsAre("ck_Click:1"));
}

// Handlers run inside the call that triggers them: ck's Click sets the text, the text's Change
// selects optB, and every nested entry is logged before ck_Click:end.
TEST(EventRules, HandlersRunNestedBeforeTheAssignmentReturns) {
    TestForm form;
    form.ck.onClick = [&form] {
        form.log.push_back("ck_Click:start");
        form.txt.setText("13");
        form.log.push_back("ck_Click:end");
    };
    form.txt.onChange = [&form] {
        form.log.push_back("txt_Change:" + form.txt.text() +
                           " ck=" + std::to_string(form.ck.value()));
        form.optB.setValue(true);
    };

    form.ck.setValue(1);
    form.log.push_back("after setValue");

    EXPECT_THAT(form.log, ElementsAre("ck_Click:start", "txt_Change:13 ck=1", "optB_Click:B",
                                      "ck_Click:end", "after setValue"));
}

TEST(EventRules, HandlerThatResetsItsOwnControlRunsAgainNested) {
    // A click handler that unticks its own box runs once more for the
    // unticking, since a change made by code runs the handler as a click
    // does; a form that must not re-run guards itself.
    TestForm form;
    form.ck.onClick = [&form] {
        form.log.push_back("ck_Click:" + std::to_string(form.ck.value()));
        form.ck.setValue(0);
    };
    // The nested run assigns 0 again, which is no change, so the chain stops after two entries.
    form.ck.setValue(1);
    EXPECT_THAT(form.log, ElementsAre("ck_Click:1", "ck_Click:0"));
    EXPECT_EQ(form.ck.value(), 0);
}

// Only real changes count: text "a", enabled false and the first move give three; the repeats and
// the empty caption give none.
TEST(Observers, ToldOfRealChangesOnlyAndNotAfterUnsubscribing) {
    TestForm form;
    int told = 0;
    const int id = form.txt.subscribe([&told] { ++told; });
    form.txt.setText("a");
    form.txt.setText("a");
    form.txt.setCaption("");
    form.txt.setEnabled(false);
    form.txt.setEnabled(false);
    form.txt.move(10, 20, 30, 40);
    form.txt.move(10, 20, 30, 40);
    EXPECT_EQ(told, 3);

    // The id from subscribe is what unsubscribe takes.
    form.txt.unsubscribe(id);
    form.txt.setText("b");
    EXPECT_EQ(told, 3);
}

TEST(Observers, ToldBeforeTheHandlerRuns) {
    TestForm form;
    form.ck.subscribe([&form] { form.log.push_back("view:" + std::to_string(form.ck.value())); });
    form.ck.setValue(1);
    // The observer sees the new value before the Click handler runs.
    EXPECT_THAT(form.log, ElementsAre("view:1", "ck_Click:1"));
}

// optA is cleared without a Click, yet its observer is still told once.
TEST(Observers, DeselectedOptionButtonTellsItsView) {
    TestForm form;
    form.optA.setValue(true);
    int toldA = 0;
    form.optA.subscribe([&toldA] { ++toldA; });
    form.optB.setValue(true);
    EXPECT_EQ(toldA, 1);
}

// The first callback removes itself during the first change. It runs once while the second
// callback runs for both changes, so removing one callback skips none of the others.
TEST(Observers, CallbackMayUnsubscribeItselfWhileBeingTold) {
    TestForm form;
    int first = 0;
    int second = 0;
    int firstId = 0;
    firstId = form.ck.subscribe([&] {
        ++first;
        form.ck.unsubscribe(firstId);
    });
    form.ck.subscribe([&] { ++second; });
    form.ck.setValue(1);
    form.ck.setValue(0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace merivane::testing
