// What the dial-data reports' numbers mean, checked with the tip's shadow
// rather than with the reports' own formulas: the cuts with the horizon are
// where the shadow falls at sunrise and sunset on the solstices, the cuts
// with x = 0 are shadows of a solstice sun, and the centre is where the
// shadows go as the sun nears the pole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "dial_data_fixture.h"
#include "geometry/shadow_point.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

constexpr double kRad = Pi / 180;
constexpr double kSolstice = 23.445 * kRad;

// The numbers a report line prints after its label (units and blanks
// skipped).
std::vector<double> NumbersAfterLabel(const std::string& line, const std::string& label) {
    std::vector<double> numbers;
    std::istringstream rest(line.substr(label.size()));
    for (std::string word; rest >> word;) {
        if (word != "m" && word != "mm") {
            numbers.push_back(Val(word));
        }
    }
    return numbers;
}

// The abscissas of the shadows at sunrise and sunset on the days of
// declination +-delta on plane, each with the ordinate it falls at.
std::vector<PlanePoint> SunriseAndSunsetShadows(const ShadowPlane& plane, double delta) {
    std::vector<PlanePoint> points;
    for (const double declination : {delta, -delta}) {
        const double H0 = std::acos(-std::tan(plane.latitude) * std::tan(declination));
        for (const double t : {-H0, H0}) {
            points.push_back(ShadowOfTip(plane, declination, t).point);
        }
    }
    return points;
}

// Each printed abscissa is the abscissa of a sunrise or sunset shadow on
// the horizon y = h, and each such shadow is printed.
void ExpectHorizonCutsAreSunriseAndSunsetShadows(const std::vector<double>& printed,
                                                 const ShadowPlane& plane, double delta, double h,
                                                 double tolerance) {
    ASSERT_EQ(printed.size(), 2u);
    for (const PlanePoint& shadow : SunriseAndSunsetShadows(plane, delta)) {
        EXPECT_NEAR(shadow.Y, h, tolerance);
        const double nearest =
            std::min(std::fabs(shadow.X - printed[0]), std::fabs(shadow.X - printed[1]));
        EXPECT_LT(nearest, tolerance) << "shadow at x = " << shadow.X;
    }
    EXPECT_NE(printed[0], printed[1]);
}

// A point of the plane on the line x = 0 lies on a day line of +-delta:
// the sun casting the tip's shadow there (or the reversed ray, for the
// branch the sun lights from behind) stands at that declination.
void ExpectOnSolsticeLine(const DialPlane& plane, double y, double delta) {
    const SunPosition sun = SunFromShadow(plane, {0, y});
    EXPECT_NEAR(std::fabs(sun.declination), delta, 2e-5) << "y = " << y;
}

class DialDataPhysicsTest : public DialDataTest {};

TEST_F(DialDataPhysicsTest, VerticalWallCutsAreSolsticeShadows) {
    const std::string horizonLabel = "Ascisse delle intersezioni dei solstizi con l'orizzonte ";
    const std::string chosenLabel =
        "Ascisse delle intersezioni della linea diurna a scelta con l'orizzonte ";
    const std::string zeroLabel = "Ordinate delle intersezioni dei solstizi con la retta x = 0 ";
    for (const double latitude : {30.0, 45.0, 60.0}) {
        for (const double declination : {-40.0, 0.0, 25.0}) {
            SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(declination));
            dial(std::to_string(latitude), std::to_string(declination), "0");
            type({{&f.txtDelta, "15"}});
            pressDati();
            const std::vector<std::string> all = lines(app.form1);
            const ShadowPlane wall = VerticalWall(latitude * kRad, declination * kRad, 1);
            // Six decimals printed.
            ExpectHorizonCutsAreSunriseAndSunsetShadows(
                NumbersAfterLabel(lineStarting(all, horizonLabel), horizonLabel), wall, kSolstice,
                0, 2e-6);
            ExpectHorizonCutsAreSunriseAndSunsetShadows(
                NumbersAfterLabel(lineStarting(all, chosenLabel), chosenLabel), wall, 15 * kRad, 0,
                2e-6);
            const std::vector<double> ordinates =
                NumbersAfterLabel(lineStarting(all, zeroLabel), zeroLabel);
            ASSERT_EQ(ordinates.size(), 2u);
            for (const double y : ordinates) {
                ExpectOnSolsticeLine({latitude * kRad, declination * kRad, 0, 1}, y, kSolstice);
            }
        }
    }
}

TEST_F(DialDataPhysicsTest, EquivalentDialCutsAreSolsticeShadowsOfThePlaneEntered) {
    const std::string horizonLabel = "Ascisse delle intersezioni dei solstizi con l'orizzonte ";
    const std::string zeroLabel = "Ordinate delle intersezioni dei solstizi con la retta x = 0 ";
    struct Plane {
        double latitude, declination, inclination;
    };
    // The last holds the equator: its equivalent wall stands on the equator
    // facing south, and its solstice lines are one circle about the foot.
    for (const Plane& p : {Plane{45, 30, 20}, Plane{50, -35, 30}, Plane{40, 10, -15},
                           Plane{30, 0, -30}, Plane{10, -150, 15}, Plane{45, 0, -60},
                           Plane{45, 30, -70}, Plane{20, -40, -50}, Plane{45, 180, 30}}) {
        SCOPED_TRACE(std::to_string(p.latitude) + " " + std::to_string(p.declination) + " " +
                     std::to_string(p.inclination));
        dial(std::to_string(p.latitude), std::to_string(p.declination),
             std::to_string(p.inclination), "0.2");
        trasforma();
        pressDati();
        const std::vector<std::string> all = lines(app.form10);
        const double phi = p.latitude * kRad, D = p.declination * kRad, i = p.inclination * kRad;
        // The report cuts the horizon the transformation wrote, cut to five
        // decimals: along a day line that meets it at a shallow angle that
        // moves the cut by up to 2e-4.
        const double h = Val(f.txtOriz.text());
        ExpectHorizonCutsAreSunriseAndSunsetShadows(
            NumbersAfterLabel(lineStarting(all, horizonLabel), horizonLabel),
            InclinedPlane(phi, D, i, 0.2), kSolstice, h, 2e-4);
        const std::vector<double> ordinates =
            NumbersAfterLabel(lineStarting(all, zeroLabel), zeroLabel);
        ASSERT_EQ(ordinates.size(), 2u);
        for (const double y : ordinates) {
            ExpectOnSolsticeLine({phi, D, i, 0.2}, y, kSolstice);
        }
    }
}

// The polar style through the tip meets the plane at the centre: the
// shadow of a sun near the pole falls there at any hour.
TEST_F(DialDataPhysicsTest, TheCentreIsWhereTheShadowsGoAsTheSunNearsThePole) {
    struct Plane {
        double latitude, declination, inclination;
    };
    for (const Plane& p :
         {Plane{45, 30, 20}, Plane{45, 0, 0}, Plane{52, -70, 0}, Plane{38, 120, 35}}) {
        SCOPED_TRACE(std::to_string(p.latitude) + " " + std::to_string(p.declination) + " " +
                     std::to_string(p.inclination));
        dial(std::to_string(p.latitude), std::to_string(p.declination),
             std::to_string(p.inclination));
        pressDati();
        const std::string line = lineStarting(lines(app.form1), "CX = ");
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
        ASSERT_GE(w.size(), 8u);
        const PlanePoint centre{Val(w[2]), Val(w[6])};
        const ShadowPlane plane =
            InclinedPlane(p.latitude * kRad, p.declination * kRad, p.inclination * kRad, 1);
        for (const double delta : {HalfPi - 1e-7, -(HalfPi - 1e-7)}) {
            for (const double t : {-2.0, 0.0, 1.0}) {
                const PlanePoint shadow = ShadowOfTip(plane, delta, t).point;
                EXPECT_NEAR(shadow.X, centre.X, 2e-5);
                EXPECT_NEAR(shadow.Y, centre.Y, 2e-5);
            }
        }
    }
}

}  // namespace
}  // namespace merivane::testing
