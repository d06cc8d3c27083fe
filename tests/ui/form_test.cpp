// The life of a window: load, show, hide, unload, refusal, reset of the
// controls, lookup, focus.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/run_time_error.h"
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/container.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/menu_item.h"
#include "ui/text_box.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Board is the form under test: each handler appends its name to log, refuse is handed back as
// Form_Unload's cancel, and the constructor's values are the design state that an unload restores.
class Board : public Form {
public:
    Board() : Form("frmBoard", "Board") {
        // This value is set in the constructor, so the unload test expects it back ("45"). The "9"
        // that Form_Load puts in txtLON is not restored this way.
        txtLAT.setText("45");
        ckDst.onClick = [this] { log.push_back("ckDst_Click"); };
        txtLAT.onGotFocus = [this] { log.push_back("txtLAT_GotFocus"); };
        txtLAT.onLostFocus = [this] { log.push_back("txtLAT_LostFocus"); };
        txtLON.onGotFocus = [this] { log.push_back("txtLON_GotFocus"); };
        // The two cmdSign labels share one name and differ only by index, which is how find(name,
        // index) tells them apart.
        cmdSign0.setIndex(0);
        cmdSign1.setIndex(1);
    }

    std::vector<std::string> log;
    // A non-zero value becomes Form_Unload's cancel, so unload() returns false and the form stays
    // as it was.
    int refuse = 0;
    int loads = 0;  // a member variable of the form: survives an unload

    TextBox txtLAT{*this, "txtLAT"};
    TextBox txtLON{*this, "txtLON"};
    CheckBox ckDst{*this, "ckDst"};
    Label cmdSign0{*this, "cmdSign"};
    Label cmdSign1{*this, "cmdSign"};
    MenuItem mnuFile{*this, "mnuFile"};
    // mnuApri has mnuFile as its parent, so it shows in mnuFile.items() and not in menus(). It is
    // still listed in controls() after mnuFile.
    MenuItem mnuApri{mnuFile, "mnuApri"};
    MenuItem mnuLang{*this, "mnuLang"};

protected:
    void Form_Load() override {
        ++loads;
        log.push_back("Form_Load");
        txtLON.setText("9");
    }
    void Form_Unload(int& cancel) override {
        log.push_back("Form_Unload");
        cancel = refuse;
    }
    void Form_Resize() override { log.push_back("Form_Resize"); }
};

// The second load on an already loaded form runs no Form_Load, and load alone leaves the form
// hidden.
TEST(FormLife, LoadRunsFormLoadOnce) {
    Board board;
    board.load();
    board.load();
    EXPECT_TRUE(board.isLoaded());
    EXPECT_FALSE(board.visible());
    EXPECT_THAT(board.log, ElementsAre("Form_Load"));
}

// The first show loads the form, which logs Form_Load and then Form_Resize. After hide, show(true)
// adds nothing to the log but sets modal.
TEST(FormLife, ShowLoadsFirstAndResizesOnTheFirstShowOnly) {
    Board board;
    board.show();
    board.hide();
    EXPECT_FALSE(board.visible());
    board.show(true);
    EXPECT_TRUE(board.visible());
    EXPECT_TRUE(board.modal());
    EXPECT_THAT(board.log, ElementsAre("Form_Load", "Form_Resize"));
}

// The setClientSize before load logs nothing. After load, the same 14010x10710 logs nothing
// either, so only the change to 9000x6000 runs Form_Resize.
TEST(FormLife, ClientSizeChangeResizesOnlyALoadedForm) {
    Board board;
    board.setClientSize(14010, 10710);
    board.load();
    board.setClientSize(14010, 10710);
    board.setClientSize(9000, 6000);
    EXPECT_EQ(board.clientWidth(), 9000);
    EXPECT_THAT(board.log, ElementsAre("Form_Load", "Form_Resize"));
}

// With refuse = 1, unload returns false and keeps the load, the visibility and the edited text
// "12".
TEST(FormLife, RefusedUnloadKeepsEverything) {
    Board board;
    board.show();
    board.txtLAT.setText("12");
    board.refuse = 1;
    EXPECT_FALSE(board.unload());
    EXPECT_TRUE(board.isLoaded());
    EXPECT_TRUE(board.visible());
    EXPECT_EQ(board.txtLAT.text(), "12");
}

// The log is cleared after show so that only unload's own steps are checked. The expected values
// are the constructor's: "45", enabled, 0, unchecked and caption "Board".
TEST(FormLife, UnloadHidesAndPutsTheControlsBackSilently) {
    Board board;
    board.show(true);
    board.txtLAT.setText("12");
    board.txtLAT.setEnabled(false);
    board.ckDst.setValue(1);
    board.mnuApri.setChecked(true);
    board.setCaption("Other");
    board.log.clear();

    EXPECT_TRUE(board.unload());

    EXPECT_FALSE(board.isLoaded());
    EXPECT_FALSE(board.visible());
    EXPECT_FALSE(board.modal());
    EXPECT_EQ(board.txtLAT.text(), "45");
    EXPECT_TRUE(board.txtLAT.enabled());
    EXPECT_EQ(board.ckDst.value(), 0);
    EXPECT_FALSE(board.mnuApri.checked());
    EXPECT_EQ(board.caption(), "Board");
    // Form_Load's own change is not part of the design state.
    EXPECT_EQ(board.txtLON.text(), "");
    // No click ran for the reset of ckDst.
    EXPECT_THAT(board.log, ElementsAre("Form_Unload"));
}

// loads is a plain member that unload does not reset, so it counts both loads. txtLON is "9" again
// because Form_Load ran a second time.
TEST(FormLife, LoadAfterUnloadRunsFormLoadAgainAndKeepsMemberVariables) {
    Board board;
    board.show();
    board.unload();
    board.show();
    EXPECT_EQ(board.loads, 2);
    EXPECT_EQ(board.txtLON.text(), "9");
}

// Unloading a form that is not loaded still returns true, with no Form_Unload.
TEST(FormLife, UnloadOfAFormNotLoadedRunsNothing) {
    Board board;
    EXPECT_TRUE(board.unload());
    EXPECT_THAT(board.log, IsEmpty());
}

// Form_Unload here calls unload() again from inside the unload already under way.
class SelfClosingForm : public Form {
public:
    SelfClosingForm() : Form("frmSelf", "Self") {}
    int unloads = 0;

protected:
    void Form_Unload(int&) override {
        ++unloads;
        unload();
    }
};

// unloads staying at 1 shows the inner unload() did not run Form_Unload a second time.
TEST(FormLife, UnloadAskedForInsideFormUnloadIsTheOneUnderWay) {
    SelfClosingForm form;
    form.show();
    EXPECT_TRUE(form.unload());
    EXPECT_EQ(form.unloads, 1);
    EXPECT_FALSE(form.isLoaded());
}

// Each notice records the form's state and the log size. log=2 counts Form_Load and Form_Resize,
// the third notice comes from setCaption, and log=3 adds Form_Unload.
TEST(FormLife, ObserversSeeEveryStepAndAModalShowWithItsResizeDone) {
    Board board;
    std::vector<std::string> seen;
    board.subscribe([&] {
        seen.push_back(std::string(board.isLoaded() ? "loaded" : "unloaded") +
                       (board.visible() ? ",visible" : "") + (board.modal() ? ",modal" : "") +
                       " log=" + std::to_string(board.log.size()));
    });
    board.show(true);
    board.setCaption("X");
    board.unload();
    // The load is told before Form_Load runs; the modal show last, after
    // Form_Load and Form_Resize, so a view may block there.
    EXPECT_THAT(seen, ElementsAre("loaded log=0", "loaded,visible,modal log=2",
                                  "loaded,visible,modal log=2", "unloaded log=3"));
}

// controls() follows member construction order. find ignores case ("TXTlat"), returns the first
// match when no index is given, and returns nullptr when asked for index 0 of a control that has
// no index.
TEST(FormControls, CreationOrderLookupAndMenus) {
    Board board;
    std::vector<std::string> names;
    for (const Control* c : board.controls()) {
        names.push_back(c->name());
    }
    EXPECT_THAT(names, ElementsAre("txtLAT", "txtLON", "ckDst", "cmdSign", "cmdSign", "mnuFile",
                                   "mnuApri", "mnuLang"));
    EXPECT_EQ(board.find("TXTlat"), &board.txtLAT);
    EXPECT_EQ(board.find("txtNone"), nullptr);
    EXPECT_EQ(board.find("cmdSign"), &board.cmdSign0);
    EXPECT_EQ(board.find("cmdSign", 1), &board.cmdSign1);
    EXPECT_EQ(board.find("txtLAT", 0), nullptr);
    EXPECT_THAT(board.menus(), ElementsAre(&board.mnuFile, &board.mnuLang));
    EXPECT_THAT(board.mnuFile.items(), ElementsAre(&board.mnuApri));
}

// userClick is skipped while the parent mnuFile is disabled. Once it is enabled, userClick and
// click each run the handler, which makes 2.
TEST(FormControls, MenuEntryRunsOnlyWhenItsMenusAreAvailable) {
    Board board;
    int clicks = 0;
    board.mnuApri.onClick = [&clicks] { ++clicks; };
    board.mnuFile.setEnabled(false);
    board.mnuApri.userClick();
    EXPECT_EQ(clicks, 0);
    board.mnuFile.setEnabled(true);
    board.mnuApri.userClick();
    board.mnuApri.click();
    EXPECT_EQ(clicks, 2);
}

// The Frame's constructor registers it with board, so find sees it. setContainer(nullptr) removes
// ckDst from the frame's children.
TEST(FormControls, ContainersKnowTheirChildren) {
    Board board;
    {
        Frame frame(board, "Frame1");
        board.txtLAT.setContainer(&frame);
        board.ckDst.setContainer(&frame);
        EXPECT_THAT(frame.children(), ElementsAre(&board.txtLAT, &board.ckDst));
        board.ckDst.setContainer(nullptr);
        EXPECT_THAT(frame.children(), ElementsAre(&board.txtLAT));
        EXPECT_EQ(board.find("Frame1"), &frame);
    }
    // A destroyed container leaves neither the form nor its children pointing at it.
    EXPECT_EQ(board.find("Frame1"), nullptr);
    EXPECT_EQ(board.txtLAT.container(), nullptr);
}

// setFocus throws RunTimeError on a form that is loaded but hidden, and on a hidden control of a
// visible form. Neither call leaves an active control.
TEST(FormFocus, NeedsAVisibleFormAndAReachableControl) {
    Board board;
    board.load();
    EXPECT_THROW(board.txtLAT.setFocus(), RunTimeError);
    board.show();
    board.txtLON.setVisible(false);
    EXPECT_THROW(board.txtLON.setFocus(), RunTimeError);
    EXPECT_EQ(board.activeControl(), nullptr);
}

TEST(FormFocus, MovingTheFocusRunsLostFocusThenGotFocus) {
    Board board;
    board.show();
    board.log.clear();
    board.txtLAT.setFocus();
    // setFocus on the control that already has the focus logs no event.
    board.txtLAT.setFocus();
    board.txtLON.setFocus();
    EXPECT_TRUE(board.txtLON.hasFocus());
    EXPECT_THAT(board.log, ElementsAre("txtLAT_GotFocus", "txtLAT_LostFocus", "txtLON_GotFocus"));
}

TEST(FormFocus, ShowingGivesTheFocusToTheFirstReachableControlInTabOrder) {
    Board board;
    // Without tab indices the form picks nothing.
    board.show();
    EXPECT_EQ(board.activeControl(), nullptr);
    // Unloading makes the next show run Form_Load and Form_Resize again and choose the focus
    // afresh.
    board.unload();

    board.txtLAT.setTabIndex(2);
    board.txtLON.setTabIndex(1);
    board.ckDst.setTabIndex(0);
    board.cmdSign0.setTabIndex(-1);  // a label never takes the focus
    board.ckDst.setEnabled(false);
    board.log.clear();
    // ckDst has tab index 0 but is disabled and cmdSign0 has -1, so txtLON (1) is the first
    // reachable control. Its GotFocus is logged after Form_Resize.
    board.show();
    EXPECT_EQ(board.activeControl(), &board.txtLON);
    EXPECT_THAT(board.log, ElementsAre("Form_Load", "Form_Resize", "txtLON_GotFocus"));

    // A form shown again keeps the focus where it is.
    board.txtLAT.setFocus();
    board.hide();
    board.show();
    EXPECT_EQ(board.activeControl(), &board.txtLAT);
}

}  // namespace
}  // namespace merivane::testing

namespace merivane {
namespace {

// other is built first, so the default and cancel buttons are found by their flags and not by
// position.
class ButtonsForm : public Form {
public:
    ButtonsForm() : Form("ButtonsForm", "Buttons") {
        ok.setDefault(true);
        cancel.setCancel(true);
        ok.onClick = [this] { pressed += "ok;"; };
        cancel.onClick = [this] { pressed += "cancel;"; };
        other.onClick = [this] { pressed += "other;"; };
    }
    CommandButton other{*this, "other"};
    CommandButton ok{*this, "ok"};
    CommandButton cancel{*this, "cancel"};
    std::string pressed;
};

TEST(FormKeys, EnterPressesTheDefaultButtonEscapeTheCancelButton) {
    ButtonsForm form;
    form.show();
    form.userPressEnter();
    form.userPressEscape();
    EXPECT_EQ(form.pressed, "ok;cancel;");

    // This second pass checks that Enter skips the default button once it is disabled.
    form.ok.setEnabled(false);
    form.userPressEnter();  // a disabled default button is not pressed
    EXPECT_EQ(form.pressed, "ok;cancel;");
}

}  // namespace
}  // namespace merivane
