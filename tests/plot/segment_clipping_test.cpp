// Clipping segments to the sheet and crossing two lines.

#include "plot/segment_clipping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace merivane {
namespace {

struct Segment {
    double x1, y1, x2, y2;
};

// Crossings off the edges are computed; 1e-12 m is far below a twip.
::testing::AssertionResult SameEnds(const Segment& got, const Segment& want) {
    const double gap = std::max({std::abs(got.x1 - want.x1), std::abs(got.y1 - want.y1),
                                 std::abs(got.x2 - want.x2), std::abs(got.y2 - want.y2)});
    if (gap < 1e-12) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << got.x1 << ", " << got.y1 << ")-(" << got.x2 << ", " << got.y2 << ")";
}

// The sheet of a 2 m wide, 1 m high drawing whose origin lies 0.5 m from the
// left edge and 0.25 m from the top: x from -0.5 to 1.5, y from -0.25 to 0.75.
constexpr SheetRect kSheet{-0.5, -0.25, 1.5, 0.75};

TEST(TagliaSegmento, ReturnsThePartOnTheSheet) {
    struct Case {
        const char* what;
        Segment given;
        int n;
        Segment piece;  // the ends given back (unchanged when n is 0)
    };
    const Case cases[] = {
        {"both ends inside", {0, 0, 1, 0.5}, 2, {0, 0, 1, 0.5}},
        {"horizontal inside", {0, 0.5, 1, 0.5}, 2, {0, 0.5, 1, 0.5}},
        {"vertical inside", {0.25, -0.1, 0.25, 0.6}, 2, {0.25, -0.1, 0.25, 0.6}},
        {"first inside, second beyond the right edge", {1, 0, 2, 0.5}, 2, {1, 0, 1.5, 0.25}},
        {"first beyond the left edge, second inside: inside end first",
         {-1, 0, 0, 0},
         2,
         {0, 0, -0.5, 0}},
        {"second inside below the top edge", {0, -0.75, 0, 0.5}, 2, {0, 0.5, 0, -0.25}},
        {"from left of the sheet to below it", {-1, 0, 0.5, 1.5}, 2, {-0.5, 0.5, -0.25, 0.75}},
        {"across the whole sheet, right to left", {2, 0, -1, 0}, 2, {1.5, 0, -0.5, 0}},
        {"both ends above, the line crosses lower down", {-1, -1, 1, -0.5}, 0, {-1, -1, 1, -0.5}},
        {"beside the sheet", {2, -1, 3, 1}, 0, {2, -1, 3, 1}},
        {"zero length inside", {0.5, 0.5, 0.5, 0.5}, 0, {0.5, 0.5, 0.5, 0.5}},
        {"short piece lying on the top edge", {0, -0.25, 0.5, -0.25}, 2, {0, -0.25, 0.5, -0.25}},
        {"on the left edge, running past it", {-0.5, -1, -0.5, 0}, 2, {-0.5, 0, -0.5, -0.25}},
        {"on an edge line beyond the sheet", {1.6, -0.25, 2, -0.25}, 0, {1.6, -0.25, 2, -0.25}},
        {"from an edge point outwards", {1.5, 0, 2, 0}, 0, {1.5, 0, 2, 0}},
        {"from outside up to an edge point", {2, 0, 1.5, 0}, 0, {2, 0, 1.5, 0}},
        {"through the top-left corner into the sheet",
         {-1, -0.75, 0, 0.25},
         2,
         {0, 0.25, -0.5, -0.25}},
        {"diagonal through two corners", {-1.5, -0.75, 2.5, 1.25}, 2, {-0.5, -0.25, 1.5, 0.75}},
        {"touching a corner only", {-1, 0.25, 0, -0.75}, 0, {-1, 0.25, 0, -0.75}},
    };
    for (const Case& c : cases) {
        Segment s = c.given;
        EXPECT_EQ(TagliaSegmento(kSheet, s.x1, s.y1, s.x2, s.y2), c.n) << c.what;
        EXPECT_TRUE(SameEnds(s, c.piece)) << c.what;
    }
}

TEST(TagliaSegmento, NonFiniteEndsGiveNothing) {
    double x1 = 0, y1 = 0, x2 = std::numeric_limits<double>::quiet_NaN(), y2 = 0;
    EXPECT_EQ(TagliaSegmento(kSheet, x1, y1, x2, y2), 0);
    x2 = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TagliaSegmento(kSheet, x1, y1, x2, y2), 0);
}

TEST(IntersezioneDueRette, CrossesInfiniteLinesWhereverTheyMeet) {
    double x = 7, y = 7;
    // The point lies between neither pair of points.
    EXPECT_TRUE(IntersezioneDueRette(0, 0, 1, 0, 5, 1, 5, 2, x, y));
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 0);

    EXPECT_TRUE(IntersezioneDueRette(0, 0, 1, 1, 0, 2, 2, 0, x, y));
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);

    x = 7;
    y = 7;
    EXPECT_FALSE(IntersezioneDueRette(0, 0, 1, 0, 0, 1, 1, 1, x, y));  // two horizontals
    EXPECT_FALSE(IntersezioneDueRette(0, 0, 0, 0, 5, 1, 5, 2, x, y));  // a point, no line
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

}  // namespace
}  // namespace merivane
