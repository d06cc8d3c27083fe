#include "engines/vertical/azimuth_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "vertical_fixture.h"

namespace merivane {
namespace {

using testing::SunFromShadow;

class RetteAzimutaliPianaTest : public testing::VerticalCurveTest {
protected:
    void SetUp() override {
        VerticalCurveTest::SetUp();
        tick(f.ckAz);
    }
};

// The sun at azimuth A throws the tip's shadow onto the vertical X = a tan(A
// - D) of the wall, at every height: each point lies on the line of a
// multiple of 15 degrees from -90 to 90, below the horizontal through the
// foot, and the sun seen from it stands at that azimuth (or opposite). The
// line of A is also that of A +- 180, so -90 and 90 are one (written 90),
// and on a declining wall a line can be drawn by the sun opposite its
// azimuth; only a line along the wall (A - D = +-90) is missing. At a
// tropical latitude the days on which the sun never reaches an azimuth add
// no point off its line.
TEST_F(RetteAzimutaliPianaTest, EveryPointLiesOnTheVerticalOfItsAzimuth) {
    struct Case {
        double latitude, declination, a;
        std::set<int> lines;  // the azimuths drawn (degrees), each of its line
    };
    const Case cases[] = {
        {45, 0, 1, {-75, -60, -45, -30, -15, 0, 15, 30, 45, 60, 75}},
        {45, 30, 0.5, {-75, -45, -30, -15, 0, 15, 30, 45, 60, 75, 90}},
        {10, -40, 0.4, {-75, -60, -45, -30, -15, 0, 15, 30, 45, 60, 75, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.declination);
        plot.Clear();
        wall(c.latitude, c.declination, c.a);
        esegui();
        const std::vector<PlanePoint> points = pointsIn(6);
        std::set<int> lines;
        for (const PlanePoint& p : points) {
            // The azimuth of the vertical through p, folded into [-90, 90).
            double A = std::atan(p.X / c.a) / kDegree + c.declination;
            A -= 180 * std::floor((A + 90) / 180);
            const double nearest = std::round(A / 15) * 15;
            ASSERT_NEAR(A, nearest, 1e-6) << p.X << ", " << p.Y;
            lines.insert(static_cast<int>(nearest == -90 ? 90 : nearest));
            EXPECT_LE(p.Y, 0);
            double seen = SunFromShadow(model(), p).azimuth / kDegree;
            seen -= 180 * std::floor((seen + 90) / 180);
            EXPECT_NEAR(std::sin((seen - nearest) * kDegree), 0, 1e-6);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// South wall, latitude 45, orthostyle 1 m: on the equinox the sun stands at
// azimuth 30 degrees when the shadow is at (tan 30, -1). The days of the
// loop are -23.445 + 0.05 k degrees, so the nearest sample is that of 0.005
// degrees, a hair below.
TEST_F(RetteAzimutaliPianaTest, Azimuth30OnTheEquinox) {
    southWallAt45();
    esegui();
    std::size_t found = 0;
    for (const PlanePoint& p : pointsIn(6)) {
        found += std::fabs(p.X - std::tan(30 * kDegree)) < 1e-7 && std::fabs(p.Y + 1) < 2e-4;
    }
    EXPECT_EQ(found, 1u);
    EXPECT_EQ(f.ckAz.value(), CheckBox::kTicked);  // the box stays as the user left it
}

TEST_F(RetteAzimutaliPianaTest, NothingAtTheEquator) {
    wall(0, 20, 1);
    esegui();
    EXPECT_TRUE(pointsIn(6).empty());
}

// A declination beyond 180 degrees is brought back: 200 draws the wall of
// -160 and leaves -160 in the dial state. The data block, written after the
// azimuth lines, shows the declination as they read it; without them, as
// typed.
TEST_F(RetteAzimutaliPianaTest, ADeclinationOf200IsTheWallOfMinus160) {
    wall(50, -160, 0.5);
    esegui();
    const std::vector<PlanePoint> expected = pointsIn(6);
    ASSERT_FALSE(expected.empty());
    plot.Clear();
    f.txtDec.setText("200");
    esegui();
    EXPECT_EQ(pointsIn(6), expected);
    EXPECT_EQ(dati.DeclinazioneDecimale, -160);
    EXPECT_EQ(dati.DeclinazioneRad, -160 * Pi / 180);
    auto shown = [this](const char* row) {
        const std::vector<std::string> all = texts();
        return std::find(all.begin(), all.end(), row) != all.end();
    };
    EXPECT_TRUE(shown("declinazione  = -160 °"));

    plot.Clear();
    tick(f.ckAz, false);
    esegui();
    EXPECT_TRUE(shown("declinazione  = 200 °"));
}

}  // namespace
}  // namespace merivane
