#include "engines/general/asr_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "curve_fixture.h"
#include "engines/general/general_run.h"
#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::DialPlane;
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
