#include "geometry/lit_side.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "runtime/constants.h"
#include "runtime/run_time_error.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

constexpr double kDegree = Pi / 180;

// The sky's answer: the sun at (d, t) stands above the horizon and in front
// of the plane. Empty within a hair of either boundary, where rounding may
// decide.
std::optional<bool> SunLights(const testing::DialPlane& plane, double d, double t) {
    const testing::Vec3 sun = testing::SunDirection(plane.phi, d, t);
    const double facing = testing::Dot(sun, testing::AxesOf(plane).normal);
    if (std::fabs(sun.u) < 1e-6 || std::fabs(facing) < 1e-6) {
        return std::nullopt;
    }
    return sun.u > 0 && facing > 0;
}

// On a plane of any inclination the side of its horizon line a tan i, with
// the side of the plane, tells whether the sun lights it: both hemispheres,
// walls facing every way, planes leaning back and forward, past the
// horizontal and upside down (lit above their horizon line), a horizontal
// plane (no horizon at a finite distance), one facing the ground (lit by no
// sun), suns round the clock.
TEST(LitSide, OnAnyPlaneTellsWhetherTheSunLightsIt) {
    const double a = 0.1;
    int compared = 0, lit = 0;
    for (const double latitude : {50.0, 20.0, -35.0}) {
        for (const double wall : {0.0, 90.0, -135.0, 180.0}) {
            for (const double inclination :
                 {0.0, 30.0, -40.0, 60.0, 90.0, 120.0, 150.0, 180.0, -120.0, -90.0}) {
                const double phi = latitude * kDegree, D = wall * kDegree,
                             i = inclination * kDegree;
                const ShadowPlane plane = InclinedPlane(phi, D, i, a);
                const testing::DialPlane model{phi, D, i, a};
                const std::optional<LitSide> side = LitSideOfPlane(i, a);
                ASSERT_EQ(side.has_value(), inclination != -90);
                if (side) {
                    EXPECT_EQ(side->horizon.has_value(), inclination != 90);
                }
                for (double d = -23; d <= 23; d += 23) {
                    for (double t = -165; t <= 165; t += 15) {
                        const std::optional<bool> truth =
                            SunLights(model, d * kDegree, t * kDegree);
                        if (!truth) {
                            continue;
                        }
                        const TipShadow shadow = ShadowOfTip(plane, d * kDegree, t * kDegree);
                        ASSERT_EQ(side && side->lights(shadow), *truth)
                            << latitude << " " << wall << " " << inclination << " sun " << d << " "
                            << t;
                        ++compared;
                        lit += *truth;
                    }
                }
            }
        }
    }
    // Both answers occur often.
    EXPECT_GT(lit, compared / 5);
    EXPECT_LT(lit, compared * 4 / 5);
}

// The equivalent vertical wall of a horizontal plane, at 90 degrees less
// the latitude and facing north, carries the plane's shadows of the sun at
// the opposite declination. There the real sun lights the plane exactly
// while that mirrored sun stands behind the wall, and the lit shadow point
// of the mirrored sun is its shadow.
TEST(LitSide, MirroredOnTheEquivalentWallOfAHorizontalPlane) {
    const LitSide side{std::nullopt, -1};
    const double pi = std::acos(-1.0);
    for (const double latitude : {45.0, 30.0, 60.0}) {
        const testing::DialPlane horizontal{latitude * pi / 180, 0, pi / 2, 0.2};
        const ShadowPlane wall = VerticalWall(pi / 2 - latitude * pi / 180, pi, 0.2);
        for (double d = -23; d <= 23; d += 23) {
            for (double t = -165; t <= 165; t += 15) {
                const std::optional<bool> truth = SunLights(horizontal, d * kDegree, t * kDegree);
                if (!truth) {
                    continue;
                }
                const TipShadow shadow = ShadowOfTip(wall, -d * kDegree, t * kDegree);
                // The same point on the plane.
                const PlanePoint onPlane =
                    testing::ShadowOfSun(horizontal, d * kDegree, t * kDegree).point;
                ASSERT_NEAR(shadow.point.X, onPlane.X, 1e-9 * (1 + std::fabs(onPlane.X)));
                ASSERT_NEAR(shadow.point.Y, onPlane.Y, 1e-9 * (1 + std::fabs(onPlane.Y)));
                ASSERT_EQ(side.lights(shadow), *truth) << latitude << " sun " << d << " " << t;
                // The real sun's own shadow, where it lights the plane.
                const std::optional<PlanePoint> lit =
                    LitShadowPoint(wall, side, -d * kDegree, t * kDegree);
                ASSERT_EQ(lit.has_value(), *truth);
                if (lit) {
                    ASSERT_EQ(*lit, shadow.point);
                }
            }
        }
    }
}

// Walking an hour line from a lit sun towards one that is not: at 20 N at
// noon on a south wall the summer sun passes north of the zenith and the
// shadows run off downwards; at 35 S on a wall facing west at 75 degrees of
// hour angle the June sun sets, and the lit part ends on the horizon line
// at the shadow of the setting sun; where the far sun lights the wall too,
// at 45 N, the line ends on its shadow. On the wall of a plane lit above its
// horizon (one leaning past the horizontal), the noon line from the low
// winter sun ends where the climbing sun's shadow goes below that horizon.
TEST(LitEndOfHourLine, EndsWhereTheShadowsDo) {
    const double solstice = 23.445 * kDegree;
    const LitSide wallSide{0.0, 1};

    const ShadowPlane low = VerticalWall(20 * kDegree, 0, 0.1);
    const LitEnd runsOff = LitEndOfHourLine(low, wallSide, 0, -solstice, solstice);
    EXPECT_FALSE(runsOff.point);
    ASSERT_TRUE(runsOff.runsOff);
    EXPECT_NEAR(runsOff.runsOff->X, 0, 1e-15);
    EXPECT_NEAR(runsOff.runsOff->Y, -1, 1e-15);

    const double phi = -35 * kDegree, t = 75 * kDegree;
    const ShadowPlane west = VerticalWall(phi, HalfPi, 0.1);
    const LitEnd sets = LitEndOfHourLine(west, wallSide, t, -solstice, solstice);
    ASSERT_TRUE(sets.point);
    EXPECT_FALSE(sets.runsOff);
    EXPECT_NEAR(sets.point->Y, 0, 1e-12);
    const testing::DialPlane model{phi, HalfPi, 0, 0.1};
    const testing::SunPosition sun = testing::SunFromShadow(model, *sets.point);
    EXPECT_NEAR(sun.altitude, 0, 1e-9);
    // The setting sun of that hour angle, between the two solstices.
    const double declination = std::atan(-std::cos(phi) * std::cos(t) / std::sin(phi));
    EXPECT_NEAR(sun.declination, declination, 1e-9);
    ASSERT_GT(declination, -solstice);
    ASSERT_LT(declination, solstice);

    const ShadowPlane south = VerticalWall(45 * kDegree, 0, 0.1);
    const LitEnd whole = LitEndOfHourLine(south, wallSide, 0, -solstice, solstice);
    ASSERT_TRUE(whole.point);
    EXPECT_EQ(*whole.point, ShadowOfTip(south, solstice, 0).point);

    // The noon shadows run from -0.039 (winter) to -0.254 (summer).
    LitSide litAbove{-0.05, 1};
    litAbove.litAboveHorizon = true;
    const LitEnd climbs = LitEndOfHourLine(south, litAbove, 0, -solstice, solstice);
    ASSERT_TRUE(climbs.point);
    EXPECT_NEAR(climbs.point->Y, -0.05, 1e-12);
    EXPECT_NEAR(climbs.point->X, 0, 1e-12);
}

}  // namespace
}  // namespace merivane
