// The zodiac signs at other directions and heights: turned about their
// anchor, scaled by the height box and the unit factor, turned by half a turn
// for a negative height, collapsed for a height of 0, and their error rules.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/run_time_error.h"
#include "zodiac_fixture.h"

namespace merivane {
namespace {

using testing::ExpectNear;
using testing::NamedSign;
using testing::SignCall;
using testing::TwelveSigns;
using testing::ZodiacTest;

// Where p lands when turned by `angle` (radians, counter-clockwise) about c.
PlanePoint Turned(PlanePoint p, PlanePoint c, double angle) {
    const double dx = p.X - c.X, dy = p.Y - c.Y;
    return {c.X + dx * std::cos(angle) - dy * std::sin(angle),
            c.Y + dx * std::sin(angle) + dy * std::cos(angle)};
}

// Expects `turned` to be `upright` turned by `angle` about the anchor, call
// by call: the same kinds and colours, every point turned, radii and arc
// sweeps unchanged, every arc angle within one turn.
void ExpectTurned(const std::vector<SignCall>& upright, const std::vector<SignCall>& turned,
                  PlanePoint anchor, double angle, double tolerance) {
    ASSERT_EQ(turned.size(), upright.size());
    for (std::size_t k = 0; k < upright.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const SignCall& u = upright[k];
        const SignCall& t = turned[k];
        ASSERT_EQ(t.kind, u.kind);
        EXPECT_EQ(t.colour, u.colour);
        ExpectNear(t.dial1(), Turned(u.dial1(), anchor, angle), tolerance);
        if (u.kind == 'L') {
            ExpectNear(t.dial2(), Turned(u.dial2(), anchor, angle), tolerance);
        }
        if (u.kind == 'C' || u.kind == 'A') {
            EXPECT_GE(t.radius, 0);
            EXPECT_NEAR(t.radius, u.radius, tolerance);
        }
        if (u.kind == 'A') {
            EXPECT_NEAR(t.sweep(), u.sweep(), 1e-9);
            ExpectNear(t.arcStart(), Turned(u.arcStart(), anchor, angle), tolerance);
            for (double a : {t.start, t.end}) {
                EXPECT_GE(a, 0);
                EXPECT_LE(a, TwoPi);
            }
        }
    }
}

TEST_F(ZodiacTest, AtAnyDirectionEachSignIsItsUprightDrawingTurnedAboutTheAnchor) {
    const PlanePoint anchor{3, -2};
    for (const NamedSign& sign : TwelveSigns()) {
        SCOPED_TRACE(sign.name);
        const std::vector<SignCall> upright = draw(sign.draw, anchor, 90);
        for (double direction : {0.0, 35.0, 200.0, 290.0}) {
            SCOPED_TRACE(direction);
            ExpectTurned(upright, draw(sign.draw, anchor, direction), anchor,
                         direction * Pi / 180 - HalfPi, 1e-7);
        }
    }
}

TEST_F(ZodiacTest, ANegativeHeightTurnsEachSignByHalfATurnWithPositiveRadii) {
    const PlanePoint anchor{3, -2};
    for (const NamedSign& sign : TwelveSigns()) {
        SCOPED_TRACE(sign.name);
        for (double direction : {90.0, 35.0}) {
            SCOPED_TRACE(direction);
            f.txtZodiacsize.setText("56");
            const std::vector<SignCall> upright = draw(sign.draw, anchor, direction);
            f.txtZodiacsize.setText("-56");
            ExpectTurned(upright, draw(sign.draw, anchor, direction), anchor, Pi, 1e-7);
        }
    }
}

TEST_F(ZodiacTest, AHeightOfNothingCollapsesEverySignOntoItsAnchorButPiscesDrawsNothing) {
    const PlanePoint anchor{3, -2};
    for (const char* height : {"", "abc", "0"}) {
        SCOPED_TRACE(height);
        for (const NamedSign& sign : TwelveSigns()) {
            SCOPED_TRACE(sign.name);
            f.txtZodiacsize.setText("14");  // Capricorn's points on the sheet
            const std::vector<SignCall> full = draw(sign.draw, anchor);
            f.txtZodiacsize.setText(height);
            if (sign.draw == SegnoPesci) {
                // Its opening angle is the ratio 0/0: it stops before its
                // first call, and the error goes back to the placer.
                const std::size_t before = calls().size();
                EXPECT_THROW(SegnoPesci(app, anchor.X, anchor.Y, 90, 0), RunTimeError);
                EXPECT_EQ(calls().size(), before);
                continue;
            }
            const std::vector<SignCall> collapsed = draw(sign.draw, anchor);
            ASSERT_EQ(collapsed.size(), full.size());
            for (std::size_t k = 0; k < full.size(); ++k) {
                const SignCall& c = collapsed[k];
                EXPECT_EQ(c.kind, full[k].kind);
                EXPECT_EQ(c.colour, full[k].colour);
                ExpectNear(c.dial1(), anchor, 1e-15);
                if (c.kind == 'L') {
                    ExpectNear(c.dial2(), anchor, 1e-15);
                }
                EXPECT_EQ(c.radius, 0);
                EXPECT_EQ(c.start, full[k].start);  // an arc keeps its angles
                EXPECT_EQ(c.end, full[k].end);
            }
        }
    }
}

TEST_F(ZodiacTest, TheHeightIsTheTypedNumberTimesTheUnitFactor) {
    // "20" typed in millimetres draws what "0.02" draws in metres.
    for (const NamedSign& sign : TwelveSigns()) {
        SCOPED_TRACE(sign.name);
        dati.FattoreUnita = 1;
        f.txtZodiacsize.setText("0.02");
        const std::vector<SignCall> metres = draw(sign.draw, {0.1, 0.2});
        dati.FattoreUnita = 0.001;
        f.txtZodiacsize.setText("20");
        const std::vector<SignCall> millimetres = draw(sign.draw, {0.1, 0.2});
        ExpectTurned(metres, millimetres, {0.1, 0.2}, 0, 1e-15);
    }
}

// A sign leaves the chosen lines of the snapshot as they were: the tables
// of the hour lines list their crossings after a drawing.
TEST_F(ZodiacTest, ASignLeavesTheChosenLinesAndReadsNotItsFourthArgument) {
    dati.RettaX0 = 0.5;  // the chosen lines x0, y0 of a snapshot
    dati.RettaY0 = -0.4;
    for (const NamedSign& sign : TwelveSigns()) {
        SCOPED_TRACE(sign.name);
        const std::vector<SignCall> plain = draw(sign.draw, {1, 2}, 90, 0);
        EXPECT_EQ(dati.RettaX0, 0.5);
        EXPECT_EQ(dati.RettaY0, -0.4);
        const std::vector<SignCall> other = draw(sign.draw, {1, 2}, 90, -1e300);
        ASSERT_EQ(other.size(), plain.size());
        for (std::size_t k = 0; k < plain.size(); ++k) {
            EXPECT_EQ(other[k].kind, plain[k].kind);
            EXPECT_EQ(other[k].p1.X, plain[k].p1.X);
            EXPECT_EQ(other[k].p1.Y, plain[k].p1.Y);
            EXPECT_EQ(other[k].p2.X, plain[k].p2.X);
            EXPECT_EQ(other[k].p2.Y, plain[k].p2.Y);
            EXPECT_EQ(other[k].radius, plain[k].radius);
            EXPECT_EQ(other[k].start, plain[k].start);
            EXPECT_EQ(other[k].end, plain[k].end);
            EXPECT_EQ(other[k].colour, plain[k].colour);
        }
    }
    // So too where the sign then draws nothing.
    f.txtZodiacsize.setText("");
    EXPECT_THROW(SegnoPesci(app, 7, 8, 90, 0), RunTimeError);
    EXPECT_EQ(dati.RettaX0, 0.5);
    EXPECT_EQ(dati.RettaY0, -0.4);
}

TEST_F(ZodiacTest, SignsOfTrueArcsGoOnAfterAnErrorAndTheOthersEnd) {
    // A height so large that the farthest centres overflow: Gemini leaves
    // out its four arcs and draws its eight lines; Capricorn draws its twelve
    // chains and its bar's top edge, then stops at the bar's lower edge,
    // centred 64 units below the anchor.
    f.txtZodiacsize.setText("1.7e308");
    EXPECT_EQ(testing::KindRuns(draw(SegnoGemelli)), "L8");
    const std::size_t before = calls().size();
    EXPECT_THROW(SegnoCapricorno(app, 0, 0, 90, 0), RunTimeError);
    const std::vector<SignCall> all = calls();
    EXPECT_EQ(testing::KindRuns({all.begin() + static_cast<std::ptrdiff_t>(before), all.end()}),
              "L74");
}

}  // namespace
}  // namespace merivane
