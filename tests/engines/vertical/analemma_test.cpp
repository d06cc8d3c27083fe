#include "engines/vertical/analemma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/first_dial.h"
#include "app/run_context.h"
#include "engines/general/analemma.h"
#include "engines/vertical/vertical_run.h"
#include "runtime/palette.h"
#include "vertical_fixture.h"
#include "wall_sun.h"

namespace merivane {
namespace {

using testing::SunAtPoint;
using testing::SunOnDial;
using testing::VerticalDialTest;

double minutesOfTime(double radians) {
    return radians * 720 / Pi;
}

// Latitude 45, orthostyle 0.1 m, the frame x0 -1, x1 1, y0 0.2, y1 -1, a
// wall first entered as vertical.
class WallAnalemmaTest : public VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        tick(f.ckFunzione, false);
        frame("-1", "1", "0.2", "-1");
    }
    void place(double wallDeclination, const std::string& longitude) {
        f.txtLonG.setText(longitude);
        wall(45, wallDeclination, 0.1);
    }
    std::vector<Segment> curve(std::size_t from = 1) const {
        return segmentsOn("Lemniscata", from);
    }
    // The longitude correction at a longitude typed: radians from the zone
    // meridian 15 degrees east to the place, west positive.
    static double correctionAt(const std::string& longitude) {
        return (std::stod(longitude) + 15) * Pi / 180;
    }
};

// A south wall on the zone meridian and a wall declining 30 west at
// longitude 0: the first sample, at mean longitude -80 (early January), and
// the segments drawn. The curve of the south wall crosses the noon line four
// times and leaves out one segment at each crossing; the other lies wholly
// left of it and keeps all 446 segments of its 447 samples.
TEST_F(WallAnalemmaTest, TheCurveOfTheYear) {
    struct Case {
        double wallDeclination;
        const char* longitude;
        std::size_t segments;
        PlanePoint first, last;  // mm
    };
    const Case cases[] = {
        {0, "-15", 442, {-1.39, -40.25}, {-4.39, -102.08}},
        {30, "0", 446, {-101.79, -53.11}, {-134.12, -156.99}},
    };
    const SunOfTheYear january = AnalemmaSun(-80);
    EXPECT_NEAR(minutesOfTime(january.equationOfTime), -3.2227, 5e-5);
    EXPECT_NEAR(january.declination * 180 / Pi, -23.0745, 5e-5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallDeclination);
        plot.Clear();
        place(c.wallDeclination, c.longitude);
        LemniscataPiana(app);
        const std::vector<Segment> segments = curve();
        ASSERT_EQ(segments.size(), c.segments);
        EXPECT_EQ(segments.front().colour, QBColor(13));
        EXPECT_EQ(linesOn("Lemniscata").front().DrawWidth, 1);
        // The first segment ends on the first sample, the sun of mean
        // longitude -80 at the hour angle of zone mean noon.
        const PlanePoint first = segments.front().older;
        const PlanePoint model =
            testing::ShadowOfSun(this->model(), january.declination,
                                 january.equationOfTime - correctionAt(c.longitude))
                .point;
        EXPECT_NEAR(first.X, model.X, 1e-12);
        EXPECT_NEAR(first.Y, model.Y, 1e-12);
        EXPECT_NEAR(first.X * 1000, c.first.X, 0.01);
        EXPECT_NEAR(first.Y * 1000, c.first.Y, 0.01);
        EXPECT_NEAR(segments.back().newer.X * 1000, c.last.X, 0.01);
        EXPECT_NEAR(segments.back().newer.Y * 1000, c.last.Y, 0.01);
    }
    // Six samples fall into the slot of the one before and replace it: their
    // segments start from the same slot as the one before theirs.
    const std::vector<Segment> segments = curve();
    std::size_t reused = 0;
    for (std::size_t k = 1; k < segments.size(); ++k) {
        reused += segments[k].older == segments[k - 1].older;
    }
    EXPECT_EQ(reused, 6u);
}

// Every point stands where the tip's shadow falls at zone mean noon: the sun
// it stands for is at most 14.4 minutes of time late and 16.4 early on the
// mean sun, at a declination of the year.
TEST_F(WallAnalemmaTest, EveryPointIsTheSunAtZoneMeanNoon) {
    struct Case {
        double wallDeclination;
        const char* longitude;
    };
    for (const Case& c : {Case{0, "-15"}, Case{30, "0"}, Case{-50, "-12.5"}, Case{20, "7.25"}}) {
        SCOPED_TRACE(c.wallDeclination);
        plot.Clear();
        place(c.wallDeclination, c.longitude);
        LemniscataPiana(app);
        const std::vector<Segment> segments = curve();
        ASSERT_GT(segments.size(), 400u);
        for (const Segment& s : segments) {
            for (PlanePoint p : {s.newer, s.older}) {
                const SunOnDial sun = SunAtPoint(model(), p);
                const double E = minutesOfTime(sun.hourAngle + correctionAt(c.longitude));
                ASSERT_GT(E, -14.4);
                ASSERT_LT(E, 16.4);
                ASSERT_LE(std::fabs(sun.declination), 23.447 * kDegree);
                ASSERT_GT(sun.altitude, 0);
            }
            ASSERT_EQ(std::signbit(s.newer.X), std::signbit(s.older.X));
        }
    }
}

// Only a sun above the horizon and in front of the wall casts a point of
// the curve. At latitude 75 on a wall facing north the sun at zone noon is
// behind the wall or below the horizon all year: nothing is drawn (not the
// shadows of the summer's midnight sun, through the tip from behind). At
// 66.5 on walls turned from the south every point left is a sun at zone
// mean noon, up and in front.
TEST_F(WallAnalemmaTest, OnlySunsThatLightTheWallDrawTheCurve) {
    struct Case {
        double latitude, wallDeclination;
        const char* longitude;
        bool none;
    };
    const Case cases[] = {{75, 180, "0", true},   {66.5, 180, "0", true},  {66.5, 90, "-30", false},
                          {66.5, 135, "0", true}, {66.5, -170, "0", true}, {66.5, 200, "0", true}};
    frame("-10", "10", "10", "-10");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.wallDeclination);
        plot.Clear();
        f.txtLonG.setText(c.longitude);
        wall(c.latitude, c.wallDeclination, 0.1);
        LemniscataPiana(app);
        const std::vector<Segment> segments = curve();
        EXPECT_EQ(segments.empty(), c.none);
        const testing::DialPlane plane = model();
        const testing::PlaneAxes axes = testing::AxesOf(plane);
        for (const Segment& s : segments) {
            for (PlanePoint p : {s.newer, s.older}) {
                // The sun that puts the shadow there from in front of the wall.
                const SunOnDial sun = SunAtPoint(plane, p);
                const double E = minutesOfTime(sun.hourAngle + correctionAt(c.longitude));
                ASSERT_GT(E, -14.4);
                ASSERT_LT(E, 16.4);
                ASSERT_GT(sun.altitude, 0);
                const testing::Vec3 rays =
                    testing::SunDirection(plane.phi, sun.declination, sun.hourAngle);
                ASSERT_GT(testing::Dot(rays, axes.normal), 0);
            }
        }
    }
}

// Each run takes the longitude typed, also when the hour lines, which take
// it too, are not drawn.
TEST_F(WallAnalemmaTest, ANewLongitudeMovesTheCurveWithoutTheHourLines) {
    for (CheckBox* box :
         {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Italiche, &f.ck_babiloniche, &f.ckTemp,
          &f.ck_Equinoziale, &f.ck_Orizzonte, &f.ck_Sustilare, &f.ck_Triangolo, &f.CkQibla,
          &f.ckAlt, &f.ckAz, &f.ckAsr}) {
        tick(*box, false);
    }
    tick(f.ck_Lemniscate);
    type({{&f.txtLAT, "45"}, {&f.txtDec, "0"}, {&f.TxtStilo, "0.1"}});
    for (const char* longitude : {"-15", "10", "-4"}) {
        SCOPED_TRACE(longitude);
        const std::size_t from = nextLine();
        f.txtLonG.setText(longitude);
        esegui();
        const std::vector<Segment> segments = curve(from);
        ASSERT_FALSE(segments.empty());
        const SunOnDial sun = SunAtPoint(model(), segments.front().older);
        EXPECT_NEAR(sun.hourAngle, AnalemmaSun(-80).equationOfTime - correctionAt(longitude), 1e-9);
    }
}

// The declinations are mirrored only on a dial that still is the equivalent
// of a horizontal plane: there the wall at 90 degrees less the latitude
// faces north, and each point is the shadow of the real sun on the
// horizontal plane. The InclinazioneCopia that a report of a horizontal
// plane leaves behind does not mirror an ordinary wall. Each day's sun
// stands at 12:00 zone mean time of the real place: the longitude box's on a
// dial drawn as typed, the plane first entered's on a transformed one.
TEST_F(WallAnalemmaTest, TheTransformedDialsMirrorAndLongitude) {
    struct Case {
        bool transformed;
        double longitude;  // the real place's, degrees
    };
    const Case cases[] = {{false, 3}, {true, 7}};
    const testing::DialPlane horizontalPlane{45 * kDegree, 0, HalfPi, 0.1};
    frame("-1", "1", "1", "-1");  // the January shadow lies 0.25 m north of the foot
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transformed);
        plot.Clear();
        place(c.transformed ? 180 : 0, "3");
        dati.InclinazioneCopia = HalfPi;
        dati.InclinazioneIniziale = c.transformed ? HalfPi : 0;
        dati.LongitudineIniziale = 7;
        dati.DifferenzaLongitudine = 0;
        dati.QuadranteTrasformato = 0;
        if (c.transformed) {
            holdAsTransformed();
        }
        LemniscataPiana(app);
        EXPECT_EQ(dati.Longitudine, c.longitude);
        const std::vector<Segment> segments = curve();
        ASSERT_FALSE(segments.empty());
        const SunOnDial first =
            SunAtPoint(c.transformed ? horizontalPlane : model(), segments.front().older);
        const SunOfTheYear sun = AnalemmaSun(-80);
        EXPECT_NEAR(first.declination, sun.declination, 1e-9);
        EXPECT_NEAR(first.hourAngle, sun.equationOfTime - (c.longitude + 15) * kDegree, 1e-9);
        EXPECT_GT(first.altitude, 0);
    }
}

// The horizon ordinate the curve writes: on the wall of a plane first
// entered inclined, that plane's horizon a tan i0. Typed in millimetres,
// the same curve is drawn in metres.
TEST_F(WallAnalemmaTest, TheFieldsItWritesAndTheUnit) {
    place(0, "-15");
    LemniscataPiana(app);
    const std::vector<Segment> inMetres = curve();
    plot.Clear();
    tick(f.ChCentimetro);
    type({{&f.txtX0, "-1000"}, {&f.txtX1, "1000"}, {&f.txtY0, "200"}, {&f.txtY1, "-1000"}});
    dati.Ortostilo = 100;
    // The equivalent wall of a plane at 0.2 radians, at the same longitude;
    // the whole curve lies below its horizon.
    holdAsTransformed();
    dati.LongitudineIniziale = -15;
    dati.DifferenzaLongitudine = 0;
    dati.InclinazioneIniziale = 0.2;
    LemniscataPiana(app);
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    const std::vector<Segment> inMillimetres = curve();
    ASSERT_EQ(inMillimetres.size(), inMetres.size());
    for (std::size_t k = 0; k < inMetres.size(); ++k) {
        ASSERT_NEAR(inMillimetres[k].newer.X, inMetres[k].newer.X, 1e-12);
        ASSERT_NEAR(inMillimetres[k].newer.Y, inMetres[k].newer.Y, 1e-12);
    }
}

TEST_F(WallAnalemmaTest, AFrameWithoutInsideLetsNoSegmentThrough) {
    place(0, "-15");
    frame("1", "-1", "0.2", "-1");
    LemniscataPiana(app);
    frame("-1", "1", "-1", "0.2");
    LemniscataPiana(app);
    EXPECT_TRUE(curve().empty());
}

// With ckFunzione ticked "Esegui" marks the signs' boundaries right after the
// analemma, at its longitude correction and with the unit factor it left.
TEST_F(WallAnalemmaTest, TheFunctionBoxAddsTheSignMarksAfterTheCurve) {
    struct Seen {
        std::size_t segments;
        double correction, unitFactor;
    };
    std::vector<Seen> seen;
    app.services.SegniLemniscataDecMeno20 = [&](const RunContext& a, double correction) {
        seen.push_back({curve().size(), correction, a.dati.FattoreUnita});
    };
    app.services.TriangoloStiloPiana = [&](const RunContext&, VerticalRun&) {
        seen.push_back({0, -1, -1});
    };
    tick(f.ck_Lemniscate);
    tick(f.ck_Triangolo);
    type({{&f.txtLAT, "45"}, {&f.txtDec, "0"}, {&f.TxtStilo, "0.1"}, {&f.txtLonG, "-10"}});
    for (bool marks : {false, true}) {
        SCOPED_TRACE(marks);
        tick(f.ckFunzione, marks);
        plot.Clear();
        seen.clear();
        esegui();
        ASSERT_EQ(seen.size(), marks ? 2u : 1u);
        if (marks) {
            EXPECT_EQ(seen[0].segments, curve().size());
            EXPECT_GT(seen[0].segments, 0u);
            EXPECT_EQ(seen[0].correction, correctionAt("-10"));
            EXPECT_EQ(seen[0].unitFactor, 1);
        }
        EXPECT_EQ(seen.back().correction, -1);  // the style triangle comes later
    }
}

}  // namespace
}  // namespace merivane
