#include "engines/analytic/straight_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analytic_fixture.h"

namespace merivane {
namespace {

using testing::DistanceFromLine;
using testing::kDegree;

class StraightLinesAnaliticaTest : public testing::AnalyticDialTest {};

TEST_F(StraightLinesAnaliticaTest, TheNoonLineRunsThroughTheCentre) {
    wall(45, 20);
    grafica();
    // The centre, where the polar style meets the wall, lies at
    // (-0.363970, 1.064178): the noon line is the vertical through it, and
    // the style (palette 9) ends there.
    const double sy = plot.ShiftY();
    const std::vector<RecordLinea> noon = plainLines(4);
    ASSERT_EQ(noon.size(), 1u);
    EXPECT_NEAR(noon[0].X1, -0.363970, 5e-7);
    EXPECT_EQ(noon[0].X2, noon[0].X1);
    EXPECT_EQ(noon[0].Y1, -sy);
    EXPECT_EQ(noon[0].Y2, sy);
    const std::vector<RecordLinea> style = plainLines(9);
    ASSERT_EQ(style.size(), 1u);
    EXPECT_EQ(style[0].X2, noon[0].X1);
    EXPECT_NEAR(-style[0].Y2, 1.064178, 5e-7);
}

TEST_F(StraightLinesAnaliticaTest, SubstyleAndEquinoctialDots) {
    tick(f.ck_Sustilare);
    tick(f.ck_Equinoziale);
    struct Wall {
        double latitude, declination;
    };
    for (const Wall& w : {Wall{45, 30}, Wall{35, -60}, Wall{50, 120}}) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        plot.cmdPulisci_Click();
        wall(w.latitude, w.declination, "0.4");
        grafica();
        // The substyle: 1000 dots on the line through the foot and the centre.
        const std::vector<PlanePoint> substyle = pointsIn(14);
        EXPECT_EQ(substyle.size(), 1000u);
        // The centre is where the style (palette 9) ends.
        const std::vector<RecordLinea> style = plainLines(9);
        ASSERT_EQ(style.size(), 1u);
        const PlanePoint centre{style[0].X2, -style[0].Y2};
        for (const PlanePoint& p : substyle) {
            EXPECT_LT(DistanceFromLine(p, {0, 0}, centre), 1e-12);
        }
        // The equinoctial line: the shadows of the sun on the equator, x from
        // -3 to 3 m in steps of 0.001 (the dots off the sheet dropped).
        const std::vector<PlanePoint> equinox = pointsIn(10);
        EXPECT_GT(equinox.size(), 3000u);
        EXPECT_LE(equinox.size(), 6001u);
        for (const PlanePoint& p : equinox) {
            EXPECT_NEAR(testing::SunFromShadow(model(), p).declination, 0, 1e-9);
        }
    }
}

TEST_F(StraightLinesAnaliticaTest, AWallFacingDueNorthHasItsSubstyleOnTheNoonLine) {
    tick(f.ck_Sustilare);
    wall(45, 180);
    grafica();
    EXPECT_TRUE(pointsIn(14).empty());
    // The centre below the foot, a tan(latitude) away: the style ends there.
    const std::vector<RecordLinea> style = plainLines(9);
    ASSERT_EQ(style.size(), 1u);
    EXPECT_EQ(style[0].X2, 0);
    EXPECT_NEAR(-style[0].Y2, -1, 1e-9);
}

TEST_F(StraightLinesAnaliticaTest, AWallDecliningNinetyDegreesHasNoCentre) {
    tick(f.ck_Sustilare);
    tick(f.ck_Equinoziale);
    dati.CentroX = 123;
    wall(45, -90);
    grafica();
    EXPECT_TRUE(plainLines(4).empty());
    EXPECT_EQ(dati.CentroX, 123);
    // Substyle and equinoctial line stand: y = x (SD -45 degrees), and the
    // line perpendicular to it through the foot (c0 about 0).
    const std::vector<PlanePoint> substyle = pointsIn(14);
    ASSERT_EQ(substyle.size(), 1000u);
    EXPECT_NEAR(substyle[0].Y, substyle[0].X, 1e-9);
    for (const PlanePoint& p : pointsIn(10)) {
        EXPECT_NEAR(p.Y, -p.X, 1e-9);
    }
}

TEST_F(StraightLinesAnaliticaTest, AtTheEquatorTheEquinoctialLineIsOneVerticalSegment) {
    tick(f.ck_Equinoziale);
    for (const double declination : {30.0, -30.0}) {
        SCOPED_TRACE(declination);
        plot.cmdPulisci_Click();
        wall(0, declination, "0.5");
        grafica();
        EXPECT_TRUE(pointsIn(10).empty());
        const std::vector<RecordLinea> segment = plainLines(10);
        ASSERT_EQ(segment.size(), 1u);
        const double x = (declination > 0 ? 1 : -1) * 0.5 / std::tan(30 * kDegree);
        EXPECT_NEAR(segment[0].X1, x, 1e-9);
        EXPECT_EQ(segment[0].X2, segment[0].X1);
        EXPECT_EQ(segment[0].Y1, 0);
        EXPECT_EQ(segment[0].Y2, 1);
        // The equinox shadows fall on it.
        const auto shadow = testing::ShadowOfSun(model(), 0, 20 * kDegree);
        EXPECT_NEAR(shadow.point.X, x, 1e-8);
    }
}

}  // namespace
}  // namespace merivane
