#include "geometry/vertical_projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/shadow_point.h"
#include "runtime/constants.h"
#include "runtime/run_time_error.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::ShadowModel;
using testing::ShadowOfSun;

constexpr double kDegree = Pi / 180;

// Worked examples on a south wall at latitude 45, orthostyle 1 m: the sun up
// in front of the wall, and the sun below the horizon behind it, whose point
// lands in the lower half on the line of hour angle +15.
TEST(VerticalProjection, WorkedExamplesOnASouthWall) {
    struct Case {
        double d, t;  // degrees
        double A, h;  // degrees, the azimuth after the wall-side rule
        double X, Y;  // metres
        bool inFront;
    };
    const Case cases[] = {
        {0, -60, -67.7923, 20.7048, -2.4494897, -1.0, true},
        {23.45, -165, -165.3452, -20.1946, 0.2615026, -0.3801889, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const WallSun sun = VerticalProjection(45 * kDegree, 0, c.d * kDegree, c.t * kDegree, 1, 1,
                                               QuadrantRule::WallSide);
        EXPECT_NEAR(sun.azimuth / kDegree, c.A, 5e-5);
        EXPECT_NEAR(sun.altitude / kDegree, c.h, 5e-4);
        EXPECT_NEAR(sun.point.X, c.X, 5e-8);
        EXPECT_NEAR(sun.point.Y, c.Y, 5e-8);
        EXPECT_EQ(InFrontOfWall(sun.azimuth, 0), c.inFront);
        // The plane projection of the same wall gives the same point.
        const TipShadow plane =
            ShadowOfTip(InclinedPlane(45 * kDegree, 0, 0, 1), c.d * kDegree, c.t * kDegree);
        EXPECT_NEAR(plane.point.X, c.X, 5e-8);
        EXPECT_NEAR(plane.point.Y, c.Y, 5e-8);
    }
    // Before the rule the arctangent gave the azimuth of the antipodal sun.
    EXPECT_NEAR(MeridianAzimuth(45 * kDegree, 23.45 * kDegree, -165 * kDegree) / kDegree, 14.6548,
                5e-4);
}

// With the wall-side rule every sun, in front of the wall or behind it, lands
// where the line through the tip along its rays meets the wall; the unit
// factor scales the point.
TEST(VerticalProjection, IsTheTipsShadowOnTheWall) {
    struct Wall {
        double latitude, declination;  // degrees
    };
    const Wall walls[] = {{45, 0},   {45, 30}, {45, -30},  {40, 75},  {52, -120},
                          {10, 180}, {66, 95}, {45, -170}, {45, 200}, {50, -200}};
    for (const Wall& w : walls) {
        const DialPlane model{w.latitude * kDegree, w.declination * kDegree, 0, 0.2};
        for (double d = -23.45; d <= 23.45; d += 7.8) {
            // Noon itself is left out: there the arctangent cannot tell a sun
            // culminating north of the zenith from one south of it.
            for (double t = -173; t <= 173; t += 12.5) {
                SCOPED_TRACE(::testing::Message()
                             << w.latitude << "/" << w.declination << " sun " << d << ", " << t);
                const ShadowModel expected = ShadowOfSun(model, d * kDegree, t * kDegree);
                if (std::fabs(expected.facing) < 1e-3) {
                    continue;  // rays nearly in the wall's plane
                }
                const WallSun sun = VerticalProjection(model.phi, model.D, d * kDegree, t * kDegree,
                                                       200, 0.001, QuadrantRule::WallSide);
                // A turn by the program's pi moves A by 4e-10: far from the
                // foot that shows as a relative error growing with the distance.
                const double r = 1 + std::hypot(expected.point.X, expected.point.Y);
                EXPECT_NEAR(sun.point.X, expected.point.X, 1e-8 * r * r);
                EXPECT_NEAR(sun.point.Y, expected.point.Y, 1e-8 * r * r);
                // The front test keeps exactly the suns that light the face.
                EXPECT_EQ(InFrontOfWall(sun.azimuth, model.D), expected.facing > 0);
            }
        }
    }
}

// The rules turn A only where the sines of t and A differ; then the
// wall-side rule turns it towards the wall, the half-turn rule always
// forwards, the hour-side rule to t's side.
TEST(QuadrantRules, TurnTheAzimuthWhereTheSignsDiffer) {
    constexpr double D = 0.2;
    struct Case {
        QuadrantRule rule;
        double A, t, expected;
    };
    const Case cases[] = {
        // Sines agree: nothing turns.
        {QuadrantRule::WallSide, 0.5, 1, 0.5},
        {QuadrantRule::HalfTurn, -0.5, -1, -0.5},
        {QuadrantRule::HourSide, 0.5, 1, 0.5},
        // Sines differ (sun behind the meridian's plane).
        {QuadrantRule::WallSide, 0.5, -1, 0.5 - Pi},
        {QuadrantRule::WallSide, -0.5, 1, -0.5 + Pi},
        {QuadrantRule::HalfTurn, 0.5, -1, 0.5 + Pi},
        {QuadrantRule::HourSide, 0.5, -1, 0.5 - Pi},
        {QuadrantRule::HourSide, -0.5, 1, -0.5 + Pi},
        // A equal to D: the wall-side rule has no side to turn to.
        {QuadrantRule::WallSide, D, -1, D},
        // t = 0 with A not 0: the hour-side rule has no side either.
        {QuadrantRule::HourSide, 0.5, 0, 0.5},
        {QuadrantRule::WallSide, 0.5, 0, 0.5 - Pi},
        // Past a half turn of t the sines tell the side, not the sign of t:
        // sin(4) < 0, and sin(pi) < 0 with the program's pi.
        {QuadrantRule::WallSide, 0.5, 4, 0.5 - Pi},
        {QuadrantRule::WallSide, -0.5, 4, -0.5},
        {QuadrantRule::WallSide, 1e-9, Pi, 1e-9 + Pi},
        // The full-circle azimuth is never turned.
        {QuadrantRule::FullCircle, 5, -1, 5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ApplyQuadrantRule(c.rule, c.A, c.t, D), c.expected)
            << "rule " << static_cast<int>(c.rule) << " A " << c.A << " t " << c.t;
    }
}

// The full-circle azimuth is the sun's azimuth from the south, west
// positive, in [0, 2 pi), in every quadrant.
TEST(VerticalProjection, TheFullCircleAzimuthIsTheSunsAzimuth) {
    const double phi = 45 * kDegree;
    for (double d = -20; d <= 20; d += 10) {
        for (double t = -170; t <= 170; t += 20) {
            const testing::Vec3 s = testing::SunDirection(phi, d * kDegree, t * kDegree);
            double expected = std::atan2(-s.e, -s.n);
            expected += expected < 0 ? 2 * Pi : 0;
            const WallSun sun = VerticalProjection(phi, 0, d * kDegree, t * kDegree, 1, 1,
                                                   QuadrantRule::FullCircle);
            EXPECT_NEAR(sun.azimuth, expected, 1e-8) << d << ", " << t;
        }
    }
}

// The azimuth's quotient and the altitude's arcsine fail where the sun is
// due east or west of the meridian's plane or at the zenith: no point.
TEST(VerticalProjection, FailsWhereTheAzimuthOrAltitudeCannotBeTaken) {
    // Latitude 23.45 at noon on the day of declination 23.45: the sun at the
    // zenith, the azimuth's denominator exactly 0.
    const double phi = 23.45 * kDegree;
    EXPECT_EQ(AzimuthDenominator(phi, phi, 0), 0);
    EXPECT_THROW(MeridianAzimuth(phi, phi, 0), RunTimeError);
    EXPECT_THROW(VerticalProjection(phi, 0, phi, 0, 1, 1, QuadrantRule::WallSide), RunTimeError);
    // An orthostyle too long for the double range.
    EXPECT_THROW(WallPoint(1.5, 0.3, 0, 1e308, 10), RunTimeError);
}

// Strict at the wall's plane, and the side taken from A - D within one
// turn: a wall typed 200 degrees is the wall of -160, a sun at azimuth -170
// stands 10 degrees from its normal.
TEST(FrontTest, IsStrictAtTheWallsPlaneAndTakesTheAnglesWithinOneTurn) {
    struct Case {
        double A, D;
        bool inFront;
    };
    const Case cases[] = {
        {0, 0, true},
        {1.5, 0, true},
        {-1.5, 0, true},
        {HalfPi, 0, false},
        {-HalfPi, 0, false},
        {3, Pi, true},
        {0.1, Pi, false},
        {Pi - 0.1, -0.5, false},
        {-170 * kDegree, 200 * kDegree, true},
        {175 * kDegree, -200 * kDegree, true},
        {-10 * kDegree, 200 * kDegree, false},
        {-250 * kDegree, 100 * kDegree, true},
        {-250 * kDegree, -20 * kDegree, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InFrontOfWall(c.A, c.D), c.inFront) << c.A << " " << c.D;
    }
}

}  // namespace
}  // namespace merivane
