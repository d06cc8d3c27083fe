/*
 * Tests the handlers that keep the main window's line options consistent. These are the Italic,
 * Babylonian and temporary hour boxes and the hour range they write, the controls switched by the
 * inclination text, and the loaded inclination applied without a change event. Also covered are
 * the universal box that forces the plane vertical and the numeral boxes that draw. A fixture
 * attaches a log to the application's drawing services before each test, so a test can check which
 * drawing calls a click produced.
 */
#include "app/line_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application.h"
#include "recording_services.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;
using testing::ServiceLog;
using Calls = std::vector<std::string>;

class LineOptionsTest : public ::testing::Test {
protected:
    // The log is attached in SetUp, before any click, so every service call the test causes lands
    // in it.
    void SetUp() override { log.record(app); }

    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
    ServiceLog log;
};

// Ticks of the Italic, Babylonian and temporary boxes.
struct HourSystems {
    // Raw check box values, compared field by field through the defaulted operator==.
    int italic, babylonian, temporary;
    bool operator==(const HourSystems&) const = default;
};

TEST_F(LineOptionsTest, HourSystemBoxesKeepTheClickedBoxAndItsRange) {
    struct Case {
        const char* what;
        HourSystems before;
        // Pointer to the clicked MDIForm1 member, so one table row can name any of the three
        // boxes.
        CheckBox MDIForm1::*clicked;
        HourSystems after;
        const char* first;
        const char* last;
    };
    // Italic and Babylonian exclude each other, while temporary can sit beside either. A click on
    // Italic, ticking or unticking, writes the range 13 to 24; any other click writes 0 to 12,
    // replacing the 6.5 and 17.5 set before.
    const Case cases[] = {
        {"Italic over temporary", {0, 0, 1}, &MDIForm1::ck_Italiche, {1, 0, 0}, "13", "24"},
        {"Italic over Babylonian", {0, 1, 0}, &MDIForm1::ck_Italiche, {1, 0, 0}, "13", "24"},
        {"Babylonian over Italic", {1, 0, 0}, &MDIForm1::ck_babiloniche, {0, 1, 0}, "0", "12"},
        {"temporary beside Italic", {1, 0, 0}, &MDIForm1::ckTemp, {1, 0, 1}, "0", "12"},
        {"Babylonian beside temporary", {0, 0, 1}, &MDIForm1::ck_babiloniche, {0, 1, 1}, "0", "12"},
        {"Italic unticked", {1, 0, 0}, &MDIForm1::ck_Italiche, {0, 0, 0}, "13", "24"},
        {"Babylonian unticked", {0, 1, 0}, &MDIForm1::ck_babiloniche, {0, 0, 0}, "0", "12"},
        {"temporary unticked", {0, 0, 1}, &MDIForm1::ckTemp, {0, 0, 0}, "0", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.ck_Italiche.setValue(c.before.italic);
        f.ck_babiloniche.setValue(c.before.babylonian);
        f.ckTemp.setValue(c.before.temporary);
        f.TxtInizio.setText("6.5");
        f.TxtFine.setText("17.5");
        // The ASSERT guards the table: if a row's starting ticks did not take, the rest of that
        // case would prove nothing.
        ASSERT_EQ((HourSystems{f.ck_Italiche.value(), f.ck_babiloniche.value(), f.ckTemp.value()}),
                  c.before);

        (f.*c.clicked).userClick();

        EXPECT_EQ((HourSystems{f.ck_Italiche.value(), f.ck_babiloniche.value(), f.ckTemp.value()}),
                  c.after);
        EXPECT_EQ(f.TxtInizio.text(), c.first);
        EXPECT_EQ(f.TxtFine.text(), c.last);
    }
}

// optHorae and OptInter stay enabled either way. The other controls follow the vertical flag, with
// cmdTrasforma shown only when cmdEqui is hidden.
void expectVerticalState(const MDIForm1& f, bool vertical) {
    EXPECT_TRUE(f.optHorae.enabled());
    EXPECT_TRUE(f.OptInter.enabled());
    EXPECT_EQ(f.Option1.enabled(), vertical);
    EXPECT_EQ(f.cmdEqui.visible(), vertical);
    EXPECT_EQ(f.cmdTrasforma.visible(), !vertical);
    EXPECT_EQ(f.ckZodiac.enabled(), vertical);
    EXPECT_EQ(f.ckRomani.enabled(), vertical);
    EXPECT_EQ(f.ckArabi.enabled(), vertical);
}

TEST_F(LineOptionsTest, InclinationSwitchesBetweenVerticalAndInclinedCommands) {
    // The cases run in order on one form. Text that reads as zero ("abc", "", "-0", "1e-999", or
    // "0,5" stopped at the comma) gives the vertical states, while ".5" and "-3" do not. "1e999"
    // leaves the inclined states of the "90" before it.
    const std::pair<const char*, bool> cases[] = {
        {"0", true},   {"25.2", false},  {"0.0", true}, {"-3", false}, {"abc", true},
        {"", true},    {"1e-999", true}, {"90", false}, {"-0", true},  {"0,5", true},
        {".5", false}, {"1e999", false},  // unreadable: the states stay as they were
    };
    for (const auto& [text, vertical] : cases) {
        SCOPED_TRACE(text);
        f.txtInc.setText(text);
        expectVerticalState(f, vertical);
    }
    // Nothing is ticked or unticked on the way.
    EXPECT_EQ(f.ckZodiac.value(), CheckBox::kUnticked);
    EXPECT_EQ(f.chkOreAstronomiche.value(), CheckBox::kTicked);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(LineOptionsTest, LoadAppliesTheStatesOfTheLoadedInclination) {
    // The design text "25.2" was never changed, so no change event ran.
    ApplyLoadedInclination(app);
    expectVerticalState(f, false);

    // This application starts with "0" typed and cmdEqui then hidden by hand, so only
    // ApplyLoadedInclination can bring back the vertical states.
    ScriptedPlatform platform2;
    Application vertical(platform2);
    vertical.mdiForm1.txtInc.setText("0");
    vertical.mdiForm1.cmdEqui.setVisible(false);
    ApplyLoadedInclination(vertical);
    expectVerticalState(vertical.mdiForm1, true);

    // An unreadable loaded inclination must not make the load throw.
    f.txtInc.setText("1e999");
    EXPECT_NO_THROW(ApplyLoadedInclination(app));
}

TEST_F(LineOptionsTest, UniversalDialsMakeThePlaneVertical) {
    // Ticking CkUNI writes "0" into txtInc, and the change event that follows switches to the
    // vertical states.
    f.CkUNI.userClick();
    EXPECT_EQ(f.txtInc.text(), "0");
    expectVerticalState(f, true);

    f.txtInc.setText("12");
    f.CkUNI.userClick();  // unticking writes the 0 as well
    EXPECT_EQ(f.CkUNI.value(), CheckBox::kUnticked);
    EXPECT_EQ(f.txtInc.text(), "0");
    expectVerticalState(f, true);

    // With "0" already there nothing changes, so no change event runs.
    f.cmdEqui.setVisible(false);
    f.CkUNI.userClick();
    EXPECT_FALSE(f.cmdEqui.visible());
}

TEST_F(LineOptionsTest, NumeralBoxesDrawOnTickingAndOnUnticking) {
    // Each click on ckRomani draws the Roman numerals, whether ticking or unticking. Unticking
    // ckArabi through setValue also draws, so the handler runs on any value change, not only on a
    // user click.
    f.ckRomani.userClick();
    f.ckRomani.userClick();
    f.ckArabi.userClick();
    f.ckArabi.setValue(CheckBox::kUnticked);
    EXPECT_EQ(log.calls, (Calls{"NumeriRomani", "NumeriRomani", "NumeriArabi", "NumeriArabi"}));
}

}  // namespace
}  // namespace merivane
