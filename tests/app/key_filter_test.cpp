/*
 * Tests the key filter used by numeric text boxes. SoloNumeriKey is first checked on its own
 * against a table of keys, with a scripted platform that counts beeps. The main window's boxes are
 * then typed into, to show which ones pass keys through the filter and which take any key. A typed
 * comma is the probe: a filtered box turns it into a point, and an unfiltered one keeps it.
 */
#include "app/key_filter.h"

#include <gtest/gtest.h>

#include "app/mdi_form1.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

// One row of the key table: a label for the trace, the key code passed in, and the code the filter
// must return.
struct KeyCase {
    const char* what;
    int key;
    int expected;  // 0: dropped with a beep
};

TEST(SoloNumeriKey, PassesDigitsSignAndPointTurnsCommaIntoPointDropsTheRest) {
    const KeyCase cases[] = {
        {"digit", '7', '7'}, {"point", '.', '.'},      {"minus", '-', '-'},  {"comma", ',', '.'},
        {"backspace", 8, 8}, {"plus", '+', 0},         {"exponent", 'e', 0}, {"blank", ' ', 0},
        {"enter", 13, 0},    {"ctrl+c", 3, 0},         {"ctrl+v", 22, 0},    {"ctrl+x", 24, 0},
        {"letter", 'A', 0},  {"degree sign", 0xB0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh platform for each case keeps the beeps of earlier keys out of the count checked
        // below.
        ScriptedPlatform platform;
        EXPECT_EQ(SoloNumeriKey(c.key, platform), c.expected);
        EXPECT_EQ(platform.callsOf("beep").size(), c.expected == 0 ? 1u : 0u);
    }
}

TEST(MainWindowKeys, FilteredBoxesGoThroughTheFilterOthersTakeAnyKey) {
    ScriptedPlatform platform;
    MDIForm1 form(platform);

    form.txtLAT.setText("");
    // In "4,5e-.2" the comma becomes a point and only the 'e' is dropped, so the box reads
    // "4.5-.2" after one beep.
    for (char c : std::string("4,5e-.2")) {
        form.txtLAT.typeKey(c);
    }
    EXPECT_EQ(form.txtLAT.text(), "4.5-.2");
    EXPECT_EQ(platform.callsOf("beep").size(), 1u);
    // Backspace (8) passes the filter and removes the last character.
    form.txtLAT.typeKey(8);
    EXPECT_EQ(form.txtLAT.text(), "4.5-.");

    // The inclination is not filtered: a comma stays a comma, letters go in.
    form.txtInc.setText("");
    for (char c : std::string("25,2x")) {
        form.txtInc.typeKey(c);
    }
    EXPECT_EQ(form.txtInc.text(), "25,2x");
    // Still one beep, the one left from txtLAT, so the unfiltered box beeped for nothing.
    EXPECT_EQ(platform.callsOf("beep").size(), 1u);
}

TEST(MainWindowKeys, EveryNumericBoxIsFilteredAndTheOthersAreNot) {
    ScriptedPlatform platform;
    MDIForm1 form(platform);
    const char* filtered[] = {
        "txtLAT",   "txtDec", "txtLonG", "TxtStilo", "TxtFraz",    "txtX0",   "txtY0",
        "txtX1",    "txtY1",  "txtEqx",  "txtEqy",   "txtSusx",    "txtSusy", "txtOriz",
        "txtMinus", "txtMax", "txtAO",   "txtDelta", "txtDensity", "txtQlat", "txtQlon"};
    const char* free[] = {"txtInc",   "TxtInizio",     "TxtFine",   "txtNumbersize",
                          "txtArabi", "txtZodiacsize", "Filtertxt", "txtEAST",
                          "txtWest",  "txtSUBSTYLE",   "txtH",      "textDelta"};
    auto typeComma = [&](const char* name) {
        auto* box = dynamic_cast<TextBox*>(form.find(name));
        EXPECT_NE(box, nullptr) << name;
        if (box == nullptr)
            return std::string();
        box->setText("");
        box->typeKey(',');
        return box->text();
    };
    // A comma becomes "." in every filtered box and stays "," in every free one, so a box missing
    // from its list shows up as a failure.
    for (const char* name : filtered) {
        EXPECT_EQ(typeComma(name), ".") << name;
    }
    for (const char* name : free) {
        EXPECT_EQ(typeComma(name), ",") << name;
    }
}

}  // namespace
}  // namespace merivane
