#include "engines/analytic/analemma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analytic_fixture.h"
#include "engines/general/analemma.h"

namespace merivane {
namespace {

using testing::kDegree;

class LemniscataAnaliticaTest : public testing::AnalyticDialTest {
protected:
    void SetUp() override {
        AnalyticDialTest::SetUp();
        tick(f.ck_Lemniscate);
    }
    // The shadows of the tip at 12:00 mean time of the zone meridian (the
    // sun's hour angle E - (longitude + 15) degrees) every two days of mean
    // longitude from -80 degrees, at the sun's declination times
    // `hemisphere`, that fall on the sheet: on the wall typed, or on `plane`.
    std::vector<PlanePoint> shadowsOnTheSheet(double longitude, int hemisphere = 1) const {
        return shadowsOnTheSheet(model(), longitude, hemisphere);
    }
    std::vector<PlanePoint> shadowsOnTheSheet(const testing::DialPlane& plane, double longitude,
                                              int hemisphere = 1) const {
        std::vector<PlanePoint> shadows;
        for (double N = -80; N <= 360; N += 2 * (360 / 365.2422)) {
            const SunOfTheYear sun = AnalemmaSun(N);
            const PlanePoint p =
                testing::ShadowOfSun(plane, hemisphere * sun.declination,
                                     sun.equationOfTime - (longitude + 15) * kDegree)
                    .point;
            const double x = p.X, y = -p.Y;  // on the canvas
            if (x >= -plot.ShiftX() && x < plot.QuadranteL() - plot.ShiftX() &&
                y >= -plot.ShiftY() && y < plot.QuadranteH() - plot.ShiftY()) {
                shadows.push_back(p);
            }
        }
        return shadows;
    }
    static void expectSamePoints(const std::vector<PlanePoint>& dots,
                                 const std::vector<PlanePoint>& shadows) {
        ASSERT_EQ(dots.size(), shadows.size());
        for (std::size_t k = 0; k < dots.size(); ++k) {
            const double tolerance = 1e-7 * (1 + std::hypot(shadows[k].X, shadows[k].Y));
            EXPECT_NEAR(dots[k].X, shadows[k].X, tolerance) << k;
            EXPECT_NEAR(dots[k].Y, shadows[k].Y, tolerance) << k;
        }
    }
};

TEST_F(LemniscataAnaliticaTest, TheFigureEightOfASouthWallAtTheZoneMeridian) {
    type({{&f.txtLonG, "-15"}});
    grafica();
    const std::vector<PlanePoint> dots = pointsIn(12);
    ASSERT_EQ(dots.size(), 224u);
    EXPECT_NEAR(dots[0].X, -0.013946, 5e-7);
    EXPECT_NEAR(dots[0].Y, -0.402473, 5e-7);
    EXPECT_EQ(dati.LongitudineFuso, 0);

    // The zone-time box plays no part: the time is always zone mean time.
    tick(f.ck_Etna);
    const std::size_t from = nextPoint();
    grafica();
    EXPECT_EQ(pointsIn(12, from), dots);
}

TEST_F(LemniscataAnaliticaTest, EachDotIsTheShadowAtZoneNoon) {
    struct Case {
        double latitude, declination, longitude;
    };
    // Walls declining west and east; the last two are where the hour of
    // zone noon passes a quarter turn from the substyle's during the year.
    for (const Case& c : {Case{45, 30, -10}, Case{40, -60, 5}, Case{52, 15, 3}, Case{30, 45, 10},
                          Case{60, -80, -20}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << "/" << c.declination << " lon " << c.longitude);
        plot.cmdPulisci_Click();
        wall(c.latitude, c.declination, "0.1");
        type({{&f.txtLonG, std::to_string(c.longitude)}});
        grafica();
        expectSamePoints(pointsIn(12), shadowsOnTheSheet(c.longitude));
    }
}

TEST_F(LemniscataAnaliticaTest, ASouthernLatitudeGivesTheSouthernSunsDots) {
    wall(45, 20, "0.1");
    f.txtLAT.setText("-45");
    grafica();  // the button makes the latitude positive
    EXPECT_EQ(dati.SegnoEmisfero, -1);
    expectSamePoints(pointsIn(12), shadowsOnTheSheet(0, -1));
}

TEST_F(LemniscataAnaliticaTest, AWallParallelToTheEquatorHasItsDotsOnCircles) {
    for (const double declination : {0.0, 180.0}) {
        SCOPED_TRACE(declination);
        plot.cmdPulisci_Click();
        wall(0, declination, "0.1");
        type({{&f.txtLonG, "7"}});
        grafica();
        EXPECT_TRUE(pointsIn(12).empty());
        expectSamePoints(pointsIn(6), shadowsOnTheSheet(7));
    }
}

TEST_F(LemniscataAnaliticaTest, NoDotsWhereTheStyleLiesInTheWall) {
    wall(0, 90);
    grafica();
    EXPECT_TRUE(pointsIn(12).empty());
    EXPECT_TRUE(pointsIn(6).empty());
}

// On the equivalent wall of an inclined plane every dot is the shadow on the
// plane of the sun at 12:00 zone mean time of the real place, whose hour
// angles the wall holds moved by the difference of longitude.
TEST_F(LemniscataAnaliticaTest, ATransformedDialStandsAtTheRealPlacesZoneNoon) {
    tick(f.ck_Etna);
    transform("45", "30", "40", "0.1", "-10");
    grafica();
    const testing::DialPlane plane{45 * kDegree, 30 * kDegree, 40 * kDegree, 0.1};
    const std::vector<PlanePoint> dots = pointsIn(12);
    EXPECT_GT(dots.size(), 100u);
    expectSamePoints(dots, shadowsOnTheSheet(plane, -10));
}

// On the equivalent wall of a horizontal plane every dot is the shadow on
// the plane of the sun of its own date at 12:00 zone mean time, as the
// plane's hour and day lines are, not that of the opposite season: latitude
// 45, orthostyle 0.2, longitude -10.
TEST_F(LemniscataAnaliticaTest, TheTransformedHorizontalPlaneHasItsOwnDates) {
    transform("45", "0", "90", "0.2", "-10");
    ASSERT_EQ(dati.TrasformatoOrizzontale, 1);
    grafica();
    const testing::DialPlane plane{45 * kDegree, 0, HalfPi, 0.2};
    const std::vector<PlanePoint> dots = pointsIn(12);
    EXPECT_EQ(dots.size(), 224u);
    expectSamePoints(dots, shadowsOnTheSheet(plane, -10));
}

}  // namespace
}  // namespace merivane
