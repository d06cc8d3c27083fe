// The day-line table on Form8 and its printer twin.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "intercept_tables_fixture.h"
#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class DayLineTableTest : public InterceptTablesTest {
protected:
    void abscissae(const std::string& first, const std::string& last) {
        type({{&f.txtMinus, first}, {&f.txtMax, last}});
    }
    void dayLine(const std::string& declination) { type({{&f.txtDelta, declination}}); }
    // The table's rows after choosing the option.
    std::vector<std::string> rows() {
        f.Option1.setValue(true);
        return RowsOf(lines(app.form8));
    }
    static std::vector<std::string> RowsOf(const std::vector<std::string>& all) {
        const auto groups = RowGroups(all);
        return groups.empty() ? std::vector<std::string>{} : groups.back();
    }
    // The nine cells of a row.
    static std::vector<std::string> Cells(const std::string& row) {
        std::vector<std::string> cells;
        for (int zone = 0; zone < 9; ++zone) {
            cells.push_back(Cell(row, zone));
        }
        return cells;
    }
    std::vector<std::string> print() {
        const int document = documentsEnded();
        app.form8.menuprinta.click();
        return printedLines(document);
    }
};

// The whole report of a wall facing south, in the window and on paper.
TEST_F(DayLineTableTest, WholeReportInTheWindowAndOnPaper) {
    dial("45", "0", "0");
    abscissae("0", "0.05");
    dayLine("-5");
    f.Option1.setValue(true);
    EXPECT_THAT(Barred(lines(app.form8)),
                ElementsAreArray(FixtureLines("day_lines_south_wall_45.txt")));
    EXPECT_FALSE(f.Option1.value());
    // A window that shows no table prints the table of the boxes, in the
    // twin's layout.
    ShowingNoReport(app.form8);
    EXPECT_THAT(Barred(print()),
                ElementsAreArray(FixtureLines("day_lines_south_wall_45_printed.txt")));
    EXPECT_EQ(documentsEnded(), 1);
}

// Rows, their abscissae and the pairs of ordinates of each day line.
TEST_F(DayLineTableTest, RowsAndOrdinates) {
    // Forty rows from -1.00 to 0.95: the running sum passes 1 by rounding.
    dial("45", "0", "0");
    abscissae("-1", "1");
    dayLine("23.445");
    const std::vector<std::string> south = rows();
    ASSERT_THAT(south, SizeIs(40));
    EXPECT_EQ(Cell(south.front(), 0), "-1.00");
    EXPECT_EQ(Cell(south.back(), 0), "0.95");
    // x = 0: -tan(45 +- d) for 23.445, 20, 11.5, then 23.445 again.
    EXPECT_THAT(Cells(south[20]), ElementsAre("0.00", "-2.5315", "-0.3950", "-2.1445", "-0.4663",
                                              "-1.5108", "-0.6619", "-2.5315", "-0.3950"));
    // A wall facing south is symmetric: the rows of x and -x agree.
    EXPECT_EQ(south[19].substr(14), south[21].substr(14));

    // Millimetres: the step is 50, one row.
    tick(f.ChCentimetro);
    EXPECT_THAT(rows(), ElementsAre(::testing::StartsWith("-1.00")));
    tick(f.ChCentimetro, false);

    // The equinoctial line for txtDelta 0: (x sin SD - c0) / cos SD twice.
    dayLine("0");
    abscissae("0", "0.01");
    EXPECT_THAT(Cells(rows().front()),
                ElementsAre("0.00", "-2.5315", "-0.3950", "-2.1445", "-0.4663", "-1.5108",
                            "-0.6619", "-1.0000", "-1.0000"));
    EXPECT_THAT(lines(app.form8), ::testing::Contains(::testing::EndsWith("+/- 0 ")));

    // At the equator on a wall declining 30 degrees the pairs open upwards:
    // the upper ordinate first.
    dial("0", "30", "0");
    dayLine("23.445");
    EXPECT_THAT(Cells(rows().front()), ElementsAre("0.00", "1.9334", "-1.9334", "2.3263", "-2.3263",
                                                   "4.2272", "-4.2272", "1.9334", "-1.9334"));
    // ... where the equinoctial line is vertical: no ordinate.
    dayLine("0");
    EXPECT_THAT(Cells(rows().front()), ElementsAre("0.00", "1.9334", "-1.9334", "2.3263", "-2.3263",
                                                   "4.2272", "-4.2272", "", ""));

    // Facing due south at the equator the day lines are circles about the
    // foot, of radius a / tan d.
    dial("0", "0", "0");
    dayLine("23.445");
    abscissae("0", "1.01");
    const std::vector<std::string> circles = rows();
    ASSERT_THAT(circles, SizeIs(21));
    EXPECT_THAT(Cells(circles.front()),
                ElementsAre("0.00", "2.3059", "-2.3059", "2.7475", "-2.7475", "4.9152", "-4.9152",
                            "2.3059", "-2.3059"));
    EXPECT_EQ(Cell(circles.back(), 1), "2.0778");  // sqrt(2.3059^2 - 1)

    // Near the equator the solstice line is an ellipse: verticals beyond it
    // miss it and its cells stay empty in their zones.
    dial("10", "0", "0");
    abscissae("2.55", "2.66");
    EXPECT_THAT(Cells(rows()[1]),
                ElementsAre("2.60", "", "", "-0.1739", "4.1131", "-1.8390", "37.4888", "", ""));
}

// Each pair holds where the tip's shadow falls on the day lines of -d and
// +d: for a sun in front of the wall at declination +-20 degrees, the table
// at the shadow's abscissa holds its ordinate in the pair of 20 degrees.
TEST_F(DayLineTableTest, OrdinatesAreTheTipsShadows) {
    struct Case {
        const char *latitude, *declination;
    };
    for (const Case& c : {Case{"45", "30"}, Case{"45", "-60"}, Case{"38", "90"}, Case{"38", "-90"},
                          Case{"45", "180"}, Case{"0", "30"}, Case{"0", "0"}}) {
        SCOPED_TRACE(std::string(c.latitude) + "/" + c.declination);
        dial(c.latitude, c.declination, "0", "0.3");
        const DialPlane wall{Val(c.latitude) * Pi / 180, Val(c.declination) * Pi / 180, 0, 0.3};
        int checked = 0;
        for (const double delta : {-20.0, 20.0}) {
            for (double hour = -165; hour <= 165; hour += 15) {
                const ShadowModel shadow = ShadowOfSun(wall, delta * Pi / 180, hour * Pi / 180);
                if (shadow.facing <= 0 || std::fabs(shadow.point.X) > 5) {
                    continue;
                }
                std::ostringstream x;
                x << std::setprecision(15) << shadow.point.X;
                abscissae(x.str(), x.str());
                const std::vector<std::string> row = rows();
                ASSERT_THAT(row, SizeIs(1));
                const double y1 = Value(row[0], 3), y2 = Value(row[0], 4);
                const double y = shadow.point.Y;
                EXPECT_LT(std::min(std::fabs(y1 - y), std::fabs(y2 - y)), 6e-5)
                    << row[0] << " shadow y " << y;
                ++checked;
            }
        }
        EXPECT_GT(checked, 3);
    }
}

// The twin prints the table of the boxes as they stand, in the unit they
// are typed in, and shows Form8 without touching its text; the window takes
// each new table below the last.
TEST_F(DayLineTableTest, TwinAndWindow) {
    dial("45", "0", "0");
    abscissae("-1", "1");
    f.Option1.setValue(true);
    f.Option1.setValue(true);
    const std::vector<std::string> shown = lines(app.form8);
    ASSERT_THAT(RowGroups(shown), SizeIs(2));
    app.form8.unload();
    ASSERT_FALSE(app.form8.visible());

    tick(f.ChCentimetro);
    const std::vector<std::string> printed = print();
    EXPECT_TRUE(app.form8.visible());
    EXPECT_THAT(lines(app.form8), IsEmpty());
    EXPECT_THAT(RowsOf(printed), ElementsAre(::testing::StartsWith("-1.00")));
    EXPECT_EQ(documentsEnded(), 1);
}

// Bounds and cases that cannot be computed: the rows stay bounded, a cell
// that has no value stays empty.
TEST_F(DayLineTableTest, BadInput) {
    dial("45", "0", "0");
    abscissae("1", "-1");
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_THAT(lines(app.form8), SizeIs(7));  // the header and its empty lines

    // The abscissae are clamped to the largest sheet side, 15 m.
    abscissae("-1e9", "1e9");
    const std::vector<std::string> wide = rows();
    ASSERT_THAT(wide, SizeIs(600));  // the running sum passes 15 by rounding
    EXPECT_EQ(Cell(wide.front(), 0), "-15.00");
    tick(f.ChCentimetro);
    // Steps of 50 mm add up exactly: 15000 is reached.
    const std::vector<std::string> millimetres = rows();
    ASSERT_THAT(millimetres, SizeIs(601));
    EXPECT_EQ(Cell(millimetres.front(), 0), "-15000.00");
}

}  // namespace
}  // namespace merivane::testing
