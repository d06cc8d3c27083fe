/*
 * Checks which boxes of MDIForm1 filter typed keys. A numeric box turns a comma into a point,
 * drops a letter with one beep and lets backspace delete; every other box takes keys as typed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/mdi_form1.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

TEST(MainWindowKeys, FilteredBoxesGoThroughTheFilterOthersTakeAnyKey) {
    ScriptedPlatform platform;
    MDIForm1 form(platform);

    form.txtLAT.setText("");
    // "4,5e-.2" becomes "4.5-.2": the comma is turned into a point, and only the 'e' is refused,
    // with a beep.
    for (char c : std::string("4,5e-.2")) {
        form.txtLAT.typeKey(c);
    }
    EXPECT_EQ(form.txtLAT.text(), "4.5-.2");
    EXPECT_EQ(platform.callsOf("beep").size(), 1u);
    // Key code 8 is backspace, which removes the last character.
    form.txtLAT.typeKey(8);
    EXPECT_EQ(form.txtLAT.text(), "4.5-.");

    // The inclination is not filtered: a comma stays a comma, letters go in.
    form.txtInc.setText("");
    for (char c : std::string("25,2x")) {
        form.txtInc.typeKey(c);
    }
    EXPECT_EQ(form.txtInc.text(), "25,2x");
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
    // Types one comma into an emptied box. A name that does not find a text box returns an empty
    // string, so the comparison fails as well.
    auto typeComma = [&](const char* name) {
        auto* box = dynamic_cast<TextBox*>(form.find(name));
        EXPECT_NE(box, nullptr) << name;
        if (box == nullptr)
            return std::string();
        box->setText("");
        box->typeKey(',');
        return box->text();
    };
    for (const char* name : filtered) {
        EXPECT_EQ(typeComma(name), ".") << name;
    }
    for (const char* name : free) {
        EXPECT_EQ(typeComma(name), ",") << name;
    }
}

}  // namespace
}  // namespace merivane
