#pragma once
// An application with the wall-declination board opened from the main
// window's "Converti", as the user opens it.

#include <gtest/gtest.h>

#include <string>

#include "application.h"
#include "support/scripted_platform.h"

namespace merivane::testing {

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open() { app.mdiForm1.mnuAusiliaria.userClick(); }
    // The user closes the board and opens it again.
    void reopen() {
        board.cmdExit.userClick();
        ASSERT_FALSE(board.isLoaded());
        open();
    }

    // The user moves into a box (Tab or a click), deletes its text and types
    // the new one.
    void typeInto(TextBox& box, const std::string& text) {
        box.setFocus();
        box.selectAll();
        box.typeKey(8);
        for (const char c : text) {
            box.typeKey(static_cast<unsigned char>(c));
        }
    }
    // The user clicks a button: the box being left loses the focus first.
    void clickButton(CommandButton& button) {
        button.setFocus();
        button.userClick();
    }

    void setPlace(const std::string& latitude, const std::string& longitude) {
        board.txtLAT.setText(latitude);
        board.txtLON.setText(longitude);
    }
    void setInstant(const std::string& day, const std::string& month, const std::string& year,
                    const std::string& hours, const std::string& minutes,
                    const std::string& seconds) {
        board.txtDay.setText(day);
        board.txtMonth.setText(month);
        board.txtYear.setText(year);
        board.txtHH.setText(hours);
        board.txtMM.setText(minutes);
        board.txtSS.setText(seconds);
    }
    std::string run() {
        board.cmdCalcola.userClick();
        return board.txtResult.text();
    }

    ScriptedPlatform platform;
    Application app{platform};
    frmDeclin& board = app.frmDeclin;
    MDIForm1& main = app.mdiForm1;
};

}  // namespace merivane::testing
