/*
 * Tests Cifra3, which draws the digit 3 as 48 chords in five colour groups. draw() notes the next
 * stored line, calls Cifra3 with kd 2 and returns only the lines added since. arcEnds() reads back
 * the first and last chord of each eight-chord arc in glyph units. The tests cover the exact calls
 * and colours, turning by the angle, that the digit argument is ignored, where arcs join or leave
 * gaps, the extents, the half turn a negative height causes, and an empty canvas when no height is
 * given.
 */
#include "glyphs/digit_3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "glyph_fixture.h"

namespace merivane {
namespace {

using testing::DialLine;
using testing::ExpectNear;
using testing::GlyphTest;
using testing::HalfTurn;

// The upright angle in radians. Angle 0 lays the figure on its right side, a quarter turn
// clockwise.
constexpr double kUpright = 1.570796327;

class Digit3Test : public GlyphTest {
protected:
    void SetUp() override {
        GlyphTest::SetUp();
        f.txtArabi.setText("0.3");  // one glyph unit is 1 mm
        f.txtNumbersize.setText("0.1");
    }
    // d defaults to 3, although the figure does not depend on it.
    std::vector<RecordLinea> draw(double x, double y, double a, double d = 3) {
        const std::size_t first = nextLine();
        Cifra3(app, x, y, a, d, 2);
        return storedLines(first);
    }
    // The chain ends P0 and P8 of arc 1 to 6, in glyph units (anchor 0,
    // upright, 1 mm units): chord 1 is passed from P0, chord 8 from P8.
    struct Ends {
        PlanePoint first, last;
    };
    std::vector<Ends> arcEnds() {
        const std::vector<RecordLinea> lines = draw(0, 0, kUpright);
        std::vector<Ends> ends;
        for (std::size_t arc = 0; arc < 6; ++arc) {
            const RecordLinea& chord1 = lines[8 * arc];
            const RecordLinea& chord8 = lines[8 * arc + 7];
            ends.push_back(
                {{chord1.X1 * 1000, -chord1.Y1 * 1000}, {chord8.X1 * 1000, -chord8.Y1 * 1000}});
        }
        return ends;
    }
};

// Compares one stored call, in canvas coordinates, at a single tolerance, and checks its colour by
// palette index.
void ExpectCall(const RecordLinea& line, double x1, double y1, double x2, double y2, int colour,
                double tolerance) {
    EXPECT_NEAR(line.X1, x1, tolerance);
    EXPECT_NEAR(line.Y1, y1, tolerance);
    EXPECT_NEAR(line.X2, x2, tolerance);
    EXPECT_NEAR(line.Y2, y2, tolerance);
    EXPECT_EQ(GlyphTest::paletteIndex(line.Color), colour);
}

TEST_F(Digit3Test, FortyEightChordsInColourGroups) {
    const std::vector<RecordLinea> lines = draw(0, 0, kUpright);
    ASSERT_EQ(lines.size(), 48u);
    // Runs of (palette index, count): 8 + 16 + 8 + 8 + 8 = 48 chords.
    EXPECT_EQ(colourGroups(),
              (std::vector<std::pair<int, int>>{{10, 8}, {12, 16}, {10, 8}, {15, 8}, {3, 8}}));
    // As passed to the canvas, ordinates negated.
    ExpectCall(lines[0], -0.068756, -0.110820, -0.045240, -0.130307, 10, 1e-6);
    ExpectCall(lines[23], 0.093, 0.0566, 0.092201, 0.044435, 12, 1e-6);
    ExpectCall(lines[47], 0.093, 0.0566, 0.088710, 0.084521, 3, 1e-6);
    for (const RecordLinea& line : lines) {
        EXPECT_EQ(line.Layer, "Line");
    }
    EXPECT_EQ(lists().ListaFigure.size(), 1u);  // no circle
}

// Worked turn: the first chord starts upright at (-68.756, 110.820) mm. A quarter turn clockwise
// takes it to (110.820, 68.756), and adding anchor (1, 2) gives (1.110820, 2.068756), passed with
// the ordinate negated.
TEST_F(Digit3Test, AngleZeroLaysTheFigureOnItsRightSide) {
    const std::vector<RecordLinea> lines = draw(1, 2, 0);
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_NEAR(lines[0].X1, 1.110820, 1e-6);
    EXPECT_NEAR(lines[0].Y1, -2.068756, 1e-6);
}

// Each redraw must store identical lines, so neither the digit argument nor the earlier draws
// leave any trace.
TEST_F(Digit3Test, WhateverTheDigitAThreeIsDrawn) {
    const std::vector<RecordLinea> three = draw(0.1, 0.2, kUpright, 3);
    for (double d : {0.0, 7.0, -1.0, 12.0}) {
        EXPECT_EQ(draw(0.1, 0.2, kUpright, d), three) << d;
    }
}

TEST_F(Digit3Test, ArcsJoinWhereTheOutlineClosesAndLeaveItsThreeGaps) {
    const std::vector<Ends> ends = arcEnds();
    // Joins.
    ExpectNear(ends[0].first, {-68.756, 110.820}, 1e-3);
    // Arc 4 starts where arc 1 does and arc 2 starts where arc 1 ends. Arcs 3 and 6 share their
    // end at (93, -56.6).
    ExpectNear(ends[3].first, ends[0].first, 1e-4);
    ExpectNear(ends[0].last, {-7.893, 11.316}, 1e-3);
    ExpectNear(ends[1].first, ends[0].last, 1e-4);
    ExpectNear(ends[2].last, {93, -56.6}, 1e-6);
    ExpectNear(ends[5].last, ends[2].last, 1e-6);
    // Gaps: arc 6 starts 0.6 below the end of arc 2, arc 5 0.6 above the
    // start of arc 3, and arcs 4 and 5 end 2 apart.
    ExpectNear(ends[1].last, {-71.003, -116.063}, 1e-3);
    ExpectNear(ends[5].first, {-71.003, -116.663}, 1e-3);
    ExpectNear(ends[2].first, {46.321, 24.044}, 1e-3);
    ExpectNear(ends[4].first, {46.321, 24.644}, 1e-3);
    ExpectNear(ends[3].last, {81, 68}, 1e-6);
    ExpectNear(ends[4].last, {81, 70}, 1e-6);
}

// Measured on the dial lines, whose ordinates are not negated. The 3 reaches 148.920 up and
// 149.501 down of its 150 half-height, and its right edge is the shared end at (93, -56.6).
TEST_F(Digit3Test, TheFigureFillsTheGlyphBoxInHeight) {
    double left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;
    draw(0, 0, kUpright);
    for (const DialLine& l : dialLines()) {
        for (const PlanePoint& p : {l.from, l.to}) {
            left = std::min(left, p.X * 1000);
            right = std::max(right, p.X * 1000);
            bottom = std::min(bottom, p.Y * 1000);
            top = std::max(top, p.Y * 1000);
        }
    }
    EXPECT_NEAR(left, -71.003, 1e-3);
    EXPECT_NEAR(right, 93, 1e-6);
    EXPECT_NEAR(bottom, -149.501, 1e-3);
    EXPECT_NEAR(top, 148.920, 1e-3);
}

TEST_F(Digit3Test, ANegativeHeightTurnsTheFigureByHalfATurn) {
    const PlanePoint anchor{0.4, -0.3};
    for (double a : {kUpright, 0.0, 2.5}) {
        SCOPED_TRACE(a);
        // Both heights are set inside the loop because the second draw leaves -0.3 behind. Each
        // chord's ends, taken back onto the dial, must be the upright ones turned half a turn
        // about the anchor, with colours unchanged.
        f.txtArabi.setText("0.3");
        const std::vector<RecordLinea> up = draw(anchor.X, anchor.Y, a);
        f.txtArabi.setText("-0.3");
        const std::vector<RecordLinea> down = draw(anchor.X, anchor.Y, a);
        ASSERT_EQ(down.size(), up.size());
        for (std::size_t k = 0; k < up.size(); ++k) {
            ExpectNear({down[k].X1, -down[k].Y1}, HalfTurn({up[k].X1, -up[k].Y1}, anchor), 1e-12);
            ExpectNear({down[k].X2, -down[k].Y2}, HalfTurn({up[k].X2, -up[k].Y2}, anchor), 1e-12);
            EXPECT_EQ(down[k].Color, up[k].Color);
        }
    }
}

TEST_F(Digit3Test, NoHeightDrawsNothing) {
    // Each NoHeight pairs a txtArabi text with a unit factor that must yield no height; for each
    // one nothing may reach the canvas.
    for (const testing::NoHeight& c : testing::kNoHeights) {
        SCOPED_TRACE(c.text);
        f.txtArabi.setText(c.text);
        dati.FattoreUnita = c.unitFactor;
        Cifra3(app, 0, 0, kUpright, 3, 2);
        EXPECT_TRUE(canvasEmpty());
    }
}

}  // namespace
}  // namespace merivane
