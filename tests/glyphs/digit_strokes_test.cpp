// The digits the number writer hands to Cifre0124, Cifre5679 and Cifra8 (and
// the 3, for the properties every digit shares): their calls, colours,
// extents, closed outlines, turning and choice.

#include "glyphs/digit_routines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "glyph_fixture.h"
#include "glyphs/arabic_number.h"
#include "runtime/constants.h"

namespace merivane {
namespace {

using testing::ExpectNear;
using testing::GlyphTest;
using testing::HalfTurn;

// The upright angle in radians, as in the other glyph tests. The turn away from it is measured
// against the program's HalfPi.
constexpr double kUpright = 1.570796327;
using Groups = std::vector<std::pair<int, int>>;

// What one digit stored on the canvas.
struct Drawn {
    // Lines stored since the call, in call order.
    std::vector<RecordLinea> lines;
    // Circles and arcs that the call appended to ListaFigure, in order.
    std::vector<RecordFigura> figures;
};

// A point as passed to the canvas (ordinate negated) back on the dial, in
// units of `scale` metres.
PlanePoint OnDial(double x, double y, double scale = 0.001) {
    // Divides by scale and negates y. With the default 0.001, a canvas point of a 0.3 m digit
    // comes back in 1 mm glyph units: (0.018, -0.15) becomes (18, 150).
    return {x / scale, -y / scale};
}
PlanePoint From(const RecordLinea& l) {
    return OnDial(l.X1, l.Y1);
}
PlanePoint To(const RecordLinea& l) {
    return OnDial(l.X2, l.Y2);
}
double Distance(PlanePoint p, PlanePoint q) {
    return std::hypot(p.X - q.X, p.Y - q.Y);
}

// p turned by `turn` radians about c.
PlanePoint Turned(PlanePoint p, PlanePoint c, double turn) {
    // Counterclockwise rotation about c on the dial. Canvas points need their ordinate negated
    // before and after.
    const double dx = p.X - c.X, dy = p.Y - c.Y;
    return {c.X + dx * std::cos(turn) - dy * std::sin(turn),
            c.Y + dx * std::sin(turn) + dy * std::cos(turn)};
}

// The difference of two canvas angles, whole turns (of the program's 2 pi)
// taken away.
double AngleApart(double a, double b) {
    // std::remainder returns a value in [-pi, pi], so angles that differ by whole turns of TwoPi
    // come out near 0. Using the program's TwoPi lets the digits' own folding by that constant
    // cancel.
    return std::remainder(a - b, TwoPi);
}

class DigitStrokesTest : public GlyphTest {
protected:
    void SetUp() override {
        GlyphTest::SetUp();
        // Every digit is as high as txtArabi: 0.3 m, one glyph unit 1 mm.
        f.txtArabi.setText("0.3");
        f.txtNumbersize.setText("0.1");
    }

    // What the routine the writer chooses for a first digit d draws.
    Drawn draw(double d, double a = kUpright, PlanePoint anchor = {0, 0}) {
        // Goes through FirstDigitRoutine, so each digit reaches the routine WriteArabicNumber
        // would pick. drawWith takes a slot directly instead, so a routine can be fed a digit it
        // does not draw.
        return drawWith(FirstDigitRoutine(d), d, a, anchor);
    }
    Drawn drawWith(DigitSlot routine, double d, double a = kUpright, PlanePoint anchor = {0, 0}) {
        // Start indices are read before the call, so the result holds only what this digit stored,
        // even though earlier draws stay in the lists.
        const std::size_t firstLine = lists().ListaLinee.size();
        const std::size_t firstFigure = lists().ListaFigure.size();
        (ProgramDigitRoutines().*routine)(app, anchor.X, anchor.Y, a, d, 2);
        Drawn drawn{storedLines(firstLine), {}};
        for (std::size_t k = firstFigure; k < lists().ListaFigure.size(); ++k) {
            drawn.figures.push_back(lists().ListaFigure[k]);
        }
        return drawn;
    }
};

// Line counts equal the colour-group totals; the 0, for example, is 8+8+8+6+8+6+8+8 = 60. An arc
// is told from a full circle by a non-zero end angle in Valore2, so the 6 stores an arc and then a
// circle, and the 9 stores only a circle.
TEST_F(DigitStrokesTest, EachDigitMakesItsCallsInItsColourGroups) {
    struct Case {
        double d;
        std::size_t lines;
        Groups colours;
        std::vector<bool> figuresAreArcs;  // the circles after the lines, in order
    };
    const Case cases[] = {
        {0, 60, {{14, 8}, {15, 8}, {13, 8}, {6, 6}, {5, 8}, {7, 6}, {14, 8}, {13, 8}}, {}},
        {1, 9, {{15, 1}, {14, 1}, {11, 2}, {15, 1}, {14, 1}, {12, 1}, {11, 2}}, {}},
        {2, 22, {{15, 16}, {12, 1}, {4, 1}, {7, 1}, {15, 1}, {12, 1}, {7, 1}}, {}},
        {3, 48, {{10, 8}, {12, 16}, {10, 8}, {15, 8}, {3, 8}}, {}},
        {4, 14, {{7, 2}, {5, 1}, {2, 1}, {10, 2}, {7, 2}, {15, 2}, {14, 2}, {9, 1}, {12, 1}}, {}},
        {5, 45, {{12, 2}, {13, 2}, {12, 1}, {15, 8}, {12, 8}, {8, 8}, {11, 16}}, {}},
        {6, 32, {{12, 8}, {10, 8}, {8, 8}, {13, 8}}, {true, false}},
        {7, 7, {{15, 1}, {13, 1}, {15, 1}, {13, 4}}, {}},
        {8, 40, {{8, 2}, {9, 1}, {8, 13}, {13, 8}, {14, 8}, {13, 4}, {12, 4}}, {}},
        {9, 32, {{12, 8}, {10, 8}, {8, 8}, {13, 8}}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        // ListaOrdine records the kind of every stored item. Reading its size first limits the
        // order check to this digit.
        const std::size_t before = lists().ListaOrdine.size();
        const std::size_t firstLine = nextLine();
        const Drawn drawn = draw(c.d);
        EXPECT_EQ(drawn.lines.size(), c.lines);
        // colourGroups starts at firstLine, taken before the draw, so groups left by earlier
        // digits are not counted.
        EXPECT_EQ(colourGroups(firstLine), c.colours);
        for (const RecordLinea& line : drawn.lines) {
            EXPECT_EQ(line.Layer, "Line");
            EXPECT_EQ(line.DrawWidth, 0);
        }
        ASSERT_EQ(drawn.figures.size(), c.figuresAreArcs.size());
        for (std::size_t k = 0; k < drawn.figures.size(); ++k) {
            const RecordFigura& figure = drawn.figures[k];
            // Every circle or arc is stored on layer Circle in palette colour 14, unfilled
            // (FillColor -1), with R4 set to 1.
            EXPECT_EQ(figure.Layer, "Circle");
            EXPECT_EQ(paletteIndex(figure.Color), 14);
            EXPECT_EQ(figure.FillColor, -1);
            EXPECT_EQ(figure.R4, 1);
            EXPECT_EQ(TaggedNumber(figure.Valore2) != 0, c.figuresAreArcs[k]);
        }
        // The circles come after every line.
        const auto& order = lists().ListaOrdine;
        // Every entry from before up to the figures must be a line, so no circle is stored between
        // lines. The figures' own entries are not checked.
        EXPECT_TRUE(std::all_of(order.begin() + static_cast<std::ptrdiff_t>(before),
                                order.end() - static_cast<std::ptrdiff_t>(drawn.figures.size()),
                                [](KindLetter kind) { return kind == KindLetter("L"); }));
    }
}

// Boxes in glyph units, built from both ends of every chord; circles are left out. The 0 spans
// exactly ±93 by ±150, the 1 spans ±60, and the 5 dips 0.476 below the base.
TEST_F(DigitStrokesTest, TheDigitsFillTheGlyphBoxAsDesigned) {
    const struct {
        double d;
        double left, right, bottom, top;  // glyph units
    } cases[] = {
        {0, -93, 93, -150, 150},         {1, -60, 60, -150, 150},       {4, -93.2, 93.2, -150, 150},
        {5, -80.888, 76, -150.476, 150}, {6, -93.2, 93.2, -150.2, 150}, {7, -93.2, 93.2, -150, 150},
        {8, -77.507, 77.507, -150, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        double left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;
        for (const RecordLinea& line : draw(c.d).lines) {
            for (const PlanePoint& p : {From(line), To(line)}) {
                left = std::min(left, p.X);
                right = std::max(right, p.X);
                bottom = std::min(bottom, p.Y);
                top = std::max(top, p.Y);
            }
        }
        EXPECT_NEAR(left, c.left, 1e-3);
        EXPECT_NEAR(right, c.right, 1e-3);
        EXPECT_NEAR(bottom, c.bottom, 1e-3);
        EXPECT_NEAR(top, c.top, 1e-3);
    }
}

// The stroke ends (glyph units) that meet no end of another stroke within
// `tolerance`.
std::vector<PlanePoint> LooseEnds(const std::vector<RecordLinea>& lines, double tolerance) {
    // Compares each end with both ends of every other stroke, so a closed outline yields nothing
    // and each open gap yields its two ends. The work grows with the square of the stroke count.
    std::vector<PlanePoint> loose;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const PlanePoint& end : {From(lines[i]), To(lines[i])}) {
            bool met = false;
            for (std::size_t j = 0; j < lines.size() && !met; ++j) {
                // j != i keeps a stroke from meeting itself, so a chord whose two ends coincide
                // would still count as loose.
                met = j != i && (Distance(end, From(lines[j])) <= tolerance ||
                                 Distance(end, To(lines[j])) <= tolerance);
            }
            if (!met) {
                loose.push_back(end);
            }
        }
    }
    return loose;
}

TEST_F(DigitStrokesTest, EveryOutlineClosesButForTheGapsItIsDrawnWith) {
    struct Case {
        double d;
        double tolerance;  // glyph units
        std::vector<PlanePoint> gaps;
    };
    // Each tolerance sits just above how far that digit's joined ends lie apart, so an end that
    // drifts further shows up as an extra loose end.
    const Case cases[] = {
        {0, 0.0002, {}},
        // Stroke 3 of the 1 lies on the base line inside stroke 5.
        {1, 1e-9, {{18, -150}, {-18, -150}}},
        // The outer arc of the 2 starts 0.15 below the start of stroke 22.
        {2, 1e-4, {{57, -0.15}, {57, 0}}},
        {4, 1e-9, {}},
        {5, 0.03, {}},
        // The 6's stem edges end 0.0011 apart at (-52.594, -12.462).
        {6, 0.002, {}},
        {7, 1e-9, {}},
        // The 8's strokes end on its chains to 0.00001 in each coordinate.
        {8, 1.5e-5, {}},
        {9, 0.002, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const std::vector<PlanePoint> loose = LooseEnds(draw(c.d).lines, c.tolerance);
        // The count must match exactly. Each expected gap may match any loose end within 0.01
        // units.
        ASSERT_EQ(loose.size(), c.gaps.size());
        for (const PlanePoint& gap : c.gaps) {
            EXPECT_TRUE(
                std::any_of(loose.begin(), loose.end(),
                            [&](const PlanePoint& end) { return Distance(end, gap) < 0.01; }))
                << gap.X << " " << gap.Y;
        }
    }
    // Stroke 3 of the 1 lies on stroke 5, the base line from u = -60 to 60.
    const std::vector<RecordLinea> one = draw(1).lines;
    // one[2] and one[4] are the third and fifth calls. Stroke 3's ends share stroke 5's ordinate
    // and lie strictly inside its span.
    for (const PlanePoint& end : {From(one[2]), To(one[2])}) {
        EXPECT_NEAR(end.Y, From(one[4]).Y, 1e-7);
        EXPECT_LT(std::fabs(end.X), To(one[4]).X);
    }
}

TEST_F(DigitStrokesTest, TheTwosArcsRunFromTheirStartsToTheTipOfTheHook) {
    const std::vector<RecordLinea> two = draw(2).lines;
    // The inner arc starts where its circle crosses u = 32.5, at the end of
    // the diagonal; both arcs end at the tip, their last chords passed from
    // there.
    // (to the last digits the program's 2 pi leaves)
    ExpectNear(From(two[8]), {32.5, 16}, 1e-7);
    // The seventeenth call ends where the ninth one begins.
    ExpectNear(To(two[16]), {32.5, 16}, 1e-7);
    // two[7] and two[15] are the eighth and sixteenth calls, the last chord of each eight-chord
    // arc. Both are passed from the tip near (-93.29, 63.44).
    ExpectNear(From(two[7]), {-93.29, 63.44}, 0.01);
    ExpectNear(From(two[15]), From(two[7]), 1e-4);
}

// Each case names one call, counted from 1, in canvas coordinates: metres, with the anchor added
// and the ordinate negated. Worked: the 1's first call, upright, runs on the dial from (18, 150)
// to (0, 150) mm. At angle 0 the quarter turn clockwise gives (150, -18), passed as (0.15, 0.018).
TEST_F(DigitStrokesTest, WorkedCallsReachTheCanvasAsDesigned) {
    struct Case {
        const char* what;
        double d;
        const char* height;
        double a;
        PlanePoint anchor;
        int call;  // from 1
        double x1, y1, x2, y2;
        int colour;
        double tolerance;
    };
    const Case cases[] = {
        {"1 upright", 1, "0.3", kUpright, {0, 0}, 1, 0.018, -0.15, 0, -0.15, 15, 1e-9},
        {"1 on its side", 1, "0.3", 0, {0, 0}, 1, 0.15, 0.018, 0.15, 0, 15, 1e-9},
        // H = 150: glyph units are dial units.
        {"0", 0, "300", kUpright, {0, 0}, 1, -51.1205, 126.1716, -69.0853, 97.5709, 14, 1e-4},
        {"0", 0, "300", kUpright, {0, 0}, 30, 28.6927, -120.2543, 21.9003, -130.2220, 6, 1e-4},
        {"0", 0, "300", kUpright, {0, 0}, 60, 28.6927, 120.2543, 37.9607, 91.0086, 13, 1e-4},
        {"7", 7, "0.3", kUpright, {0, 0}, 1, -0.078, -0.15, 0.0932, -0.15, 15, 1e-9},
        {"7", 7, "0.3", kUpright, {0, 0}, 4, 0.05673, -0.116, -0.033, 0.15, 13, 1e-9},
        {"7", 7, "0.3", kUpright, {0, 0}, 7, -0.0932, -0.105, -0.078, -0.15, 13, 1e-9},
        {"7 on its side", 7, "0.3", 0, {1, 2}, 1, 1.15, -2.078, 1.15, -1.9068, 15, 1e-9},
        {"5", 5, "0.3", kUpright, {0, 0}, 1, -0.026, -0.15, -0.073505, -0.04396, 12, 1e-9},
        {"5", 5, "0.3", kUpright, {0, 0}, 14, -0.073505, -0.043962, -0.052004, -0.040918, 12, 1e-6},
        {"5", 5, "0.3", kUpright, {0, 0}, 23, 0.050472, 0.072704, 0.050347, 0.066993, 8, 1e-6},
        {"5", 5, "0.3", kUpright, {0, 0}, 37, -0.065188, 0.13726, -0.080888, 0.13341, 11, 1e-5},
        {"5", 5, "0.3", kUpright, {0, 0}, 45, -0.080888, 0.13341, -0.060676, 0.144323, 11, 1e-5},
        {"5 on its side", 5, "0.3", 0, {1, 2}, 1, 1.15, -2.026, 1.04396, -2.073505, 12, 1e-9},
        {"8", 8, "0.3", kUpright, {0, 0}, 1, -0.028796, -0.060732, -0.042629, -0.083102, 8, 1e-6},
        {"8", 8, "0.3", kUpright, {0, 0}, 3, -0.041230, -0.109365, -0.025099, -0.130139, 9, 1e-6},
        {"8", 8, "0.3", kUpright, {0, 0}, 20, 0, 0.15, 0.045635, 0.135708, 13, 1e-6},
        {"8", 8, "0.3", kUpright, {0, 0}, 33, -0.028796, -0.060732, 0, -0.035806, 13, 1e-6},
        {"8", 8, "0.3", kUpright, {0, 0}, 40, 0.046816, -0.016406, 0.034127, -0.006267, 12, 1e-6},
        {"8 on its side",
         8,
         "0.3",
         0,
         {1, 2},
         1,
         1.060732,
         -2.028796,
         1.083102,
         -2.042629,
         8,
         1e-6},
        {"6", 6, "0.3", kUpright, {0, 0}, 1, -0.0932, 0.057, -0.089714, 0.019068, 12, 1e-6},
        {"6", 6, "0.3", kUpright, {0, 0}, 24, -0.0932, 0.057, -0.086106, 0.092666, 8, 1e-6},
        {"6", 6, "0.3", kUpright, {0, 0}, 32, 0.0932, 0.057, 0.089190, 0.032037, 13, 1e-6},
        {"9", 9, "0.3", kUpright, {0, 0}, 1, 0.0932, -0.057, 0.089714, -0.019068, 12, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " call " + std::to_string(c.call));
        f.txtArabi.setText(c.height);
        const std::vector<RecordLinea> lines = draw(c.d, c.a, c.anchor).lines;
        // ASSERT ends the case before it can index past the stored lines.
        ASSERT_GE(lines.size(), static_cast<std::size_t>(c.call));
        const RecordLinea& line = lines[c.call - 1];
        EXPECT_NEAR(line.X1, c.x1, c.tolerance);
        EXPECT_NEAR(line.Y1, c.y1, c.tolerance);
        EXPECT_NEAR(line.X2, c.x2, c.tolerance);
        EXPECT_NEAR(line.Y2, c.y2, c.tolerance);
        EXPECT_EQ(paletteIndex(line.Color), c.colour);
    }
}

// R1 and R2 are the centre as passed, with the ordinate negated; R3 is the radius, and Valore1 and
// Valore2 are the start and end angles. The 6's hole is centred 0.075 below the anchor on the
// dial, with radius 0.064. The whole circle repeats that centre and radius with both angles 0. The
// 9 keeps only a full circle, centred 0.075 above.
TEST_F(DigitStrokesTest, TheSixsHoleIsAnArcThenTheWholeCircle) {
    const Drawn six = draw(6);
    ASSERT_EQ(six.figures.size(), 2u);
    const RecordFigura& arc = six.figures[0];
    EXPECT_NEAR(arc.R1, 0, 1e-10);
    EXPECT_NEAR(arc.R2, 0.075, 1e-12);
    EXPECT_NEAR(arc.R3, 0.064, 1e-12);
    EXPECT_EQ(arc.Valore1, Tagged{6.283185308});  // 2 pi itself is not folded
    EXPECT_NEAR(TaggedNumber(arc.Valore2), 2.5486170405575, 1e-12);
    const RecordFigura& circle = six.figures[1];
    EXPECT_EQ(circle.R1, arc.R1);
    EXPECT_EQ(circle.R2, arc.R2);
    EXPECT_EQ(circle.R3, arc.R3);
    EXPECT_EQ(circle.Valore1, Tagged{0.0});
    EXPECT_EQ(circle.Valore2, Tagged{0.0});

    const Drawn nine = draw(9);
    ASSERT_EQ(nine.figures.size(), 1u);
    EXPECT_NEAR(nine.figures[0].R1, 0, 1e-10);
    EXPECT_NEAR(nine.figures[0].R2, -0.075, 1e-12);
    EXPECT_NEAR(nine.figures[0].R3, 0.064, 1e-12);
    EXPECT_EQ(nine.figures[0].Valore2, Tagged{0.0});
}

// Each angle is turned by a minus the upright angle and then folded by one 2 pi at most. At a = 2
// the turn of 0.429203673 makes the start 6.712388981, which folds to 0.429203673. At a = 9 the
// start of 13.712388981 loses only one 2 pi and stays at 7.429203673. At a = -2 the end of
// -1.0221792864425 gains one turn. A negative height adds pi first, so 9.424777962 folds to
// 3.141592654.
TEST_F(DigitStrokesTest, TheSixsArcAnglesAreFoldedOnceEach) {
    const struct {
        const char* height;
        double a;
        double start, end;  // as the canvas receives them, radians
    } cases[] = {
        {"0.3", 1.570796327, 6.283185308, 2.5486170405575},
        {"0.3", 2.0, 0.429203673, 2.9778207135575},
        {"0.3", 9.0, 7.429203673, 3.6946354055575},  // the start folded once only
        {"0.3", -2.0, 2.712388981, 5.2610060215575},
        // Turned by half a turn before the folding.
        {"-0.3", 1.570796327, 3.141592654, 5.6902096945575},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " " + std::to_string(c.a));
        f.txtArabi.setText(c.height);
        const Drawn six = draw(6, c.a);
        ASSERT_EQ(six.figures.size(), 2u);
        EXPECT_NEAR(TaggedNumber(six.figures[0].Valore1), c.start, 1e-9);
        EXPECT_NEAR(TaggedNumber(six.figures[0].Valore2), c.end, 1e-9);
    }
}

// Lines and colours must be the 6's turned half a turn about the anchor. The 9's one circle
// matches the 6's full circle, not its arc.
TEST_F(DigitStrokesTest, TheNineIsTheSixTurnedByHalfATurnAndKeepsNothing) {
    const PlanePoint anchor{0.2, -0.1};
    for (double a : {kUpright, 0.0, 2.5}) {
        SCOPED_TRACE(a);
        const Drawn six = draw(6, a, anchor);
        const Drawn nine = draw(9, a, anchor);
        ASSERT_EQ(nine.lines.size(), six.lines.size());
        for (std::size_t k = 0; k < six.lines.size(); ++k) {
            const RecordLinea &s = six.lines[k], &n = nine.lines[k];
            ExpectNear({n.X1, -n.Y1}, HalfTurn({s.X1, -s.Y1}, anchor), 1e-9);
            ExpectNear({n.X2, -n.Y2}, HalfTurn({s.X2, -s.Y2}, anchor), 1e-9);
            EXPECT_EQ(n.Color, s.Color);
        }
        ASSERT_EQ(nine.figures.size(), 1u);
        ExpectNear({nine.figures[0].R1, -nine.figures[0].R2},
                   HalfTurn({six.figures[1].R1, -six.figures[1].R2}, anchor), 1e-9);
        EXPECT_EQ(nine.figures[0].R3, six.figures[1].R3);
        // The half turn stays inside the 9: the same call draws the same 9.
        EXPECT_EQ(draw(9, a, anchor).lines, nine.lines);
    }
}

// Within a chain the chords alternate direction. For 8 chords that is P0->P1, P2->P1, P2->P3, ...,
// P8->P7, so neighbouring chords share either their ends or their starts. The 5's chains begin at
// call 6, and the last chord of its fourth chain, call 37, runs forward instead.
TEST_F(DigitStrokesTest, EveryChainPassesItsChordEndsInTheFixedOrder) {
    struct Case {
        double d;
        int firstCall;             // of the first chain
        std::vector<int> chords;   // of each chain, in drawing order
        int forwardLastChord = 0;  // a call whose chord goes P(j-1) -> Pj although j is even
    };
    const Case cases[] = {
        {0, 1, {8, 8, 8, 6, 8, 6, 8, 8}},
        {2, 1, {8, 8}},
        {3, 1, {8, 8, 8, 8, 8, 8}},
        {5, 6, {8, 8, 8, 8, 8}, 37},
        {6, 1, {8, 8, 8, 8}},
        {8, 1, {8, 8, 8, 8}},
        {9, 1, {8, 8, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const std::vector<RecordLinea> lines = draw(c.d).lines;
        int call = c.firstCall;
        for (int chords : c.chords) {
            for (int j = 1; j < chords; ++j, ++call) {
                SCOPED_TRACE(call);
                const RecordLinea& chord = lines[call - 1];
                const RecordLinea& next = lines[call];
                // call + 1 is the second chord of the pair, so the exception covers the pair that
                // ends with the forward chord.
                if (call + 1 == c.forwardLastChord) {
                    // P6 -> P7, then P7 -> P8.
                    ExpectNear(To(chord), From(next), 1e-9);
                } else if (j % 2 == 1) {
                    ExpectNear(To(chord), To(next), 1e-9);  // P(j-1) -> Pj, P(j+1) -> Pj
                } else {
                    ExpectNear(From(chord), From(next), 1e-9);  // Pj -> P(j-1), Pj -> P(j+1)
                }
            }
            ++call;  // the chain's last chord
        }
    }
}

TEST_F(DigitStrokesTest, AnyAngleTurnsTheUprightDigitRigidlyAboutTheAnchor) {
    const PlanePoint anchor{0.4, -0.3};
    for (double d = 0; d <= 9; ++d) {
        const Drawn upright = draw(d, kUpright, anchor);
        for (double a : {0.0, 1.0, 4.0, -2.0, 9.0}) {
            SCOPED_TRACE(std::to_string(d) + " at " + std::to_string(a));
            // turn is a minus the program's HalfPi; the 1e-9 tolerance absorbs its difference from
            // kUpright's nine decimals. Centres turn with the lines and radii stay the same. Arc
            // angles must equal the upright ones plus the turn, up to whole turns.
            const double turn = a - HalfPi;
            const Drawn turned = draw(d, a, anchor);
            ASSERT_EQ(turned.lines.size(), upright.lines.size());
            for (std::size_t k = 0; k < upright.lines.size(); ++k) {
                const RecordLinea &u = upright.lines[k], &t = turned.lines[k];
                ExpectNear({t.X1, -t.Y1}, Turned({u.X1, -u.Y1}, anchor, turn), 1e-9);
                ExpectNear({t.X2, -t.Y2}, Turned({u.X2, -u.Y2}, anchor, turn), 1e-9);
                EXPECT_EQ(t.Color, u.Color);
            }
            ASSERT_EQ(turned.figures.size(), upright.figures.size());
            for (std::size_t k = 0; k < upright.figures.size(); ++k) {
                const RecordFigura &u = upright.figures[k], &t = turned.figures[k];
                ExpectNear({t.R1, -t.R2}, Turned({u.R1, -u.R2}, anchor, turn), 1e-9);
                EXPECT_NEAR(t.R3, u.R3, 1e-15);
                // Valore2 of zero marks a full circle, whose angles have nothing to turn.
                if (TaggedNumber(u.Valore2) != 0) {
                    const double start = TaggedNumber(t.Valore1);
                    EXPECT_NEAR(AngleApart(start, TaggedNumber(u.Valore1) + turn), 0, 1e-9);
                    EXPECT_NEAR(AngleApart(TaggedNumber(t.Valore2), TaggedNumber(u.Valore2) + turn),
                                0, 1e-9);
                }
            }
        }
    }
}

TEST_F(DigitStrokesTest, ANegativeHeightTurnsEveryDigitByHalfATurnWithPositiveRadii) {
    const PlanePoint anchor{0.4, -0.3};
    for (double a : {kUpright, 0.0, 2.5}) {
        for (double d = 0; d <= 9; ++d) {
            SCOPED_TRACE(std::to_string(d) + " at " + std::to_string(a));
            // Height -0.3 must give the same picture as 0.3 turned half a turn about the anchor,
            // with arc angles shifted by pi up to whole turns.
            f.txtArabi.setText("0.3");
            const Drawn up = draw(d, a, anchor);
            f.txtArabi.setText("-0.3");
            const Drawn down = draw(d, a, anchor);
            ASSERT_EQ(down.lines.size(), up.lines.size());
            for (std::size_t k = 0; k < up.lines.size(); ++k) {
                const RecordLinea &u = up.lines[k], &t = down.lines[k];
                ExpectNear({t.X1, -t.Y1}, HalfTurn({u.X1, -u.Y1}, anchor), 1e-12);
                ExpectNear({t.X2, -t.Y2}, HalfTurn({u.X2, -u.Y2}, anchor), 1e-12);
            }
            ASSERT_EQ(down.figures.size(), up.figures.size());
            for (std::size_t k = 0; k < up.figures.size(); ++k) {
                const RecordFigura &u = up.figures[k], &t = down.figures[k];
                ExpectNear({t.R1, -t.R2}, HalfTurn({u.R1, -u.R2}, anchor), 1e-12);
                // Radii must match exactly and stay positive, so the half turn has to come from
                // the centre and the angles, never from a negative radius.
                EXPECT_EQ(t.R3, u.R3);
                EXPECT_GT(t.R3, 0);
                if (TaggedNumber(u.Valore2) != 0) {
                    EXPECT_NEAR(AngleApart(TaggedNumber(t.Valore1), TaggedNumber(u.Valore1) + Pi),
                                0, 1e-9);
                    EXPECT_NEAR(AngleApart(TaggedNumber(t.Valore2), TaggedNumber(u.Valore2) + Pi),
                                0, 1e-9);
                }
            }
        }
    }
}

TEST_F(DigitStrokesTest, AnyOtherDigitDrawsTheRoutinesFirstGlyph) {
    // drawWith bypasses the choice of routine. Cifre0124 draws the 1 for any digit it does not
    // draw itself, Cifre5679 draws the 5, and Cifra8 draws the 8.
    const Drawn one = drawWith(&DigitRoutines::Cifre0124, 1);
    for (double d : {3.0, 5.5, 8.0, -1.0}) {
        EXPECT_EQ(drawWith(&DigitRoutines::Cifre0124, d).lines, one.lines) << d;
    }
    const Drawn five = drawWith(&DigitRoutines::Cifre5679, 5);
    for (double d : {0.0, 1.0, 2.0, 3.0, 4.0, 8.0, 5.5}) {
        const Drawn other = drawWith(&DigitRoutines::Cifre5679, d);
        EXPECT_EQ(other.lines, five.lines) << d;
        // The 5 has no circle, so a foreign digit sent to Cifre5679 must not store the 6's or 9's
        // circles either.
        EXPECT_TRUE(other.figures.empty()) << d;
    }
    const Drawn eight = drawWith(&DigitRoutines::Cifra8, 8);
    EXPECT_EQ(drawWith(&DigitRoutines::Cifra8, 2).lines, eight.lines);
    // and the digits each routine does draw are told apart
    EXPECT_NE(drawWith(&DigitRoutines::Cifre0124, 4).lines, one.lines);
    EXPECT_NE(drawWith(&DigitRoutines::Cifre5679, 7).lines, five.lines);
}

TEST_F(DigitStrokesTest, NoHeightDrawsNoCallAtAll) {
    for (const testing::NoHeight& c : testing::kNoHeights) {
        SCOPED_TRACE(c.text);
        f.txtArabi.setText(c.text);
        f.txtNumbersize.setText("0.3");  // not the digits' height
        dati.FattoreUnita = c.unitFactor;
        for (double d = 0; d <= 9; ++d) {
            draw(d);
        }
        // 5.5 goes to Cifre5679, so the fallback glyph is covered as well.
        draw(5.5);
        // Checked once, after all eleven draws for this height text.
        EXPECT_TRUE(canvasEmpty());
    }
}

}  // namespace
}  // namespace merivane
