// The star that marks the optional sun position.

#include "locations/stella.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/run_context.h"
#include "runtime/run_time_error.h"
#include "world_fixture.h"

namespace merivane::testing {
namespace {

using StellaTest = WorldTest;

// Twice the signed area of the triangle a, b, c: 0 when they lie on a line.
double Cross(PlanePoint a, PlanePoint b, PlanePoint c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

TEST_F(StellaTest, TenSegmentsRoundAPentagramFromTheUpperLeftPoint) {
    app.services.Stella(RunContext(app), 0, 0, 1, 15);
    const auto& stored = lists().ListaLinee;
    ASSERT_EQ(stored.size(), 11u);
    EXPECT_NEAR(stored[1].X1, 0.309017, 1e-6);
    EXPECT_NEAR(stored[1].Y1, -0.951057, 1e-6);
    EXPECT_NEAR(stored[1].X2, -0.118034, 1e-6);
    EXPECT_NEAR(stored[1].Y2, -0.363271, 1e-6);

    const std::vector<DialSegment> star = segments();
    for (std::size_t k = 0; k < star.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(PaletteIndex(star[k].colour), 15);
        // A closed chain: each segment starts where the one before ended.
        const DialSegment& next = star[(k + 1) % star.size()];
        ExpectNear(next.newer, star[k].older, 1e-12);
    }
    // Points and inner corners alternate: the points on the unit circle at
    // 72, 144, 216, 288 and 0 degrees, the corners nearer the centre.
    const double r = M_PI / 180;
    for (int k = 0; k < 5; ++k) {
        const double a = 72.0 * ((k + 1) % 5) * r;
        ExpectNear(star[2 * k].newer, {std::cos(a), std::sin(a)}, 1e-9);
        EXPECT_NEAR(std::hypot(star[2 * k + 1].newer.X, star[2 * k + 1].newer.Y), 0.381966, 1e-9);
    }
    // Each edge lies on the line joining two points two steps apart: the
    // outline of a regular pentagram, its inner crossings left out.
    for (int k = 0; k < 5; ++k) {
        const PlanePoint point = star[2 * k].newer;
        const PlanePoint corner = star[2 * k].older;
        const PlanePoint twoOn = star[(2 * k + 4) % 10].newer;
        EXPECT_NEAR(Cross(point, corner, twoOn), 0, 1e-6);
    }
}

TEST_F(StellaTest, ItsCentreRadiusAndColourAreTheCallers) {
    const struct {
        double x, y, r;
        PlanePoint pointAlongX;  // P0: the older end of the eighth segment
    } cases[] = {
        {0.3, -0.2, 0.01, {0.31, -0.2}},
        {0.3, -0.2, -0.01, {0.29, -0.2}},  // half a turn
        {0.3, -0.2, 0, {0.3, -0.2}},       // every segment at the centre, still stored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        plot.Clear();
        app.services.Stella(RunContext(app), c.x, c.y, c.r, 4);
        const std::vector<DialSegment> star = segments();
        ASSERT_EQ(star.size(), 10u);
        ExpectNear(star[7].older, c.pointAlongX, 1e-12);
        for (const DialSegment& s : star) {
            EXPECT_EQ(PaletteIndex(s.colour), 4);
            EXPECT_NEAR(std::hypot(s.newer.X - c.x, s.newer.Y - c.y), 0, std::abs(c.r) + 1e-12);
        }
    }
}

TEST_F(StellaTest, AColourOutsideThePaletteDrawsNothing) {
    for (const int colour : {16, -1}) {
        EXPECT_THROW(app.services.Stella(RunContext(app), 0, 0, 1, colour), RunTimeError);
        EXPECT_TRUE(canvasEmpty());
    }
}

}  // namespace
}  // namespace merivane::testing
