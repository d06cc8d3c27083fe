#include "engines/general/substyle_hours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "line_family_fixture.h"
#include "runtime/palette.h"

namespace merivane {
namespace {

class OreSustilariDirettaTest : public testing::LineFamilyTest {};

TEST_F(OreSustilariDirettaTest, EverySampleLiesOnTheSubstyleThroughTheFoot) {
    // X (tan(latitude) cos i + cos D sin i) + Y sin D = 0.
    struct Case {
        double latitude, declination, inclination;
    };
    const Case cases[] = {
        {45, 0, 0}, {45, 30, 20}, {40, -60, 0}, {52, 75, 45}, {30, -20, 90}, {60, 120, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << " " << c.declination << " " << c.inclination);
        plane(c.latitude, c.declination, c.inclination);
        admitEverything();
        const std::size_t from = nextLine();
        OreSustilariDiretta(app);
        const std::vector<RecordLinea> drawn = linesOn("substyle hour", from);
        // 2001 declinations from -50 to 50, every sample inside.
        EXPECT_EQ(drawn.size(), 2000u);
        const double phi = dati.LatitudineRad, D = dati.DeclinazioneRad, i = dati.InclinazioneRad;
        const double a = std::tan(phi) * std::cos(i) + std::cos(D) * std::sin(i);
        const double b = std::sin(D);
        for (const RecordLinea& r : drawn) {
            const double X = r.X1, Y = -r.Y1;
            // Within what the program's pi, cut to ten digits, allows.
            ASSERT_NEAR((X * a + Y * b) / (1 + std::fabs(X) + std::fabs(Y)), 0, 1e-8);
            ASSERT_EQ(r.Color, QBColor(9));
        }
    }
}

TEST_F(OreSustilariDirettaTest, TheSubstyleHourAngle) {
    // At 45, D 30, i 20 the line is X = -0.4046 Y.
    plane(45, 30, 20);
    admitEverything();
    OreSustilariDiretta(app);
    const RecordLinea r = linesOn("substyle hour").at(100);
    EXPECT_NEAR(r.X1 / -r.Y1, -0.4046, 5e-5);

    // A south wall: the meridian, X = 0.
    southWall(45);
    EXPECT_EQ(SubstyleHourAngle(dati), 0);
    // A vertical plane at latitude 0, upright or upside down: a quarter turn
    // whatever its declination; the samples lie on the horizontal through the
    // foot. Facing a pole, its polar style is the orthostyle: no substyle.
    for (double inclination : {0.0, 180.0, -180.0}) {
        for (double declination : {0.0, 40.0, -70.0, 180.0}) {
            SCOPED_TRACE(::testing::Message() << "0/" << declination << "/" << inclination);
            plane(0, declination, inclination);
            EXPECT_EQ(SubstyleHourAngle(dati), HalfPi);
            admitEverything();
            const std::size_t from = nextLine();
            OreSustilariDiretta(app);
            const std::vector<RecordLinea> drawn = linesOn("substyle hour", from);
            EXPECT_EQ(drawn.empty(), declination == 0 || declination == 180);
            for (const RecordLinea& line : drawn) {
                ASSERT_NEAR(line.Y1 / (1 + std::fabs(line.X1)), 0, 1e-9);
            }
        }
    }
}

TEST_F(OreSustilariDirettaTest, IsNeitherCutAtTheHorizonNorShiftedInLongitude) {
    admitEverything();
    dati.DifferenzaLongitudine = 0.3;
    OreSustilariDiretta(app);
    const std::vector<RecordLinea> drawn = linesOn("substyle hour");
    EXPECT_EQ(drawn.size(), 2000u);
    for (const RecordLinea& r : drawn) {
        ASSERT_NEAR(r.X1, 0, 1e-12);
    }
}

TEST_F(OreSustilariDirettaTest, SetsTheUnitFactorAndReadsTheFrameInIt) {
    tick(f.ChCentimetro);
    dati.Ortostilo = 1000;  // 1 m typed in millimetres
    type({{&f.txtX0, "-10"}, {&f.txtX1, "10"}, {&f.txtY0, "0"}, {&f.txtY1, "-1000"}});
    OreSustilariDiretta(app);
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    const std::vector<RecordLinea> drawn = linesOn("substyle hour");
    ASSERT_FALSE(drawn.empty());
    for (const RecordLinea& r : drawn) {
        EXPECT_GT(-r.Y1, -1);
        EXPECT_LT(-r.Y1, 0);
    }
}

}  // namespace
}  // namespace merivane
