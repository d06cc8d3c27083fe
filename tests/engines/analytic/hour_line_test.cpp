#include "engines/analytic/hour_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/constants.h"
#include "runtime/expect_run_time_error.h"
#include "support/analytic_walls.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::AnalyticWallAt;
using testing::DialPlane;
using testing::ModelOf;
using testing::ShadowOfSun;
using testing::Wall;

constexpr double kDegree = Pi / 180;

TEST(HourLine, HoldsTheTipsShadowAtItsHour) {
    constexpr Wall kWalls[] = {{45, 0},   {45, 30},   {30, -50}, {52, 75},
                               {45, 120}, {40, -150}, {0, 40},   {10, -80}};
    for (const Wall& w : kWalls) {
        const AnalyticWall wall = AnalyticWallAt(w, 0.4);
        const SubstyleFrame frame(wall);
        const DialPlane model = ModelOf(w, 0.4);
        for (double hour = -90; hour <= 90; hour += 15) {
            const HourLine line = HourLineOf(wall, hour * kDegree + wall.angles.substyleHourAngle);
            for (double delta : {-20.0, 0.0, 20.0}) {
                SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination << " H "
                                                  << hour << " d " << delta);
                const auto shadow = ShadowOfSun(model, delta * kDegree, hour * kDegree);
                if (std::hypot(shadow.point.X, shadow.point.Y) > 10) {
                    continue;  // the sun nearly in the wall's plane
                }
                double x = 0;
                try {
                    x = AbscissaOnHourLine(frame, line, shadow.point.Y);
                } catch (const RunTimeError&) {
                    continue;  // an hour line parallel to the x axis
                }
                // Measured across the line: a line near the horizontal turns
                // a small error of its slope into a large one in x.
                const double slope =
                    std::fabs(AbscissaOnHourLine(frame, line, shadow.point.Y + 1) - x);
                EXPECT_NEAR(x, shadow.point.X, 1e-7 * (1 + slope));
            }
        }
    }
}

TEST(HourLine, ASouthWallAt45) {
    const AnalyticWall wall{FundamentalAnglesOf(45 * kDegree, 0), 1};
    const SubstyleFrame frame(wall);
    const HourLine threeOClock = HourLineOf(wall, 45 * kDegree);
    EXPECT_NEAR(AbscissaOnHourLine(frame, threeOClock, 2), -0.707107, 5e-7);
    EXPECT_NEAR(AbscissaOnHourLine(frame, threeOClock, -2), 2.121320, 5e-7);
    // T = 0 is the substyle: the vertical through the foot.
    EXPECT_EQ(AbscissaOnHourLine(frame, HourLineOf(wall, 0), 1.5), 0);
}

TEST(HourLine, ALineParallelToTheXAxisHasNoAbscissa) {
    // A south wall: cos SD - m sin SD is 1 whatever m; a wall declining 30
    // west has it 0 where m = 1 / tan SD.
    const AnalyticWall wall{FundamentalAnglesOf(45 * kDegree, 30 * kDegree), 1};
    const double sd = wall.angles.substyleAngle;
    const HourLine flat{std::cos(sd) / std::sin(sd), 0.3};
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::DivisionByZero,
                                   [&] { AbscissaOnHourLine(SubstyleFrame(wall), flat, 1); }));
}

}  // namespace
}  // namespace merivane
