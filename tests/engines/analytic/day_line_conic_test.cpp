#include "engines/analytic/day_line_conic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/sun_geometry.h"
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
using testing::ShadowOfSun;
using testing::Wall;

constexpr double kDegree = Pi / 180;

bool IsOneOf(const Roots& roots, double value, double tolerance) {
    for (int i = 0; i < roots.count; ++i) {
        if (std::fabs(roots.value[i] - value) <= tolerance) {
            return true;
        }
    }
    return false;
}

TEST(DayConic, TheVerticalThroughAShadowMeetsItsDayLineThere) {
    for (const Wall& w : kCheckedWalls) {
        const DialPlane model = ModelOf(w, 0.3);
        const AnalyticWall wall = AnalyticWallAt(w, 0.3);
        const SubstyleFrame frame(wall);
        for (double delta : {-23.45, -20.0, 11.5, 20.0}) {
            const DayConic conic = ConicOfDeclination(wall, delta * kDegree);
            for (double hour = -120; hour <= 120; hour += 20) {
                SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination << " d "
                                                  << delta << " t " << hour);
                const auto shadow = ShadowOfSun(model, delta * kDegree, hour * kDegree);
                if (std::hypot(shadow.point.X, shadow.point.Y) > 20) {
                    continue;
                }
                const Roots ordinates = OrdinatesAt(frame, conic, shadow.point.X);
                EXPECT_TRUE(IsOneOf(ordinates, shadow.point.Y, 1e-7));
            }
        }
    }
}

TEST(DayConic, FirstOrdinateOfADecliningWallIsTheSummerLine) {
    // Latitude 45, 30 degrees west, a = 0.1: the conic of 20 degrees is a
    // hyperbola, and below the foot y1 holds +20, y2 -20.
    const AnalyticWall wall = AnalyticWallAt({45, 30}, 0.1);
    const DialPlane model = ModelOf({45, 30}, 0.1);
    const DayConic conic = ConicOfDeclination(wall, 20 * kDegree);
    EXPECT_LT(conic.A, 0);
    const double summerX = ShadowOfSun(model, 20 * kDegree, 40 * kDegree).point.X;
    const Roots atSummer = OrdinatesAt(SubstyleFrame(wall), conic, summerX);
    ASSERT_EQ(atSummer.count, 2);
    EXPECT_NEAR(atSummer.value[0], ShadowOfSun(model, 20 * kDegree, 40 * kDegree).point.Y, 1e-9);
    const auto winter = ShadowOfSun(model, -20 * kDegree, 10 * kDegree);
    const Roots atWinter = OrdinatesAt(SubstyleFrame(wall), conic, winter.point.X);
    ASSERT_EQ(atWinter.count, 2);
    EXPECT_NEAR(atWinter.value[1], winter.point.Y, 1e-9);
}

TEST(DayConic, NoonPointsOfASouthWall) {
    // At x = 0: -a tan(90 - phi + d) first, then -a tan(90 - phi - d).
    const AnalyticWall wall = AnalyticWallAt({45, 0}, 1);
    const Roots noon =
        OrdinatesAt(SubstyleFrame(wall), ConicOfDeclination(wall, 23.45 * kDegree), 0);
    ASSERT_EQ(noon.count, 2);
    EXPECT_NEAR(noon.value[0], -std::tan((90 - 45 + 23.45) * kDegree), 5e-9);
    EXPECT_NEAR(noon.value[1], -std::tan((90 - 45 - 23.45) * kDegree), 5e-9);
}

TEST(DayConic, TheHorizonMeetsTheSolsticeLinesAtSunriseAndSunset) {
    for (const Wall& w : kCheckedWalls) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        const DialPlane model = ModelOf(w, 1);
        const AnalyticWall wall = AnalyticWallAt(w, 1);
        const Roots crossings =
            AbscissaeAt(SubstyleFrame(wall), ConicOfDeclination(wall, 23.445 * kDegree), 0);
        ASSERT_EQ(crossings.count, 2);
        // The solstice suns on the horizon cast the tip's shadow at the
        // foot's height; a summer sunrise and a winter sunset come from
        // opposite directions, so their shadows fall on one of the two points.
        int found = 0;
        for (double delta : {23.445, -23.445}) {
            const double H0 = *SemiDiurnalArc(model.phi, delta * kDegree);
            for (double t : {-H0, H0}) {
                const auto shadow = ShadowOfSun(model, delta * kDegree, t);
                EXPECT_NEAR(shadow.point.Y, 0, 1e-8);
                found += IsOneOf(crossings, shadow.point.X, 1e-7 * (1 + std::fabs(shadow.point.X)));
            }
        }
        EXPECT_EQ(found, 4);
    }
    // A south wall at 45: symmetric about the foot, the root with +sqrt first.
    const AnalyticWall south = AnalyticWallAt({45, 0}, 1);
    const Roots x =
        AbscissaeAt(SubstyleFrame(south), ConicOfDeclination(south, 23.445 * kDegree), 0);
    EXPECT_NEAR(x.value[0], -1.469208, 5e-7);
    EXPECT_NEAR(x.value[1], 1.469208, 5e-7);
}

TEST(DayConic, FormsThatCannotBeBuilt) {
    const AnalyticWall wall = AnalyticWallAt({45, 0}, 1);
    EXPECT_TRUE(
        ThrowsRunTimeError(RunTimeErrorKind::DivisionByZero, [&] { ConicOfDeclination(wall, 0); }));
    // A = sin^2 SH - K cos^2 SH = 0: the touching conic's form cannot hold
    // the parabola.
    const AnalyticWall flat{{0.2, 0, 0.1}, 1};
    EXPECT_TRUE(
        ThrowsRunTimeError(RunTimeErrorKind::DivisionByZero, [&] { TouchingConicOfK(flat, 0); }));
}

TEST(DayConic, ADayLineThroughTheZenithIsVerticalAtInfinity) {
    // Latitude = declination: the cone holds the zenith. On a wall facing
    // south or north the conic is a parabola, A being a residue of about
    // 1e-15 taken as 0; on a declining wall a hyperbola with a vertical
    // asymptote, so the vertical through x meets it once.
    for (const Wall& w : {Wall{23.445, 0}, Wall{20, 0}, Wall{15, 180}}) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        const AnalyticWall wall = AnalyticWallAt(w, 0.2);
        const DayConic conic = ConicOfDeclination(wall, w.latitude * kDegree);
        EXPECT_EQ(conic.A, 0);
        EXPECT_EQ(conic.L, 0);
        EXPECT_DOUBLE_EQ(conic.Q, -2 * 0.2 * std::tan(wall.angles.styleHeight));
        EXPECT_DOUBLE_EQ(conic.P, std::pow(0.2 / std::cos(wall.angles.styleHeight), 2));
        EXPECT_EQ(conic.R, 1);
    }
    for (const Wall& w : {Wall{23.445, 0}, Wall{23.445, 10}, Wall{20, 15}, Wall{15, -70}}) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        const AnalyticWall wall = AnalyticWallAt(w, 0.2);
        const SubstyleFrame frame(wall);
        const DayConic conic = ConicOfDeclination(wall, w.latitude * kDegree);
        EXPECT_EQ(SquareCoefficient(conic, frame.cosSD(), frame.sinSD()), 0);
        EXPECT_EQ(OrdinatesAt(frame, conic, 0.1).count, 1);
    }
    // A thousandth of a degree away it is a hyperbola or an ellipse.
    const AnalyticWall near = AnalyticWallAt({23.445, 0}, 0.2);
    EXPECT_EQ(ConicOfDeclination(near, 23.444 * kDegree).L, 1);
}

TEST(EquatorDayLineHeight, CirclesAboutTheFootOnASouthWallConicsElsewhere) {
    const double K = 1 / std::pow(std::tan(20 * kDegree), 2);
    // D = 0: the circle of radius a / tan d.
    EXPECT_NEAR(*EquatorDayLineHeight(K, 0, 0.5, 0), 0.5 / std::tan(20 * kDegree), 1e-12);
    EXPECT_NEAR(*EquatorDayLineHeight(K, 0, 0.5, 0.6), std::sqrt(K * 0.25 - 0.36), 1e-12);
    EXPECT_FALSE(EquatorDayLineHeight(K, 0, 0.5, 2).has_value());
    // D = 30: the shadows of the sun at +-20 degrees.
    const DialPlane model{0, 30 * kDegree, 0, 0.5};
    for (double delta : {-20.0, 20.0}) {
        for (double hour = -60; hour <= 60; hour += 30) {
            const auto shadow = ShadowOfSun(model, delta * kDegree, hour * kDegree);
            const auto height = EquatorDayLineHeight(K, 30 * kDegree, 0.5, shadow.point.X);
            ASSERT_TRUE(height.has_value()) << delta << " " << hour;
            EXPECT_NEAR(*height, std::fabs(shadow.point.Y), 1e-8) << delta << " " << hour;
        }
    }
}

}  // namespace
}  // namespace merivane
