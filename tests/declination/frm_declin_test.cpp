// The wall-declination board as a window: opening from the main window,
// the two forms of the place kept in step, the sign buttons, the key filter,
// the transfer back to the main window and a fresh start at every opening.

#include "declination/frm_declin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_fixture.h"

namespace merivane::testing {
namespace {

using Board = BoardTest;

struct Shown {
    std::string decimal, sign, degrees, minutes, seconds;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{" << s.decimal << " " << s.sign << " " << s.degrees << " " << s.minutes << " "
               << s.seconds << "}";
}

Shown LatitudeOf(frmDeclin& b) {
    return {b.txtLAT.text(), b.cmdSign(0).caption(), b.txtLatG.text(), b.txtLatP.text(),
            b.txtLATS.text()};
}
Shown LongitudeOf(frmDeclin& b) {
    return {b.txtLON.text(), b.cmdSign(1).caption(), b.txtLonG.text(), b.txtLonP.text(),
            b.txtLonS.text()};
}

TEST_F(Board, OpensModalFromConvertiWithTheMainWindowsPlaceInBothForms) {
    EXPECT_TRUE(board.visible());
    EXPECT_TRUE(board.modal());
    EXPECT_EQ(board.caption(), "Utility board - Outils - Strumenti - Herramientas");
    EXPECT_EQ(LatitudeOf(board), (Shown{"45.74805", "+", "45", "44", "52.9800"}));
    EXPECT_EQ(LongitudeOf(board), (Shown{"0", "+", "0", "0", "0.0000"}));
    // Decimal mode, with the focus and the whole text selected in txtLAT.
    EXPECT_TRUE(board.optModoDec.value());
    EXPECT_EQ(board.activeControl(), &board.txtLAT);
    EXPECT_EQ(board.txtLAT.selStart(), 0);
    EXPECT_EQ(board.txtLAT.selLength(), 8);

    struct Case {
        const char* mainLatitude;
        const char* mainLongitude;
        Shown latitude, longitude;
    };
    const Case cases[] = {
        {"-7.5", "-7.5", {"-7.5", "-", "7", "30", "0.0000"}, {"-7.5", "-", "7", "30", "0.0000"}},
        // 10.1 splits into 10, 5 and seconds a hair below 60: they show as
        // the next minute.
        {"10.1", "-0.25", {"10.1", "+", "10", "6", "0.0000"}, {"-0.25", "-", "0", "15", "0.0000"}},
        // Copied verbatim; split from the leading number.
        {" 45.5x", "abc", {" 45.5x", "+", "45", "30", "0.0000"}, {"abc", "+", "0", "0", "0.0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainLatitude);
        main.txtLAT.setText(c.mainLatitude);
        main.txtLonG.setText(c.mainLongitude);
        reopen();
        EXPECT_EQ(LatitudeOf(board), c.latitude);
        EXPECT_EQ(LongitudeOf(board), c.longitude);
    }
}

TEST_F(Board, FillsTheDateAndTimeFromOneReadingOfTheClockInUniversalTime) {
    struct Case {
        ClockTime local;
        int offsetMinutes;
        std::vector<std::string> shown;  // day, month, year, hours, minutes, seconds
    };
    const Case cases[] = {
        {{2013, 3, 9, 8, 5, 7}, 0, {"9", "3", "2013", "8", "5", "7"}},
        // Half past midnight on 1 March 2024 in UTC+2 is 29 February at 22:30.
        {{2024, 3, 1, 0, 30, 0}, 120, {"29", "2", "2024", "22", "30", "0"}},
        {{2013, 12, 31, 23, 59, 59}, -300, {"1", "1", "2014", "4", "59", "59"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown[0]);
        platform.setNow(c.local);
        platform.setUtcOffsetMinutes(c.offsetMinutes);
        platform.forgetCalls();
        reopen();
        EXPECT_EQ((std::vector<std::string>{board.txtDay.text(), board.txtMonth.text(),
                                            board.txtYear.text(), board.txtHH.text(),
                                            board.txtMM.text(), board.txtSS.text()}),
                  c.shown);
        EXPECT_EQ(platform.callsOf("nowUtc").size(), 1u);
        EXPECT_TRUE(platform.callsOf("now").empty());
    }
}

TEST_F(Board, LeavingABoxRewritesTheOtherFormOfItsCoordinate) {
    // Decimal to sexagesimal: the seconds rounded to their four decimals,
    // carried into the minutes where they round to 60.
    typeInto(board.txtLAT, "10.1");
    typeInto(board.txtLON, "-122.25");
    EXPECT_EQ(LatitudeOf(board), (Shown{"10.1", "+", "10", "6", "0.0000"}));
    clickButton(board.cmdTrans);
    EXPECT_EQ(LongitudeOf(board), (Shown{"-122.25", "-", "122", "15", "0.0000"}));

    // Sexagesimal to decimal, from any of the three boxes.
    board.OptModoSess.userClick();
    EXPECT_EQ(board.activeControl(), &board.txtLatG);
    for (TextBox* box : {&board.txtLatG, &board.txtLatP, &board.txtLATS}) {
        SCOPED_TRACE(box->name());
        board.txtLAT.setText("");
        box->setFocus();
        board.txtLonG.setFocus();
        EXPECT_EQ(board.txtLAT.text(), "10.10000");
    }
    typeInto(board.txtLonP, "30");
    typeInto(board.txtLonS, "");
    clickButton(board.cmdTrans);
    EXPECT_EQ(board.txtLON.text(), "-122.50000");
    EXPECT_EQ(main.txtLonG.text(), "-122.50000");

    // A leading "-" and empty boxes; all zero keeps the sign.
    board.cmdSign(0).setCaption("-");
    typeInto(board.txtLatG, "45");
    typeInto(board.txtLatP, "30");
    typeInto(board.txtLATS, "");
    clickButton(board.cmdTrans);
    EXPECT_EQ(board.txtLAT.text(), "-45.50000");
    EXPECT_EQ(main.txtLAT.text(), "-45.50000");
    typeInto(board.txtLatG, "0");
    typeInto(board.txtLatP, "0");
    clickButton(board.cmdTrans);
    EXPECT_EQ(main.txtLAT.text(), "-0.00000");
    // Minutes of 60 and more are taken as they stand.
    board.cmdSign(0).setCaption("+");
    typeInto(board.txtLatG, "45");
    typeInto(board.txtLatP, "75");
    clickButton(board.cmdTrans);
    EXPECT_EQ(main.txtLAT.text(), "46.25000");
}

TEST_F(Board, TheSignButtonTogglesAndSignsTheDecimalBox) {
    // Leaving the box runs before the click: the button first shows "-".
    typeInto(board.txtLAT, "-45.5");
    clickButton(board.cmdSign(0));
    EXPECT_EQ(LatitudeOf(board), (Shown{"45.5", "+", "45", "30", "0.0000"}));
    clickButton(board.cmdSign(0));
    EXPECT_EQ(LatitudeOf(board), (Shown{"-45.5", "-", "45", "30", "0.0000"}));

    // The longitude's button, in sexagesimal mode too; the magnitudes stay.
    board.OptModoSess.userClick();
    clickButton(board.cmdSign(1));
    EXPECT_EQ(LongitudeOf(board), (Shown{"0", "-", "0", "0", "0.0000"}));
    board.txtLON.setText("7.25x");
    clickButton(board.cmdSign(1));
    EXPECT_EQ(LongitudeOf(board), (Shown{"7.25", "+", "0", "0", "0.0000"}));
    board.cmdSign(1).setCaption("?");
    clickButton(board.cmdSign(1));
    EXPECT_EQ(board.cmdSign(1).caption(), "+");
}

TEST_F(Board, ModesSwapWhichFormTakesInputAndConvertNothing) {
    const std::vector<TextBox*> decimal = {&board.txtLAT, &board.txtLON};
    const std::vector<TextBox*> sexagesimal = {&board.txtLatG, &board.txtLatP, &board.txtLATS,
                                               &board.txtLonG, &board.txtLonP, &board.txtLonS};
    auto expectAvailable = [](const std::vector<TextBox*>& boxes, bool available) {
        for (const TextBox* box : boxes) {
            SCOPED_TRACE(box->name());
            EXPECT_EQ(box->enabled(), available);
            EXPECT_EQ(box->backColour(), available ? 0xFFFFFFu : 0xF0F0F0u);
        }
    };
    expectAvailable(decimal, true);
    expectAvailable(sexagesimal, false);
    const Shown latitude = LatitudeOf(board);

    board.OptModoSess.userClick();
    expectAvailable(decimal, false);
    expectAvailable(sexagesimal, true);
    EXPECT_EQ(board.activeControl(), &board.txtLatG);
    EXPECT_EQ(LatitudeOf(board), latitude);

    board.optModoDec.userClick();
    expectAvailable(decimal, true);
    expectAvailable(sexagesimal, false);
    EXPECT_EQ(board.activeControl(), &board.txtLAT);
    EXPECT_EQ(LatitudeOf(board), latitude);
}

TEST_F(Board, AngleBoxesFilterKeysWithoutABeepOtherBoxesTakeEveryKey) {
    struct Case {
        TextBox* box;
        bool signs;
    };
    board.OptModoSess.userClick();
    board.optModoDec.userClick();
    const Case filtered[] = {
        {&board.txtLAT, true},   {&board.txtLON, true},   {&board.txtAngle, true},
        {&board.txtLatG, false}, {&board.txtLatP, false}, {&board.txtLATS, false},
        {&board.txtLonG, false}, {&board.txtLonP, false}, {&board.txtLonS, false}};
    for (const Case& c : filtered) {
        SCOPED_TRACE(c.box->name());
        c.box->setEnabled(true);
        c.box->setText("");
        for (const int key :
             std::initializer_list<int>{'1', ',', '.', 'a', '+', '-', 13, '.', '5', 8, '2'}) {
            c.box->typeKey(key);
        }
        EXPECT_EQ(c.box->text(), c.signs ? "1.+-.2" : "1..2");
    }
    for (TextBox* box : {&board.txtDay, &board.txtMonth, &board.txtYear, &board.txtHH, &board.txtMM,
                         &board.txtSS, &board.TxtFuso}) {
        SCOPED_TRACE(box->name());
        box->setText("");
        for (const int key : {'1', ',', 'a', '+', '-'}) {
            box->typeKey(key);
        }
        EXPECT_EQ(box->text(), "1,a+-");
    }
    EXPECT_TRUE(platform.callsOf("beep").empty());
}

TEST_F(Board, EnteringACoordinateBoxSelectsItsWholeText) {
    board.OptModoSess.userClick();
    for (TextBox* box : {&board.txtLatG, &board.txtLatP, &board.txtLATS, &board.txtLonG,
                         &board.txtLonP, &board.txtLonS}) {
        SCOPED_TRACE(box->name());
        board.cmdExit.setFocus();
        box->setSelStart(1);
        box->setFocus();
        EXPECT_EQ(box->selStart(), 0);
        EXPECT_EQ(box->selText(), box->text());
    }
    board.optModoDec.userClick();
    board.txtLON.setText("-7.25");
    board.txtLON.setFocus();
    EXPECT_EQ(board.txtLON.selText(), "-7.25");
    // The angle box has no such handler.
    board.txtAngle.setText("12");
    board.txtAngle.setFocus();
    EXPECT_EQ(board.txtAngle.selLength(), 0);
}

TEST_F(Board, TransferCopiesTheDecimalTextsVerbatimAndLeavesTheBoardOpen) {
    board.txtLAT.setText("-45.50000");
    board.txtLON.setText("12.5abc");
    main.txtDec.setText("-20");
    clickButton(board.cmdTrans);
    EXPECT_EQ(main.txtLAT.text(), "-45.50000");
    EXPECT_EQ(main.txtLonG.text(), "12.5abc");
    EXPECT_EQ(main.txtDec.text(), "-20");
    EXPECT_TRUE(board.visible());
}

TEST_F(Board, EveryOpeningStartsAfresh) {
    board.OptModoSess.userClick();
    board.txtAngle.setText("20");
    board.TxtFuso.setText("-2");
    board.ckDst.setValue(CheckBox::kTicked);
    board.txtLAT.setText("12");
    board.txtSS.setText("");
    run();
    board.txtSS.setText("0");
    ASSERT_FALSE(run().empty());
    ASSERT_NE(board.risultati.GiornoGiuliano, 0);

    reopen();
    EXPECT_EQ(board.txtAngle.text(), "0");
    EXPECT_EQ(board.TxtFuso.text(), "-1");
    EXPECT_EQ(board.ckDst.value(), CheckBox::kUnticked);
    EXPECT_EQ(board.txtResult.text(), "");
    EXPECT_TRUE(board.optModoDec.value());
    EXPECT_TRUE(board.txtLAT.enabled());
    EXPECT_FALSE(board.txtLatG.enabled());
    EXPECT_EQ(board.txtLAT.text(), "45.74805");
    EXPECT_EQ(board.risultati.GiornoGiuliano, 0);

    // The close box does what "Esci" does.
    board.userClose();
    EXPECT_FALSE(board.isLoaded());
}

TEST_F(Board, InstructionsOpenModalOverTheBoard) {
    board.cmdInfo.userClick();
    frmInfoDec& info = app.frmInfoDec;
    EXPECT_TRUE(info.visible());
    EXPECT_TRUE(info.modal());
    EXPECT_TRUE(board.visible());
    info.userClose();
    EXPECT_FALSE(info.isLoaded());
    EXPECT_TRUE(board.visible());
}

TEST_F(Board, TabVisitsTheControlsInTheBoardsOrder) {
    std::vector<const Control*> ordered;
    for (const Control* control : board.controls()) {
        if (control->tabIndex()) {
            ordered.push_back(control);
        }
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const Control* a, const Control* b) { return *a->tabIndex() < *b->tabIndex(); });
    std::vector<std::string> names;
    for (const Control* control : ordered) {
        names.push_back(control->name() +
                        (control->index() ? "(" + std::to_string(*control->index()) + ")" : ""));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "txtLAT",     "txtLON",   "cmdTrans", "cmdExit",    "TxtFuso",    "cmdInfo",
                  "txtDay",     "txtMonth", "txtYear",  "txtAngle",   "txtResult",  "cmdCalcola",
                  "txtHH",      "txtMM",    "txtSS",    "cmdSign(1)", "cmdSign(0)", "txtLatG",
                  "txtLatP",    "txtLATS",  "txtLonG",  "txtLonP",    "txtLonS",    "OptModoSess",
                  "optModoDec", "ckDst"}));
}

TEST_F(Board, AnyTextInAnyBoxNeitherCrashesNorHangs) {
    const char* const texts[] = {"",    "abc",  "1e999", "-1e308", "1e308", ".",    "-",
                                 "+-.", "9e15", "nan",   "inf",    "1,5",   "  7 ", "-0"};
    std::vector<TextBox*> boxes;
    for (Control* control : board.controls()) {
        if (control->kind() == ControlKind::TextBox) {
            boxes.push_back(static_cast<TextBox*>(control));
        }
    }
    ASSERT_EQ(boxes.size(), 17u);
    for (const bool sexagesimal : {false, true}) {
        (sexagesimal ? board.OptModoSess : board.optModoDec).userClick();
        for (TextBox* box : boxes) {
            for (const char* text : texts) {
                SCOPED_TRACE(box->name() + " \"" + text + "\"");
                box->setEnabled(true);
                box->setFocus();
                box->setText(text);
                clickButton(board.cmdSign(0));
                clickButton(board.cmdSign(1));
                clickButton(board.cmdTrans);
                clickButton(board.cmdCalcola);
                EXPECT_TRUE(board.visible());
            }
        }
    }
    // The main window's place, whatever it holds, opens the board.
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        main.txtLAT.setText(text);
        main.txtLonG.setText(text);
        reopen();
        EXPECT_TRUE(board.visible());
        EXPECT_EQ(board.txtLAT.text(), text);
    }
}

}  // namespace
}  // namespace merivane::testing
