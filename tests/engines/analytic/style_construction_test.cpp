#include "engines/analytic/style_construction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analytic_fixture.h"
#include "engines/analytic/analytic_wall.h"

namespace merivane {
namespace {

using testing::kDegree;

class OrizzonteAnaliticaTest : public testing::AnalyticDialTest {
protected:
    // The tip as the orthostyle's line stores it: from P to the foot.
    PlanePoint tip() const {
        const std::vector<RecordLinea> orthostyle = plainLines(12);
        EXPECT_EQ(orthostyle.size(), 1u);
        return orthostyle.empty() ? PlanePoint{} : PlanePoint{orthostyle[0].X1, -orthostyle[0].Y1};
    }
};

TEST_F(OrizzonteAnaliticaTest, TheTriangleOfADecliningWall) {
    wall(45, 20);
    grafica();
    const PlanePoint P = tip();
    EXPECT_NEAR(P.X, -0.946189, 5e-7);
    EXPECT_NEAR(P.Y, -0.323616, 5e-7);
    EXPECT_NEAR(std::hypot(P.X, P.Y), 1, 1e-9);  // |GP| is the orthostyle
    EXPECT_EQ(plainLines(12)[0].X2, 0);
    EXPECT_EQ(plainLines(12)[0].Y2, 0);
    // The style from P to the centre; the foot; the horizon across the sheet.
    const std::vector<RecordLinea> style = plainLines(9);
    ASSERT_EQ(style.size(), 1u);
    EXPECT_EQ(style[0].X1, P.X);
    EXPECT_EQ(style[0].Y1, -P.Y);
    EXPECT_NEAR(style[0].X2, -0.363970, 5e-7);  // the centre
    EXPECT_NEAR(-style[0].Y2, 1.064178, 5e-7);
    EXPECT_EQ(pointsIn(15), (std::vector<PlanePoint>{{0, 0}}));
    const double sx = plot.ShiftX();
    EXPECT_EQ(plainLines(14),
              (std::vector<RecordLinea>{{"L", -sx, 0, sx, 0, QBColor(14), 0, "Line"}}));
}

TEST_F(OrizzonteAnaliticaTest, TheTipLiesAnOrthostyleFromTheFootAcrossTheSubstyle) {
    struct Case {
        double latitude, declination;
        double x, y;  // the expected tip, where written out
    };
    // A south wall: the orthostyle along the horizon to the left; walls
    // turned past 90 degrees have their centre below the foot.
    for (const Case& c : {Case{45, 0, -1, 0}, Case{45, 120, NAN, NAN}, Case{30, -150, NAN, NAN},
                          Case{0, 40, NAN, NAN}}) {
        SCOPED_TRACE(::testing::Message() << c.latitude << "/" << c.declination);
        plot.cmdPulisci_Click();
        wall(c.latitude, c.declination);
        grafica();
        const PlanePoint P = tip();
        const double sd =
            FundamentalAnglesOf(c.latitude * kDegree, c.declination * kDegree).substyleAngle;
        EXPECT_NEAR(P.X, -std::cos(sd), 1e-9);
        EXPECT_NEAR(P.Y, -std::sin(sd), 1e-9);
        if (!std::isnan(c.x)) {
            EXPECT_NEAR(P.X, c.x, 1e-12);
            EXPECT_NEAR(P.Y, c.y, 1e-12);
        }
    }
}

TEST_F(OrizzonteAnaliticaTest, AnUnformedIntersectionFallsBackOnTheOrthostyle) {
    // SH = SD: the style's direction is vertical, tan(SH - SD) is 0.
    const double angle = 30 * kDegree;
    const PlanePoint P = TurnedDownTip({-0.5, 0.8}, {0, 0}, angle, angle, 0.7);
    EXPECT_NEAR(P.X, -0.7 * std::cos(angle), 1e-15);
    EXPECT_NEAR(P.Y, -0.7 * std::sin(angle), 1e-15);
}

TEST_F(OrizzonteAnaliticaTest, ACentreThreeMetresAwayLeavesTheStyleOut) {
    wall(75, 0);  // the centre tan(75 degrees) = 3.73 m above the foot
    grafica();
    EXPECT_TRUE(plainLines(9).empty());
    EXPECT_EQ(plainLines(12).size(), 1u);
    EXPECT_EQ(plainLines(14).size(), 1u);
    EXPECT_EQ(pointsIn(15).size(), 1u);
}

TEST_F(OrizzonteAnaliticaTest, NoTriangleWhereTheStyleIsPerpendicularOrParallelToTheWall) {
    struct Wall {
        double latitude, declination;
    };
    for (const Wall& w : {Wall{0, 0}, Wall{45, 90}, Wall{45, -90}, Wall{0, 90}}) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        plot.cmdPulisci_Click();
        wall(w.latitude, w.declination);
        grafica();
        for (int colour : {9, 12, 14}) {
            EXPECT_TRUE(plainLines(colour).empty()) << colour;
        }
        EXPECT_TRUE(pointsIn(15).empty());
    }
}

// The horizon is where the horizontal plane through the tip meets the plane
// as first entered. On the equivalent wall of an inclined plane it lies a
// tan i above the foot (latitude 45, a plane facing south inclined 30,
// orthostyle 0.2: 0.11547 m), and there the sun on the horizon casts its
// shadow on the real plane; a horizontal plane's lies at infinity.
TEST_F(OrizzonteAnaliticaTest, TheHorizonOfATransformedPlane) {
    struct Case {
        const char* declination;
        const char* inclination;
        double horizon;  // metres; NAN: none
    };
    const Case cases[] = {
        {"0", "30", 0.1154700538}, {"30", "-20", -0.0727940469}, {"0", "90", NAN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inclination);
        plot.cmdPulisci_Click();
        transform("45", c.declination, c.inclination, "0.2", "0");
        grafica();
        const std::vector<RecordLinea> horizon = plainLines(14);
        if (std::isnan(c.horizon)) {
            EXPECT_TRUE(horizon.empty());
            continue;
        }
        ASSERT_EQ(horizon.size(), 1u);
        EXPECT_NEAR(-horizon[0].Y1, c.horizon, 1e-10);
        EXPECT_EQ(horizon[0].Y2, horizon[0].Y1);
        const testing::DialPlane plane{45 * kDegree, std::stod(c.declination) * kDegree,
                                       std::stod(c.inclination) * kDegree, 0.2};
        for (const double x : {-0.5, 0.0, 0.3}) {
            const testing::SunPosition sun = testing::SunFromShadow(plane, {x, -horizon[0].Y1});
            EXPECT_NEAR(sun.altitude, 0, 1e-9) << x;
        }
    }
}

}  // namespace
}  // namespace merivane
