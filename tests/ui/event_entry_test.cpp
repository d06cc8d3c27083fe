// Errors that reach an event entry stop that handler only.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/run_time_error.h"
#include "test_form.h"
#include "ui/event_entry.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;

// Throws a RunTimeError, the kind that runEventHandler contains, unlike the logic_error in the
// test below.
[[noreturn]] void fail() {
    throw RunTimeError(RunTimeErrorKind::DivisionByZero, "Division by zero");
}

// A null handler counts as one that ran to its end, so it gives true, as an empty handler does.
TEST(EventEntry, ReportsWhetherTheHandlerRanToItsEnd) {
    EXPECT_TRUE(runEventHandler(nullptr));
    EXPECT_TRUE(runEventHandler([] {}));
    EXPECT_FALSE(runEventHandler([] { fail(); }));
}

TEST(EventEntry, FaultsOtherThanRunTimeErrorsPassThrough) {
    EXPECT_THROW(runEventHandler([] { throw std::logic_error("bug"); }), std::logic_error);
}

// The value 1 stays set although the handler failed, the handler's line after fail() never runs,
// and setValue's caller goes on without seeing the error.
TEST(EventEntry, FailingClickLeavesTheNewValueAndTheCallerGoesOn) {
    TestForm form;
    form.ck.onClick = [&form] {
        form.log.push_back("ck_Click:before");
        fail();
        form.log.push_back("ck_Click:after");
    };

    form.ck.setValue(1);
    form.log.push_back("caller goes on");

    EXPECT_EQ(form.ck.value(), 1);
    EXPECT_THAT(form.log, ElementsAre("ck_Click:before", "caller goes on"));
}

// ck's handler fails inside optA's click, and only that handler stops: optA's handler goes on and
// sees ck already at 1.
TEST(EventEntry, NestedFailureStopsOnlyTheInnerHandler) {
    TestForm form;
    form.optA.onClick = [&form] {
        form.log.push_back("optA_Click:before");
        form.ck.setValue(1);
        form.log.push_back("optA_Click:after ck=" + std::to_string(form.ck.value()));
    };
    form.ck.onClick = [&form] {
        form.log.push_back("ck_Click");
        fail();
    };

    form.optA.userClick();

    EXPECT_THAT(form.log, ElementsAre("optA_Click:before", "ck_Click", "optA_Click:after ck=1"));
}

// Each kind of control contains its handler's failure, and the value set from code stays; for
// example, choosing index 0 leaves the combo showing "1:1".
TEST(EventEntry, FailingHandlersOfEveryKindAreContained) {
    TestForm form;
    form.txt.onChange = [] { fail(); };
    form.cmd.onClick = [] { fail(); };
    form.cmb.onClick = [] { fail(); };
    form.vsb.onChange = [] { fail(); };
    form.optB.onClick = [] { fail(); };
    form.cmb.addItem("1:1");

    EXPECT_NO_THROW(form.txt.setText("x"));
    EXPECT_NO_THROW(form.cmd.click());
    EXPECT_NO_THROW(form.cmb.setListIndex(0));
    EXPECT_NO_THROW(form.vsb.setValue(5));
    EXPECT_NO_THROW(form.optB.setValue(true));
    EXPECT_EQ(form.txt.text(), "x");
    EXPECT_EQ(form.cmb.text(), "1:1");
    EXPECT_EQ(form.vsb.value(), 5);
    EXPECT_TRUE(form.optB.value());
}

// The key is passed by reference, so the '.' written before the failure is the key the box takes:
// typing ',' leaves ".".
TEST(EventEntry, FailingKeyFilterKeepsTheKeyAsItHadMadeIt) {
    TestForm form;
    form.txt.onKeyPress = [](int& key) {
        key = '.';
        fail();
    };
    form.txt.typeKey(',');
    EXPECT_EQ(form.txt.text(), ".");
}

class FailingLoadForm : public Form {
public:
    FailingLoadForm() : Form("frmFail", "Fail") {}
    std::vector<std::string> log;

protected:
    void Form_Load() override {
        log.push_back("Form_Load");
        fail();
    }
    void Form_Resize() override { log.push_back("Form_Resize"); }
};

// A failing Form_Load does not stop show(): the form still loads and becomes visible, and
// Form_Resize runs after it.
TEST(EventEntry, FailingFormLoadStillLoadsAndShowsTheForm) {
    FailingLoadForm form;
    form.show();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(form.visible());
    EXPECT_THAT(form.log, ElementsAre("Form_Load", "Form_Resize"));
}

}  // namespace
}  // namespace merivane::testing
