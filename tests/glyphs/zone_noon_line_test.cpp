#include "glyphs/zone_noon_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engines/vertical/vertical_fixture.h"
#include "engines/vertical/wall_sun.h"
#include "glyph_fixture.h"
#include "runtime/run_time_error.h"

namespace merivane {
namespace {

using testing::PoleDirection;
using testing::ShadowAlong;
using testing::ShadowOfSun;
using testing::VerticalDialTest;

class ZoneNoonLineTest : public VerticalDialTest {
protected:
    void place(double latitude, bool zoneTime, const std::string& longitude) {
        tick(f.ck_Etna, zoneTime);
        f.txtLonG.setText(longitude);
        wall(latitude, 0, 0.1);
    }
};

// Unticked the line is the local noon line between the solstices; ticked,
// the hour line of 12:00 of the zone, which on the zone meridian is the same.
TEST_F(ZoneNoonLineTest, TheNoonLineBetweenTheSolstices) {
    struct Case {
        bool zoneTime;
        const char* longitude;
        double hourAngle;  // degrees
    };
    const Case cases[] = {{false, "-15", 0}, {false, "20", 0}, {true, "-15", 0}, {true, "0", -15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zoneTime << " " << c.longitude);
        plot.Clear();
        place(45, c.zoneTime, c.longitude);
        MezzogiornoFuso(app);
        ASSERT_EQ(lists().ListaLinee.size(), 2u);
        const RecordLinea line = lists().ListaLinee[1];
        EXPECT_EQ(line.Color, QBColor(12));
        const PlanePoint summer{line.X1, -line.Y1}, winter{line.X2, -line.Y2};
        testing::ExpectNear(
            summer, ShadowOfSun(model(), 23.445 * kDegree, c.hourAngle * kDegree).point, 1e-12);
        testing::ExpectNear(
            winter, ShadowOfSun(model(), -23.445 * kDegree, c.hourAngle * kDegree).point, 1e-12);
        EXPECT_EQ(dati.Longitudine, std::stod(c.longitude));
        if (c.hourAngle == 0) {
            testing::ExpectNear(summer, {0, -0.2531519}, 5e-8);
            testing::ExpectNear(winter, {0, -0.0395020}, 5e-8);
        }
    }
}

// At longitude 0 the zone's noon is an hour before local noon: the line
// leans 10.7286 degrees from the vertical and runs through the dial's
// centre, where the polar style meets the wall.
TEST_F(ZoneNoonLineTest, TheZonesNoonAtLongitudeZero) {
    place(45, true, "0");
    MezzogiornoFuso(app);
    ASSERT_EQ(lists().ListaLinee.size(), 2u);
    const RecordLinea line = lists().ListaLinee[1];
    const PlanePoint summer{line.X1, -line.Y1}, winter{line.X2, -line.Y2};
    const double dx = winter.X - summer.X, dy = winter.Y - summer.Y;
    EXPECT_NEAR(std::atan(std::abs(dx / dy)) / kDegree, 10.7286, 5e-5);
    const PlanePoint centre = ShadowAlong(model(), PoleDirection(dati.LatitudineRad)).point;
    EXPECT_NEAR(dx * (centre.Y - summer.Y) - dy * (centre.X - summer.X), 0, 1e-14);
}

// Lengths in millimetres: the line and the horizon in metres.
TEST_F(ZoneNoonLineTest, MillimetresGiveMetres) {
    place(45, false, "-15");
    MezzogiornoFuso(app);
    const RecordLinea inMetres = lists().ListaLinee[1];
    plot.Clear();
    f.TxtStilo.setText("100");
    LeggiDatiPiana(app);
    dati.FattoreUnita = 0.001;
    MezzogiornoFuso(app);
    const RecordLinea inMillimetres = lists().ListaLinee[1];
    EXPECT_NEAR(inMillimetres.Y1, inMetres.Y1, 1e-15);
    EXPECT_NEAR(inMillimetres.Y2, inMetres.Y2, 1e-15);
}

// The line is drawn on a wall first entered as vertical, and on the
// equivalent walls of an inclined and of a horizontal plane (whose horizon
// lies at infinity).
TEST_F(ZoneNoonLineTest, DrawnOnTheEquivalentWallsToo) {
    for (const std::string inclination : {"0", "30", "90"}) {
        SCOPED_TRACE(inclination);
        plot.Clear();
        type({{&f.txtLAT, "45"},
              {&f.txtDec, "0"},
              {&f.txtInc, inclination},
              {&f.txtLonG, "-15"},
              {&f.TxtStilo, "0.1"}});
        tick(f.ck_Etna, false);
        LeggiDatiPiana(app);
        if (inclination != "0") {
            f.cmdTrasforma.click();
            LeggiDatiPiana(app);
        }
        dati.FattoreUnita = 1;
        MezzogiornoFuso(app);
        EXPECT_EQ(lists().ListaLinee.size(), 2u);
    }
}

// At latitude 23.445 the summer solstice's sun at noon stands at the zenith,
// in the wall's plane: no line, and the routine ends there, with what it
// wrote before kept, the chosen lines as they were.
TEST_F(ZoneNoonLineTest, NoLineWhenTheSolsticeSunHasNoPoint) {
    place(23.445, false, "7");
    dati.Longitudine = 99;
    dati.RettaX1 = 5;
    dati.RettaY1 = 6;
    EXPECT_THROW(MezzogiornoFuso(app), RunTimeError);
    EXPECT_EQ(lists().ListaLinee.size(), 1u);
    EXPECT_EQ(dati.Longitudine, 7);
    EXPECT_EQ(dati.RettaX1, 5);
    EXPECT_EQ(dati.RettaY1, 6);
}

// At local noon a sun north of the zenith, at a low latitude or on a dial
// for a latitude typed south, stands where the rays through the tip meet the
// wall: behind a south wall above the foot, in front of a north wall below.
TEST_F(ZoneNoonLineTest, AtNoonASunNorthOfTheZenithIsWhereItsRaysMeetTheWall) {
    struct Case {
        double latitude, wallDeclination;
    };
    // Drawn, drawn, not drawn (the winter sun is behind the wall).
    const Case cases[] = {{10, 0}, {-33, 180}, {-33, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        plot.Clear();
        tick(f.ck_Etna, false);
        f.txtLonG.setText("-15");
        wall(c.latitude, c.wallDeclination, 0.1);
        MezzogiornoFuso(app);
        // The winter end decides whether the line is drawn; where the summer
        // sun lights the wall the line ends at its point.
        const PlanePoint winter = ShadowOfSun(model(), -23.445 * kDegree, 0).point;
        const PlanePoint summer = ShadowOfSun(model(), 23.445 * kDegree, 0).point;
        ASSERT_EQ(lists().ListaLinee.size(), winter.Y <= 0 ? 2u : 1u);
        if (winter.Y <= 0) {
            const RecordLinea line = lists().ListaLinee[1];
            testing::ExpectNear({line.X2, -line.Y2}, winter, 1e-12);
            if (summer.Y <= 0) {
                testing::ExpectNear({line.X1, -line.Y1}, summer, 1e-12);
            }
        }
    }
}

// The line holds the noon shadows of the year between the solstices, and
// only those: it is drawn from the winter end when the winter sun casts a
// shadow, towards the summer end as far as the shadows go. On a wall facing
// north the winter sun at noon is behind it: no line. At latitudes 20 and 10
// the summer sun at noon stands north of the zenith, behind the south wall:
// the line runs from the winter end down past the edge of the sheet, as the
// shadows do while the sun nears the zenith. At 45 it ends at the summer
// point. Every point of it is the shadow of a noon sun of the year, up and
// in front of the wall.
TEST_F(ZoneNoonLineTest, TheLineHoldsOnlyRealNoonShadows) {
    struct Case {
        double latitude, wallDeclination;
        bool drawn;
        double winterY;  // metres
        bool runsOff;
    };
    const Case cases[] = {{45, 180, false, 0, false},
                          {20, 0, true, -0.1055808, true},
                          {10, 0, true, -0.1513991, true},
                          {45, 0, true, -0.0395020, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        plot.Clear();
        tick(f.ck_Etna, false);
        f.txtLonG.setText("-15");
        wall(c.latitude, c.wallDeclination, 0.1);
        MezzogiornoFuso(app);
        const PlanePoint summer = ShadowOfSun(model(), 23.445 * kDegree, 0).point;
        ASSERT_EQ(lists().ListaLinee.size(), c.drawn ? 2u : 1u);
        if (!c.drawn) {
            continue;
        }
        const RecordLinea line = lists().ListaLinee[1];
        const PlanePoint far{line.X1, -line.Y1}, winter{line.X2, -line.Y2};
        testing::ExpectNear(winter, {0, c.winterY}, 5e-8);
        if (c.runsOff) {
            EXPECT_EQ(far.X, 0);
            EXPECT_GE(line.Y1, plot.QuadranteH() - plot.ShiftY());  // past the bottom edge
        } else {
            testing::ExpectNear(far, summer, 1e-12);
        }
        const testing::PlaneAxes axes = testing::AxesOf(model());
        for (double part = 0; part <= 1; part += 0.125) {
            const PlanePoint p{winter.X + part * (far.X - winter.X),
                               winter.Y + part * (far.Y - winter.Y)};
            const testing::SunOnDial sun = testing::SunAtPoint(model(), p);
            EXPECT_NEAR(sun.hourAngle, 0, 1e-9) << part;
            EXPECT_LE(std::fabs(sun.declination), 23.445 * kDegree + 1e-9) << part;
            EXPECT_GT(sun.altitude, 0) << part;
            const testing::Vec3 rays =
                testing::SunDirection(model().phi, sun.declination, sun.hourAngle);
            EXPECT_GT(testing::Dot(rays, axes.normal), 0) << part;
        }
    }
}

}  // namespace
}  // namespace merivane
