#include "engines/general/qibla_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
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

// The great-circle direction of the Qibla place (21.42527 N, 39.81638 E) from
// a place (degrees, longitude west positive), as an azimuth from the south,
// west positive, degrees.
double QiblaAzimuth(double latitude, double longitude) {
    const double phi1 = latitude * kDegree, phi2 = 21.42527 * kDegree;
    const double eastward = (longitude - -39.81638) * kDegree;
    const double fromNorth = std::atan2(
        std::sin(eastward) * std::cos(phi2),
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(eastward));
    return fromNorth / kDegree - 180;
}

// The difference of two directions taken as lines (modulo 180), degrees.
double lineDifference(double a, double b) {
    const double d = a - b;
    return d - std::round(d / 180) * 180;
}

class QiblaCurveTest : public testing::CurveTest {
protected:
    void SetUp() override {
        CurveTest::SetUp();
        onlyFamily(f.CkQibla);
    }
    // The "Qibla" labels stored from the text numbered `from` on.
    std::vector<RecordTesto> labels(std::size_t from = 1) const {
        std::vector<RecordTesto> found;
        for (std::size_t k = from; k < lists().ListaTesti.size(); ++k) {
            if (lists().ListaTesti[k].Testo.rfind("Qibla ", 0) == 0 &&
                lists().ListaTesti[k].Testo.find_first_not_of(' ', 5) == std::string::npos) {
                found.push_back(lists().ListaTesti[k]);
            }
        }
        return found;
    }
};

TEST(QiblaAzimuth, TheDefaultPlaceAtLatitude45LooksEastOfSouth) {
    // The data text of that dial reads "Quibla = -67.46763 °".
    EXPECT_EQ(std::floor(QiblaAzimuth(45, 0) * 1e5) / 1e5, -67.46763);
}

// On every point the sun's azimuth lies along the great-circle direction of
// the Qibla place, towards it or away from it, and the point is inside the
// frame and not above the horizon of the plane.
TEST_F(QiblaCurveTest, EveryPointSeesTheSunAlongTheQiblaDirection) {
    struct Case {
        double latitude, longitude;       // degrees, west positive
        double declination, inclination;  // degrees
    };
    const Case cases[] = {
        {45, 0, 0, 0},
        {45.74805, -9.19, -20, 25.2},
        {30, 100, 30, 20},
        {60, -100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << ", " << c.longitude);
        const std::vector<PlanePoint> points =
            pointsDrawnWith({{&f.txtLAT, std::to_string(c.latitude)},
                             {&f.txtLonG, std::to_string(c.longitude)},
                             {&f.txtDec, std::to_string(c.declination)},
                             {&f.txtInc, std::to_string(c.inclination)},
                             {&f.TxtStilo, "0.5"}},
                            10);
        ASSERT_GT(points.size(), 1000u);
        const double q = QiblaAzimuth(c.latitude, c.longitude);
        const DialPlane plane{c.latitude * kDegree, c.declination * kDegree,
                              c.inclination * kDegree, 0.5};
        const double horizon = std::tan(c.inclination * kDegree) * 0.5;
        for (const PlanePoint& p : points) {
            const testing::SunPosition sun = SunFromShadow(plane, p);
            ASSERT_NEAR(lineDifference(sun.azimuth / kDegree, q), 0, 1e-6) << p.X << ", " << p.Y;
            EXPECT_LE(std::fabs(sun.declination / kDegree), 23.445 + 1e-6);
            EXPECT_LE(p.Y, horizon);
        }
    }
}

// A southern dial is drawn as the northern dial of the same latitude and
// mirrored with "Invert X". Once inverted, the curve must still lie along the
// true course to the Qibla place, and the texts print that course.
TEST_F(QiblaCurveTest, ASouthernDialShowsTheTrueCourseOnceInverted) {
    type({{&f.txtLAT, "-34"},
          {&f.txtLonG, "-18.4"},  // 18.4 E
          {&f.txtDec, "10"},
          {&f.txtInc, "0"},
          {&f.TxtStilo, "0.5"}});
    esegui();
    plot.cmdInvX.click();
    ASSERT_EQ(plot.FattoreInvX(), -1);

    const double course = QiblaAzimuth(-34, -18.4);
    EXPECT_NEAR(course, -156.652, 5e-4);
    // The wall as built: the mirror image of the drawn south-facing wall
    // turned 10 degrees west, so it faces 10 degrees west of north.
    const DialPlane wall{-34 * kDegree, 170 * kDegree, 0, 0.5};
    const std::vector<PlanePoint> points = pointsIn(10);
    ASSERT_GT(points.size(), 1000u);
    for (const PlanePoint& drawn : points) {
        const PlanePoint seen{-drawn.X, drawn.Y};  // as the inverted sheet shows it
        const testing::SunPosition sun = SunFromShadow(wall, seen);
        ASSERT_NEAR(lineDifference(sun.azimuth / kDegree, course), 0, 1e-6)
            << seen.X << ", " << seen.Y;
    }

    const std::vector<std::string> all = texts();
    const auto has = [&](const std::string& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    EXPECT_TRUE(has("Quibla = -156.65197 °"));
    EXPECT_TRUE(has("Qibla da Sud = -156.65197° azimut"));
    EXPECT_TRUE(has("Qibla da Nord = 23.34803° azimut"));
}

// On a horizontal plane the sun's azimuth along the Qibla direction puts the
// shadow on the line through the foot at that angle from the meridian: the
// points show the Qibla itself.
TEST_F(QiblaCurveTest, OnAHorizontalPlaneThePointsLieOnTheQiblaLine) {
    type({{&f.txtLAT, "45"}, {&f.txtLonG, "0"}, {&f.txtInc, "90"}, {&f.TxtStilo, "0.5"}});
    esegui();
    const std::vector<PlanePoint> points = pointsIn(10);
    ASSERT_GT(points.size(), 1000u);
    const double q = QiblaAzimuth(45, 0);
    for (const PlanePoint& p : points) {
        ASSERT_NEAR(lineDifference(std::atan2(p.X, p.Y) / kDegree, q), 0, 1e-6)
            << p.X << ", " << p.Y;
    }
}

// The label stands 0.02 m below a point of the curve that was drawn, its
// sun lighting the plane inside the frame, never at a sample that was only
// computed (the year's last, whatever its sun); with an empty frame no
// point and no label. The text colour is white after.
TEST_F(QiblaCurveTest, TheLabelStandsOnADrawnPoint) {
    struct Case {
        const char* name;
        DialFrame frame;
    };
    const Case cases[] = {
        {"wide frame", DialFrame{-10, 10, 10, -10}},
        {"frame above the summer's points", DialFrame{-10, 10, 10, -0.8}},
        {"empty frame", DialFrame{0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dati.LatitudineRad = 45 * kDegree;
        dati.DeclinazioneRad = 0;
        dati.InclinazioneRad = 0;
        dati.Ortostilo = 0.5;
        dati.FattoreUnita = 1;
        GeneralRun run;
        run.frame = c.frame;
        run.placeLatitude = dati.LatitudineRad;
        run.qibla = QiblaAzimuth(45, 0);
        run.qiblaAngle = std::atan(std::sin(dati.LatitudineRad) * std::tan(*run.qibla * kDegree));
        const std::size_t texts = lists().ListaTesti.size();
        const std::size_t points = nextPoint();
        QiblaCurve(app, run);

        const std::vector<PlanePoint> drawn = pointsIn(10, points);
        const std::vector<RecordTesto> found = labels(texts);
        EXPECT_EQ(plot.ForeColor(), 0xFFFFFFu);
        if (c.frame.x0 == c.frame.x1) {
            EXPECT_TRUE(drawn.empty());
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_FALSE(drawn.empty());
        ASSERT_EQ(found.size(), 1u);
        // The last point drawn: a summer's day where the frame keeps the
        // summer, a day nearer the equinox where it cuts the summer off.
        EXPECT_EQ(found[0].X, drawn.back().X);
        EXPECT_EQ(found[0].Y, 0.02 - drawn.back().Y);
        const DialPlane wall{45 * kDegree, 0, 0, 0.5};
        const double last = SunFromShadow(wall, drawn.back()).declination / kDegree;
        EXPECT_EQ(std::fabs(last) > 23.4, c.frame.y1 == -10) << last;
    }
}

// The year's last sample of the curve may come from a sun behind the wall
// or cast its shadow kilometres away (near the tropic on a wall facing
// north, on walls facing north-west): the label stands on a drawn point of
// the curve, on the sheet, or nowhere, with either generator. On a wall
// facing east the summer's last point is drawn and carries it.
TEST_F(QiblaCurveTest, NoLabelOffTheSheetOrAwayFromTheCurve) {
    struct Case {
        const char *latitude, *declination;
        bool universal;
    };
    const Case cases[] = {
        {"23.44", "179.999", false}, {"-23.44", "-179.999", false}, {"23.44", "179.999", true},
        {"30", "120", false},        {"30", "120", true},           {"5", "100", false},
        {"5", "100", true},          {"45", "-90", false},
    };
    squareSheet(2);  // inside the frame
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << "/" << c.declination << (c.universal ? " universal" : ""));
        plot.Clear();
        tick(f.CkUNI, c.universal);
        type({{&f.txtLAT, c.latitude},
              {&f.txtLonG, "0"},
              {&f.txtDec, c.declination},
              {&f.txtInc, "0"},
              {&f.TxtStilo, "0.1"}});
        esegui();
        // The vertical generator's curve in palette 12, its summer solstice
        // point in 10; the general generator's in 10.
        std::vector<PlanePoint> drawn = pointsIn(10);
        for (const PlanePoint& p : pointsIn(12)) {
            drawn.push_back(p);
        }
        // The vertical block's own "Qibla" heading stands at the sheet's
        // left edge.
        std::vector<RecordTesto> found;
        for (const RecordTesto& t : labels()) {
            if (t.X != -plot.ShiftX()) {
                found.push_back(t);
            }
        }
        ASSERT_LE(found.size(), 1u);
        EXPECT_EQ(found.size(), drawn.empty() ? 0u : 1u);
        for (const RecordTesto& label : found) {
            EXPECT_GE(label.X, -1);
            EXPECT_LT(label.X, 1);
            EXPECT_GE(label.Y, -1);
            EXPECT_LT(label.Y, 1);
            bool onAPoint = false;
            for (const PlanePoint& p : drawn) {
                onAPoint =
                    onAPoint || (label.X == p.X && std::fabs(label.Y - (0.02 - p.Y)) < 1e-12);
            }
            EXPECT_TRUE(onAPoint) << label.X << ", " << label.Y;
        }
    }
}

// Inputs with no curve: at the Qibla place itself there is no direction, at
// latitude 0 the curve is not drawn; near the pole the run still ends.
// Neither a point nor a label is left where no sample was computed.
TEST_F(QiblaCurveTest, BadPlacesLeaveNoStalePointOrLabel) {
    // A curve drawn first, whose last sample a later label must not reuse.
    type({{&f.txtLAT, "45"}, {&f.txtLonG, "0"}, {&f.TxtStilo, "0.5"}});
    tick(f.ckAsr);
    esegui();
    ASSERT_EQ(labels().size(), 1u);

    struct Case {
        const char *latitude, *longitude;
        bool curve;
    };
    const Case cases[] = {
        {"21.42527", "-39.81638", false},
        {"0", "0", false},
        {"90", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        type({{&f.txtLAT, c.latitude}, {&f.txtLonG, c.longitude}});
        const std::size_t texts = lists().ListaTesti.size();
        const std::size_t points = nextPoint();
        esegui();
        EXPECT_EQ(labels(texts).size(), c.curve ? 1u : 0u);
        EXPECT_EQ(!pointsIn(10, points).empty(), c.curve);
        EXPECT_EQ(platform.callsOf("busy").back(), "busy:off");
    }
}

TEST_F(QiblaCurveTest, NoDirectionNoCurve) {
    GeneralRun run;
    run.frame = DialFrame{-10, 10, 10, -10};
    dati.LatitudineRad = 45 * kDegree;
    const std::size_t texts = lists().ListaTesti.size();
    const std::size_t points = nextPoint();
    QiblaCurve(app, run);
    EXPECT_EQ(lists().ListaTesti.size(), texts);
    EXPECT_EQ(nextPoint(), points);
}

}  // namespace
}  // namespace merivane
