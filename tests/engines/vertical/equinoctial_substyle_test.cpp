#include "engines/vertical/equinoctial_substyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vertical_fixture.h"

namespace merivane {
namespace {

// Latitude 45, orthostyle 0.1 m, txtDensity 0.005, a wall first entered
// vertical, the frame x0 -1, x1 1, y0 0.2, y1 -1.
class EquinoctialSubstylePianaTest : public testing::VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        f.txtDensity.setText("0.005");
        frame("-1", "1", "0.2", "-1");
        // A sheet that holds the whole frame: a dot off the sheet is not kept.
        plot.setQuadranteL(4);
        plot.setQuadranteH(4);
        plot.setShiftX(2);
        plot.setShiftY(2);
    }
};

TEST_F(EquinoctialSubstylePianaTest, ASouthWallHasItsEquinoctialDotsOnAHorizontalLine) {
    wall(45, 0, 0.1);
    EquinozialePuntiPiana(app);
    const std::vector<PlanePoint> points = dots(9);
    ASSERT_GT(points.size(), 3000u);
    // y = -a cot(latitude), from just inside x0 to just inside x1, one
    // every 0.05 degrees of hour angle from about -82 to 82.
    for (const PlanePoint& p : points) {
        EXPECT_NEAR(p.Y, -0.1, 1e-10);  // the program's pi, 2e-11 off
        EXPECT_NEAR(p.Y, points.front().Y, 1e-15);
    }
    EXPECT_GT(points.front().X, -1);
    EXPECT_LT(points.front().X, -0.99);
    EXPECT_LT(points.back().X, 1);
    EXPECT_GT(points.back().X, 0.99);
    EXPECT_NEAR(std::atan(points.front().X / 0.1 * std::sin(45 * kDegree)) / kDegree, -82, 0.1);
}

TEST_F(EquinoctialSubstylePianaTest, TheDotsKeepBelowTheHorizonAndInsideTheFrame) {
    wall(45, 0, 0.1);
    struct Case {
        double horizonInclination;  // i0, radians: the horizon at a tan(i0)
        const char *x0, *x1, *y0, *y1;
        bool drawn;
    };
    const Case cases[] = {
        // The line lies at y = -0.1: a horizon below it keeps it out.
        {std::atan(-1.001), "-1", "1", "0.2", "-1", false},
        {std::atan(-0.999), "-1", "1", "0.2", "-1", true},
        {0, "-1", "1", "-0.1001", "-1", false},  // a frame below it
        {0, "1", "-1", "0.2", "-1", false},      // a reversed frame
        {0, "-1", "1", "-1", "0.2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.horizonInclination << " " << c.y0);
        // The equivalent wall of a plane first entered at i0.
        holdAsTransformed();
        dati.InclinazioneIniziale = c.horizonInclination;
        frame(c.x0, c.x1, c.y0, c.y1);
        const std::size_t before = dots(9).size();
        EquinozialePuntiPiana(app);
        EXPECT_EQ(dots(9).size() > before, c.drawn);
    }
}

TEST_F(EquinoctialSubstylePianaTest, ADecliningWallHasItsEquinoctialLineBySegments) {
    wall(45, 30, 0.1);
    EquinozialePiana(app);
    const std::vector<Segment> segments = segmentsOn("21 III or 23 IX Eq");
    ASSERT_FALSE(segments.empty());
    // The equinoctial line is straight: every point on the line through the
    // noon sample (-a tan 30, -a / cos 30) and any other.
    const PlanePoint noon{-0.1 * std::tan(30 * kDegree), -0.1 / std::cos(30 * kDegree)};
    EXPECT_NEAR(noon.X, -0.0577350, 5e-8);
    EXPECT_NEAR(noon.Y, -0.1154701, 5e-8);
    bool noonSeen = false, enteringFromOutside = false;
    const PlanePoint far = segments.front().newer;
    for (const Segment& s : segments) {
        EXPECT_EQ(s.colour, QBColor(9));
        for (const PlanePoint& p : {s.newer, s.older}) {
            const double cross =
                (far.X - noon.X) * (p.Y - noon.Y) - (far.Y - noon.Y) * (p.X - noon.X);
            EXPECT_NEAR(cross, 0, 1e-10);
            noonSeen = noonSeen || std::hypot(p.X - noon.X, p.Y - noon.Y) < 1e-9;
        }
        // No segment across x = 0; the newer end inside the frame.
        EXPECT_EQ(s.newer.X > 0, s.older.X > 0);
        EXPECT_TRUE(-1 < s.newer.X && s.newer.X < 1 && -1 < s.newer.Y && s.newer.Y < 0.2);
        // From -45 degrees (x about -1.09, outside) to -44 (inside).
        enteringFromOutside = enteringFromOutside || (s.older.X < -1.08 && s.older.X > -1.1);
    }
    EXPECT_TRUE(noonSeen);
    EXPECT_TRUE(enteringFromOutside);
}

// The substyle of a wall declining 30 west is the line from the foot to the
// centre, y = -2x below the foot: 9388 dots between the solstices. Declining
// east mirrors it; a south wall has it on the vertical through the foot; on
// the equator it lies at the height of the foot.
TEST_F(EquinoctialSubstylePianaTest, TheSubstyleDots) {
    struct Case {
        double latitude, declination;
        double slopeX, slopeY;  // the direction the dots lie along
        std::size_t count;      // 0: not checked
    };
    const Case cases[] = {
        {45, 30, 1, -2, 9388},
        {45, -30, -1, -2, 9388},
        {45, 0, 0, 1, 0},
        {0, 30, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << "/" << c.declination);
        wall(c.latitude, c.declination, 0.1);
        frame("-1", "1", "0.2", "-1");
        const std::size_t before = dots(9).size();
        SustilarePiana(app);
        std::vector<PlanePoint> points = dots(9);
        points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(before));
        ASSERT_FALSE(points.empty());
        if (c.count) {
            EXPECT_EQ(points.size(), c.count);
        }
        for (const PlanePoint& p : points) {
            EXPECT_NEAR(c.slopeX * p.Y - c.slopeY * p.X, 0, 1e-9);  // the program's 2 pi
        }
    }
}

// A point step of 0 or less draws no dot (the loop would never end); a finer
// one than 100 000 passes allow is widened to that many.
TEST_F(EquinoctialSubstylePianaTest, ThePointStepIsBounded) {
    struct Case {
        const char* density;
        std::size_t equinoctialMax, substyleMax;
    };
    const Case cases[] = {
        {"0", 0, 0},
        {"", 0, 0},
        {"-1", 0, 0},
        {"0.000000001", 100001, 100001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        f.txtDensity.setText(c.density);
        wall(45, 0, 0.1);
        frame("-1e9", "1e9", "1e9", "-1e9");
        std::size_t before = dots(9).size();
        EquinozialePuntiPiana(app);
        const std::size_t equinoctial = dots(9).size() - before;
        EXPECT_LE(equinoctial, c.equinoctialMax);
        wall(45, 30, 0.1);
        before = dots(9).size();
        SustilarePiana(app);
        const std::size_t substyle = dots(9).size() - before;
        EXPECT_LE(substyle, c.substyleMax);
        if (c.substyleMax) {
            EXPECT_GT(substyle, 99990u);
            EXPECT_GT(equinoctial, 90000u);  // the sun behind the wall near +-90 is left out
        }
    }
}

}  // namespace
}  // namespace merivane
