// The hour-line reports on Form2 (inclined plane, vertical wall, wall on the
// equator) and their printer twins, run as the user runs them: the boxes
// typed, the hour-line choice clicked, Form2's "Stampa" clicked.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/sequential_file.h"
#include "geometry/plane_geometry.h"
#include "hour_line_fixture.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"

namespace merivane::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

constexpr const char* kFooterEnd = "03-07-2024     m,d,y        09:05:04";

struct Plane {
    const char* latitude;
    const char* declination;
    const char* inclination;
};

class HourLineReportTest : public HourLineTest {
protected:
    // The header lines of the tables, in order.
    static std::vector<std::string> Headers(const std::vector<std::string>& all) {
        std::vector<std::string> found;
        for (const std::string& line : all) {
            if (line.starts_with("  ora") || line.starts_with("T ora") ||
                line.starts_with("  heure") || line == "  hour ") {
                found.push_back(line);
            }
        }
        return found;
    }
    std::vector<std::string> form2() const { return lines(app.form2); }
};

// Whole reports, each on the screen and on paper: the vertical wall facing
// south at 45 and the walls on the equator at declination 0 and 30.
TEST_F(HourLineReportTest, WholeReportsOnTheScreenAndOnPaper) {
    struct Case {
        const char* latitude;
        const char* declination;
        const char* hour;
        const char* screen;
        const char* paper;
    };
    const Case cases[] = {
        {"45", "0", "15", "hour_lines_wall_45_screen.txt", "hour_lines_wall_45_paper.txt"},
        {"0", "0", "9", "hour_lines_equator_d0_screen.txt", "hour_lines_equator_d0_paper.txt"},
        {"0", "30", "9", "hour_lines_equator_d30_screen.txt", "hour_lines_equator_d30_paper.txt"},
    };
    int document = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        app.form2.unload();
        dial(c.latitude, c.declination, "0");
        if (c.latitude == std::string("45")) {
            chosenLines("1", "-2", "0.5", "-1");
        } else {
            chosenLines("1", "-1", "1", "-2");
        }
        crossings("0.5", "-1.5", "0.3", "-0.7");
        hours(c.hour, c.hour);
        dayLine("23.445");

        chooseHourLines();
        EXPECT_EQ(ColouredLines(app.form2), FixtureLines(c.screen));
        EXPECT_TRUE(app.form2.visible());

        // The report printed from a Form2 that shows none.
        ShowingNoReport(app.form2);
        printForm2();
        EXPECT_EQ(printedColouredLines(document), FixtureLines(c.paper));
        ++document;
        EXPECT_EQ(platform.recordingPrinter().endedDocuments(), document);
        // The twin prints nothing into the window it shows.
        EXPECT_EQ(app.form2.text(), "");
        EXPECT_TRUE(app.form2.visible());
    }
}

// The headers of both tables for every report, output and side of the
// polar style, as the reports print them: the first distance column is
// headed "se" for a style leaning towards the viewer on an inclined plane or
// on the equator, and for a style leaning away on a wall.
TEST_F(HourLineReportTest, TableHeadersForEveryReportOutputAndSideOfTheStyle) {
    // clang-format off
    const std::string screenItSe = "  ora  ascissa ordinata     ascissa       ordinata      se            si            se-si         ce            se-ce         si-ce         delta";
    const std::string screenItSi = "  ora  ascissa ordinata     ascissa       ordinata      si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string screenFr1Se = "  heure x     y0            x0            y             se            si            se-si         ce            se-ce         si-ce         delta";
    const std::string screenFr1Si = "  heure x     y0            x0            y             si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string screenFr2Se = "  heure x     y1            x1            y             se            si            se-si         ce            se-ce         si-ce         delta";
    const std::string screenFr2Si = "  heure x     y1            x1            y             si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string inclinedScreenFr2Si = "  heure x     y1            x1            y             si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string wallIt1Se = "T ora  ascissa ordinata     ascissa       ordinata      se            si            se-si         ce            se-ce         si-ce         delta";
    const std::string wallFr1Se = "  heure x     y0            x0            y             se            si            se-si         ce            se-ce         si-ce         delta";
    const std::string wallIt1Si = "T ora  ascissa ordinata     ascissa       ordinata      si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string wallFr1Si = "  heure x     y0            x0            y             si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string wallIt2Se = "T ora  ascissa ordinata     ascissa       ordinata      se            si            se-si         ce            se-ce         si-ce         delta";
    const std::string wallIt2Si = "T ora  ascissa ordinata     ascissa       ordinata      si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string wallFr2Si = "  heure x     y1            x1            y             si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string paperItSe = "  ora  ascissa ordinata     ascissa       ordinata      se            si            se-si         ce            se-ce         si-ce         delta";
    const std::string paperItSi = "  ora  ascissa ordinata     ascissa       ordinata      si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string paperFr1Se = "  heure x     y0            x0            y             se            si            se-si         ce            se-ce         si-ce         delta";
    const std::string paperFr1Si = "  heure x     y0            x0            y             si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string paperFr2Se = "  heure x     y1            x1            y             se            si            se-si         ce            se-ce         si-ce         delta";
    const std::string paperFr2Si = "  heure x     y1            x1            y             si            se            se-si         ce            si-ce         se-ce         delta";
    const std::string wallPaperFr2Si = "  heure x     y1            x1            y             si            se            se-si         ce            si-ce         se-ce         delta";
    // clang-format on
    const std::string hour = "  hour ";
    struct Case {
        const char* what;
        const char* latitude;
        const char* declination;
        const char* inclination;
        std::vector<std::string> screen, paper;
    };
    const std::vector<Case> cases = {
        {"inclined, style towards the viewer",
         "45",
         "120",
         "20",
         {screenItSe, screenFr1Se, hour, screenItSe, screenFr2Se, hour},
         {paperItSe, paperFr1Se, hour, paperItSe, paperFr2Se, hour}},
        {"inclined, style away",
         "45",
         "30",
         "20",
         {screenItSi, screenFr1Si, hour, screenItSi, inclinedScreenFr2Si, hour},
         {paperItSi, paperFr1Si, hour, paperItSi, paperFr2Si, hour}},
        {"wall, style away",
         "45",
         "30",
         "0",
         {wallIt1Se, wallFr1Se, hour, wallIt2Se, screenFr2Se, hour},
         {paperItSe, paperFr1Se, hour, paperItSe, paperFr2Se, hour}},
        {"wall, style towards the viewer",
         "45",
         "120",
         "0",
         {wallIt1Si, wallFr1Si, hour, wallIt2Si, wallFr2Si, hour},
         {paperItSi, paperFr1Si, hour, paperItSi, wallPaperFr2Si, hour}},
        {"equator, style towards the viewer",
         "0",
         "120",
         "0",
         {screenItSe, screenFr1Se, hour, screenItSe, screenFr2Se, hour},
         {paperItSe, paperFr1Se, hour, paperItSe, paperFr2Se, hour}},
        {"equator, style away",
         "0",
         "30",
         "0",
         {screenItSi, screenFr1Si, hour, screenItSi, screenFr2Si, hour},
         {paperItSi, paperFr1Si, hour, paperItSi, paperFr2Si, hour}},
    };
    int document = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.form2.unload();
        dial(c.latitude, c.declination, c.inclination);
        hours("12", "12");
        chooseHourLines();
        EXPECT_EQ(Headers(form2()), c.screen);
        ShowingNoReport(app.form2);
        printForm2();
        EXPECT_EQ(Headers(printedLines(document++)), c.paper);
    }
}

// The inclined plane of latitude 45, declination 30, inclination 20: its
// equivalent wall, centre and a row (values from the plane's geometry).
TEST_F(HourLineReportTest, InclinedDecliningPlaneAt45) {
    dial("45", "30", "20");
    chosenLines("1", "-1", "1", "-1");
    hours("10", "10");
    dayLine("-23.445");
    chooseHourLines();

    // The equivalent wall and its longitude difference are the report's:
    // the dial state keeps the plane its snapshot read.
    EXPECT_EQ(dati.LatitudineRad, 45 * Pi / 180);
    EXPECT_EQ(dati.DifferenzaLongitudine, 0);
    const std::vector<std::string> all = form2();
    // The day line of -23.445 is taken as |txtDelta|.
    EXPECT_THAT(all, Contains(HasSubstr(", declinazione sole  23.445 ")));
    EXPECT_THAT(all, Contains(StartsWith("CX =-1.05982    CY = 2.61965")));
    // The style leans away: the winter distance ("si") comes first.
    const std::vector<std::string> rows = Rows(all);
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_THAT(Items(rows[0]),
                ElementsAre("10.00", "-1.5613", "-1", "1", "17.4884", "2.809", "5.2856", "2.4765",
                            "3.6685", ".8594", "1.6171", "23.445"));
    // The second table prints its differences signed, and no declination;
    // "se-si" is the summer distance less the winter one, though "si" comes
    // first.
    EXPECT_THAT(Items(rows[1]), ElementsAre("10.00", "-1.5613", "-1", "1", "17.4884", "2.809",
                                            "5.2856", "2.4765", "3.6685", "-.8595", "1.6171"));
    EXPECT_THAT(all, Contains("ORA VERA SUSTILARE  13.99293  13  59  34.55415  long.sustilare "
                              "= -44.894 "));
    EXPECT_THAT(all, Contains("longitudine -35.59774 , declinazione sole  23.445 "));
}

// Rows of inclined planes facing south, the hour lines cut by the floor of
// four decimals: a morning abscissa one unit lower than its afternoon twin.
TEST_F(HourLineReportTest, InclinedPlaneRowsFacingSouth) {
    struct Case {
        const char* inclination;
        const char* y0;
        std::vector<std::string> xAt9, xAt12, xAt15;
        const char* yAt12;
    };
    // A plane leaning back 30 degrees; and a horizontal one, whose morning
    // lines lie west of its noon line, to the left.
    const Case cases[] = {
        {"30", "-1", {"-1.2248"}, {".0000"}, {"1.2247"}, "inf"},
        {"90", "1", {"-1.4143"}, {".0000"}, {"1.4142"}, "inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inclination);
        app.form2.unload();
        dial("45", "0", c.inclination);
        chosenLines("1", c.y0, "1", c.y0);
        hours("9", "15", "0.33333333333333333");
        chooseHourLines();
        const std::vector<std::string> rows = Rows(form2());
        ASSERT_THAT(rows, SizeIs(6));
        EXPECT_EQ(Items(rows[0])[0], "15.00");
        EXPECT_EQ(Items(rows[0])[1], c.xAt15[0]);
        EXPECT_EQ(Items(rows[1])[1], c.xAt12[0]);
        EXPECT_EQ(Items(rows[1])[4], c.yAt12);
        EXPECT_EQ(Items(rows[2])[1], c.xAt9[0]);
    }
}

// The substyle of a wall on the equator is on the horizon: its true time is
// 18 h on a wall facing west of south, 6 h east of it. Facing due south the
// wall holds the equator: the polar style is its orthostyle, and it has no
// substyle.
TEST_F(HourLineReportTest, EquatorWallSubstyleTime) {
    for (const auto& [declination, line] : {
             std::pair{"30", "ORA VERA SUSTILARE  18       18  0  0  long.sustilare = -105 "},
             std::pair{"-30", "ORA VERA SUSTILARE  6        6  0  0  long.sustilare =  75 "},
             std::pair{"0",
                       "ORA VERA SUSTILARE nessuna sustilare: lo stilo polare è perpendicolare al "
                       "piano"},
         }) {
        SCOPED_TRACE(declination);
        app.form2.unload();
        dial("0", declination, "0");
        chooseHourLines();
        EXPECT_THAT(form2(), Contains(line));
    }
}

// Each report prints below the last; the choice ends deselected, so that
// choosing it again runs it again.
TEST_F(HourLineReportTest, Form2TakesEachReportBelowTheLast) {
    dial("45", "0", "0");
    hours("12", "12");
    chooseHourLines();
    EXPECT_FALSE(f.optHorae.value());
    dial("45", "30", "20");
    chooseHourLines();
    dial("0", "30", "0");
    chooseHourLines();
    EXPECT_FALSE(f.optHorae.value());

    const std::vector<std::string> all = form2();
    EXPECT_THAT(LinesStarting(all, "Merivane - sundial designer "), SizeIs(3));
    EXPECT_THAT(LinesStarting(all, "T ora"), SizeIs(2));
    EXPECT_THAT(LinesStarting(all, "Ascissa retta equinoziale a scelta x0 ="), SizeIs(1));
    EXPECT_THAT(LinesStarting(all, "  LATITUDINE ZERO"), SizeIs(1));
}

// The hour-line choice and Form2's "Stampa" on a Form2 that shows no report
// both go by the boxes as they stand: an inclined plane gets its own report
// on the equator too, and the print menu prints the report of the boxes, not
// of the last computation.
TEST_F(HourLineReportTest, TheChoiceAndThePrintMenuGoByTheBoxes) {
    dial("0", "30", "25");
    chooseHourLines();
    EXPECT_THAT(form2(), Contains(StartsWith("Ascissa retta equinoziale a scelta x0 =")));
    EXPECT_THAT(form2(), Not(Contains(StartsWith("  LATITUDINE ZERO"))));

    // A southern wall gets the report of its northern twin, as the drawing.
    dial("-10", "0", "0");
    app.form2.unload();
    chooseHourLines();
    EXPECT_FALSE(f.optHorae.value());
    EXPECT_THAT(form2(), Contains(StartsWith("                     Equinoziale")));

    struct Case {
        const char* latitude;
        const char* inclination;
        const char* mark;  // a line only that report prints
    };
    const Case cases[] = {
        {"45", "20", "Ascissa retta equinoziale a scelta x0 ="},
        {"45", "0", "                     Equinoziale"},
        {"0", "0", "  LATITUDINE ZERO"},
        {"0", "20", "Ascissa retta equinoziale a scelta x0 ="},
        // A southern wall: the menu does not refuse it.
        {"-33", "0", "                     Equinoziale"},
    };
    // The last report computed is for another dial than the boxes now hold.
    dial("45", "0", "0");
    chooseHourLines();
    ShowingNoReport(app.form2);
    int document = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.inclination);
        type({{&f.txtLAT, c.latitude}, {&f.txtInc, c.inclination}});
        printForm2();
        EXPECT_THAT(printedLines(document), Contains(StartsWith(c.mark)));
        ++document;
        EXPECT_EQ(platform.recordingPrinter().endedDocuments(), document);
    }
}

// Inputs that would make endless, empty or wrong tables: the report ends
// with its footer, and prints no value it did not compute.
TEST_F(HourLineReportTest, HoursAndFractionsThatMakeNoRowsOrTooMany) {
    struct Case {
        const char* start;
        const char* end;
        const char* fraction;
        std::size_t rows;
    };
    const Case cases[] = {
        {"6", "18", "0", 0},      // no parts of an hour
        {"6", "18", "", 0},       // nothing typed
        {"6", "18", "-2", 0},     // negative
        {"15", "9", "1", 0},      // the end before the start
        {"0", "1e9", "1", 50},    // held to 24: 25 rows a table
        {"-5", "2", "1", 6},      // held to 0: hours 2, 1, 0
        {"12", "12", "1000", 2},  // one row a minute at most
        {"11", "12", "1000", 122},
    };
    for (const char* latitude : {"45", "0"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(latitude) + ": " + c.start + " " + c.end + " " + c.fraction);
            app.form2.unload();
            dial(latitude, "30", "0");
            hours(c.start, c.end, c.fraction);
            chooseHourLines();
            const std::vector<std::string> all = form2();
            EXPECT_EQ(Rows(all).size(), c.rows);
            EXPECT_THAT(Headers(all), SizeIs(6));
            ASSERT_FALSE(all.empty());
            EXPECT_THAT(all.back(), HasSubstr(kFooterEnd));
        }
    }
}

// A wall facing due east or west holds its polar style: the distances from
// the centre and the centre itself are at infinity, the differences between
// the distances are not. A wall facing due north or south has an upright
// substyle and a level equinoctial line: the crossings that do not exist
// print "inf", never a rounding residue of ten digits.
TEST_F(HourLineReportTest, WallsThatHoldTheStyleOrFaceAMeridian) {
    // The afternoon on a wall facing west, the morning on one facing east.
    for (const auto& [declination, hour] : {std::pair{"90", "16"}, std::pair{"-90", "8"}}) {
        SCOPED_TRACE(declination);
        app.form2.unload();
        dial("45", declination, "0");
        hours(hour, hour);
        chooseHourLines();
        const std::vector<std::string> all = form2();
        for (const std::string& row : Rows(all)) {
            const std::vector<std::string> items = Items(row);
            ASSERT_GE(items.size(), 11u);
            EXPECT_EQ(items[5], "inf");
            EXPECT_EQ(items[6], "inf");
            EXPECT_EQ(items[8], "inf");
            EXPECT_LT(std::fabs(std::stod(items[7])), 10);
        }
        EXPECT_THAT(all, Contains(StartsWith("CM =  inf    CG =  inf    CP =  inf")));
        EXPECT_THAT(all, Contains(StartsWith("CX = inf    CY = inf ")));
        EXPECT_THAT(all, Contains(HasSubstr(", assostilo  inf  unità")));
    }
    for (const char* declination : {"180", "-180", "0"}) {
        SCOPED_TRACE(declination);
        app.form2.unload();
        dial("45", declination, "0");
        crossings("0.5", "-1.5", "0.3", "-0.7");
        hours("12", "12");
        chooseHourLines();
        const std::vector<std::string> all = form2();
        EXPECT_THAT(all, Contains(HasSubstr("Ascissa relativa x =inf")));
        EXPECT_THAT(all, Contains(HasSubstr("Ordinata relativa y =inf")));
        for (const std::string& line : all) {
            // No number of ten digits before its point.
            EXPECT_THAT(line, Not(::testing::ContainsRegex("[0-9]{10}"))) << line;
        }
    }
}

// Values this run did not compute are left out, never taken from an
// earlier report: a wall on the equator facing south has no centre.
TEST_F(HourLineReportTest, NoValueOfAnEarlierReport) {
    dial("45", "30", "0");
    hours("12", "12");
    chooseHourLines();
    EXPECT_THAT(form2(), Contains(StartsWith("CM = ")));
    app.form2.unload();
    dial("0", "0", "0");
    chooseHourLines();
    const std::vector<std::string> all = form2();
    EXPECT_THAT(LinesStarting(all, "CM = "), IsEmpty());
    EXPECT_THAT(LinesStarting(all, "CG = "), IsEmpty());
    EXPECT_THAT(LinesStarting(all, "CX ="), IsEmpty());
    EXPECT_THAT(all, Contains("latitudine  0 , declinazione  0 , ortostilo  1  unità"));
    // On a declining wall the centre exists, M does not.
    app.form2.unload();
    dial("0", "30", "0");
    chooseHourLines();
    EXPECT_THAT(form2(), Contains(StartsWith("CG =  .57735    CP =  2.3094 GP =  1.73205 ")));
}

// The equatorial wall's day-line circles have radius a cot delta; the
// equinox's is at infinity.
TEST_F(HourLineReportTest, EquatorialDayLineOfTheEquinox) {
    dial("0", "0", "0");
    chosenLines("1", "-1", "1", "-1");
    hours("12", "12");
    dayLine("0");
    chooseHourLines();
    const std::vector<std::string> rows = Rows(form2());
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_THAT(Items(rows[0]), ElementsAre("12.00", "0", "-1", "1", "inf", "inf", "inf", "inf",
                                            "inf", "inf", "inf", "0"));
}

// A plane turned past a quarter from the south, its polar axis pointing up
// the plane, has its centre below the foot, where its hour lines meet (the
// tables' physics is in hour_line_physics_test.cpp): the printed centre is
// the one the rows use, and the printed substyle angle is the arcsine of
// sin D cos phi / cos eps.
TEST_F(HourLineReportTest, PlanesTurnedPastTheQuarterPrintTheCentreOfTheirRows) {
    for (const char* declination : {"120", "-150"}) {
        SCOPED_TRACE(declination);
        app.form2.unload();
        dial("45", declination, "20");
        chooseHourLines();
        const double phi = 45 * Pi / 180, D = std::stod(declination) * Pi / 180, i = 20 * Pi / 180;
        const double eps =
            std::asin(std::cos(i) * std::cos(phi) * std::cos(D) - std::sin(i) * std::sin(phi));
        const double sigmaDegrees =
            std::asin(std::sin(D) * std::cos(phi) / std::cos(eps)) * 180 / Pi;
        const std::string sigma = LinesStarting(form2(), "sigma =").at(0);
        EXPECT_NEAR(std::stod(sigma.substr(sigma.find("rad") + 3)), sigmaDegrees, 1e-5) << sigma;
        const std::string centre = LinesStarting(form2(), "CX =").at(0);
        // Where the polar style through the tip meets the plane.
        const PlanePoint C = DialCentre(phi, D, i, 1);
        char expected[64];
        std::snprintf(expected, sizeof expected, "CX =%s    CY =%s",
                      Str(RoundHalfEven(C.X, 5)).c_str(), Str(RoundHalfEven(C.Y, 5)).c_str());
        EXPECT_THAT(centre, StartsWith(expected));
        EXPECT_LT(C.Y, 0);
    }
}

// Every label the reports pass through the dictionary, on every path of
// the three reports on the screen and on paper, has a translation in the
// French and English dictionaries the program ships.
TEST_F(HourLineReportTest, ShippedDictionariesTranslateEveryLabel) {
    std::set<std::string> labels;
    recordTranslatedLabels(labels);
    for (const Plane& plane : {Plane{"45", "30", "20"}, Plane{"45", "30", "0"},
                               Plane{"0", "0", "0"}, Plane{"0", "30", "0"}}) {
        dial(plane.latitude, plane.declination, plane.inclination);
        chooseHourLines();
        ShowingNoReport(app.form2);
        printForm2();
    }
    for (const char* label : {"Ascissa retta equinoziale a scelta x0 =",
                              "  LATITUDINE ZERO, declinazione gnomonica = 0",
                              "La retta sustilare coincide con l'orizzonte", ", declinazione sole ",
                              // The wall's small tables' titles, without the blanks around them.
                              "Equinoziale", "Sustilare"}) {
        ASSERT_TRUE(labels.contains(label)) << label;
    }
    ExpectShippedTranslations(labels);
}

}  // namespace
}  // namespace merivane::testing
