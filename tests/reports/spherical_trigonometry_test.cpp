// The spherical-trigonometry table on Form6 and its printer twin, run from
// the intercepts choice and Form6's "Stampa".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hour_line_fixture.h"
#include "runtime/constants.h"

namespace merivane::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

constexpr std::size_t kScreenHeadingLines = 10;

class SphericalTableTest : public HourLineTest {
protected:
    // The rows of the table, "delta = " ending each.
    std::vector<std::string> rows() const {
        std::vector<std::string> found;
        for (const std::string& line : lines(app.form6)) {
            if (line.find("delta = ") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
    static std::string Row(const char* hour, const char* angle, const char* xw, const char* yw,
                           const char* xs, const char* ys, const char* delta) {
        std::string row;
        for (const char* zone : {hour, angle, xw, yw, xs, ys}) {
            row += zone;
            row.append(14 - std::string(zone).size(), ' ');
        }
        return row + "delta = " + delta;
    }
};

TEST_F(SphericalTableTest, SouthWallAt45OnTheScreenAndOnPaper) {
    dial("45", "0", "0");
    hours("9", "10");
    dayLine("-10");
    chooseIntercepts();
    EXPECT_EQ(ColouredLines(app.form6), FixtureLines("spherical_south_wall_45_screen.txt"));
    EXPECT_FALSE(f.OptInter.value());

    // The twin prints on paper and leaves Form6 as it stands, closed or not.
    app.form6.unload();
    printForm6();
    EXPECT_EQ(printedColouredLines(), FixtureLines("spherical_south_wall_45_paper.txt"));
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 1);
    EXPECT_FALSE(app.form6.isLoaded());
}

// The south wall at 45 from 6 to 18 h: the noon and nine o'clock rows of the
// solstices (the tip's shadow at hour angle 0 and -45 degrees).
TEST_F(SphericalTableTest, SolsticeRowsOfTheSouthWall) {
    dial("45", "0", "0");
    hours("6", "18");
    chooseIntercepts();
    const std::vector<std::string> all = rows();
    ASSERT_THAT(all, SizeIs(5 * 13));
    EXPECT_THAT(all, Contains(StartsWith(
                         Row("09.00", "-45.00", "-0.8766", "-0.2397", "-3.6572", "-4.1720", ""))));
    EXPECT_THAT(
        all,
        Contains(StartsWith(Row("12.00", "00.00", "0.0000", "-0.3950", "0.0000", "-2.5315", ""))));
    EXPECT_THAT(all.front(), StartsWith("06.00         -90.00"));
    EXPECT_THAT(all.front(), HasSubstr("delta =  23.445 "));
}

// The horizontal plane at 45: at noon the winter shadow falls further north
// than the summer one.
TEST_F(SphericalTableTest, HorizontalPlaneAtNoon) {
    dial("45", "0", "90");
    hours("12", "12");
    chooseIntercepts();
    EXPECT_THAT(rows().front(),
                StartsWith(Row("12.00", "00.00", "0.0000", "2.5315", "0.0000", "0.3950", "")));
}

TEST_F(SphericalTableTest, ZoneTimeAndHourParts) {
    // Ten degrees east: the zone's noon is the sun's hour angle -5.
    dial("45", "0", "0", "1", "-10");
    tick(f.ck_Etna);
    hours("12", "12");
    chooseIntercepts();
    EXPECT_EQ(rows().front(),
              Row("12.00", "-05.00", "-0.0862", "-0.3934", "-0.2191", "-2.5419", " 23.445 "));

    // Four parts an hour: a row every quarter, the hour in decimals.
    tick(f.ck_Etna, false);
    hours("6", "18", "4");
    chooseIntercepts();
    const std::vector<std::string> all = rows();
    ASSERT_THAT(all, SizeIs(5 * 49));
    EXPECT_THAT(all[1], StartsWith("06.25         -86.25"));
}

// The lengths come in the typed unit, and millimetres set the unit factor.
TEST_F(SphericalTableTest, LengthsInTheTypedUnit) {
    dial("45", "0", "0", "100");
    tick(f.ChCentimetro);
    hours("12", "12");
    chooseIntercepts();
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    EXPECT_THAT(rows().front(),
                StartsWith(Row("12.00", "00.00", "0.0000", "-39.5020", "0.0000", "-253.1519", "")));
}

// Each run starts on an empty Form6; inputs that make no rows end every
// block all the same.
TEST_F(SphericalTableTest, EveryRunStartsAnEmptyWindowAndEndsEachBlock) {
    dial("45", "0", "0");
    hours("12", "12");
    chooseIntercepts();
    chooseIntercepts();
    EXPECT_THAT(LinesStarting(lines(app.form6), " Trigonometria sferica"), SizeIs(1));
    EXPECT_THAT(rows(), SizeIs(5));

    struct Case {
        const char* start;
        const char* end;
        const char* fraction;
        std::size_t rows;
    };
    for (const Case c : {Case{"15", "9", "1", 0}, Case{"6", "18", "0", 0}, Case{"6", "18", "", 0},
                         Case{"0", "1e9", "1", 5 * 25}, Case{"0", "12", "1", 5 * 13}}) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end + " " + c.fraction);
        hours(c.start, c.end, c.fraction);
        chooseIntercepts();
        EXPECT_THAT(rows(), SizeIs(c.rows));
        // The heading and the four empty lines between the blocks remain.
        EXPECT_EQ(lines(app.form6).size(), kScreenHeadingLines + 4 + c.rows);
    }
    // Hours 0 to 12 give the rows of 12 to 24.
    EXPECT_THAT(rows().front(), StartsWith("12.00"));
    EXPECT_THAT(rows()[12], StartsWith("24.00"));
}

// Block 5 is the typed day line: nothing typed repeats the equinox.
TEST_F(SphericalTableTest, TheTypedDayLineBlock) {
    dial("45", "0", "0");
    hours("12", "12");
    dayLine("");
    chooseIntercepts();
    const std::vector<std::string> all = rows();
    ASSERT_THAT(all, SizeIs(5));
    EXPECT_EQ(all[4], all[3]);
    EXPECT_THAT(all[4], HasSubstr("delta =  0 "));
}

}  // namespace
}  // namespace merivane::testing
