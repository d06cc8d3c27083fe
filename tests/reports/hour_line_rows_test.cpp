// The hour-line reports read back as printed, row by row, against the tip's
// shadow on the plane the user typed: the column headed "se" holds the
// distance from the dial centre to the shadow of the June solstice's sun,
// "si" to the December one's and "ce" to the equinox's, at every hour when
// that sun lights the plane. Planes at the edges: a horizontal plane with a
// declination typed, planes facing due north transformed into their walls,
// walls on the equator facing every way.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hour_line_fixture.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

constexpr double kDeg = Pi / 180;
constexpr double kSolstice = 23.445 * kDeg;

class HourLineRowsTest : public HourLineTest {
protected:
    // Every row of the report on Form2 holds, under "se", "si" and "ce", the
    // distances from the printed centre to the shadows of its hour (local
    // true time) on `plane` wherever the sun lights it. Returns the number
    // of distances checked.
    int expectRowsAreShadowsOn(const DialPlane& plane) {
        const std::vector<std::string> all = lines(app.form2);
        const PlanePoint centre = printedCentre(all);
        const bool seFirst = headerNamesSeFirst(all);
        int checked = 0;
        for (const std::string& row : Rows(all)) {
            SCOPED_TRACE(row);
            const std::vector<std::string> items = Items(row);
            EXPECT_GE(items.size(), 9u);
            if (items.size() < 9) {
                continue;
            }
            const double t = (Val(items[0]) - 12) * 15 * kDeg;  // west positive
            const struct {
                double delta;
                std::size_t column;
            } lines[] = {{kSolstice, seFirst ? 5u : 6u}, {-kSolstice, seFirst ? 6u : 5u}, {0, 8u}};
            for (const auto& line : lines) {
                const ShadowModel shadow = ShadowOfSun(plane, line.delta, t);
                const double distance =
                    std::hypot(shadow.point.X - centre.X, shadow.point.Y - centre.Y);
                const bool lit = shadow.facing > 0 && SunDirection(plane.phi, line.delta, t).u > 0;
                if (!lit || distance > 30) {
                    continue;
                }
                // Four decimals printed, the centre to five; a shadow far
                // along a grazing ray moves fast.
                EXPECT_NEAR(Val(items[line.column]), distance, 2e-4 * (1 + distance))
                    << "declination " << line.delta / kDeg;
                ++checked;
            }
        }
        return checked;
    }

    // "CX = ...    CY = ...".
    static PlanePoint printedCentre(const std::vector<std::string>& all) {
        const std::string line = lineStarting(all, "CX =");
        EXPECT_FALSE(line.empty());
        const std::size_t y = line.find("CY =");
        return {Val(line.substr(4)), y == std::string::npos ? 0 : Val(line.substr(y + 4))};
    }
    // The Italian header names the summer column before the winter one.
    static bool headerNamesSeFirst(const std::vector<std::string>& all) {
        for (const std::string& line : all) {
            if (line.starts_with("  ora") || line.starts_with("T ora")) {
                return line.find(" se ") < line.find(" si ");
            }
        }
        ADD_FAILURE() << "no header";
        return true;
    }
};

// A horizontal plane has no declination: whatever the box holds, the rows
// are those of the horizontal dial, and its substyle is the noon line.
TEST_F(HourLineRowsTest, HorizontalPlaneWhateverTheDeclinationTyped) {
    for (const char* declination : {"0", "30", "-50", "180", "90"}) {
        SCOPED_TRACE(declination);
        app.form2.unload();
        dial("45", declination, "90");
        hours("6", "18");
        chooseHourLines();
        EXPECT_GT(expectRowsAreShadowsOn({45 * kDeg, 0, 90 * kDeg, 1}), 30);
        EXPECT_NE(lineStarting(lines(app.form2),
                               "ORA VERA SUSTILARE  12  12  0  0  long.sustilare = -15 "),
                  "");
    }
}

// A plane facing due north, transformed: its wall stands on the same
// meridian leaning back, on the opposite one leaning forward past the pole,
// and the wall's report holds the plane's shadows at the place's hours.
TEST_F(HourLineRowsTest, PlanesFacingNorthTransformedIntoTheirWalls) {
    struct Plane {
        const char *latitude, *declination, *inclination;
        int lit;  // distances of suns that light the plane, at least
    };
    const Plane planes[] = {
        {"45", "180", "30", 20}, {"45", "-180", "30", 20}, {"45", "180", "-60", 4},
        {"60", "180", "-40", 4}, {"30", "-180", "10", 10},
    };
    for (const Plane& p : planes) {
        SCOPED_TRACE(std::string(p.latitude) + " " + p.declination + " " + p.inclination);
        app.form2.unload();
        dial(p.latitude, p.declination, p.inclination);
        trasforma();
        hours("3", "21");
        chooseHourLines();
        EXPECT_GE(expectRowsAreShadowsOn({Val(p.latitude) * kDeg, Val(p.declination) * kDeg,
                                          Val(p.inclination) * kDeg, 1}),
                  p.lit);
    }
}

// Walls on the equator declining west as east, facing south and north: the
// June shadow under "se", the December one under "si", every lit one at its
// positive distance from the centre.
TEST_F(HourLineRowsTest, EquatorWallsEveryWay) {
    for (const char* declination :
         {"30", "-30", "60", "-60", "120", "-120", "150", "-150", "180", "-180"}) {
        SCOPED_TRACE(declination);
        app.form2.unload();
        dial("0", declination, "0");
        hours("5", "19");
        chooseHourLines();
        EXPECT_GT(expectRowsAreShadowsOn({0, Val(declination) * kDeg, 0, 1}), 10);
    }
}

}  // namespace
}  // namespace merivane::testing
