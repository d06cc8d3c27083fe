#include "glyphs/roman_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "glyph_fixture.h"
#include "runtime/constants.h"

namespace merivane {
namespace {

using testing::DialLine;
using testing::ExpectNear;
using testing::GlyphTest;
using testing::HalfTurn;

constexpr double dI = 2.0 / 13;  // gap of a stem's two strokes, in half-heights
constexpr double dV = 1.0 / 6;   // width of the V's strokes

class RomanFigureTest : public GlyphTest {
protected:
    // The strokes of one figure, dial plane (y up).
    std::vector<DialLine> draw(PlanePoint p, double angle, double n, int k = 1) {
        const std::size_t first = nextLine();
        NumeroRomano(app, p.X, p.Y, angle, n, k);
        return dialLines(first);
    }
    std::vector<DialLine> upright(double n, PlanePoint p = {0, 0}) { return draw(p, Pi / 2, n); }

    struct Box {
        double left, right, bottom, top;
    };
    static Box boxOf(const std::vector<DialLine>& lines) {
        Box b{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
        for (const DialLine& l : lines) {
            for (const PlanePoint& p : {l.from, l.to}) {
                b.left = std::min(b.left, p.X);
                b.right = std::max(b.right, p.X);
                b.bottom = std::min(b.bottom, p.Y);
                b.top = std::max(b.top, p.Y);
            }
        }
        return b;
    }
};

TEST_F(RomanFigureTest, EveryFigureIsStrokesOfColourSevenOnTheDefaultLayer) {
    f.txtNumbersize.setText("0.01");
    const int strokes[] = {2, 4, 6, 8, 8, 6, 8, 10, 12, 12, 10, 12, 14};
    for (int n = 0; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const std::size_t first = nextLine();
        NumeroRomano(app, 0.1, -0.2, Pi / 2, n, 1);
        const std::vector<RecordLinea> lines = storedLines(first);
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(strokes[n]));
        for (const RecordLinea& line : lines) {
            EXPECT_EQ(paletteIndex(line.Color), 7);
            EXPECT_EQ(line.Layer, "Line");
            EXPECT_EQ(line.DrawWidth, 0);
        }
    }
    EXPECT_TRUE(lists().ListaFigure.size() == 1 && lists().ListaPunti.size() == 1);
}

TEST_F(RomanFigureTest, EveryBoxButIVsIsCentredOnItsPoint) {
    f.txtNumbersize.setText("0.01");  // half-height h = 0.005
    const double h = 0.005;
    const PlanePoint p{0.2, -0.3};
    // Half the width of each figure's box, in half-heights, from the columns
    // its bars reach: c6 to c_j + dI in the I-figures, c2 to c_j + dV (or dI)
    // in the V- and X-figures, c0 to c6 + dI in IX.
    const struct {
        int n;
        double halfWidth;
    } cases[] = {
        {0, dI / 2},       {1, 3 * dI / 2},   {2, 3 * dI},        {3, 9 * dI / 2},
        {5, 0.5 + dV},     {6, 0.5 + 2 * dV}, {7, 41.0 / 39},     {8, 50.0 / 39},
        {9, 0.5 + 2 * dI}, {10, 0.5 + dI},    {11, 0.5 + 2 * dI}, {12, 0.5 + 7 * dI / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const Box box = boxOf(upright(c.n, p));
        EXPECT_NEAR(box.left, p.X - c.halfWidth * h, 1e-9);
        EXPECT_NEAR(box.right, p.X + c.halfWidth * h, 1e-9);
        EXPECT_NEAR(box.bottom, p.Y - h, 1e-9);
        EXPECT_NEAR(box.top, p.Y + h, 1e-9);
    }
    // IV is centred between the outer stroke of its I and the V's right
    // corner; its bars reach dI further left and dV further right.
    const Box iv = boxOf(upright(4, p));
    EXPECT_NEAR(iv.left, p.X - (0.5 + 2 * dI) * h, 1e-9);
    EXPECT_NEAR(iv.right, p.X + (0.5 + dI + dV) * h, 1e-9);
}

TEST_F(RomanFigureTest, VAndIAreBuiltAsTheirExamplesShow) {
    f.txtNumbersize.setText("0.01");
    const std::vector<DialLine> v = upright(5);
    ASSERT_EQ(v.size(), 6u);
    // The outer strokes meet at the bottom centre, the inner ones higher up.
    ExpectNear(v[0].to, {0, -0.005}, 1e-9);
    ExpectNear(v[1].to, {0, -0.005}, 1e-9);
    ExpectNear(v[2].to, {0, -0.0015641}, 1e-7);
    ExpectNear(v[3].from, {0, -0.0015641}, 1e-7);
    // The top bar, then the bottom bar.
    ExpectNear(v[4].from, {-0.0033333, 0.005}, 1e-7);
    ExpectNear(v[4].to, {0.0033333, 0.005}, 1e-7);
    ExpectNear(v[5].from, {-0.0033333, -0.005}, 1e-7);
    ExpectNear(v[5].to, {0.0033333, -0.005}, 1e-7);

    const std::vector<DialLine> one = upright(1);
    ASSERT_EQ(one.size(), 4u);
    for (int bar = 0; bar < 2; ++bar) {
        const double t = bar == 0 ? 0.005 : -0.005;
        ExpectNear(one[bar].from, {-0.0011538, t}, 1e-7);
        ExpectNear(one[bar].to, {0.0011538, t}, 1e-7);
    }
    // The stem's two strokes, each from its top end to its bottom end.
    ExpectNear(one[2].from, {-0.00038462, 0.005}, 1e-8);
    ExpectNear(one[2].to, {-0.00038462, -0.005}, 1e-8);
    ExpectNear(one[3].from, {0.00038462, 0.005}, 1e-8);
    ExpectNear(one[3].to, {0.00038462, -0.005}, 1e-8);

    // Only bars for 0: two strokes dI h long at the top and bottom edges.
    const std::vector<DialLine> zero = upright(0);
    ASSERT_EQ(zero.size(), 2u);
    ExpectNear(zero[0].from, {-dI * 0.005 / 2, 0.005}, 1e-11);
    ExpectNear(zero[1].to, {dI * 0.005 / 2, -0.005}, 1e-11);
}

TEST_F(RomanFigureTest, TheFirstIAfterAVStandsSquareAtTheVsStrokeWidth) {
    f.txtNumbersize.setText("2");  // h = 1: dial units are half-heights
    for (int n : {6, 7, 8}) {
        SCOPED_TRACE(n);
        const std::vector<DialLine> lines = upright(n);
        const double centre = n == 6 ? dV : n == 7 ? 0.384615 : 0.615385;
        // Strokes 5 and 6 are the first I: at c7 = 1/2 + dV and c8 = 1/2 + 2 dV.
        for (int k : {4, 5}) {
            EXPECT_NEAR(lines[k].from.X, lines[k].to.X, 1e-9);
            EXPECT_NEAR(lines[k].from.Y, 1, 1e-9);
            EXPECT_NEAR(lines[k].to.Y, -1, 1e-9);
        }
        EXPECT_NEAR(lines[4].from.X + centre, 0.5 + dV, 1e-6);
        EXPECT_NEAR(lines[5].from.X + centre, 0.5 + 2 * dV, 1e-6);
    }
}

// p turned counter-clockwise by a quarter turn about c.
PlanePoint QuarterTurn(PlanePoint p, PlanePoint c) {
    return {c.X - (p.Y - c.Y), c.Y + (p.X - c.X)};
}

TEST_F(RomanFigureTest, AngleAndKTurnTheFigureCounterClockwiseByAQuarterTurnEach) {
    f.txtNumbersize.setText("0.01");
    const PlanePoint p{0.5, 0.25};
    for (int n : {3, 4, 8, 9, 12}) {
        SCOPED_TRACE(n);
        const std::vector<DialLine> up = draw(p, Pi / 2, n);
        struct Turn {
            const char* what;
            double angle;
            int k;
            int quarterTurns;  // counter-clockwise from upright
        };
        const Turn turns[] = {
            {"a = 0", 0, 1, 1},   {"a = 0, k = 0", 0, 0, 0}, {"a = pi, k = 2", Pi, 2, 0},
            {"a = pi", Pi, 1, 3}, {"a = 0, k = 2", 0, 2, 2},
        };
        for (const Turn& turn : turns) {
            SCOPED_TRACE(turn.what);
            const std::vector<DialLine> turned = draw(p, turn.angle, n, turn.k);
            ASSERT_EQ(turned.size(), up.size());
            for (std::size_t s = 0; s < up.size(); ++s) {
                PlanePoint from = up[s].from, to = up[s].to;
                for (int q = 0; q < turn.quarterTurns; ++q) {
                    from = QuarterTurn(from, p);
                    to = QuarterTurn(to, p);
                }
                ExpectNear(turned[s].from, from, 1e-9);
                ExpectNear(turned[s].to, to, 1e-9);
            }
        }
    }
}

TEST_F(RomanFigureTest, ANegativeHeightTurnsEveryFigureByHalfATurn) {
    const PlanePoint p{-0.4, 0.7};
    for (int n = 0; n <= 12; ++n) {
        SCOPED_TRACE(n);
        f.txtNumbersize.setText("0.03");
        const std::vector<DialLine> up = draw(p, Pi / 2, n);
        f.txtNumbersize.setText("-0.03");
        const std::vector<DialLine> down = draw(p, Pi / 2, n);
        ASSERT_EQ(down.size(), up.size());
        for (std::size_t s = 0; s < up.size(); ++s) {
            ExpectNear(down[s].from, HalfTurn(up[s].from, p), 1e-12);
            ExpectNear(down[s].to, HalfTurn(up[s].to, p), 1e-12);
        }
    }
}

TEST_F(RomanFigureTest, NoHeightOrNoFigureDrawsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* size;
        double unitFactor;
        double n;
    } cases[] = {
        {"", 1, 5},     {"abc", 1, 5},  {"0", 1, 12},    {"0,03", 1, 1},  {".03", 0, 7},
        {".03", 1, -1}, {".03", 1, 13}, {".03", 1, 5.5}, {".03", 1, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " n " + std::to_string(c.n));
        f.txtNumbersize.setText(c.size);
        dati.FattoreUnita = c.unitFactor;
        EXPECT_NO_THROW(NumeroRomano(app, 0.1, -0.1, Pi / 2, c.n, 1));
        EXPECT_TRUE(canvasEmpty());
    }
}

TEST_F(RomanFigureTest, TheHeightIsTypedInTheUnitOfTheLastDrawing) {
    f.txtNumbersize.setText("10");
    dati.FattoreUnita = 0.001;  // millimetres
    const std::vector<DialLine> lines = upright(10, {0.1, 0.1});
    EXPECT_NEAR(boxOf(lines).top - boxOf(lines).bottom, 0.01, 1e-9);
}

}  // namespace
}  // namespace merivane
