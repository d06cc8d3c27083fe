// The twelve zodiac signs drawn upright at a height of "56", where a glyph
// unit is one metre and the canvas receives the design's own numbers: what
// they call in which order and colour, how far they reach, how their
// outlines close, and their mirror symmetries.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zodiac_fixture.h"

namespace merivane {
namespace {

using testing::CancerDesignPoint;
using testing::NamedSign;
using testing::SignCall;
using testing::TwelveSigns;
using testing::ZodiacTest;

double Distance(PlanePoint a, PlanePoint b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The end points of every line and arc, in design units.
std::vector<PlanePoint> OutlineEnds(const std::vector<SignCall>& calls, bool cancer) {
    std::vector<PlanePoint> ends;
    for (const SignCall& c : calls) {
        if (c.kind == 'L') {
            ends.push_back(c.dial1());
            ends.push_back(c.dial2());
        } else if (c.kind == 'A') {
            ends.push_back(c.arcStart());
            ends.push_back(c.arcEnd());
        }
    }
    if (cancer) {
        std::transform(ends.begin(), ends.end(), ends.begin(), CancerDesignPoint);
    }
    return ends;
}

// The distance from p to the nearest line or arc, leaving out the strokes
// that end at p.
double DistanceToStrokes(PlanePoint p, const std::vector<SignCall>& calls) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const SignCall& c : calls) {
        if (c.kind == 'L') {
            const PlanePoint a = c.dial1(), b = c.dial2();
            if (Distance(p, a) < 1e-9 || Distance(p, b) < 1e-9) {
                continue;
            }
            const double dx = b.X - a.X, dy = b.Y - a.Y;
            const double t =
                std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            nearest = std::min(nearest, Distance(p, {a.X + t * dx, a.Y + t * dy}));
        } else if (c.kind == 'A') {
            const PlanePoint centre = c.dial1();
            double angle = std::atan2(p.Y - centre.Y, p.X - centre.X) - c.start;
            angle = std::fmod(angle + 4 * TwoPi, TwoPi);
            if (angle <= c.sweep()) {
                nearest = std::min(nearest, std::fabs(Distance(p, centre) - c.radius));
            }
        }
    }
    return nearest;
}

TEST_F(ZodiacTest, EachSignMakesItsCallsInDrawingOrderInItsColours) {
    const struct {
        NamedSign sign;
        const char* kinds;
        const char* colours;
    } cases[] = {
        {TwelveSigns()[0], "A2 L12", "3x2 12x4 11x2 12x6"},
        {TwelveSigns()[1], "A4 L8", "12x4 3x4 12x4"},
        {TwelveSigns()[2], "A1 C1 A3", "12x2 11x3"},
        {TwelveSigns()[3], "A12 L4", "11x12 12x4"},
        {TwelveSigns()[4], "L12", "11x4 12x8"},
        {TwelveSigns()[5], "A6 L9 A2 L5", "12x11 6x1 12x3 3x2 12x5"},
        {TwelveSigns()[6], "L48 C1", "11x49"},
        // Chains 2 to 9 end in two chords of 15 (chain 7 has its fourth);
        // the lines and points 13 to 18 are in 14, 14, 15, 15, 13, 14.
        {TwelveSigns()[7], "L73 P1 L8 P1",
         "15x6 11x4 15x2 11x4 15x2 11x4 15x2 11x4 15x2 11x4 15x2 11x3 15x1 11x6 15x2 11x4 "
         "15x20 14x2 15x7 13x1 14x1"},
        {TwelveSigns()[8], "L24", "15x24"},
        {TwelveSigns()[9], "A8 L35", "9x12 11x3 12x4 3x24"},
        {TwelveSigns()[10], "L18 C1 L30", "3x18 2x1 3x18 5x6 15x6"},
        {TwelveSigns()[11], "L50 C2 L48", "12x50 13x2 12x48"},
    };
    f.txtZodiacsize.setText("14");  // Capricorn's points on the sheet
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign.name);
        const std::vector<SignCall> calls = draw(c.sign.draw);
        EXPECT_EQ(testing::KindRuns(calls), c.kinds);
        EXPECT_EQ(testing::ColourRuns(calls), c.colours);
    }
}

TEST_F(ZodiacTest, TheTwelveSignsAddTheirItemsToTheDisplayLists) {
    f.txtZodiacsize.setText("14");
    for (const NamedSign& sign : TwelveSigns()) {
        sign.draw(app, 0, 0, 90, 0);
    }
    EXPECT_EQ(lists().ListaLinee.size() - 1, 384u);
    EXPECT_EQ(lists().ListaFigure.size() - 1, 43u);
    EXPECT_EQ(lists().ListaPunti.size() - 1, 2u);
    // Nothing is replaced: the same signs again add as much again.
    for (const NamedSign& sign : TwelveSigns()) {
        sign.draw(app, 0, 0, 90, 0);
    }
    EXPECT_EQ(lists().ListaLinee.size() - 1, 768u);
}

// The box of everything a sign draws: line ends, points, and the whole
// extent of its circles and arcs.
struct Box {
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    void add(PlanePoint p) {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        bottom = std::min(bottom, p.Y);
        top = std::max(top, p.Y);
    }
    void add(const SignCall& c) {
        if (c.kind == 'L') {
            add(c.dial1());
            add(c.dial2());
        } else if (c.kind == 'P') {
            add(c.dial1());
        } else {
            const double sweep = c.kind == 'C' ? TwoPi : c.sweep();
            add(c.arcPoint(c.start));
            add(c.arcPoint(c.start + sweep));
            // The points due east, north, west and south that the arc passes.
            for (int quarter = 0; quarter < 8; ++quarter) {
                const double at = quarter * HalfPi;
                if (at > c.start && at < c.start + sweep) {
                    add(c.arcPoint(at));
                }
            }
        }
    }
};

TEST_F(ZodiacTest, EachSignSpansItsBox) {
    const struct {
        NamedSign sign;
        double left, right, bottom, top;
        double tolerance;
    } cases[] = {
        {TwelveSigns()[0], -28, 28, -17, 17, 1e-8},
        // The inner arcs reach a little beyond u = +-28.
        {TwelveSigns()[1], -28.0301596, 28.0301596, -28, 28, 1e-7},
        {TwelveSigns()[2], -28, 28, -28, 28, 1e-7},
        {TwelveSigns()[3], -28, 28, -12, 12, 1e-5},
        {TwelveSigns()[4], -28, 28, -14, 14, 1e-8},
        // The right corner of the arrowhead lies beyond the box.
        {TwelveSigns()[5], -28, 32, -28, 28, 1e-8},
        {TwelveSigns()[6], -28, 28, -28, 28, 1e-6},
        // From the tail's point to the loop's right side, from the bottom of
        // the loop to the tip of the bar.
        {TwelveSigns()[7], -27.1127, 17.5, -22, 28, 1e-4},
        {TwelveSigns()[8], -28, 28, -28, 28, 1e-5},
        {TwelveSigns()[9], -28, 28, -28, 28, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign.name);
        Box box;
        for (const SignCall& call : draw(c.sign.draw)) {
            box.add(call);
        }
        EXPECT_NEAR(box.left, c.left, c.tolerance);
        EXPECT_NEAR(box.right, c.right, c.tolerance);
        EXPECT_NEAR(box.bottom, c.bottom, c.tolerance);
        EXPECT_NEAR(box.top, c.top, c.tolerance);
    }
    // Cancer's points, in its design before the turn.
    Box cancer;
    for (const SignCall& call : draw(SegnoCancro)) {
        if (call.kind == 'L') {
            cancer.add(CancerDesignPoint(call.dial1()));
            cancer.add(CancerDesignPoint(call.dial2()));
        }
    }
    EXPECT_NEAR(cancer.left, -27.9979, 1e-4);
    EXPECT_NEAR(cancer.right, 28, 1e-4);
    EXPECT_NEAR(cancer.bottom, -27.9224, 1e-4);
    EXPECT_NEAR(cancer.top, 27.9224, 1e-4);
}

// An end of a line or arc that meets no other end: the nearest other end
// lies `gap` away (to the design's decimals).
struct Gap {
    PlanePoint end;
    double gap;
};

// An end that lies on another stroke, not at its end, to within `within`.
struct Join {
    PlanePoint end;
    double within;
};

TEST_F(ZodiacTest, OutlinesCloseExceptWhereTheirDesignLeavesAGap) {
    // Elsewhere every end meets exactly one other end to within the
    // tolerance, or three at the points listed as crowded.
    const struct {
        NamedSign sign;
        double tolerance;
        std::vector<Gap> gaps;
        std::vector<Join> joins;
        std::vector<PlanePoint> crowded;
    } cases[] = {
        {TwelveSigns()[0], 1e-8, {}, {}, {}},
        // The inner arcs reach a little beyond the closing lines; the
        // pillars stand on the inner arcs. The outer arcs meet the corners
        // to 3e-8: 1e-8 from the decimals of their reach, 1.5e-8 from the
        // program's pi in an angle of about 4 radians on a radius of 53.
        {TwelveSigns()[1],
         3e-8,
         {{{28.0301596, 21.3295752}, 0.0316},
          {{-28.0301596, 21.3295752}, 0.0316},
          {{28.0301596, -21.3295752}, 0.0316},
          {{-28.0301596, -21.3295752}, 0.0316},
          {{28, 21.32003613}, 0.0316},
          {{-28, 21.32003613}, 0.0316},
          {{28, -21.32003613}, 0.0316},
          {{-28, -21.32003613}, 0.0316}},
         {{{3, 17.04845182}, 1e-8},
          {{3, -17.04845182}, 1e-8},
          {{-3, 17.04845182}, 1e-8},
          {{-3, -17.04845182}, 1e-8},
          {{9, 17.43698037}, 1e-8},
          {{9, -17.43698037}, 1e-8},
          {{-9, 17.43698037}, 1e-8},
          {{-9, -17.43698037}, 1e-8}},
         {}},
        {TwelveSigns()[2], 1e-5, {}, {}, {}},
        {TwelveSigns()[3], 1e-5, {}, {}, {}},
        {TwelveSigns()[4], 1e-9, {}, {}, {}},
        // The right side of a leg, the outer arc of the arch before it and
        // both arcs of the arch after it.
        {TwelveSigns()[5], 1e-8, {}, {}, {{-14, 21}, {0, 21}}},
        {TwelveSigns()[6], 1e-6, {}, {}, {}},
        {TwelveSigns()[7], 1e-5, {}, {}, {}},
        // The inner edges end within 4e-6 of the anchor, on either side.
        {TwelveSigns()[8], 8e-6, {}, {}, {}},
        // The third leg's edges break where the tail crosses them; its
        // chords cross the edges near the break points.
        {TwelveSigns()[9],
         1e-6,
         {},
         {{{8, -10.92651036}, 0.13},
          {{8, -16.45105673}, 0.13},
          {{14, -3.979991994}, 0.13},
          {{14, -10.30495169}, 0.13}},
         {{-14, 21}, {0, 21}, {14, 21}}},
        // The upper arcs stop short of the connecting arcs.
        {TwelveSigns()[10],
         1e-6,
         {{{-5.3959, 15.3148}, 0.64},
          {{-5.1642, 15.9122}, 0.64},
          {{-9.6994, 18.0233}, 0.19},
          {{-9.7741, 17.8483}, 0.19}},
         {},
         {}},
        // The tails end near the rings, not on them.
        {TwelveSigns()[11],
         1e-6,
         {{{-9.9841, -27.4099}, 1.55},
          {{-11.4483, -27.9224}, 1.55},
          {{-27.9979, -13.5814}, 0.095},
          {{-27.9958, -13.6768}, 0.095},
          {{-24.5644, -5.3926}, 0.32},
          {{-24.3388, -5.1612}, 0.32},
          {{27.9979, 13.5814}, 0.42},
          {{28, 14}, 0.42},
          {{24.5644, 5.3926}, 0.32},
          {{24.3388, 5.1612}, 0.32}},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign.name);
        const bool cancer = c.sign.draw == SegnoCancro;
        const std::vector<SignCall> calls = draw(c.sign.draw);
        const std::vector<PlanePoint> ends = OutlineEnds(calls, cancer);
        for (std::size_t k = 0; k < ends.size(); ++k) {
            const PlanePoint end = ends[k];
            SCOPED_TRACE(::testing::Message() << "end " << end.X << ", " << end.Y);
            int partners = 0;
            double nearest = std::numeric_limits<double>::infinity();
            for (std::size_t j = 0; j < ends.size(); ++j) {
                if (j != k) {
                    partners += Distance(end, ends[j]) <= c.tolerance;
                    nearest = std::min(nearest, Distance(end, ends[j]));
                }
            }
            const auto near = [&](PlanePoint p) { return Distance(end, p) < 1e-3; };
            const auto gap = std::find_if(c.gaps.begin(), c.gaps.end(),
                                          [&](const Gap& g) { return near(g.end); });
            const auto join = std::find_if(c.joins.begin(), c.joins.end(),
                                           [&](const Join& j) { return near(j.end); });
            if (gap != c.gaps.end()) {
                EXPECT_EQ(partners, 0);
                EXPECT_NEAR(nearest, gap->gap, 0.005);
            } else if (join != c.joins.end()) {
                EXPECT_EQ(partners, 0);
                EXPECT_LT(DistanceToStrokes(end, calls), join->within);
            } else if (std::any_of(c.crowded.begin(), c.crowded.end(), near)) {
                EXPECT_EQ(partners, 3);
            } else {
                EXPECT_EQ(partners, 1);
            }
        }
        // Every listed gap, join and crowded point is an end of the sign.
        for (const Gap& g : c.gaps) {
            EXPECT_TRUE(std::any_of(ends.begin(), ends.end(),
                                    [&](PlanePoint e) { return Distance(e, g.end) < 1e-3; }))
                << g.end.X << ", " << g.end.Y;
        }
        for (const Join& j : c.joins) {
            EXPECT_TRUE(std::any_of(ends.begin(), ends.end(),
                                    [&](PlanePoint e) { return Distance(e, j.end) < 1e-7; }))
                << j.end.X << ", " << j.end.Y;
        }
    }
}

TEST_F(ZodiacTest, CapricornsPointsSitOnCornersOfItsOutline) {
    f.txtZodiacsize.setText("14");  // a quarter of a metre to the glyph unit
    const std::vector<SignCall> calls = draw(SegnoCapricorno);
    const std::vector<PlanePoint> ends = OutlineEnds(calls, false);
    const PlanePoint corners[] = {{2.06527491, 12.10448379}, {-21, 24}};
    int k = 0;
    for (const SignCall& c : calls) {
        if (c.kind == 'P') {
            ASSERT_LT(k, 2);
            testing::ExpectNear(c.dial1(), {corners[k].X / 4, corners[k].Y / 4}, 1e-8);
            ++k;
            const auto on = std::count_if(ends.begin(), ends.end(), [&](PlanePoint e) {
                return Distance(e, c.dial1()) < 1e-5 / 4;
            });
            EXPECT_EQ(on, 2) << c.dial1().X << ", " << c.dial1().Y;
        }
    }
    EXPECT_EQ(k, 2);
}

// How one run of calls mirrors another: call first + k of the first run is
// the mirror image of call second + k (calls numbered from 1, in drawing
// order).
struct MirrorPair {
    int first, second, count;
};

TEST_F(ZodiacTest, SignsAreMirrorSymmetricWhereTheirDesignIs) {
    enum class Axis { V, U, U25 };  // about u = 0, v = 0, u = 25
    const auto mirrored = [](PlanePoint p, Axis axis) -> PlanePoint {
        switch (axis) {
            case Axis::V:
                return {-p.X, p.Y};
            case Axis::U:
                return {p.X, -p.Y};
            case Axis::U25:
                return {50 - p.X, p.Y};
        }
        return p;
    };
    // Upright, cos a is -2.05e-10 rather than 0 (pi being 3.141592654), so a
    // point (u, v) lands that residue times v across and times u up, and an
    // arc's angle of 3 pi/2 + c mirrors pi/2 - c only to that residue times
    // its radius: mirror images agree to a few 1e-8 units, chains to the
    // rounding of their literals.
    const struct {
        NamedSign sign;
        Axis axis;
        std::vector<MirrorPair> pairs;
        double tolerance;
    } cases[] = {
        {TwelveSigns()[0],
         Axis::V,
         {{3, 4, 1}, {5, 6, 1}, {7, 8, 1}, {11, 12, 1}, {13, 14, 1}},
         5e-8},
        {TwelveSigns()[1], Axis::U, {{1, 4, 1}, {2, 3, 1}, {9, 11, 1}}, 5e-8},
        {TwelveSigns()[1], Axis::V, {{5, 7, 2}, {9, 10, 1}, {11, 12, 1}}, 5e-8},
        {TwelveSigns()[2], Axis::V, {{3, 4, 1}}, 5e-8},
        {TwelveSigns()[3], Axis::V, {{1, 3, 2}, {7, 9, 2}, {13, 15, 2}}, 5e-8},
        {TwelveSigns()[4],
         Axis::U,
         {{1, 2, 1}, {3, 4, 1}, {5, 6, 1}, {7, 8, 1}, {9, 10, 1}, {11, 12, 1}},
         5e-8},
        {TwelveSigns()[5], Axis::U25, {{19, 20, 1}, {21, 22, 1}}, 5e-8},
        // The chains of the upper halves and their mirrors, chord by chord.
        {TwelveSigns()[6], Axis::U, {{1, 7, 6}, {13, 19, 6}, {25, 31, 6}, {37, 43, 6}}, 1e-7},
        {TwelveSigns()[6], Axis::V, {{1, 13, 12}, {25, 37, 12}}, 1e-7},
        {TwelveSigns()[8], Axis::V, {{1, 7, 6}, {13, 19, 6}}, 1e-7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign.name);
        const std::vector<SignCall> calls = draw(c.sign.draw);
        for (const MirrorPair& pair : c.pairs) {
            for (int k = 0; k < pair.count; ++k) {
                SCOPED_TRACE(pair.first + k);
                const SignCall& a = calls.at(pair.first + k - 1);
                const SignCall& b = calls.at(pair.second + k - 1);
                ASSERT_EQ(a.kind, b.kind);
                EXPECT_EQ(a.colour, b.colour);
                if (a.kind == 'L') {
                    // A mirrored line keeps the order of its two points.
                    testing::ExpectNear(b.dial1(), mirrored(a.dial1(), c.axis), c.tolerance);
                    testing::ExpectNear(b.dial2(), mirrored(a.dial2(), c.axis), c.tolerance);
                } else {
                    // A mirror turns an arc's direction: its end becomes the
                    // mirrored arc's start.
                    testing::ExpectNear(b.dial1(), mirrored(a.dial1(), c.axis), c.tolerance);
                    EXPECT_NEAR(b.radius, a.radius, c.tolerance);
                    testing::ExpectNear(b.arcStart(), mirrored(a.arcEnd(), c.axis), c.tolerance);
                    testing::ExpectNear(b.arcEnd(), mirrored(a.arcStart(), c.axis), c.tolerance);
                }
            }
        }
    }
}

}  // namespace
}  // namespace merivane
