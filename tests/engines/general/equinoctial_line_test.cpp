#include "engines/general/equinoctial_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/general/day_lines.h"
#include "line_family_fixture.h"
#include "runtime/palette.h"

namespace merivane {
namespace {

class EquinozialeDirettaTest : public testing::LineFamilyTest {
protected:
    void SetUp() override {
        LineFamilyTest::SetUp();
        tick(f.ck_Equinoziale);
    }
};

TEST_F(EquinozialeDirettaTest, OnASouthWallEverySampleLiesAtMinusCotLatitude) {
    for (double latitude : {45.0, 30.0, 60.0}) {
        SCOPED_TRACE(latitude);
        southWall(latitude);
        admitEverything();
        const std::size_t from = nextLine();
        EquinozialeDiretta(app);
        const std::vector<RecordLinea> drawn = linesOn("equinox", from);
        // 2401 samples, every one inside: 2400 segments.
        EXPECT_EQ(drawn.size(), 2400u);
        const double Y = -1 / std::tan(latitude * Pi / 180);
        for (const RecordLinea& r : drawn) {
            ASSERT_NEAR(-r.Y1, Y, 1e-9);
            ASSERT_NEAR(-r.Y2, Y, 1e-9);
            ASSERT_EQ(r.Color, QBColor(9));
        }
    }
}

TEST_F(EquinozialeDirettaTest, LiesOnTheDayLinesReferenceLineOnEveryPlaneOfTheQuadrant) {
    // Inclinations 0 to 90, wall declinations between -90 and 90.
    for (double latitude : {10.0, 45.0, 70.0}) {
        for (double declination : {-80.0, -30.0, 0.0, 45.0, 89.0}) {
            for (double inclination : {0.0, 25.0, 60.0, 90.0}) {
                SCOPED_TRACE(::testing::Message()
                             << latitude << " " << declination << " " << inclination);
                plane(latitude, declination, inclination);
                admitEverything();
                const std::size_t from = nextLine();
                EquinozialeDiretta(app);
                const DayLineReference reference = ReferenceLineOf(dati);
                const std::vector<RecordLinea> drawn = linesOn("equinox", from);
                ASSERT_FALSE(drawn.empty());
                ASSERT_TRUE(reference.m.has_value());
                for (const RecordLinea& r : drawn) {
                    const PlanePoint p{r.X1, -r.Y1};
                    // The distance from the line, relative to the point's size.
                    const double scale = (1 + std::fabs(p.X) + std::fabs(p.Y)) *
                                         std::sqrt(1 + *reference.m * *reference.m);
                    // The program's pi, cut to ten digits, leaves the cosine
                    // of a quarter turn at 2e-10, not 0.
                    ASSERT_NEAR(reference.side(p) / scale, 0, 1e-8) << p.X << " " << p.Y;
                }
            }
        }
    }
}

TEST_F(EquinozialeDirettaTest, DrawsNothingUnlessItsBoxIsTicked) {
    admitEverything();
    for (int value : {0, 2}) {
        f.ck_Equinoziale.setValue(value);
        const std::size_t from = nextLine();
        EquinozialeDiretta(app);
        EXPECT_EQ(nextLine(), from) << value;
    }
}

TEST_F(EquinozialeDirettaTest, KeepsTheUnitFactorAndTheDialStateItFinds) {
    // The frame is read in the unit the driver set; no frame is drawn.
    dati.FattoreUnita = 0.001;
    dati.Ortostilo = 1000;  // 1 m typed in millimetres
    dati.DeclinazioneSole = 7;
    type({{&f.txtX0, "-500"}, {&f.txtX1, "600"}, {&f.txtY0, "400"}, {&f.txtY1, "-1100"}});
    EquinozialeDiretta(app);
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    EXPECT_EQ(dati.DeclinazioneSole, 7);
    EXPECT_TRUE(frames().empty());
    const std::vector<RecordLinea> drawn = linesOn("equinox");
    ASSERT_FALSE(drawn.empty());
    for (const RecordLinea& r : drawn) {
        EXPECT_GT(r.X1, -0.5);
        EXPECT_LT(r.X1, 0.6);
        EXPECT_NEAR(r.Y1, 1, 1e-9);
    }
}

TEST_F(EquinozialeDirettaTest, TheHorizonRuleCutsAHorizontalPlaneBelowItsHorizon) {
    // On a plane at or past the horizontal the rule keeps Y >= the horizon.
    plane(45, 30, 90);
    admitEverything();
    dati.OrdinataOrizzonte = 1.2;
    EquinozialeDiretta(app);
    const std::vector<RecordLinea> drawn = linesOn("equinox");
    ASSERT_FALSE(drawn.empty());
    for (const RecordLinea& r : drawn) {
        EXPECT_GE(-r.Y1, 1.2);
    }
}

}  // namespace
}  // namespace merivane
