#include "geometry/shadow_point.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/constants.h"
#include "runtime/run_time_error.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::ShadowModel;
using testing::ShadowOfSun;

constexpr double kDegree = Pi / 180;

// Planes on both hemispheres' sides: vertical walls facing south, declining
// east and west and past 90 degrees, inclined forwards and backwards, a
// horizontal plane. Degrees.
struct PlaneCase {
    double latitude, declination, inclination;
};
constexpr PlaneCase kPlanes[] = {
    {45, 0, 0},    {45, 30, 0},   {45, -60, 0},  {45, 120, 0},    {40, 20, 35},
    {52, -45, 70}, {10, 15, -25}, {60, 170, 10}, {30, 0, 90},     {0, 40, 20},
    {0, 90, 0},    {-34, 10, 0},  {66.5, 5, 45}, {45, -150, -40},
};

// The tip's shadow is where the ray through the tip along the sun's direction
// meets the plane, and the sign of the denominator says whether the sun
// stands in front of the plane.
TEST(ShadowOfTip, IsWhereTheRayThroughTheTipMeetsThePlane) {
    for (const PlaneCase& c : kPlanes) {
        const ShadowPlane plane = InclinedPlane(c.latitude * kDegree, c.declination * kDegree,
                                                c.inclination * kDegree, 0.7);
        // The plane the program's pi makes of the typed inclination.
        const DialPlane model{plane.latitude, plane.declination, std::atan2(plane.cosZ, plane.sinZ),
                              plane.style};
        for (double delta = -23.44; delta <= 23.44; delta += 11.72) {
            for (double t = -170; t <= 170; t += 17) {
                SCOPED_TRACE(::testing::Message()
                             << "plane " << c.latitude << "/" << c.declination << "/"
                             << c.inclination << " sun " << delta << ", " << t);
                const ShadowModel expected = ShadowOfSun(model, delta * kDegree, t * kDegree);
                if (std::fabs(expected.facing) < 1e-3) {
                    continue;  // rays nearly parallel to the plane
                }
                const TipShadow shadow = ShadowOfTip(plane, delta * kDegree, t * kDegree);
                const double scale = 1 + std::hypot(expected.point.X, expected.point.Y);
                EXPECT_NEAR(shadow.point.X, expected.point.X, 1e-8 * scale);
                EXPECT_NEAR(shadow.point.Y, expected.point.Y, 1e-8 * scale);
                EXPECT_EQ(shadow.sunInFront(), expected.facing > 0);
            }
        }
    }
}

TEST(ShadowOfTip, AnExactlyVerticalWallIsTheTypedVerticalWallWithoutItsRounding) {
    // A south wall at 45 degrees with a 1 m orthostyle, d 0, t -60: the
    // point (-sqrt 6, -1), and the typed wall agrees to the rounding of the
    // program's pi in cos z.
    const ShadowPlane exact = VerticalWall(45 * kDegree, 0, 1);
    const ShadowPlane typed = InclinedPlane(45 * kDegree, 0, 0, 1);
    EXPECT_EQ(exact.sinZ, 1);
    EXPECT_EQ(exact.cosZ, 0);
    EXPECT_NEAR(typed.cosZ, 0, 1e-9);
    const TipShadow a = ShadowOfTip(exact, 0, -60 * kDegree);
    const TipShadow b = ShadowOfTip(typed, 0, -60 * kDegree);
    EXPECT_NEAR(a.point.X, -std::sqrt(6.0), 1e-8);
    EXPECT_NEAR(a.point.Y, -1, 1e-8);
    EXPECT_NEAR(b.point.X, a.point.X, 1e-8);
    EXPECT_NEAR(b.point.Y, a.point.Y, 1e-8);
    EXPECT_TRUE(a.sunInFront());
}

TEST(ShadowOfTip, ASunInTheWallsPlaneHasNoShadow) {
    // A wall facing due south at the equator: at sunrise on the equinox the
    // sun stands due east, in the wall's plane, and the denominator is
    // exactly 0 on the exactly vertical wall.
    const ShadowPlane wall = VerticalWall(0, 0, 1);
    EXPECT_THROW(ShadowOfTip(wall, 0, -HalfPi), RunTimeError);
    // The point of a far sun overflows: no point either.
    const ShadowPlane huge = VerticalWall(45 * kDegree, 0, 1e308);
    EXPECT_THROW(ShadowOfTip(huge, 0, 60 * kDegree), RunTimeError);
}

// A declination typed as 90 degrees lies just past the pole with the
// program's pi: the side of the plane is that of the sun itself.
TEST(ShadowOfTip, TheSideOfASunJustPastThePole) {
    const ShadowPlane wall = VerticalWall(45 * kDegree, 0, 1);
    const double pastThePole = 90 * kDegree;  // a little over a quarter turn
    ASSERT_LT(std::cos(pastThePole), 0);
    // The pole stands behind a south wall in the northern hemisphere.
    EXPECT_FALSE(ShadowOfTip(wall, pastThePole, 0).sunInFront());
    EXPECT_TRUE(ShadowOfTip(wall, -pastThePole, 0).sunInFront());
}

TEST(ShadowOfTip, ComesInTheUnitOfTheOrthostyle) {
    const TipShadow metres = ShadowOfTip(VerticalWall(45 * kDegree, 0, 0.195), 0, 15 * kDegree);
    const TipShadow millimetres = ShadowOfTip(VerticalWall(45 * kDegree, 0, 195), 0, 15 * kDegree);
    EXPECT_NEAR(millimetres.point.X, 1000 * metres.point.X, 1e-9);
    EXPECT_NEAR(millimetres.point.Y, 1000 * metres.point.Y, 1e-9);
    EXPECT_NEAR(millimetres.point.Y, -195, 1e-6);
}

// An hour line lies at infinity, upright or level where the plane of its
// suns (through the tip) runs parallel to the dial, holds its y axis or its
// x axis; a sun's rays run along the plane where they are square to its
// normal. The typed angles carry the rounding of the program's pi.
TEST(HourLineOnPlane, LiesAsThePlaneOfItsSunsCutsTheDial) {
    struct Case {
        const char* why;
        PlaneCase plane;
        double hour;
        bool atInfinity, upright, level, equinoxAlongPlane;
    };
    const Case kCases[] = {
        {"noon on a wall facing due west", {45, 90, 0}, 12, true, true, true, true},
        {"noon on a south wall", {45, 0, 0}, 12, false, true, false, false},
        {"6 o'clock on a south wall", {45, 0, 0}, 6, false, false, true, true},
        {"noon on a plane facing west, leaning back", {15, 90, 30}, 12, false, false, true, false},
        {"an hour of a declining wall", {45, 30, 0}, 10, false, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const ShadowPlane plane =
            InclinedPlane(c.plane.latitude * kDegree, c.plane.declination * kDegree,
                          c.plane.inclination * kDegree, 1);
        const double t = (c.hour - 12) * 15 * kDegree;
        const LineOnPlane line = HourLineOnPlane(plane, t);
        EXPECT_EQ(line.atInfinity, c.atInfinity);
        EXPECT_EQ(line.upright, c.upright);
        EXPECT_EQ(line.level, c.level);
        EXPECT_EQ(RaysAlongPlane(plane, 0, t), c.equinoxAlongPlane);
        // The sun model: the normal of the plane of two suns of the hour.
        const DialPlane model{plane.latitude, plane.declination, c.plane.inclination * kDegree, 1};
        const testing::Vec3 a = testing::SunDirection(model.phi, -0.4, t);
        const testing::Vec3 b = testing::SunDirection(model.phi, 0.4, t);
        const testing::Vec3 n{a.n * b.u - a.u * b.n, a.u * b.e - a.e * b.u, a.e * b.n - a.n * b.e};
        const testing::PlaneAxes axes = testing::AxesOf(model);
        EXPECT_EQ(std::fabs(testing::Dot(n, axes.y)) < 1e-9, c.upright);
        EXPECT_EQ(std::fabs(testing::Dot(n, axes.x)) < 1e-9, c.level);
        EXPECT_EQ(
            std::fabs(testing::Dot(testing::SunDirection(model.phi, 0, t), axes.normal)) < 1e-9,
            c.equinoxAlongPlane);
    }
}

}  // namespace
}  // namespace merivane
