// Numbers that read as what they are: a heading names one difference in
// every hour-line table, and a value that stands for an exact one (a whole
// number, 0, a whole second, a quarter turn) prints as it, not as the
// residue the program's ten-digit pi leaves beside it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hour_line_fixture.h"
#include "hour_line_rows.h"
#include "report_physics.h"
#include "runtime/number_reader.h"

namespace merivane::testing {
namespace {

class PrintedValues : public HourLineTest {};

// At latitude 0 the column headed "se-si" holds the summer line's distance
// from the centre less the winter line's, as it does a thousandth of a
// degree off the equator: walls declining west, east and past 90 degrees,
// and the wall of the equator's plane, whose day lines are circles about
// the foot.
TEST_F(PrintedValues, SummerLessWinterUnderSeSiOnTheEquator) {
    for (const char* declination : {"45", "-60", "135", "0"}) {
        SCOPED_TRACE(declination);
        dial("0", declination, "0");
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        hours("6", "18");
        app.form2.unload();
        chooseHourLines();
        const HourTable table = FirstTable(lines(app.form2));
        ASSERT_FALSE(table.rows.empty());
        const DialPlane plane = TypedPlane(0, Val(declination), 0);
        const std::size_t se = ZoneOfHeading(table.heading, "se");
        const std::size_t si = ZoneOfHeading(table.heading, "si");
        const std::size_t difference = ZoneOfHeading(table.heading, "se-si");
        for (const std::string& row : table.rows) {
            const double t = (Val(row.substr(0, 5)) - 12) * 15 * kDegree;
            const double summer = ShadowLength(plane, kSolsticeDeclination, t);
            const double winter = ShadowLength(plane, -kSolsticeDeclination, t);
            if (std::fabs(summer) > 100 || std::fabs(winter) > 100) {
                continue;  // a sun grazing the wall: its shadow is ill-conditioned
            }
            ExpectPrinted(ZoneCell(row, se), summer, 4, Printed::Cut, row);
            ExpectPrinted(ZoneCell(row, si), winter, 4, Printed::Cut, row);
            ExpectPrinted(ZoneCell(row, difference), summer - winter, 4, Printed::Cut, row);
        }
    }
}

// The hour-line report's crossing of the noon line with y = y0 on walls at
// the equator, where the centre lies a whole orthostyle aside; the
// substyle's true time where it is a whole hour; the style's elevation and
// the substyle's angle in "Dati" at latitude 0, where they are whole
// quarter turns or whole degrees.
TEST_F(PrintedValues, ExactValuesPrintAsThemselves) {
    // The noon line: where the shadows of the noon suns cross y = y0.
    for (const char* declination : {"45", "-45", "135"}) {
        SCOPED_TRACE(declination);
        dial("0", declination, "0");
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        hours("12", "12");
        app.form2.unload();
        chooseHourLines();
        const HourTable table = FirstTable(lines(app.form2));
        ASSERT_EQ(table.rows.size(), 1u);
        const DialPlane plane = TypedPlane(0, Val(declination), 0);
        const PlanePoint a = ShadowPoint(plane, 10 * kDegree, 0);
        const PlanePoint b = ShadowPoint(plane, -10 * kDegree, 0);
        const double x = a.X + (0.4 - a.Y) * (b.X - a.X) / (b.Y - a.Y);
        const std::string& row = table.rows.front();
        ExpectPrintedExactly(row.substr(7, row.find(' ', 7) - 7), x, row);
    }

    // The substyle's true time: the hour of the plane's normal, where the
    // sun stands in the plane of the polar style and the orthostyle, a
    // whole hour on these planes. On the equator, planes facing due west and
    // east that hold the style; walls facing due north at 60 and 30, and
    // one facing due west.
    struct Time {
        const char *latitude, *declination, *inclination;
    };
    for (const Time& c : {Time{"0", "90", "30"}, Time{"0", "-90", "30"}, Time{"60", "180", "0"},
                          Time{"30", "-180", "0"}, Time{"45", "90", "0"}}) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.declination + " " + c.inclination);
        dial(c.latitude, c.declination, c.inclination);
        hours("12", "12");
        app.form2.unload();
        chooseHourLines();
        const std::string line = LineWith(lines(app.form2), "ORA VERA SUSTILARE");
        std::istringstream words(line.substr(line.find("SUSTILARE") + 9));
        double hours = 0, whole = 0, minutes = 0, seconds = 0;
        words >> hours >> whole >> minutes >> seconds;
        const DialPlane plane = TypedPlane(Val(c.latitude), Val(c.declination), Val(c.inclination));
        const double physical = 12 + HourAngleOf(plane, AxesOf(plane).normal) / kDegree / 15;
        const double printed = whole * 3600 + minutes * 60 + seconds;
        // A whole second, on either end of the day.
        const double day = 24 * 3600;
        const double apart = std::remainder(printed - physical * 3600, day);
        EXPECT_NEAR(apart, 0, 1e-6) << line;
        EXPECT_LT(seconds, 60) << line;
    }

    // "Dati" on the equator.
    struct Angle {
        const char *declination, *inclination;
    };
    for (const Angle& c : {Angle{"0", "0"}, Angle{"180", "0"}, Angle{"30", "0"}, Angle{"-120", "0"},
                           Angle{"0", "30"}}) {
        SCOPED_TRACE(std::string(c.declination) + " " + c.inclination);
        dial("0", c.declination, c.inclination);
        pressDati();
        const std::vector<std::string> report = lines(app.form1);
        const DialPlane plane = TypedPlane(0, Val(c.declination), Val(c.inclination));
        const double elevation = std::asin(Dot(PoleDirection(0), AxesOf(plane).normal)) / kDegree;
        const std::string height = LineWith(report, "Elevazione dello stilo ");
        ExpectPrintedExactly(WordAfter(height, "Elevazione dello stilo "), elevation, height);
        // The substyle, the line through the foot and the centre.
        const PlanePoint C = CentreOf(plane);
        if (std::hypot(C.X, C.Y) > 1e-9) {
            const std::string angle = LineWith(report, "Angolo sustilare ");
            const std::string printed = WordAfter(angle, "Angolo sustilare ");
            const double direction = std::atan2(-C.X, C.Y) / kDegree;
            ExpectPrintedExactly(
                printed, direction + 180 * std::round((Val(printed) - direction) / 180), angle);
        }
    }
}

}  // namespace
}  // namespace merivane::testing
