#include "engines/general/azimuth_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "curve_fixture.h"
#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::SunFromShadow;

// The azimuth (degrees, a multiple of 15 from -90 to 90) that `degrees`
// lies on within `tolerance`, or -1000 when none.
int azimuthLine(double degrees, double tolerance) {
    const double nearest = std::round(degrees / 15) * 15;
    return std::fabs(degrees - nearest) <= tolerance && std::fabs(nearest) <= 90
               ? static_cast<int>(nearest)
               : -1000;
}

class RetteAzimutaliDirettaTest : public testing::CurveTest {
protected:
    void SetUp() override {
        CurveTest::SetUp();
        onlyFamily(f.ckAz);
    }
    void typeDial(const char* latitude, const char* declination, const char* inclination,
                  const char* orthostyle) {
        type({{&f.txtLAT, latitude},
              {&f.txtDec, declination},
              {&f.txtInc, inclination},
              {&f.TxtStilo, orthostyle}});
    }
};

// On a vertical wall facing south the sun at azimuth A throws the tip's
// shadow a tan A to the right of the foot at every height: the azimuth lines
// are verticals, drawn below the horizontal through the foot.
TEST_F(RetteAzimutaliDirettaTest, OnASouthWallTheLinesAreVerticalsAtATanA) {
    for (const char* latitude : {"45", "10", "90"}) {
        SCOPED_TRACE(latitude);
        typeDial(latitude, "0", "0", "0.5");
        tick(f.ckAz);
        const std::size_t from = nextPoint();
        esegui();
        EXPECT_EQ(f.ckAz.value(), CheckBox::kUnticked);

        const std::vector<PlanePoint> points = pointsIn(6, from);
        std::set<int> lines;
        for (const PlanePoint& p : points) {
            const int A = azimuthLine(std::atan(p.X / 0.5) * 180 / Pi, 1e-6);
            ASSERT_NE(A, -1000) << p.X << ", " << p.Y;
            lines.insert(A);
            EXPECT_LE(p.Y, 0);
            EXPECT_TRUE(p.X > -10 && p.X < 10 && p.Y > -10 && p.Y < 10);
        }
        // Every azimuth between the east and the west has its line.
        for (int A = -75; A <= 75; A += 15) {
            EXPECT_EQ(lines.count(A), 1u) << A;
        }
    }
}

// On a horizontal plane the points are projected on the plane itself: the
// shadow of the sun at azimuth A lies on the ray from the foot at the angle A
// from the meridian line (north), towards the east for a western sun.
TEST_F(RetteAzimutaliDirettaTest, OnAHorizontalPlaneThePointsLieOnRaysThroughTheFoot) {
    typeDial("45", "0", "90", "0.5");
    esegui();
    const std::vector<PlanePoint> points = pointsIn(6);
    ASSERT_GT(points.size(), 1000u);
    std::set<int> rays;
    for (const PlanePoint& p : points) {
        const int A = azimuthLine(std::atan2(p.X, p.Y) * 180 / Pi, 1e-6);
        ASSERT_NE(A, -1000) << p.X << ", " << p.Y;
        rays.insert(A);
        // The sun stands above the horizon at the azimuth of the ray.
        const testing::SunPosition sun = SunFromShadow(DialPlane{45 * Pi / 180, 0, HalfPi, 0.5}, p);
        EXPECT_GT(sun.altitude, 0);
        EXPECT_NEAR(sun.azimuth * 180 / Pi, A, 1e-6);
        EXPECT_LE(std::fabs(sun.declination * 180 / Pi), 23.445 + 1e-6);
    }
    EXPECT_EQ(rays.size(), 13u);

    // The lines' own plane stays theirs: the dial state keeps the plane the
    // run drew.
    EXPECT_EQ(dati.LatitudineRad, 45 * Pi / 180);
    EXPECT_EQ(dati.InclinazioneRad, HalfPi);
    EXPECT_EQ(f.ckAz.value(), CheckBox::kUnticked);
}

// Any plane: each point is where the tip's shadow falls while the sun stands
// at one of the azimuths (or, behind the plane, opposite to it), below the
// plane's horizon line.
TEST_F(RetteAzimutaliDirettaTest, OnADecliningInclinedPlaneEachPointSeesTheSunAtItsAzimuth) {
    typeDial("45", "30", "20", "0.5");
    esegui();
    const std::vector<PlanePoint> points = pointsIn(6);
    ASSERT_GT(points.size(), 1000u);
    const DialPlane plane{45 * Pi / 180, 30 * Pi / 180, 20 * Pi / 180, 0.5};
    const double horizon = std::tan(20 * Pi / 180) * 0.5;
    for (const PlanePoint& p : points) {
        double A = SunFromShadow(plane, p).azimuth * 180 / Pi;
        A -= std::round(A / 180) * 180;  // the line, not the side of the plane
        ASSERT_NE(azimuthLine(A, 1e-6), -1000) << p.X << ", " << p.Y;
        EXPECT_LE(p.Y, horizon);
    }
}

TEST_F(RetteAzimutaliDirettaTest, MillimetresGiveTheSamePointsInMetres) {
    typeDial("45", "30", "20", "0.5");
    const std::size_t metres = nextPoint();
    esegui();
    const std::vector<PlanePoint> inMetres = pointsIn(6, metres);

    tick(f.ChCentimetro);
    typeDial("45", "30", "20", "500");
    type({{&f.txtX0, "-10000"}, {&f.txtX1, "10000"}, {&f.txtY0, "10000"}, {&f.txtY1, "-10000"}});
    tick(f.ckAz);
    const std::size_t millimetres = nextPoint();
    esegui();
    const std::vector<PlanePoint> inMillimetres = pointsIn(6, millimetres);
    ASSERT_EQ(inMillimetres.size(), inMetres.size());
    for (std::size_t k = 0; k < inMetres.size(); ++k) {
        EXPECT_NEAR(inMillimetres[k].X, inMetres[k].X, 1e-12);
        EXPECT_NEAR(inMillimetres[k].Y, inMetres[k].Y, 1e-12);
    }
}

// Unticked, the routine draws nothing but still reads the place and plane
// again (a declination beyond 180 comes back by one turn) and leaves the box
// unticked; at latitude 0 it draws nothing either.
TEST_F(RetteAzimutaliDirettaTest, WithoutTheBoxOrAtLatitudeZeroNothingIsDrawn) {
    struct Case {
        const char* latitude;
        bool ticked;
    };
    for (const Case& c : {Case{"40", false}, Case{"0", true}}) {
        SCOPED_TRACE(c.latitude);
        typeDial(c.latitude, "200", "0", "0.5");
        tick(f.ckAz, c.ticked);
        dati.InclinazioneRad = 0;
        dati.DeclinazioneSole = 7;
        const DatiQuadrante before = dati;
        const std::size_t from = nextPoint();
        RetteAzimutaliDiretta(app);
        EXPECT_TRUE(pointsIn(6, from).empty());
        EXPECT_EQ(f.ckAz.value(), CheckBox::kUnticked);
        EXPECT_EQ(dati.DeclinazioneSole, 7);
        EXPECT_EQ(dati.DeclinazioneDecimale, -160);
        // The plane read again is the lines' own: the dial state keeps the
        // plane the run drew.
        EXPECT_EQ(dati.DeclinazioneRad, before.DeclinazioneRad);
        EXPECT_EQ(dati.Ortostilo, before.Ortostilo);
        EXPECT_EQ(dati.LatitudineRad, before.LatitudineRad);
    }
}

// The lines come with the one run for which the box was ticked.
TEST_F(RetteAzimutaliDirettaTest, TheNextRunDrawsNoAzimuthLines) {
    typeDial("45", "0", "0", "0.5");
    esegui();
    EXPECT_FALSE(pointsIn(6).empty());
    const std::size_t from = nextPoint();
    esegui();
    EXPECT_TRUE(pointsIn(6, from).empty());
}

}  // namespace
}  // namespace merivane
