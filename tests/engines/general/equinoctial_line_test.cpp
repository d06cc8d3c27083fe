/*
 * Tests for the routine that draws the equinox line on a dial plane, run on a fixture whose setup
 * ticks the equinox box. Each test records the next line number before calling EquinozialeDiretta,
 * so only the lines stored by that call are read back. The tests check four things: the line's
 * height on a south wall, that every stroke end is the shadow of a lit equinox sun on many planes,
 * that nothing is drawn unless the box is ticked, and that the unit factor and dial state are left
 * as found.
 */
#include "engines/general/equinoctial_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/general/projection.h"
#include "line_family_fixture.h"
#include "runtime/palette.h"
#include "sky_judge.h"

namespace merivane {
namespace {

class EquinozialeDirettaTest : public testing::LineFamilyTest {
protected:
    void SetUp() override {
        LineFamilyTest::SetUp();
        // The box is ticked here, so every test starts with the equinox line enabled; the unticked
        // test sets its own values.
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
        // Stored ordinates are the negated plane ordinates in orthostyle units. At latitude 45
        // this gives Y = -1, so each stored Y1 is 1; at 30 it is about -1.732.
        const double Y = -1 / std::tan(latitude * Pi / 180);
        double west = 0, east = 0;
        for (const RecordLinea& r : drawn) {
            ASSERT_NEAR(-r.Y1, Y, 1e-9);
            ASSERT_NEAR(-r.Y2, Y, 1e-9);
            ASSERT_EQ(r.Color, QBColor(9));
            west = std::min({west, r.X1, r.X2});
            east = std::max({east, r.X1, r.X2});
        }
        // The sun rises and sets in the wall's plane: the line runs from the
        // sample after sunrise to the one before sunset, 0.1 degree of hour
        // angle from either.
        EXPECT_LE(west, ProiezioneSole(dati, 0, -89.8 * Pi / 180).X);
        EXPECT_GE(east, ProiezioneSole(dati, 0, 89.8 * Pi / 180).X);
    }
}

TEST_F(EquinozialeDirettaTest, EveryEndIsTheShadowOfALitEquinoxSun) {
    // Planes leaning back, forward and past the horizontal, facing every way,
    // in a frame five orthostyles wide each side.
    type({{&f.txtX0, "-5"}, {&f.txtX1, "5"}, {&f.txtY0, "5"}, {&f.txtY1, "-5"}});
    std::size_t judged = 0;
    for (double latitude : {10.0, 45.0, 70.0}) {
        for (double declination : {-80.0, -30.0, 0.0, 45.0, 89.0, 160.0}) {
            for (double inclination : {0.0, 25.0, 60.0, 90.0, 130.0, -30.0}) {
                SCOPED_TRACE(::testing::Message()
                             << latitude << " " << declination << " " << inclination);
                plane(latitude, declination, inclination);
                const std::size_t from = nextLine();
                EquinozialeDiretta(app);
                const testing::DialPlane model{dati.LatitudineRad, dati.DeclinazioneRad,
                                               dati.InclinazioneRad, 1};
                const std::vector<PlanePoint> ends = testing::StrokeEnds(lists(), "equinox", from);
                // CountUncast counts the ends that no sun on the zero-declination day line could
                // cast on this plane; it must find none.
                EXPECT_EQ(testing::CountUncast(model, testing::DayLineSuns(model.phi, 0), ends), 0);
                judged += ends.size();
            }
        }
    }
    // This keeps the loops from passing on an empty result, where no plane stored any end.
    EXPECT_GT(judged, 0u);
}

TEST_F(EquinozialeDirettaTest, DrawsNothingUnlessItsBoxIsTicked) {
    admitEverything();
    for (int value : {0, 2}) {
        f.ck_Equinoziale.setValue(value);
        const std::size_t from = nextLine();
        EquinozialeDiretta(app);
        // An unchanged next line number means no line was stored.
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
        // The frame of -500 to 600 mm, times the unit factor 0.001, is -0.5 to 0.6 m.
        EXPECT_GT(r.X1, -0.5);
        EXPECT_LT(r.X1, 0.6);
        EXPECT_NEAR(r.Y1, 1, 1e-9);
    }
}

}  // namespace
}  // namespace merivane
