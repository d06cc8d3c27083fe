// The Italic, Babylonian and temporary hour tables on Form9, Form4 and Form3,
// and their printer twins.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "intercept_tables_fixture.h"
#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

constexpr double kSolstice = 23.445 * Pi / 180;  // radians
const std::string kMakerLine = "Merivane - sundial designer";

enum class System { Italic, Babylonian, Temporary };

class HourSystemTablesTest : public InterceptTablesTest {
protected:
    // What the user reaches a table by.
    struct Choice {
        ReportWindow& window;
        OptionButton& option;
        MenuItem& print;  // the window's "Stampa"
    };
    Choice choice(System system) {
        switch (system) {
            case System::Italic:
                return {app.form9, f.OptIta, app.form9.mnuStammpa};
            case System::Babylonian:
                return {app.form4, f.OptBab, app.form4.mnubabprint};
            case System::Temporary:
                break;
        }
        return {app.form3, f.OptTEMP, app.form3.mnustampat};
    }
    ReportWindow& window(System system) { return choice(system).window; }
    OptionButton& option(System system) { return choice(system).option; }
    // Chooses the table's option, as the user does.
    std::vector<std::string> choose(System system) {
        option(system).setValue(true);
        return lines(window(system));
    }
    // The window's "Stampa"; the lines of the document it printed.
    std::vector<std::string> print(System system) {
        const int document = platform.recordingPrinter().endedDocuments();
        choice(system).print.click();
        return printedLines(document);
    }
};

// The independent sun: the hour angle (radians) of hour h of a system on the
// day of declination delta at latitude phi.
double HourAngle(System system, double h, double phi, double delta) {
    const double H0 = std::acos(-std::tan(phi) * std::tan(delta));
    switch (system) {
        case System::Italic:
            return H0 + h * Pi / 12 - 2 * Pi;
        case System::Babylonian:
            return h * Pi / 12 - H0;
        case System::Temporary:
            break;
    }
    return (h / 6 - 1) * H0;
}

// Both twins (the print menu of a window that shows no table) print the
// whole report as the fixtures hold it: titles,
// headings (the printer's own where they differ), every row and the closing
// lines, worked out from the hour systems' definitions.
TEST_F(HourSystemTablesTest, WholeReportsInTheWindowAndOnPaper) {
    struct Case {
        System system;
        const char* first;
        const char* last;
        const char* parts;
        const char* fixture;
    };
    const Case cases[] = {
        {System::Italic, "18", "24", "0.5", "italic_south_wall_45"},
        {System::Babylonian, "0", "6", "0.5", "babylonian_south_wall_45"},
        // The hour boxes play no part in the temporary table.
        {System::Temporary, "3", "5", "1", "temporary_south_wall_45"},
    };
    fixtureWall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        hours(c.first, c.last, c.parts);
        EXPECT_THAT(Barred(choose(c.system)),
                    ElementsAreArray(FixtureLines(std::string(c.fixture) + ".txt")));
        EXPECT_TRUE(window(c.system).visible());
        ShowingNoReport(window(c.system));
        const int ended = documentsEnded();
        EXPECT_THAT(Barred(print(c.system)),
                    ElementsAreArray(FixtureLines(std::string(c.fixture) + "_printed.txt")));
        EXPECT_EQ(documentsEnded(), ended + 1);
    }
    EXPECT_EQ(printedColours(), std::set<Rgb>{0});
}

// The points of table 1 are the tip's shadows at the hour system's hour
// angle on the solstice days, on walls and inclined, declining and
// horizontal planes.
TEST_F(HourSystemTablesTest, TablePointsAreTheTipsShadowsAtTheSystemsHourAngle) {
    struct Case {
        const char *latitude, *declination, *inclination;
        System system;
    };
    const Case cases[] = {
        {"45", "0", "0", System::Italic},       {"45", "30", "20", System::Italic},
        {"50", "-40", "0", System::Babylonian}, {"38", "15", "-25", System::Babylonian},
        {"45", "30", "90", System::Italic},     {"45", "30", "90", System::Babylonian},
        {"45", "90", "0", System::Italic},      {"45", "-90", "0", System::Babylonian},
        {"45", "180", "0", System::Italic},     {"45", "-180", "10", System::Babylonian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + "/" + c.declination + "/" + c.inclination);
        dial(c.latitude, c.declination, c.inclination);
        hours("1", "23", "0.5");
        const auto groups = RowGroups(choose(c.system));
        ASSERT_THAT(groups, SizeIs(3));
        const double inclination = Val(c.inclination) * Pi / 180;
        // A horizontal plane is taken facing due south.
        const DialPlane plane{Val(c.latitude) * Pi / 180,
                              inclination * 180 / Pi == 90 ? 0 : Val(c.declination) * Pi / 180,
                              inclination, 1};
        int checked = 0;
        for (const std::string& row : groups[0]) {
            const double h = Value(row, 0);
            int zone = 1;
            for (const double delta : {-kSolstice, kSolstice}) {
                const PlanePoint p =
                    ShadowOfSun(plane, delta, HourAngle(c.system, h, plane.phi, delta)).point;
                if (std::hypot(p.X, p.Y) < 50) {  // far points only lose digits
                    EXPECT_NEAR(Value(row, zone), p.X, 6e-5) << row;
                    EXPECT_NEAR(Value(row, zone + 1), p.Y, 6e-5) << row;
                    ++checked;
                }
                zone += 2;
            }
        }
        EXPECT_GT(checked, 10);
    }
}

// Sunset (Italic 24) and sunrise (Babylonian 0) lie on the plane's horizon,
// y = a tan i: the points of table 1 lie on it, and the tables of chosen
// lines give its ordinate (cut to four decimals) and no crossing with a
// horizontal line. A horizontal plane's horizon lies at infinity.
TEST_F(HourSystemTablesTest, SunriseAndSunsetRowsLieOnTheHorizon) {
    struct Case {
        const char *latitude, *declination, *inclination, *orthostyle;
        System system;
        const char* hour;
        double horizon;     // a tan i
        const char* yText;  // in tables 2 and 3
    };
    const Case cases[] = {
        {"45", "0", "0", "1", System::Italic, "24", 0, "0"},
        {"45", "30", "20", "1", System::Italic, "24", std::tan(20 * Pi / 180), "0.3639"},
        {"45", "30", "20", "1", System::Babylonian, "0", std::tan(20 * Pi / 180), "0.3639"},
        {"50", "-40", "-15", "0.2", System::Babylonian, "0", -0.2 * std::tan(15 * Pi / 180),
         "-0.0536"},
        {"50", "-40", "-15", "0.2", System::Babylonian, "24", -0.2 * std::tan(15 * Pi / 180),
         "-0.0536"},
        {"45", "30", "20", "1", System::Italic, "0", std::tan(20 * Pi / 180), "0.3639"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inclination) + " " + c.hour);
        dial(c.latitude, c.declination, c.inclination, c.orthostyle);
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        hours(c.hour, c.hour, "1");
        const auto groups = RowGroups(choose(c.system));
        ASSERT_THAT(groups, SizeIs(3));
        EXPECT_NEAR(Value(groups[0][0], 2), c.horizon, 6e-5);
        EXPECT_NEAR(Value(groups[0][0], 4), c.horizon, 6e-5);
        for (const auto& table : {groups[1], groups[2]}) {
            EXPECT_EQ(Cell(table[0], 2), c.yText);
            EXPECT_EQ(Cell(table[0], 4), "inf");
        }
    }

    // The dial of a plane transformed into its equivalent wall: the horizon
    // of the plane first entered.
    dial("45", "30", "20", "0.2", "-7.5");
    trasforma();
    hours("24", "24", "1");
    const auto sunset = RowGroups(choose(System::Italic));
    ASSERT_THAT(sunset, SizeIs(3));
    EXPECT_NEAR(Value(sunset[0][0], 2), 0.2 * std::tan(20 * Pi / 180), 6e-5);
    EXPECT_NEAR(Value(sunset[0][0], 4), 0.2 * std::tan(20 * Pi / 180), 6e-5);
    EXPECT_EQ(Cell(sunset[2][0], 2), "0.0727");

    dial("45", "30", "90");
    hours("0", "0", "1");
    const auto groups = RowGroups(choose(System::Babylonian));
    ASSERT_THAT(groups, SizeIs(3));
    EXPECT_EQ(groups[0][0], "00.00         inf           inf           inf           inf");
    EXPECT_EQ(groups[1][0], "00.00         -0.5000       inf           0.4000        inf");
}

// A temporary hour line is taken as the straight line through its two
// solstice points: each intercept lies on the line through the tip's
// shadows, cut to five decimals downwards.
TEST_F(HourSystemTablesTest, TemporaryInterceptsLieOnTheLineThroughTheShadows) {
    for (const char* declination : {"30", "-40"}) {
        SCOPED_TRACE(declination);
        dial("45", declination, "20");
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        hours("", "", "1");
        const auto groups = RowGroups(choose(System::Temporary));
        ASSERT_THAT(groups, SizeIs(2));
        const DialPlane plane{45 * Pi / 180, Val(declination) * Pi / 180, 20 * Pi / 180, 1};
        for (std::size_t table = 0; table < 2; ++table) {
            const double xc = table == 0 ? -0.5 : 0.6, yc = table == 0 ? 0.4 : -0.8;
            for (const std::string& row : groups[table]) {
                const double h = Value(row, 0);
                if (h == 0 || h == 12) {
                    continue;  // the horizon (next test)
                }
                const PlanePoint w =
                    ShadowOfSun(plane, -kSolstice,
                                HourAngle(System::Temporary, h, plane.phi, -kSolstice))
                        .point;
                const PlanePoint s =
                    ShadowOfSun(plane, kSolstice,
                                HourAngle(System::Temporary, h, plane.phi, kSolstice))
                        .point;
                const double y = w.Y + (xc - w.X) * (s.Y - w.Y) / (s.X - w.X);
                const double x = w.X + (yc - w.Y) * (s.X - w.X) / (s.Y - w.Y);
                // Cut downwards: the text is at most 1e-5 below the value.
                EXPECT_NEAR(Value(row, 2), y - 0.5e-5, 0.51e-5) << row;
                EXPECT_NEAR(Value(row, 4), x - 0.5e-5, 0.51e-5) << row;
            }
        }
    }
}

// How many rows each table prints, and which rows carry the texts of lines
// at infinity: no other row prints "inf".
TEST_F(HourSystemTablesTest, RowsAndSpecialRows) {
    struct Inputs {
        const char *latitude, *declination, *inclination;
        const char *first, *last, *parts;
    };
    struct Rows {
        std::size_t count;  // in each table
        const char *first, *last;
    };
    // The intercept texts of one row of the first table of chosen lines.
    struct Special {
        const char *hour, *yText, *xText;
    };
    struct Case {
        const char* what;
        System system;
        Inputs inputs;
        Rows rows;
        std::vector<Special> special;
    };
    const std::vector<Special> temporarySouth{
        {"00.00", "0", "inf"}, {"06.00", "inf", "0"}, {"12.00", "0", "inf"}};
    // clang-format off
    const Case cases[] = {
        {"Italic whole hours to sunset", System::Italic, {"45", "0", "0", "13", "24", "1"},
         {12, "13.00", "24.00"}, {{"24.00", "0", "inf"}}},
        // Thirds sum to just below 24: the row reads 24.00 and its line is
        // the horizon but for the rounding of the sum, level on the wall; the
        // residue of that rounding prints as the 0 it stands for.
        {"Italic thirds", System::Italic, {"45", "0", "0", "13", "24", "3"},
         {34, "13.00", "24.00"}, {{"24.00", "0", "inf"}}},
        {"Italic quarters", System::Italic, {"45", "0", "0", "13", "14", "4"},
         {5, "13.00", "14.00"}, {}},
        // Hour 0 is the sunset a day before hour 24: the same horizon line.
        {"Italic empty boxes", System::Italic, {"45", "0", "0", "", "", "1"},
         {1, "00.00", "00.00"}, {{"00.00", "0", "inf"}}},
        // At latitude 45 the suns of Italic and Babylonian hour 12 stand on
        // the prime vertical: their line is the east-west line through the
        // foot of a horizontal plane, and lies at infinity on a south wall.
        {"Italic horizontal: 12 to 22", System::Italic, {"45", "30", "90", "6.5", "17.5", "1"},
         {11, "12.00", "22.00"}, {{"12.00", "0", "inf"}}},
        {"Babylonian horizontal keeps the hours", System::Babylonian,
         {"45", "30", "90", "6.5", "17.5", "2"}, {23, "06.50", "17.50"}, {{"12.00", "0", "inf"}}},
        {"Babylonian halves from sunrise", System::Babylonian, {"45", "0", "0", "0", "12", "2"},
         {25, "00.00", "12.00"}, {{"00.00", "0", "inf"}, {"12.00", "inf", "inf"}}},
        {"Babylonian to the next sunrise", System::Babylonian,
         {"45", "30", "0", "22", "24", "1"}, {3, "22.00", "24.00"}, {{"24.00", "0", "inf"}}},
        {"Temporary whole hours, hour boxes ignored", System::Temporary,
         {"45", "0", "0", "7", "9", "1"}, {13, "00.00", "12.00"}, temporarySouth},
        {"Temporary halves", System::Temporary, {"45", "0", "0", "", "", "2"},
         {25, "00.00", "12.00"}, temporarySouth},
        {"Temporary quarters", System::Temporary, {"45", "0", "0", "", "", "4"},
         {49, "00.00", "12.00"}, temporarySouth},
        // No third sums to 6 or 12 exactly: no sunset row, and the row that
        // reads 06.00 is the noon line but for the rounding of the sum.
        {"Temporary thirds", System::Temporary, {"45", "0", "0", "", "", "3"},
         {36, "00.00", "11.67"}, {{"00.00", "0", "inf"}, {"06.00", "inf", "0"}}},
        {"Temporary horizontal in the window", System::Temporary, {"45", "30", "90", "", "", "4"},
         {11, "01", "11"}, {{"06", "inf", "0"}}},
        // The noon line is vertical on a plane facing south and on any
        // vertical wall, not on an inclined declining plane.
        {"Temporary, inclined facing south", System::Temporary, {"45", "0", "20", "", "", "1"},
         {13, "00.00", "12.00"},
         {{"00.00", "0.36397", "inf"}, {"06.00", "inf", "0"}, {"12.00", "0.36397", "inf"}}},
        {"Temporary, declining vertical wall", System::Temporary, {"45", "30", "0", "", "", "1"},
         {13, "00.00", "12.00"},
         {{"00.00", "0", "inf"}, {"06.00", "inf", "-0.57736"}, {"12.00", "0", "inf"}}},
        {"Temporary, inclined declining", System::Temporary, {"45", "30", "20", "", "", "1"},
         {13, "00.00", "12.00"},
         {{"00.00", "0.36397", "inf"}, {"06.00", "-0.21539", "-0.62152"},
          {"12.00", "0.36397", "inf"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dial(c.inputs.latitude, c.inputs.declination, c.inputs.inclination);
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        hours(c.inputs.first, c.inputs.last, c.inputs.parts);
        const auto groups = RowGroups(choose(c.system));
        const std::size_t tables = c.system == System::Temporary ? 2 : 3;
        ASSERT_THAT(groups, SizeIs(tables));
        for (const auto& table : groups) {
            ASSERT_THAT(table, SizeIs(c.rows.count));
            EXPECT_EQ(Cell(table.front(), 0), c.rows.first);
            EXPECT_EQ(Cell(table.back(), 0), c.rows.last);
        }
        std::size_t found = 0;
        for (const std::string& row : groups[tables - 2]) {
            const auto special =
                std::find_if(c.special.begin(), c.special.end(),
                             [&](const Special& s) { return Cell(row, 0) == s.hour; });
            if (special != c.special.end()) {
                EXPECT_EQ(Cell(row, 2), special->yText) << row;
                EXPECT_EQ(Cell(row, 4), special->xText) << row;
                ++found;
            } else {
                EXPECT_NE(Cell(row, 2), "inf") << row;
                EXPECT_NE(Cell(row, 4), "inf") << row;
            }
        }
        EXPECT_EQ(found, c.special.size());
    }
}

// A dial first entered as a horizontal plane: the window shows whole hours
// 1 to 11 under "iz0 = 90" and ends with the maker's line; the printer
// prints "iz_o = 90" and the hours 0 to 12 by the typed fraction, sunrise
// and sunset lying at infinity on the plane.
TEST_F(HourSystemTablesTest, TemporaryTableOfAHorizontalPlane) {
    dial("45", "30", "90");
    chosenLines("-0.5", "0.4", "0.6", "-0.8");
    hours("", "", "2");
    const std::vector<std::string> shown = choose(System::Temporary);
    EXPECT_EQ(shown.front(), "iz0 = 90");
    EXPECT_EQ(Trimmed(shown).back(), kMakerLine);
    EXPECT_EQ(dati.AngoloOrarioSustilare, 0);

    // The twin, from a window that shows no table, prints its own layout.
    ShowingNoReport(app.form3);
    const std::vector<std::string> printed = print(System::Temporary);
    EXPECT_EQ(printed.front(), "iz_o = 90");
    EXPECT_EQ(Trimmed(printed).back(), kMakerLine);
    const auto groups = RowGroups(printed);
    ASSERT_THAT(groups, SizeIs(2));
    ASSERT_THAT(groups[0], SizeIs(25));
    EXPECT_EQ(groups[0].front(), "00.00         -0.5000       inf           0.4000        inf");
    EXPECT_EQ(groups[0][12], "06.00         -0.5000       inf           0.4000        0");
    EXPECT_EQ(groups[0].back(), "12.00         -0.5000       inf           0.4000        inf");

    // A vertical wall's window report has no maker's line.
    dial("45", "30", "0");
    EXPECT_NE(Trimmed(choose(System::Temporary)).back(), kMakerLine);
}

// The transformed dial of a horizontal plane is computed as the horizontal
// plane first entered. Any other transformed dial is the same dial on its
// equivalent wall: sunrise and sunset still fall on the horizon of the plane
// first entered, and its noon line is vertical only where that plane's was.
TEST_F(HourSystemTablesTest, TransformedDials) {
    dial("45", "0", "90");
    chosenLines("-0.5", "0.4", "0.6", "-0.8");
    hours("13", "17", "1");
    const std::vector<std::string> horizontal = choose(System::Babylonian);
    trasforma();
    ASSERT_EQ(Val(f.txtInc.text()), 0);
    const std::vector<std::string> transformed = choose(System::Babylonian);
    EXPECT_EQ(RowGroups(transformed), RowGroups(horizontal));
    // The tables work the level plane first entered out on a copy: the
    // dial state keeps the equivalent wall its snapshot read.
    EXPECT_EQ(dati.InclinazioneRad, 0);
    // The declination as typed: the equivalent wall faces north.
    EXPECT_THAT(transformed, Contains("lat   45       180           90 "));
    EXPECT_THAT(transformed, Contains("lat_o   45     0             90 "));

    struct Case {
        const char* declination;
        const char* noonY;  // y at x0 of temporary hour 6
    };
    // The plane's own noon line at x0 = -0.5 (the same dial).
    for (const Case& c : {Case{"30", "1.98259"}, Case{"0", "inf"}}) {
        SCOPED_TRACE(c.declination);
        dial("45", c.declination, "20", "0.2", "-7.5");
        trasforma();
        const auto groups = RowGroups(choose(System::Temporary));
        ASSERT_NE(dati.LatitudineRad, dati.LatitudineIniziale);
        ASSERT_THAT(groups, SizeIs(2));
        for (const auto& table : groups) {
            ASSERT_THAT(table, SizeIs(13));
            for (const std::size_t edge : {0u, 12u}) {
                EXPECT_EQ(Cell(table[edge], 2), "0.07279");  // 0.2 tan 20
                EXPECT_EQ(Cell(table[edge], 4), "inf");
            }
        }
        EXPECT_EQ(Cell(groups[0][6], 2), c.noonY);
    }
}

// A latitude of 0 clears the option: no window, nothing printed.
// A dial first entered at latitude 0 (then transformed into a wall further
// north) leaves the window empty and prints nothing.
TEST_F(HourSystemTablesTest, Guards) {
    for (const System system : {System::Italic, System::Babylonian, System::Temporary}) {
        dial("0", "0", "0");
        option(system).setValue(true);
        EXPECT_FALSE(option(system).value());
        EXPECT_FALSE(window(system).visible());
    }
    EXPECT_TRUE(printerUntouched());

    dial("0", "30", "20");
    trasforma();
    ASSERT_GT(Val(f.txtLAT.text()), 0);
    ASSERT_EQ(dati.LatitudineIniziale, 0);
    for (const System system : {System::Italic, System::Babylonian, System::Temporary}) {
        EXPECT_THAT(choose(system), IsEmpty());
        EXPECT_TRUE(window(system).visible());
        EXPECT_FALSE(option(system).value());
        EXPECT_THAT(print(system), IsEmpty());
    }
    EXPECT_TRUE(printerUntouched());
}

// Each option clears the options it owns; each run of a window's report
// replaces the one before; the printed copy is computed afresh from the
// boxes as they stand.
TEST_F(HourSystemTablesTest, OptionsWindowsAndTheFreshPrintout) {
    fixtureWall();
    hours("13", "14", "1");
    f.OptTEMP.setValue(true);
    f.OptBab.setValue(true);
    EXPECT_FALSE(f.OptBab.value());
    EXPECT_TRUE(app.form3.visible());
    f.OptIta.setValue(true);
    EXPECT_FALSE(f.OptIta.value());
    EXPECT_FALSE(f.OptBab.value());

    for (const System system : {System::Italic, System::Babylonian, System::Temporary}) {
        const std::vector<std::string> once = choose(system);
        EXPECT_EQ(choose(system), once);
    }

    // The window prints the table it shows, of the hours it was chosen
    // with; one that shows no table prints a fresh table of the boxes.
    hours("13", "15", "1");
    EXPECT_THAT(RowGroups(print(System::Italic))[0], SizeIs(2));
    ShowingNoReport(app.form9);
    const auto printed = RowGroups(print(System::Italic));
    ASSERT_THAT(printed, SizeIs(3));
    EXPECT_THAT(printed[0], SizeIs(3));
    EXPECT_EQ(documentsEnded(), 2);

    // A printer that fails: that document is thrown away, the user told once.
    platform.recordingPrinter().failNextCall();
    print(System::Babylonian);
    EXPECT_EQ(platform.recordingPrinter().abortedDocuments(), 1);
    EXPECT_EQ(platform.msgBoxes().size(), 1u);
    EXPECT_EQ(documentsEnded(), 2);

    // The user cancels naming the PDF file: nothing printed, nothing said.
    platform.recordingPrinter().cancelNextDocument();
    print(System::Temporary);
    EXPECT_EQ(platform.msgBoxes().size(), 1u);
    EXPECT_EQ(documentsEnded(), 2);
}

// Inputs that would print nothing sensible: the rows stay bounded and no
// cell repeats a value from another row or run.
TEST_F(HourSystemTablesTest, BadInput) {
    fixtureWall();
    for (const char* parts : {"0", "", "-1"}) {
        SCOPED_TRACE(std::string("parts ") + parts);
        hours("13", "14", parts);
        const std::vector<std::string> shown = choose(System::Italic);
        EXPECT_THAT(RowGroups(shown), IsEmpty());
        EXPECT_THAT(shown, Contains(::testing::StartsWith("lat_o")));
        EXPECT_THAT(RowGroups(choose(System::Temporary)), IsEmpty());
    }

    hours("15", "14", "1");
    EXPECT_THAT(RowGroups(choose(System::Babylonian)), IsEmpty());

    // Hours beyond a day are clamped to 0..24; a fraction above 60 to 60.
    hours("-1e9", "1e9", "1");
    for (const auto& table : RowGroups(choose(System::Italic))) {
        ASSERT_THAT(table, SizeIs(25));
        EXPECT_EQ(Cell(table.front(), 0), "00.00");
        EXPECT_EQ(Cell(table.back(), 0), "24.00");
    }
    // One row a minute; the running sum passes 13 just before the 61st.
    hours("12", "13", "1e9");
    const auto minutes = RowGroups(choose(System::Babylonian))[0];
    ASSERT_THAT(minutes, SizeIs(60));
    EXPECT_EQ(Cell(minutes[1], 0), "12.02");

    // North of the polar circle the sun does not set at the solstices: the
    // cells are empty, the rows and their zones stay.
    struct Polar {
        System system;
        std::vector<std::string> hours;  // of the table of points, if any
        const char* row;                 // a row of the first table of chosen lines
    };
    const Polar polarCases[] = {
        {System::Italic, {"13.00", "14.00"}, "13.00         -0.5000                     0.4000"},
        {System::Babylonian,
         {"13.00", "14.00"},
         "14.00         -0.5000                     0.4000"},
        {System::Temporary, {}, "03.00         -0.5000                     0.4000"},
    };
    dial("70", "0", "0");
    chosenLines("-0.5", "0.4", "0.6", "-0.8");
    hours("13", "14", "1");
    for (const Polar& c : polarCases) {
        const auto polar = RowGroups(choose(c.system));
        ASSERT_THAT(polar, SizeIs(c.hours.empty() ? 2 : 3));
        if (!c.hours.empty()) {
            EXPECT_THAT(polar[0], ElementsAreArray(c.hours));
        }
        EXPECT_THAT(polar[polar.size() - 2], Contains(c.row));
    }
}

}  // namespace
}  // namespace merivane::testing
