#include "geometry/wall_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::ShadowOfSun;

constexpr double kDegree = Pi / 180;

TEST(WallStyleHeight, IsTheArcsineOfCosLatitudeCosDeclination) {
    struct Case {
        double latitude, declination;  // degrees
        double height;                 // degrees
    };
    const Case cases[] = {
        {45, 0, 45},
        {45, 30, 37.7612439},
        {45, -30, 37.7612439},
        {60, 120, -14.4775122},  // beyond 90 the style points down from the wall
        {0, 0, 90},              // |cos cos| is 1: no arcsine
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WallStyleHeight(c.latitude * kDegree, c.declination * kDegree) / kDegree,
                    c.height, 1e-6)
            << c.latitude << "/" << c.declination;
    }
    // A wall declining exactly 90: the cosine of the program's 90 degrees is
    // a tiny negative number, so the style lies a hair below the wall.
    const double east = WallStyleHeight(45 * kDegree, 90 * kDegree);
    EXPECT_LT(east, 0);
    EXPECT_GT(east, -1e-9);
}

TEST(WallSubstyleAngle, PointsFromTheFootToTheCentre) {
    struct Case {
        double latitude, declination;  // degrees
        double S;                      // degrees in [0, 360)
    };
    const Case cases[] = {
        {45, 0, 0},
        {45, 30, 26.5650512},    // atan(tan 30 / tan 45)
        {45, -30, 333.4349488},  // an east wall turns the other way
        {45, 180, 360},          // with the style below the wall: the centre below the foot
        {0, 40, 90},             // on the equator, where Atn2 would fail
    };
    for (const Case& c : cases) {
        const double S = WallSubstyleAngle(c.latitude * kDegree, c.declination * kDegree);
        EXPECT_NEAR(S / kDegree, c.S, 1e-6) << c.latitude << "/" << c.declination;
        if (c.latitude == 0) {
            continue;
        }
        // The centre (-a tan D, a tan(latitude) / cos D) lies along (-sin S,
        // cos S) from the foot: above it, or below on a wall facing north.
        const double phi = c.latitude * kDegree, D = c.declination * kDegree;
        const double cx = -std::tan(D), cy = std::tan(phi) / std::cos(D);
        const double r = std::hypot(cx, cy) * (std::cos(D) > 0 ? 1 : -1);
        EXPECT_NEAR(cx, -r * std::sin(S), 1e-8);
        EXPECT_NEAR(cy, r * std::cos(S), 1e-8);
    }
}

TEST(WallSubstyleHourAngle, LiesOnTheSideOfTheSubstyle) {
    struct Case {
        double S, epsilon;  // degrees
        double aos;         // degrees
    };
    const Case cases[] = {
        {0, 45, 0},
        {26.5650512, 37.7612439, 39.2315205},
        {333.4349488, 37.7612439, -39.2315205},
        // The arctangent alone lands a half turn off the substyle's side.
        {360 - 1e-7, -45, -180 + 1e-7 / std::sin(45 * kDegree)},
        {90, 90, 90},  // the equator's south wall: tan 90 is huge, not infinite
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WallSubstyleHourAngle(c.S * kDegree, c.epsilon * kDegree) / kDegree, c.aos,
                    1e-5)
            << c.S << " " << c.epsilon;
    }
}

// The window holds the hour angles at which the sun stands in front of the
// wall on its daily circle, up to the whole degrees at its ends.
TEST(FrontWindow, HoldsTheHourAnglesWithTheSunInFrontOfTheWall) {
    struct Wall {
        double latitude, declination;  // degrees
    };
    const Wall walls[] = {{45, 0}, {45, 30},  {45, -30}, {45, 180}, {45, 100},
                          {10, 0}, {60, -75}, {52, 135}, {45, 90},  {30, -90}};
    const double declinations[] = {-23.445, -20.005, -11.5, 11.5, 20, 23.45};
    for (const Wall& w : walls) {
        const double phi = w.latitude * kDegree, D = w.declination * kDegree;
        const double epsilon = WallStyleHeight(phi, D);
        const double aos = WallSubstyleHourAngle(WallSubstyleAngle(phi, D), epsilon);
        const DialPlane model{phi, D, 0, 1};
        for (double d : declinations) {
            SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination << " d " << d);
            const DayWindow window = FrontWindow(d, w.declination, epsilon, aos);
            int inFront = 0;  // whole degrees of one turn with the sun in front
            for (int H = 0; H < 360; ++H) {
                inFront += ShadowOfSun(model, d * kDegree, H * kDegree).facing > 0;
            }
            int inWindow = 0;
            for (int H = -360; H <= 360; ++H) {
                if (!window.contains(H)) {
                    continue;
                }
                ++inWindow;
                if (H - std::floor(window.W1) > 1.5 && std::floor(window.W2) - H > 1.5) {
                    EXPECT_GT(ShadowOfSun(model, d * kDegree, H * kDegree).facing, 0) << H;
                }
            }
            EXPECT_NEAR(inWindow, inFront, 2.5);
        }
    }
}

TEST(FrontWindow, WorkedWindows) {
    const double phi = 45 * kDegree;
    const auto windowOf = [&](double wallDegrees, double d) {
        const double D = wallDegrees * kDegree;
        const double epsilon = WallStyleHeight(phi, D);
        return FrontWindow(d, wallDegrees, epsilon,
                           WallSubstyleHourAngle(WallSubstyleAngle(phi, D), epsilon));
    };
    // 20 April on a south wall: about +-78.26 degrees, so the samples from
    // -78 (floor(-78.26) = -79) to 77 are in it.
    const DayWindow april = windowOf(0, 11.5);
    EXPECT_NEAR(april.W1, -78.2611, 5e-5);
    EXPECT_NEAR(april.W2, 78.2611, 5e-5);
    EXPECT_TRUE(april.contains(-78));
    EXPECT_FALSE(april.contains(-79));
    EXPECT_TRUE(april.contains(77));
    EXPECT_FALSE(april.contains(78));
    // The same day on a wall facing north: from about 78 to 282.
    const DayWindow north = windowOf(180, 11.5);
    EXPECT_NEAR(north.W1, 78.2611, 5e-4);
    EXPECT_NEAR(north.W2, 281.7389, 5e-4);
    // A declination of exactly 0 has an empty window: tan of the program's
    // 90 degrees is a large negative number.
    const DayWindow equinox = windowOf(0, 0);
    EXPECT_GT(equinox.W1, equinox.W2);
}

TEST(FrontWindow, CirclesThatMissTheWallsPlane) {
    // At latitude 10 the summer solstice's circle lies behind a south wall:
    // the window is empty. The winter one lies wholly in front: a whole turn.
    const double phi = 10 * kDegree;
    const double epsilon = WallStyleHeight(phi, 0);
    const double aos = WallSubstyleHourAngle(WallSubstyleAngle(phi, 0), epsilon);
    const DayWindow summer = FrontWindow(23.45, 0, epsilon, aos);
    EXPECT_EQ(summer.W1, summer.W2);
    const DayWindow winter = FrontWindow(-23.445, 0, epsilon, aos);
    EXPECT_NEAR(winter.W1, -180, 1e-6);
    EXPECT_NEAR(winter.W2, 180, 1e-6);
    // On the equator's south wall (style height pi/2) every circle misses
    // the wall: the southern days get a whole turn centred on 90 degrees.
    const double S = WallSubstyleAngle(0, 0);
    const double aosEquator = WallSubstyleHourAngle(S, HalfPi);
    const DayWindow south = FrontWindow(-20, 0, HalfPi, aosEquator);
    EXPECT_NEAR(south.W1, -90, 1e-6);
    EXPECT_NEAR(south.W2, 270, 1e-6);
    const DayWindow northern = FrontWindow(20, 0, HalfPi, aosEquator);
    EXPECT_EQ(northern.W1, northern.W2);
}

}  // namespace
}  // namespace merivane
