#include "engines/general/asr_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "curve_fixture.h"
#include "engines/general/general_run.h"
#include "runtime/constants.h"
#include "support/plane_distance.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::Distance;
using testing::ShadowOfSun;
using testing::SunDirection;
using testing::SunFromShadow;

constexpr double kDegree = Pi / 180;

class AsrCurveTest : public testing::CurveTest {
protected:
    void SetUp() override {
        CurveTest::SetUp();
        onlyFamily(f.ckAsr);
    }
};

// Each point is where the tip's shadow falls in the afternoon with the sun at
// the Asr altitude of its day.
TEST_F(AsrCurveTest, EveryPointSeesTheSunAtTheAsrAltitudeOfItsDay) {
    struct Case {
        const char* name;
        double latitude, declination, inclination;  // degrees
        bool northOfZenith;  // some days have the noon sun north of the zenith
    };
    const Case cases[] = {
        {"south wall", 45, 0, 0, false},
        {"declining inclined plane", 45, 30, 20, false},
        {"horizontal plane in the tropics", 10, 0, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlanePoint> points =
            pointsDrawnWith({{&f.txtLAT, std::to_string(c.latitude)},
                             {&f.txtDec, std::to_string(c.declination)},
                             {&f.txtInc, std::to_string(c.inclination)},
                             {&f.TxtStilo, "0.5"}},
                            7);
        ASSERT_GT(points.size(), 100u);
        const double phi = c.latitude * kDegree;
        const DialPlane plane{phi, c.declination * kDegree, c.inclination * kDegree, 0.5};
        bool sawNorthOfZenith = false;
        for (const PlanePoint& p : points) {
            const testing::SunPosition sun = SunFromShadow(plane, p);
            const double noonShadow = std::fabs(std::tan(phi - sun.declination));
            EXPECT_NEAR(1 / std::tan(sun.altitude), 1 + noonShadow, 1e-7) << p.X << ", " << p.Y;
            EXPECT_LT(sun.east, 0);  // afternoon: the sun in the west
            EXPECT_LE(std::fabs(sun.declination / kDegree), 23.445 + 1e-6);
            sawNorthOfZenith = sawNorthOfZenith || sun.declination > phi;
        }
        EXPECT_EQ(sawNorthOfZenith, c.northOfZenith);
    }
}

// The full horizon rule on a plane short of horizontal and the frame rule;
// on a dial entered as horizontal every point inside the frame is set once
// more, whatever its side of the horizon.
TEST_F(AsrCurveTest, PointsKeepToTheFrameAndTheHorizon) {
    // A plane facing south-south-east: the afternoon sun passes behind it,
    // where its rays through the tip meet the plane above the horizon line.
    type({{&f.txtLAT, "45"}, {&f.txtDec, "-30"}, {&f.txtInc, "20"}, {&f.TxtStilo, "0.5"}});
    type({{&f.txtX0, "-3"}, {&f.txtX1, "1.5"}, {&f.txtY0, "3"}, {&f.txtY1, "-0.5"}});
    esegui();
    const double horizon = std::tan(20 * kDegree) * 0.5;
    const std::vector<PlanePoint> points = pointsIn(7);
    ASSERT_FALSE(points.empty());
    for (const PlanePoint& p : points) {
        EXPECT_TRUE(p.X > -3 && p.X < 1.5 && p.Y > -0.5 && p.Y < 3) << p.X << ", " << p.Y;
        EXPECT_LE(p.Y, horizon);
    }

    // A horizontal dial: its horizon ordinate is -1, so points with Y at
    // least -1 are set twice, the others (shadows to the south of the foot
    // in the tropical summer) once.
    type({{&f.txtLAT, "10"}, {&f.txtInc, "90"}, {&f.TxtStilo, "3"}});
    wideFrame();
    const std::size_t from = nextPoint();
    esegui();
    const std::vector<PlanePoint> flat = pointsIn(7, from);
    std::size_t twice = 0, once = 0;
    for (std::size_t k = 0; k < flat.size(); ++k) {
        if (k + 1 < flat.size() && flat[k] == flat[k + 1]) {
            EXPECT_GE(flat[k].Y, -1);
            ++twice;
            ++k;
        } else {
            EXPECT_LT(flat[k].Y, -1);
            ++once;
        }
    }
    EXPECT_GT(twice, 0u);
    EXPECT_GT(once, 0u);
}

// A plane typed below -90 degrees faces the ground, turned towards the side
// its back faced when upright, where the low afternoon sun still lights it:
// every Asr sun that lights it casts its point inside the frame, and no
// other sun does. The
// plane typed 180 is the one typed -180 and draws the same points; a dial
// typed south is drawn on its northern twin.
TEST_F(AsrCurveTest, APlaneTypedPastMinus90DrawsEveryLitAsrSun) {
    struct Case {
        double latitude, declination, inclination;  // degrees
    };
    const Case cases[] = {
        {45, 180, -120},  {45, 180, -170}, {66.6, 180, -180}, {66.6, 180, 180},
        {52, -160, -135}, {60, 135, -150}, {-52, -160, -135},
    };
    type({{&f.txtX0, "-1"}, {&f.txtX1, "1"}, {&f.txtY0, "1"}, {&f.txtY1, "-1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << "/" << c.declination << "/" << c.inclination);
        const std::vector<PlanePoint> points =
            pointsDrawnWith({{&f.txtLAT, std::to_string(c.latitude)},
                             {&f.txtDec, std::to_string(c.declination)},
                             {&f.txtInc, std::to_string(c.inclination)},
                             {&f.txtLonG, "-10"},
                             {&f.TxtStilo, "0.1"}},
                            7);
        const double phi = std::fabs(c.latitude) * kDegree;
        const DialPlane plane{phi, c.declination * kDegree, c.inclination * kDegree, 0.1};
        // The days the curve samples; on each the afternoon sun at the Asr
        // altitude, whose cotangent is 1 plus the noon shadow of a unit rod.
        std::vector<PlanePoint> lit;
        for (double degrees = -23.445; degrees <= 23.445; degrees += 0.05) {
            const double delta = degrees * kDegree;
            const double h = std::atan(1 / (1 + std::fabs(std::tan(phi - delta))));
            const double w =
                (std::sin(h) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
            if (!(std::fabs(w) < 1)) {
                continue;
            }
            const double t = std::acos(w);
            const testing::ShadowModel shadow = ShadowOfSun(plane, delta, t);
            ASSERT_GT(SunDirection(phi, delta, t).u, 0);  // the Asr sun is always up
            const PlanePoint p = shadow.point;
            if (shadow.facing > 0 && p.X > -1 && p.X < 1 && p.Y > -1 && p.Y < 1) {
                lit.push_back(p);
            }
        }
        ASSERT_GT(lit.size(), 10u);
        EXPECT_EQ(points.size(), lit.size());
        if (points.size() != lit.size()) {
            continue;
        }
        for (std::size_t k = 0; k < lit.size(); ++k) {
            EXPECT_LT(Distance(points[k], lit[k]), 1e-6) << k;
        }
    }
}

// Near the pole the winter sun never climbs to the Asr altitude: at latitude
// 80 the days on which the noon sun stays below the horizon (declination
// below -10) give no point; at the pole the sun circles at its declination's
// height all day and no day gives one.
TEST_F(AsrCurveTest, NearThePoleOnlyDaysThatReachTheAltitudeGivePoints) {
    struct Case {
        double latitude;           // degrees
        double lowestDeclination;  // degrees, of the days with points
        bool points;
    };
    for (const Case& c : {Case{80, -10, true}, Case{90, 0, false}}) {
        SCOPED_TRACE(c.latitude);
        GeneralRun run;
        run.frame = DialFrame{-10, 10, 10, -10};
        dati.LatitudineRad = c.latitude * kDegree;
        dati.DeclinazioneRad = 0;
        dati.InclinazioneRad = HalfPi;
        dati.Ortostilo = 0.5;
        dati.FattoreUnita = 1;
        run.horizon = -1;  // the driver's on a plane facing up
        const std::size_t from = nextPoint();
        AsrCurve(app, run);
        const std::vector<PlanePoint> points = pointsIn(7, from);
        EXPECT_EQ(!points.empty(), c.points);
        for (const PlanePoint& p : points) {
            const DialPlane plane{dati.LatitudineRad, 0, HalfPi, 0.5};
            EXPECT_GT(SunFromShadow(plane, p).declination / kDegree, c.lowestDeclination);
        }
    }
}

}  // namespace
}  // namespace merivane
