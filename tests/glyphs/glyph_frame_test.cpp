/*
 * Tests how a glyph frame maps glyph units onto the dial plane, how a GlyphPen turns glyph calls
 * into strokes, and how DrawStrokes stores those strokes on the plot control. A frame comes from
 * an anchor, a unit length and an angle. The pen uses the frame to record each stroke in dial
 * coordinates. DrawStrokes then writes the strokes to the display lists, which the fixture reads
 * back with the ordinate negated. The last tests cover strokes that cannot be drawn: by default
 * none of the glyph is stored, while StrokeSkipped and GlyphEnds are the two looser modes.
 */
#include "glyphs/glyph_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/dial_inputs.h"
#include "glyph_fixture.h"
#include "glyphs/digit_frame.h"
#include "glyphs/glyph_canvas.h"
#include "glyphs/glyph_strokes.h"
#include "runtime/constants.h"
#include "runtime/run_time_error.h"

namespace merivane {
namespace {

using testing::ExpectNear;
using testing::GlyphTest;
using testing::HalfTurn;

// With this value an upright frame's turn is exactly zero, so upright arc angles can be compared
// exactly later on.
constexpr double kUpright = 1.570796327;  // 90 degrees as the writer turns them into radians

class GlyphFrameTest : public GlyphTest {};

// Upright, glyph (-18, 73.5) times a unit of 0.001 gives (-0.018, 0.0735). At a = 0, v = 73.5 runs
// along +x to 0.0735, and u = -18 runs along -y to +0.018.
TEST_F(GlyphFrameTest, DigitFrameScalesByTheArabicHeightAndTurnsClockwiseFromUpright) {
    // 0.3 high over the divisor 2: one glyph unit is 1 mm.
    f.txtArabi.setText("0.3");
    f.txtNumbersize.setText("0.1");
    const struct {
        double a;
        PlanePoint dial;  // of the glyph point (-18, 73.5), y up
    } cases[] = {
        {kUpright, {-0.018, 0.0735}},  // u to the right, v up
        {0, {0.0735, 0.018}},          // lying on its right side: v along +x, u along -y
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        const GlyphFrame frame = DigitFrameAt(ReadDialInputs(f), dati.FattoreUnita, {0, 0}, c.a, 2);
        EXPECT_NEAR(frame.unit(), 0.001, 1e-15);
        ExpectNear(frame.place({-18, 73.5}), c.dial, 1e-9);
    }
    // The unit factor of the last drawing scales the typed height.
    dati.FattoreUnita = 0.001;
    f.txtArabi.setText("300");
    EXPECT_NEAR(DigitFrameAt(ReadDialInputs(f), dati.FattoreUnita, {0, 0}, kUpright, 2).unit(),
                0.001, 1e-15);
}

TEST_F(GlyphFrameTest, RomanFrameTurnsTheOtherWay) {
    // At a = 0 a digit's up points along +x, a Roman figure's along -x.
    const GlyphFrame roman = GlyphFrame::Roman({1, 2}, 0.5, 0);
    // Roman at a = 0 with anchor (1, 2) and unit 0.5: v = 1 moves x to 1 - 0.5, and u = 1 moves y
    // to 2 + 0.5.
    ExpectNear(roman.place({0, 1}), {0.5, 2}, 1e-12);
    ExpectNear(roman.place({1, 0}), {1, 2.5}, 1e-12);
    // Upright, a Roman figure's u runs along +x and its v along +y, so (1, 1) lands at (1.5, 2.5).
    const GlyphFrame upright = GlyphFrame::Roman({1, 2}, 0.5, HalfPi);
    ExpectNear(upright.place({1, 1}), {1.5, 2.5}, 1e-9);
    // The digit frame at a = 0 mirrors the Roman one: v runs along +x to 1.5 and u runs along -y
    // to 1.5.
    const GlyphFrame digit = GlyphFrame::ArabicDigit({1, 2}, 0.5, 0);
    ExpectNear(digit.place({0, 1}), {1.5, 2}, 1e-12);
    ExpectNear(digit.place({1, 0}), {1, 1.5}, 1e-12);
}

TEST_F(GlyphFrameTest, ArcPointsTurnWithTheGlyphAndANegativeUnitTurnsEverythingByHalfATurn) {
    const PlanePoint anchor{0.3, -0.2};
    for (double a : {kUpright, 0.0, 2.0, -7.0}) {
        SCOPED_TRACE(a);
        const GlyphFrame frame = GlyphFrame::ArabicDigit(anchor, 0.002, a);
        // The same frame with the unit negated should act as a half turn about the anchor.
        const GlyphFrame turned = GlyphFrame::ArabicDigit(anchor, -0.002, a);
        // A point on a circle is the frame's image of the glyph point there.
        const double theta = 0.7;
        // (to the last digits the program's pi/2 leaves, 2e-10 of a turn)
        ExpectNear(frame.onCircle({10, -20}, 30, theta),
                   frame.place({10 + 30 * std::cos(theta), -20 + 30 * std::sin(theta)}), 1e-9);
        ExpectNear(turned.place({10, -20}), HalfTurn(frame.place({10, -20}), anchor), 1e-12);
        ExpectNear(turned.onCircle({10, -20}, 30, theta),
                   HalfTurn(frame.onCircle({10, -20}, 30, theta), anchor), 1e-12);
        // Under that half turn, a direction gains pi while a length keeps its positive size.
        EXPECT_NEAR(turned.dialAngle(theta), frame.dialAngle(theta) + Pi, 1e-12);
        EXPECT_EQ(turned.dialLength(30), frame.dialLength(30));
        EXPECT_GT(turned.dialLength(30), 0);
    }
}

TEST_F(GlyphFrameTest, AFrameOfNoHeightDrawsNothing) {
    // Zero, negative zero, infinity and NaN all count as no height; a negative unit, however tiny,
    // still draws.
    const double none[] = {0.0, -0.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
    for (double unit : none) {
        EXPECT_FALSE(GlyphFrame::ArabicDigit({0, 0}, unit, kUpright).draws()) << unit;
    }
    EXPECT_TRUE(GlyphFrame::ArabicDigit({0, 0}, -1e-9, kUpright).draws());
}

// Chain points of a unit circle about the origin in an upright frame of
// unit 1: Pj at the glyph angle j pi / 8.
PlanePoint ChainPoint(int j) {
    // These glyph points serve as dial points only because the chord test uses an upright frame of
    // unit 1 at the origin, where place changes nothing.
    return {std::cos(j * Pi / 8), std::sin(j * Pi / 8)};
}

TEST_F(GlyphFrameTest, ChordChainsPassTheirEndsInTheGivenOrder) {
    const GlyphFrame frame = GlyphFrame::ArabicDigit({0, 0}, 1, HalfPi);
    struct Case {
        const char* what;
        ChordChain chain;
        std::vector<std::pair<int, int>> ends;  // chain points passed first and second
        std::vector<int> colours;
    };
    // With four chords over pi/2 the chain points sit pi/8 apart. Chord directions alternate: 0 to
    // 1, 2 to 1, 2 to 3, 4 to 3. In the clockwise case, start pi/2 with sweep -pi/2 puts P0 at
    // ChainPoint(4) and P2 at ChainPoint(0).
    const Case cases[] = {
        {"alternating",
         {{0, 0}, 1, 0, Pi / 2, 4, 5},
         {{0, 1}, {2, 1}, {2, 3}, {4, 3}},
         {5, 5, 5, 5}},
        {"a chord of another colour",
         {{0, 0}, 1, 0, Pi / 2, 4, 8, {ChordOverride::Colour(3, 9)}},
         {{0, 1}, {2, 1}, {2, 3}, {4, 3}},
         {8, 8, 9, 8}},
        {"a last chord passed forward",
         {{0, 0}, 1, 0, Pi / 2, 4, 11, {ChordOverride::Ends(4, true)}},
         {{0, 1}, {2, 1}, {2, 3}, {3, 4}},
         {11, 11, 11, 11}},
        {"clockwise",
         {{0, 0}, 1, Pi / 2, -Pi / 2, 2, 1},
         {{4, 2}, {0, 2}},  // P0 at pi/2, P1 at pi/4, P2 at 0
         {1, 1}},
        {"from the end",
         ChordChain{{0, 0}, 1, 0, Pi / 2, 4, 5, {ChordOverride::Colour(1, 6)}}.fromEnd(),
         {{4, 3}, {2, 3}, {2, 1}, {0, 1}},
         {5, 5, 5, 6}},  // chord 1 joins P0 and P1 whatever the run
        {"from the end, odd",
         ChordChain{{0, 0}, 1, 0, 3 * Pi / 8, 3, 5}.fromEnd(),
         {{3, 2}, {1, 2}, {1, 0}},
         {5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlyphPen pen(frame);
        pen.chain(c.chain);
        // Asserted rather than expected, so the indexing below never reads past the strokes.
        ASSERT_EQ(pen.strokes().size(), c.ends.size());
        for (std::size_t k = 0; k < c.ends.size(); ++k) {
            const StrokeLine& chord = std::get<StrokeLine>(pen.strokes()[k]);
            ExpectNear(chord.from, ChainPoint(c.ends[k].first), 1e-9);
            ExpectNear(chord.to, ChainPoint(c.ends[k].second), 1e-9);
            EXPECT_EQ(chord.colour, c.colours[k]);
        }
    }
}

TEST_F(GlyphFrameTest, StrokesReachTheCanvasWithTheGlyphCallsDefaults) {
    // Anchor (1, 2), unit 0.01, upright: glyph (10, 20) becomes (1.1, 2.2) and is stored as (1.1,
    // -2.2). The circle centre (0, 10) becomes (1, 2.1), and the radius becomes 5 times 0.01.
    GlyphPen pen(GlyphFrame::ArabicDigit({1, 2}, 0.01, HalfPi));
    pen.line(GlyphPoint{0, 0}, GlyphPoint{10, 20}, 7);
    pen.circle({0, 10}, -5, 14);  // a negative radius in glyph units still gives a circle
    pen.arc({0, 10}, 5, 14, 6.283185308, 2.5);
    DrawStrokes(app.frmIX.daZoza1, pen.strokes());

    const DisplayLists& stored = lists();
    // Each display list starts with an entry at index 0 that no stroke writes, so the first stroke
    // is stored at index 1.
    EXPECT_EQ(stored.ListaOrdine, (std::vector<KindLetter>{"", "L", "C", "C"}));
    ASSERT_EQ(stored.ListaLinee.size(), 2u);
    const RecordLinea& line = stored.ListaLinee[1];
    EXPECT_EQ(line.Tipo, "L");
    EXPECT_DOUBLE_EQ(line.X1, 1);
    EXPECT_DOUBLE_EQ(line.Y1, -2);  // the ordinate negated for the canvas
    EXPECT_NEAR(line.X2, 1.1, 1e-9);
    EXPECT_NEAR(line.Y2, -2.2, 1e-9);
    EXPECT_EQ(line.Color, QBColor(7));
    EXPECT_EQ(line.DrawWidth, 0);
    EXPECT_EQ(line.Layer, "Line");

    ASSERT_EQ(stored.ListaFigure.size(), 3u);
    const RecordFigura& circle = stored.ListaFigure[1];
    EXPECT_EQ(circle.Tipo, "C");
    EXPECT_NEAR(circle.R1, 1, 1e-9);
    EXPECT_NEAR(circle.R2, -2.1, 1e-9);
    EXPECT_NEAR(circle.R3, 0.05, 1e-12);
    EXPECT_EQ(circle.R4, 1);
    EXPECT_EQ(circle.Color, QBColor(14));
    EXPECT_EQ(circle.FillColor, -1);
    // A full circle stores 0 for both angles, while the arc below keeps its start and end as
    // given.
    EXPECT_EQ(circle.Valore1, Tagged{0.0});
    EXPECT_EQ(circle.Valore2, Tagged{0.0});
    EXPECT_EQ(circle.Layer, "Circle");
    const RecordFigura& arc = stored.ListaFigure[2];
    EXPECT_EQ(arc.FillColor, -1);
    EXPECT_EQ(arc.R4, 1);
    EXPECT_EQ(arc.Valore1, Tagged{6.283185308});
    EXPECT_EQ(arc.Valore2, Tagged{2.5});
    EXPECT_EQ(arc.Layer, "Circle");
}

TEST_F(GlyphFrameTest, TrueArcAnglesAreTurnedThenFoldedOnce) {
    const struct {
        double radians, folded;
    } folds[] = {
        {6.283185308, 6.283185308},  // exactly 2 pi stays: an end of 0 is a whole circle
        {0, 0},
        {7.0, 7.0 - 6.283185308},
        {-1.0, 6.283185308 - 1.0},
        {13.712388981, 13.712388981 - 6.283185308},  // once only
        {-7.0, -7.0 + 6.283185308},
    };
    for (const auto& f : folds) {
        EXPECT_EQ(FoldedOnce(f.radians), f.folded) << f.radians;
    }
    // Upright the turn is exactly 0, so a glyph angle of 2 pi reaches the
    // canvas as 2 pi; turned, each angle is folded on its own.
    GlyphPen upright(GlyphFrame::ZodiacSign({0, 0}, 1, kUpright));
    upright.trueArc({0, 0}, 1, 3, Pi, TwoPi);
    EXPECT_EQ(std::get<StrokeArc>(upright.strokes()[0]).start, Pi);
    EXPECT_EQ(std::get<StrokeArc>(upright.strokes()[0]).end, TwoPi);
    GlyphPen lying(GlyphFrame::ZodiacSign({0, 0}, 1, 0));
    // Lying at a = 0, the angles turn by -pi/2: 0 becomes -pi/2 and folds to 1.5 pi, and pi
    // becomes pi/2.
    lying.trueArc({0, 0}, 1, 3, 0, Pi);
    EXPECT_NEAR(std::get<StrokeArc>(lying.strokes()[0]).start, 1.5 * Pi, 1e-9);
    EXPECT_NEAR(std::get<StrokeArc>(lying.strokes()[0]).end, HalfPi, 1e-9);
    // A glyph turned by half a turn gains pi before the fold.
    GlyphPen turned(GlyphFrame::ZodiacSign({0, 0}, -1, kUpright));
    // A negative unit adds pi: pi becomes 2 pi, which is kept, and 1.5 pi becomes 2.5 pi, which
    // folds to pi/2.
    turned.trueArc({0, 0}, 1, 3, Pi, 1.5 * Pi);
    EXPECT_NEAR(std::get<StrokeArc>(turned.strokes()[0]).start, TwoPi, 1e-9);
    EXPECT_NEAR(std::get<StrokeArc>(turned.strokes()[0]).end, HalfPi, 1e-9);
}

TEST_F(GlyphFrameTest, ASlopeAngleIsTakenAlongTheGlyphsOwnAxesAndNeedsAHeight) {
    for (double turn : {kUpright, 0.6, 4.0}) {
        for (double unit : {0.01, -0.01}) {
            const GlyphFrame frame = GlyphFrame::ZodiacSign({1, 2}, unit, turn);
            // From (-44.5, 0) to (-28, 28) the steps are dx 16.5 and dy 28. The result must not
            // depend on the turn or on the unit's sign.
            EXPECT_NEAR(frame.slopeAngle({-44.5, 0}, {-28, 28}), std::atan(28 / 16.5), 1e-12);
        }
    }
    // With a zero unit there is no height to measure the slope against, so the call throws.
    EXPECT_THROW(GlyphFrame::ZodiacSign({1, 2}, 0, kUpright).slopeAngle({-44.5, 0}, {-28, 28}),
                 RunTimeError);
}

TEST_F(GlyphFrameTest, APointReachesTheCanvasAsAStoredPoint) {
    // Glyph (2, 4) times 0.001, added to the anchor, gives dial (0.012, -0.016), which is stored
    // with y negated as 0.016.
    GlyphPen pen(GlyphFrame::ZodiacSign({0.01, -0.02}, 0.001, kUpright));
    pen.point({2, 4}, 14);
    DrawStrokes(app.frmIX.daZoza1, pen.strokes());
    ASSERT_EQ(lists().ListaPunti.size(), 2u);
    const RecordPunto point = lists().ListaPunti[1];
    EXPECT_NEAR(point.X, 0.012, 1e-12);
    EXPECT_NEAR(point.Y, 0.016, 1e-12);
    EXPECT_EQ(point.Color, QBColor(14));
    EXPECT_EQ(point.Layer, "Point");
    EXPECT_EQ(lists().ListaOrdine, (std::vector<KindLetter>{"", "P"}));
}

TEST_F(GlyphFrameTest, AGlyphWithAnyStrokeThatCannotBeDrawnIsNotDrawnAtAll) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        GlyphStroke bad;
    };
    const Case cases[] = {
        {"line", StrokeLine{{0, 0}, {inf, 0}, 7}},
        {"circle", StrokeCircle{{0, std::nan("")}, 1, 7}},
        {"arc", StrokeArc{{0, 0}, 1, 7, 0, inf}},
        {"colour off the palette", StrokeLine{{0, 0}, {1, 1}, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bad stroke sits between two good ones, so any partial storing would leave the first
        // line on the canvas.
        const std::vector<GlyphStroke> strokes = {StrokeLine{{0, 0}, {1, 1}, 7}, c.bad,
                                                  StrokeLine{{1, 1}, {2, 2}, 7}};
        EXPECT_THROW(DrawStrokes(app.frmIX.daZoza1, strokes), RunTimeError);
        // Not even the good line before the bad stroke may be stored.
        EXPECT_TRUE(canvasEmpty());
    }
}

TEST_F(GlyphFrameTest, AStrokeThatCannotBeDrawnIsLeftOutOrEndsTheGlyph) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<GlyphStroke> strokes = {
        StrokeLine{{0, 0}, {1, 1}, 7}, StrokeArc{{0, 0}, 1, 7, 0, inf},
        StrokePoint{{0, std::nan("")}, 7}, StrokeLine{{1, 1}, {2, 2}, 16},
        StrokeLine{{2, 2}, {3, 3}, 7}};
    // StrokeSkipped drops the infinite arc, the NaN point and the colour 16 line, keeping only the
    // first and last lines.
    DrawStrokes(app.frmIX.daZoza1, strokes, StrokeFailure::StrokeSkipped);
    ASSERT_EQ(lists().ListaOrdine, (std::vector<KindLetter>{"", "L", "L"}));
    // The second stored line is the last stroke, whose start x is 2.
    EXPECT_EQ(lists().ListaLinee[2].X1, 2);

    testing::ScriptedPlatform otherPlatform;
    // A fresh application gives the GlyphEnds run an empty canvas, free of the lines just stored.
    Application other{otherPlatform};
    EXPECT_THROW(DrawStrokes(other.frmIX.daZoza1, strokes, StrokeFailure::GlyphEnds), RunTimeError);
    const DisplayLists& drawn = other.frmIX.daZoza1.lists();
    // GlyphEnds keeps the strokes before the first bad one and then throws, so only the first line
    // remains.
    ASSERT_EQ(drawn.ListaOrdine, (std::vector<KindLetter>{"", "L"}));
    EXPECT_EQ(drawn.ListaLinee[1].X2, 1);
}

}  // namespace
}  // namespace merivane
