#include "engines/vertical/almucantars.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "vertical_fixture.h"

namespace merivane {
namespace {

using testing::DialPlane;
using ::testing::IsEmpty;
using testing::SunFromShadow;
using testing::SunPosition;

class AlmucantaratTest : public testing::VerticalCurveTest {
protected:
    void SetUp() override {
        VerticalCurveTest::SetUp();
        tick(f.ckAlt);
    }
    // A plane typed in the main window: degrees, orthostyle in metres.
    DialPlane typed(double latitude, double declination, double inclination, double a) {
        type({{&f.txtLAT, number(latitude)},
              {&f.txtDec, number(declination)},
              {&f.txtInc, number(inclination)},
              {&f.TxtStilo, number(a)}});
        return {latitude * kDegree, declination * kDegree, inclination * kDegree, a};
    }
    // The sun's altitude (degrees) seen from each almucantar point.
    std::vector<double> altitudes(const DialPlane& plane) const {
        std::vector<double> found;
        for (const PlanePoint& p : pointsIn(4)) {
            found.push_back(SunFromShadow(plane, p).altitude / kDegree);
        }
        return found;
    }
};

// The points lie where the sun stands at a whole ten degrees above the
// horizon, on every plane: the south wall, a declining wall and, through the
// general generator, an inclined and declining plane.
TEST_F(AlmucantaratTest, EveryPointSeesTheSunAtAMultipleOfTenDegrees) {
    struct Case {
        double latitude, declination, inclination, a;
        bool universal;  // drawn by the vertical generator, else the general one
        std::set<int> heights;
    };
    const Case cases[] = {
        {45, 0, 0, 1, true, {10, 20, 30, 40, 50, 60}},
        {45, 30, 0, 0.5, true, {10, 20, 30, 40, 50, 60}},
        {40, -25, 30, 0.4, false, {10, 20, 30, 40, 50, 60, 70}},
        {52, 70, 0, 0.3, true, {10, 20, 30, 40, 50, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << " " << c.declination << " " << c.inclination);
        plot.Clear();
        tick(f.CkUNI, c.universal);
        const DialPlane plane = typed(c.latitude, c.declination, c.inclination, c.a);
        esegui();
        std::set<int> heights;
        for (double h : altitudes(plane)) {
            const double nearest = std::round(h / 10) * 10;
            ASSERT_NEAR(h, nearest, 1e-6);
            heights.insert(static_cast<int>(nearest));
        }
        EXPECT_EQ(heights, c.heights);
    }
}

// South wall, latitude 45, orthostyle 1 m: the almucantar of 30 degrees on
// the equinox is reached at hour angles -45 and 45 degrees, at (-sqrt 2,
// -1) and (sqrt 2, -1); every morning point comes before the first
// afternoon one.
TEST_F(AlmucantaratTest, TheSouthWallAtLatitude45) {
    typed(45, 0, 0, 1);
    esegui();
    const std::vector<PlanePoint> points = pointsIn(4);
    ASSERT_GT(points.size(), 100u);
    for (double X : {-std::sqrt(2.0), std::sqrt(2.0)}) {
        const auto at = std::count_if(points.begin(), points.end(), [&](const PlanePoint& p) {
            return std::fabs(p.X - X) < 1e-7 && std::fabs(p.Y + 1) < 1e-7;
        });
        EXPECT_EQ(at, 1) << X;
    }
    const auto firstAfternoon =
        std::find_if(points.begin(), points.end(), [](const PlanePoint& p) { return p.X > 0; });
    ASSERT_NE(firstAfternoon, points.end());
    EXPECT_TRUE(
        std::all_of(points.begin(), firstAfternoon, [](const PlanePoint& p) { return p.X < 0; }));
    EXPECT_TRUE(
        std::all_of(firstAfternoon, points.end(), [](const PlanePoint& p) { return p.X > 0; }));
}

// At latitude 0 the altitudes run up to 110 degrees: 100 and 110 set again
// the points of 80 and 70, and no other almucantar is set twice. (The step
// of 0.047 degrees keeps the days off the declinations at which the sun
// just touches 70 or 80 degrees at noon, where a rounding decides.)
TEST_F(AlmucantaratTest, AtTheEquatorTheAltitudesRunPast90) {
    const DialPlane plane = typed(0, 0, 0, 0.5);
    f.txtDensity.setText(".0047");
    esegui();
    const std::vector<PlanePoint> points = pointsIn(4);
    std::map<int, std::vector<PlanePoint>> byHeight;
    for (const PlanePoint& p : points) {
        const double h = SunFromShadow(plane, p).altitude / kDegree;
        byHeight[static_cast<int>(std::round(h / 10) * 10)].push_back(p);
    }
    EXPECT_EQ(byHeight.size(), 8u);  // 10 to 80
    for (const auto& [height, group] : byHeight) {
        SCOPED_TRACE(height);
        ASSERT_FALSE(group.empty());
        // How many other points of the same almucantar share each point's place.
        std::size_t twins = 0;
        for (std::size_t k = 0; k < group.size(); ++k) {
            for (std::size_t m = 0; m < group.size(); ++m) {
                twins += k != m && std::fabs(group[k].X - group[m].X) < 1e-6 &&
                         std::fabs(group[k].Y - group[m].Y) < 1e-6;
            }
        }
        EXPECT_EQ(twins, height >= 70 ? group.size() : 0u);
    }
}

// A plane typed as horizontal, facing up, sets each point inside the frame
// once; typed as -90 it faces the ground, which no sun above the horizon
// lights: no point.
TEST_F(AlmucantaratTest, AHorizontalPlaneSetsEachPointOnceAndOneFacingTheGroundNone) {
    tick(f.CkUNI, false);
    for (double inclination : {90.0, -90.0}) {
        SCOPED_TRACE(inclination);
        plot.Clear();
        typed(45, 30, inclination, 0.2);
        esegui();
        const std::vector<PlanePoint> points = pointsIn(4);
        if (inclination < 0) {
            EXPECT_THAT(points, IsEmpty());
            continue;
        }
        ASSERT_GT(points.size(), 50u);
        std::size_t doubled = 0;
        for (std::size_t k = 1; k < points.size(); ++k) {
            doubled += points[k] == points[k - 1];
        }
        EXPECT_EQ(doubled, 0u);
    }
}

// Points are kept strictly inside the frame of the chosen lines, and in
// millimetres the frame and the horizon are taken in metres like the points.
TEST_F(AlmucantaratTest, PointsStayInsideTheFrameInEitherUnit) {
    for (bool millimetres : {false, true}) {
        SCOPED_TRACE(millimetres);
        plot.Clear();
        tick(f.CkUNI, false);
        tick(f.ChCentimetro, millimetres);
        const double unit = millimetres ? 1000 : 1;
        typed(45, 10, 20, 0.5 * unit);
        frame(number(-1 * unit), number(0.8 * unit), number(0.1 * unit), number(-2 * unit));
        esegui();
        const std::vector<PlanePoint> points = pointsIn(4);
        ASSERT_GT(points.size(), 50u);
        for (const PlanePoint& p : points) {
            EXPECT_TRUE(p.X > -1 && p.X < 0.8 && p.Y > -2 && p.Y < 0.1) << p.X << ", " << p.Y;
            EXPECT_LE(p.Y, 0.5 * std::tan(20 * kDegree));
        }
    }
}

// A density of 0 or less draws nothing; a tiny one is widened evenly, so
// that a call stores at most 200 000 points and still draws every
// almucantar, on either generator.
TEST_F(AlmucantaratTest, TheDensityBoundsTheSampling) {
    struct Case {
        const char* density;
        bool universal;  // drawn by the vertical generator, else the general one
        std::size_t fewest, most;
    };
    const Case cases[] = {
        {"0", true, 0, 0},
        {"-0.005", true, 0, 0},
        {"0.000000001", true, 20000, 200000},
        {"0.000000001", false, 20000, 200000},
        {"1e-300", true, 20000, 200000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.density << (c.universal ? " universal" : ""));
        plot.Clear();
        tick(f.CkUNI, c.universal);
        const DialPlane plane = typed(45, 0, 0, 1);
        f.txtDensity.setText(c.density);
        esegui();
        const std::vector<double> found = altitudes(plane);
        EXPECT_GE(found.size(), c.fewest);
        EXPECT_LE(found.size(), c.most);
        if (c.fewest > 0) {
            std::map<int, std::size_t> perAltitude;
            for (double h : found) {
                ++perAltitude[static_cast<int>(std::lround(h))];
            }
            EXPECT_EQ(perAltitude.size(), 6u);
            for (const auto& [h, points] : perAltitude) {
                EXPECT_GT(points, 1000u) << h;
            }
        }
    }
}

}  // namespace
}  // namespace merivane
