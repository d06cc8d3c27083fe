// The declination board's boxes as the main window's: a box that holds no
// number a double holds, or one with which the board's result is not finite,
// is refused by "Esegui" and "Trasferisci" with one message naming it in the
// chosen language, nothing is computed and the main window stays as it was;
// neither command hands on a number beyond 1e300 in magnitude. Where the
// main window's longitude, from which the hour angle handed to it is
// reckoned, holds no number, or where that hour angle is beyond 1e300 in
// magnitude, "Esegui" shows its report, hands nothing on and says so once.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "runtime/number_reader.h"
#include "support/scripted_platform.h"
#include "support/sky_key_for_tests.h"

namespace merivane::testing {
namespace {

enum Language { Italian, English, French };

struct Message {
    const char* italian;
    const char* english;
    const char* french;

    std::string in(Language language) const {
        return language == Italian ? italian : language == English ? english : french;
    }
};

const Message kLatitude{"Latitudine non valida (da -90 a 90 gradi)",
                        "Invalid latitude (from -90 to 90 degrees)",
                        "Latitude non valide (de -90 à 90 degrés)"};
const Message kLongitude{"Longitudine non valida", "Invalid longitude", "Longitude non valide"};
const Message kAngle{"Angolo az non valido", "Invalid angle az", "Angle az non valide"};
const Message kZone{"Fuso orario non valido", "Invalid time zone", "Fuseau horaire non valide"};
const Message kDateOrTime{"Data o ora non valida", "Invalid date or time",
                          "Date ou heure non valide"};
const Message kMainLongitude{
    "Longitudine del menu principale non valida: declinazione e angolo orario del Sole non "
    "trasferiti",
    "Invalid longitude in the main window: the Sun's declination and hour angle are not "
    "transferred",
    "Longitude de la fenêtre principale non valide : déclinaison et angle horaire du Soleil non "
    "transférés"};

const char* const kNoNumber[] = {"1e999", "-1e999", "2e308"};

// A start in the language (the shipped dictionary as the working folder's,
// none for Italian), the main window at 45.5 N 7.5 E or at the longitude
// given, the board opened from "Converti" and set to 40 N 12 W on 10 July
// 2013 at 10 h UT, the sun above the horizon.
class Program {
public:
    explicit Program(Language language, const char* mainLongitude = "-7.5") {
        const char* const dictionaries[] = {nullptr, "DBIngleseC2008.txt", "DBFranceseC2008.txt"};
        if (dictionaries[language] != nullptr) {
            platform.writeFile("DBC2008.txt", ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" +
                                                            dictionaries[language])
                                                  .value());
        }
        Main(app);
        main.txtLAT.setText("45.5");
        main.txtLonG.setText(mainLongitude);
        main.mnuAusiliaria.userClick();
        board.txtLAT.setText("40");
        board.txtLON.setText("12");
        for (const auto& [box, text] :
             {std::pair{&board.txtDay, "10"}, std::pair{&board.txtMonth, "7"},
              std::pair{&board.txtYear, "2013"}, std::pair{&board.txtHH, "10"},
              std::pair{&board.txtMM, "0"}, std::pair{&board.txtSS, "0"}}) {
            box->setText(text);
        }
        platform.forgetCalls();
    }

    // Every text box of the main window by its name.
    std::map<std::string, std::string> mainWindow() const {
        std::map<std::string, std::string> texts;
        for (const Control* control : main.controls()) {
            if (const auto* box = dynamic_cast<const TextBox*>(control)) {
                texts[box->name()] = box->text();
            }
        }
        return texts;
    }
    std::vector<std::string> told() const {
        std::vector<std::string> texts;
        for (const MsgBoxCall& box : platform.msgBoxes()) {
            texts.push_back(box.text);
        }
        return texts;
    }

    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& main = app.mdiForm1;
    frmDeclin& board = app.frmDeclin;
};

struct Command {
    const char* name;
    CommandButton frmDeclin::*button;
};
const Command kCommands[] = {{"Esegui", &frmDeclin::cmdCalcola},
                             {"Trasferisci", &frmDeclin::cmdTrans}};

// A value typed into one of the board's boxes and the message that names
// the box.
struct Typed {
    TextBox frmDeclin::*box;
    const char* value;
    const Message& refusal;
};

// After a first measurement handed to the main window, the value typed into
// its box and the command given: one message naming the box, in the
// language; the report, the dial state, the last results and the main
// window as they were; the box as typed.
void ExpectRefused(Language language, const Typed& typed, const Command& command) {
    Program program(language);
    frmDeclin& board = program.board;
    SCOPED_TRACE(std::string(command.name) + ", " + (board.*typed.box).name() + " at " +
                 typed.value + ", " + typed.refusal.in(language));
    board.cmdCalcola.userClick();
    ASSERT_TRUE(program.told().empty());
    const std::string report = board.txtResult.text();
    ASSERT_FALSE(report.empty());
    const double julianDay = board.risultati.GiornoGiuliano;
    const auto mainWindow = program.mainWindow();
    program.app.dati.LatitudineGradi = TypedDegrees(12);

    (board.*typed.box).setText(typed.value);
    (board.*command.button).userClick();
    EXPECT_EQ(program.told(), std::vector{typed.refusal.in(language)});
    EXPECT_EQ(board.txtResult.text(), report);
    EXPECT_EQ(SignedDegrees(program.app.dati.LatitudineGradi), 12) << "nothing is computed";
    EXPECT_EQ(board.risultati.GiornoGiuliano, julianDay);
    EXPECT_EQ(program.mainWindow(), mainWindow);
    EXPECT_EQ((board.*typed.box).text(), typed.value);
}

TEST(BoardRefusals, ABoxThatHoldsNoNumberIsNamedAndNothingMoves) {
    for (const Language language : {Italian, English, French}) {
        for (const char* value : kNoNumber) {
            const Typed boxes[] = {{&frmDeclin::txtLON, value, kLongitude},
                                   {&frmDeclin::txtAngle, value, kAngle},
                                   {&frmDeclin::TxtFuso, value, kZone}};
            for (const Typed& typed : boxes) {
                for (const Command& command : kCommands) {
                    ExpectRefused(language, typed, command);
                }
            }
        }
    }
}

// Numbers a double holds with which the board's result is not finite: a
// longitude whose time (4 minutes a degree) or a zone whose meridian (15
// degrees an hour) is beyond the range of a number, a year whose sun's
// series overflow. Each command names the box that gives them.
TEST(BoardRefusals, ABoxWithWhichNoFiniteResultIsComputedIsNamedAndNothingMoves) {
    const Typed cases[] = {
        {&frmDeclin::txtLON, "5e307", kLongitude},   {&frmDeclin::txtLON, "1e308", kLongitude},
        {&frmDeclin::txtLON, "-1e308", kLongitude},  {&frmDeclin::TxtFuso, "5e307", kZone},
        {&frmDeclin::TxtFuso, "1e308", kZone},       {&frmDeclin::TxtFuso, "-1e308", kZone},
        {&frmDeclin::txtYear, "1e100", kDateOrTime}, {&frmDeclin::txtYear, "-1e100", kDateOrTime},
    };
    for (const Language language : {Italian, English, French}) {
        for (const Typed& typed : cases) {
            for (const Command& command : kCommands) {
                ExpectRefused(language, typed, command);
            }
        }
    }
}

// Large numbers with which the result is finite are computed as any other.
// "Esegui" hands the main window the sun measured only where the hour angle
// at the main window's longitude is 1e300 at most in magnitude: beyond, the
// report stands, the main window stays as it was, and the user is told which
// longitude puts it there, the main window's where that is itself beyond
// 1e300, else the board's. "Trasferisci" hands on no number beyond 1e300 in
// magnitude, neither the longitude nor the hour angle of the sun measured
// at it.
TEST(BoardRefusals, LargeComputableNumbersAreComputedAndTheMainWindowTakesNoneBeyond1e300) {
    struct Computed {
        TextBox frmDeclin::*box;
        const char* value;
        const char* mainLongitude;
        const Message* told;  // none: the sun measured is handed on
    };
    const Computed computed[] = {{&frmDeclin::txtLON, "4e307", "0", &kLongitude},
                                 {&frmDeclin::txtLON, "1e301", "0", &kLongitude},
                                 {&frmDeclin::txtLON, "-1e301", "0", &kLongitude},
                                 // Measured at -1e300 the sun's local hour angle is 1e300.
                                 {&frmDeclin::txtLON, "-1e300", "0", nullptr},
                                 {&frmDeclin::txtLON, "12", "1e301", &kMainLongitude},
                                 {&frmDeclin::txtLON, "12", "-1e300", nullptr},
                                 {&frmDeclin::TxtFuso, "1e307", "0", nullptr},
                                 {&frmDeclin::TxtFuso, "-1e300", "0", nullptr},
                                 {&frmDeclin::txtYear, "1e80", "0", nullptr},
                                 {&frmDeclin::txtAngle, "1e308", "0", nullptr},
                                 {&frmDeclin::txtAngle, "-1e308", "0", nullptr}};
    for (const Computed& c : computed) {
        Program program(Italian, c.mainLongitude);
        frmDeclin& board = program.board;
        SCOPED_TRACE((board.*c.box).name() + " at " + c.value + ", the main window's at " +
                     c.mainLongitude);
        const auto mainWindow = program.mainWindow();
        (board.*c.box).setText(c.value);
        board.cmdCalcola.userClick();
        const std::string report = board.txtResult.text();
        EXPECT_TRUE(report.starts_with("Azimut del Sole:  ")) << report;
        EXPECT_EQ(report.find("nan"), std::string::npos) << report;
        EXPECT_EQ(report.find("inf"), std::string::npos) << report;
        if (c.told != nullptr) {
            EXPECT_EQ(program.told(), std::vector<std::string>{c.told->italian});
            EXPECT_EQ(program.mainWindow(), mainWindow);
        } else {
            EXPECT_TRUE(program.told().empty());
            EXPECT_NE(program.main.txtAO.text(), mainWindow.at("txtAO"));
        }
        EXPECT_LE(std::fabs(Val(program.main.txtAO.text())), 1e300);
    }

    for (const Language language : {Italian, English, French}) {
        for (const char* value : {"1e301", "-2e300"}) {
            ExpectRefused(language, {&frmDeclin::txtLON, value, kLongitude}, kCommands[1]);
        }
        // Measured at -1e300 the sun's local hour angle is 1e300: at a new
        // longitude of 1e300 its hour angle at longitude 0 would be 2e300.
        Program program(language, "0");
        frmDeclin& board = program.board;
        board.txtLON.setText("-1e300");
        board.cmdCalcola.userClick();
        ASSERT_TRUE(program.told().empty());
        const auto mainWindow = program.mainWindow();
        board.txtLON.setText("1e300");
        board.cmdTrans.userClick();
        EXPECT_EQ(program.told(), std::vector{kLongitude.in(language)});
        EXPECT_EQ(program.mainWindow(), mainWindow);
        // 1e300 itself is handed on.
        board.txtLON.setText("-1e300");
        board.cmdTrans.userClick();
        EXPECT_EQ(program.told().size(), 1u);
        EXPECT_EQ(program.main.txtLonG.text(), "-1e300");
        EXPECT_EQ(Val(program.main.txtAO.text()), 0);
    }
}

// The main window's txtAO is the hour angle at longitude 0, reckoned from
// the main window's own longitude: where that box holds no number, the
// board's report stands, the sun measured is not handed on (neither now nor
// by a later "Trasferisci") and the user is told which box it is.
TEST(BoardRefusals, AMainWindowLongitudeThatHoldsNoNumberTakesNothingFromTheReport) {
    for (const Language language : {Italian, English, French}) {
        Program readable(language, "0");
        readable.board.cmdCalcola.userClick();
        const std::string report = readable.board.txtResult.text();
        ASSERT_FALSE(report.empty());
        for (const char* value : kNoNumber) {
            SCOPED_TRACE(kMainLongitude.in(language) + ", main window's longitude at " + value);
            Program program(language, value);
            MDIForm1& main = program.main;
            main.txtDelta.setText("7");
            main.txtAO.setText("3");

            program.board.cmdCalcola.userClick();
            EXPECT_EQ(program.board.txtResult.text(), report);
            EXPECT_EQ(program.told(), std::vector{kMainLongitude.in(language)});
            EXPECT_EQ(main.txtDelta.text(), "7");
            EXPECT_EQ(main.txtAO.text(), "3");
            EXPECT_EQ(main.txtLonG.text(), value);

            program.board.cmdTrans.userClick();
            EXPECT_EQ(program.told().size(), 1u);
            EXPECT_EQ(main.txtLonG.text(), "12");
            EXPECT_EQ(main.txtAO.text(), "3");
        }
    }
}

// Measured at 4e307 the sun's local hour angle is about -4e307; at the main
// window's longitude of -1.5e308 its hour angle at longitude 0 is beyond the
// range of a number: the report stands and the user is told, as where that
// longitude holds no number.
TEST(BoardRefusals, AnHourAngleAtTheMainWindowsLongitudeBeyondTheRangeIsNotHandedOn) {
    for (const Language language : {Italian, English, French}) {
        SCOPED_TRACE(kMainLongitude.in(language));
        Program program(language, "-1.5e308");
        MDIForm1& main = program.main;
        main.txtDelta.setText("7");
        main.txtAO.setText("3");
        program.board.txtLON.setText("4e307");
        program.board.cmdCalcola.userClick();
        EXPECT_FALSE(program.board.txtResult.text().empty());
        EXPECT_EQ(program.told(), std::vector{kMainLongitude.in(language)});
        EXPECT_EQ(main.txtDelta.text(), "7");
        EXPECT_EQ(main.txtAO.text(), "3");
    }
}

// The board opens over a main window whose place holds no number: it copies
// both boxes as they stand and reads the clock, so that the user may mend
// the place on the board.
TEST(BoardRefusals, ItOpensWholeOverAPlaceThatHoldsNoNumber) {
    const std::pair<const char*, const char*> places[] = {{"1e999", "-7.5"}, {"45.5", "-1e999"}};
    for (const auto& [latitude, longitude] : places) {
        SCOPED_TRACE(std::string(latitude) + " " + longitude);
        ScriptedPlatform platform;
        platform.setNow({2013, 7, 10, 10, 5, 7});
        platform.setUtcOffsetMinutes(0);
        Application app{platform};
        Main(app);
        app.mdiForm1.txtLAT.setText(latitude);
        app.mdiForm1.txtLonG.setText(longitude);
        app.mdiForm1.mnuAusiliaria.userClick();
        const frmDeclin& board = app.frmDeclin;
        EXPECT_EQ(board.txtLAT.text(), latitude);
        EXPECT_EQ(board.txtLON.text(), longitude);
        EXPECT_EQ((std::vector<std::string>{board.txtDay.text(), board.txtMonth.text(),
                                            board.txtYear.text(), board.txtHH.text(),
                                            board.txtMM.text(), board.txtSS.text()}),
                  (std::vector<std::string>{"10", "7", "2013", "10", "5", "7"}));
    }
}

// In sexagesimal mode the place is typed in its parts: a part that holds no
// number, or parts whose sum none does, leave the decimal box with an earlier
// value, and the coordinate is refused rather than that value taken.
TEST(BoardRefusals, SexagesimalPartsThatHoldNoNumberAreRefused) {
    const std::string digits(400, '9');
    const std::string nearTheTop = "179" + std::string(306, '0');  // 1.79e308
    struct Case {
        std::vector<std::pair<TextBox frmDeclin::*, std::string>> typed;
        const Message& refusal;
    };
    const Case cases[] = {
        {{{&frmDeclin::txtLatG, "1e999"}}, kLatitude},
        {{{&frmDeclin::txtLonP, digits}}, kLongitude},
        {{{&frmDeclin::txtLonS, "2e308"}}, kLongitude},
        {{{&frmDeclin::txtLonG, nearTheTop}, {&frmDeclin::txtLonP, nearTheTop}}, kLongitude},
    };
    for (const Case& c : cases) {
        for (const Command& command : kCommands) {
            Program program(Italian);
            frmDeclin& board = program.board;
            SCOPED_TRACE(std::string(command.name) + ", " + (board.*c.typed[0].first).name());
            board.OptModoSess.userClick();
            board.cmdCalcola.userClick();
            ASSERT_TRUE(program.told().empty());
            const std::string report = board.txtResult.text();
            const auto mainWindow = program.mainWindow();
            for (const auto& [box, text] : c.typed) {
                (board.*box).setText(text);
            }
            // Leaving a part for the button converts the parts.
            (board.*c.typed.back().first).setFocus();
            (board.*command.button).setFocus();
            (board.*command.button).userClick();
            EXPECT_EQ(program.told(), std::vector<std::string>{c.refusal.italian});
            EXPECT_EQ(board.txtResult.text(), report);
            EXPECT_EQ(program.mainWindow(), mainWindow);
        }
    }
}

}  // namespace
}  // namespace merivane::testing
