/*
 * Checks the analytic wall's geometry against a sun-vector model of the same wall.
 * FundamentalAnglesOf is checked in three ways: against tabulated latitudes and declinations, on
 * walls facing due east or west where the style height becomes 0, and on a latitude whose substyle
 * angle overflows. CentreOf is compared with the point where the polar style pierces the wall and
 * with the shared DialCentre. SubstyleFrame is checked for equinox shadows, for the foot and
 * centre, and for the round trip between wall and frame coordinates.
 */
#include "engines/analytic/analytic_wall.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/plane_geometry.h"
#include "runtime/constants.h"
#include "runtime/expect_run_time_error.h"
#include "support/analytic_walls.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::AnalyticWallAt;
using testing::DialPlane;
using testing::kCheckedWalls;
using testing::ModelOf;
using testing::PoleDirection;
using testing::ShadowAlong;
using testing::ShadowOfSun;
using testing::Wall;

// The functions under test work in radians while the cases are typed in degrees; this factor
// converts both ways.
constexpr double kDegree = Pi / 180;

// The sign of the declination flips the substyle and its hour angle but not the style height, as
// 45/30 and 45/-30 show.
struct AnglesCase {
    double latitude, declination;                     // degrees, as typed
    double substyle, styleHeight, substyleHourAngle;  // degrees
};

TEST(FundamentalAngles, OfWallsAtTheEquatorAndAway) {
    constexpr AnglesCase kCases[] = {
        {45, 30, 26.565051, 37.761244, -39.231520},
        {45, -30, -26.565051, 37.761244, 39.231520},
        {45, 0, 0, 45, 0},
        {0, 30, 90, 60, 90},
        {0, -30, -90, 60, -90},
        {0, 0, 90, 90, 90},
        {45, 90, 45, 0, 90},
        {45, -90, -45, 0, -90},
    };
    for (const AnglesCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << "/" << c.declination);
        const FundamentalAngles angles =
            FundamentalAnglesOf(c.latitude * kDegree, c.declination * kDegree);
        // 5e-7 degrees matches the six decimals the table is written with.
        EXPECT_NEAR(angles.substyleAngle / kDegree, c.substyle, 5e-7);
        EXPECT_NEAR(angles.styleHeight / kDegree, c.styleHeight, 5e-7);
        EXPECT_NEAR(angles.substyleHourAngle / kDegree, c.substyleHourAngle, 5e-7);
    }
}

TEST(FundamentalAngles, TheStyleLiesInAWallFacingEastOrWest) {
    // cos(90 pi/180) with pi = 3.141592654 is about -2.05e-10, a residue of
    // 0: the style height is 0, and the substyle's hour a quarter turn on
    // the side of D, the limit of the general form.
    struct Case {
        double latitude, declination, substyleHour;  // degrees
    };
    for (const Case& c :
         {Case{45, 90, 90}, Case{45, -90, -90}, Case{23.445, 90, 90}, Case{66.5, -90, -90}}) {
        SCOPED_TRACE(::testing::Message() << c.latitude << "/" << c.declination);
        const FundamentalAngles angles =
            FundamentalAnglesOf(c.latitude * kDegree, c.declination * kDegree);
        // Exact equality: the cosine residue must become 0, not merely stay near it.
        EXPECT_EQ(angles.styleHeight, 0);
        EXPECT_DOUBLE_EQ(angles.substyleHourAngle, c.substyleHour * kDegree);
    }
    // 89.999 degrees is a wall like any other.
    EXPECT_GT(FundamentalAnglesOf(45 * kDegree, 89.999 * kDegree).styleHeight, 1e-5);
}

// 3e-308 degrees is about 5.2e-310 radians, so 0.5 divided by its tangent is about 9.6e308, past
// the largest double of about 1.8e308.
TEST(FundamentalAngles, FailWhereTheSubstyleAngleOverflows) {
    // A latitude so small that sin D / tan(phi) is beyond double range.
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow,
                                   [] { FundamentalAnglesOf(3e-308 * kDegree, 30 * kDegree); }));
}

// The tip's shadow cast along the pole direction lies on the polar style's line, so it must fall
// on the centre.
TEST(AnalyticWall, TheCentreIsWhereThePolarStyleMeetsTheWall) {
    for (const Wall& w : kCheckedWalls) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        const DialPlane model = ModelOf(w, 0.7);
        const PlanePoint axis = ShadowAlong(model, PoleDirection(model.phi)).point;
        const PlanePoint centre = CentreOf(AnalyticWallAt(w, 0.7));
        EXPECT_NEAR(centre.X, axis.X, 1e-8);
        EXPECT_NEAR(centre.Y, axis.Y, 1e-8);
        // The shared geometry's centre, formed another way, agrees.
        const PlanePoint shared = DialCentre(model.phi, model.D, 0, 0.7);
        EXPECT_NEAR(centre.X, shared.X, 1e-8);
        EXPECT_NEAR(centre.Y, shared.Y, 1e-8);
    }
}

// For the south wall at 45 with a = 1 the centre lies a / tan 45 = 1 along Y from the foot, with X
// exactly 0.
TEST(AnalyticWall, CentreOfWallsAtLatitude45) {
    const PlanePoint declining = CentreOf(AnalyticWallAt({45, 20}, 1));
    EXPECT_NEAR(declining.X, -0.363970, 5e-7);
    EXPECT_NEAR(declining.Y, 1.064178, 5e-7);
    const PlanePoint south = CentreOf(AnalyticWallAt({45, 0}, 1));
    EXPECT_NEAR(south.X, 0, 1e-12);
    EXPECT_NEAR(south.Y, 1, 1e-9);
}

// CentreDistance divides by tan SH, so with SH = 0 it raises DivisionByZero instead of returning a
// value.
TEST(AnalyticWall, ThereIsNoCentreWhenTheStyleLiesInTheWall) {
    // At the equator a wall facing east holds the earth's axis: SH is 0.
    const AnalyticWall wall = AnalyticWallAt({0, 90}, 1);
    EXPECT_EQ(wall.angles.styleHeight, 0);
    EXPECT_TRUE(
        ThrowsRunTimeError(RunTimeErrorKind::DivisionByZero, [&] { CentreDistance(wall); }));
}

TEST(SubstyleFrame, EquinoxShadowsLieOnTheLineSEqualsZero) {
    for (const Wall& w : kCheckedWalls) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        const DialPlane model = ModelOf(w, 0.5);
        const SubstyleFrame frame(AnalyticWallAt(w, 0.5));
        // At declination 0 every shadow lies on the equinoctial line, which the frame places at s
        // = 0; the seven hours run from -75 to 75 degrees.
        for (double hour = -75; hour <= 75; hour += 25) {
            const auto shadow = ShadowOfSun(model, 0, hour * kDegree);
            if (std::hypot(shadow.point.X, shadow.point.Y) > 50) {
                continue;  // the sun nearly in the wall's plane
            }
            EXPECT_NEAR(frame.fromWall(shadow.point).s, 0, 1e-8) << hour;
            EXPECT_NEAR(EquinoctialOrdinate(frame, shadow.point.X), shadow.point.Y, 1e-8) << hour;
        }
    }
}

TEST(SubstyleFrame, LandmarksAndTheWayBack) {
    for (const Wall& w : kCheckedWalls) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        const AnalyticWall wall = AnalyticWallAt(w, 0.5);
        const SubstyleFrame frame(wall);
        // c0 = a tan SH; for the south wall at 45 with a = 0.5 it is 0.5, which places the centre
        // at 0.5 + 0.5 / tan 45 = 1.
        const double c0 = 0.5 * std::tan(wall.angles.styleHeight);
        EXPECT_DOUBLE_EQ(frame.c0(), c0);
        // The foot lies on the substyle at s = c0, the centre at c0 + a / tan SH.
        const SubstylePoint foot = frame.fromWall({0, 0});
        EXPECT_DOUBLE_EQ(foot.s, c0);
        EXPECT_EQ(foot.w, 0);
        const SubstylePoint centre = frame.fromWall(CentreOf(wall));
        EXPECT_NEAR(centre.s, c0 + CentreDistance(wall), 1e-12);
        EXPECT_NEAR(centre.w, 0, 1e-12);
        // Points off the substyle on both sides check that toWall undoes fromWall.
        for (const PlanePoint p : {PlanePoint{0.3, -0.2}, PlanePoint{-1.5, 2}}) {
            const PlanePoint back = frame.toWall(frame.fromWall(p));
            EXPECT_NEAR(back.X, p.X, 1e-12);
            EXPECT_NEAR(back.Y, p.Y, 1e-12);
        }
    }
}

}  // namespace
}  // namespace merivane
