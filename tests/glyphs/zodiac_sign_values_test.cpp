// Worked values of the zodiac signs: the arc angles as the canvas receives
// them, the chains' points, chosen calls, Leo's construction, and where the
// chains of the last three signs begin and end.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "glyphs/leo_construction.h"
#include "zodiac_fixture.h"

namespace merivane {
namespace {

using testing::ExpectNear;
using testing::SignCall;
using testing::ZodiacTest;

// Each case draws one sign at the origin and checks the arc numbered `call`. Direction 90 is
// upright, and direction 0 shifts every angle by minus a quarter turn. Libra's second arc, for
// example, runs 0 to pi upright; at direction 0 its start becomes -pi/2, folded once to
// 4.712388981, and its end becomes pi/2, 1.570796327.
TEST_F(ZodiacTest, ArcAnglesAreTheDirectionPlusTheirConstantFoldedOnce) {
    const struct {
        const char* sign;
        ZodiacSignRoutine draw;
        // Degrees, as the sign routines take them.
        double direction;
        int call;  // numbered from 1
        double start, end;
        // True where the canvas must receive the very double written in the table, compared with
        // EXPECT_EQ; false cases allow 1e-10.
        bool exact;
    } cases[] = {
        {"Libra", SegnoBilancia, 90, 1, 6.1398377391, 3.2849402229, false},
        {"Libra", SegnoBilancia, 90, 2, 0, 3.141592654, true},
        {"Libra", SegnoBilancia, 0, 1, 4.5690414121, 1.7141438959, false},
        {"Libra", SegnoBilancia, 0, 2, 4.712388981, 1.570796327, false},  // start folded
        {"Gemini", SegnoGemelli, 90, 1, 4.1557896629, 5.2689882991, false},
        {"Gemini", SegnoGemelli, 90, 2, 4.4058885694, 5.0188893926, false},
        {"Gemini", SegnoGemelli, 90, 3, 1.2642959154, 1.8772967386, false},
        {"Gemini", SegnoGemelli, 90, 4, 1.0141970089, 2.1273956451, false},
        {"Gemini", SegnoGemelli, 0, 3, 5.9766848964, 0.3065004116, false},  // start folded
        {"Gemini", SegnoGemelli, 0, 4, 5.7265859899, 0.5565993181, false},
        {"Taurus", SegnoToro, 90, 1, 2.1817378606, 0.9598547934, false},
        {"Taurus", SegnoToro, 90, 3, 3.3804505055, 4.3029347384, false},
        {"Taurus", SegnoToro, 90, 4, 5.1218432236, 6.0443274565, false},
        {"Taurus", SegnoToro, 90, 5, 3.6740967524, 5.7506812096, false},
        {"Taurus", SegnoToro, 0, 1, 0.6109415336, 5.6722437744, false},  // end folded
        {"Taurus", SegnoToro, 0, 3, 1.8096541785, 2.7321384114, false},
        {"Taurus", SegnoToro, 0, 4, 3.5510468966, 4.4735311295, false},
        {"Taurus", SegnoToro, 0, 5, 2.1033004254, 4.1798848826, false},
        {"Aquarius", SegnoAcquario, 90, 1, 4.0903924207, 5.3343855413, false},
        {"Aquarius", SegnoAcquario, 90, 5, 0.9487997667, 2.1927928873, false},
        {"Aquarius", SegnoAcquario, 0, 1, 2.5195960937, 3.7635892143, false},
        {"Aquarius", SegnoAcquario, 0, 5, 5.6611887477, 0.6219965603, false},    // start folded
        {"Aquarius", SegnoAcquario, 200, 1, 6.0102545982, 0.9710624107, false},  // end folded
        {"Scorpio", SegnoScorpione, 90, 1, 0, 3.141592654, true},
        // The tail ends at exactly 2 pi, which is not folded to 0 (a whole
        // circle).
        {"Scorpio", SegnoScorpione, 90, 16, 3.141592654, 6.283185308, true},
        {"Scorpio", SegnoScorpione, 0, 1, 4.712388981, 1.570796327, false},
        {"Scorpio", SegnoScorpione, 0, 16, 1.570796327, 4.712388981, false},
        {"Virgo", SegnoVergine, 90, 1, 0, 3.141592654, true},
        {"Virgo", SegnoVergine, 90, 8, 0, 3.141592654, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.sign << " at " << c.direction << ", call " << c.call);
        // at() turns the 1-based call number into an index and throws instead of reading past the
        // end when a sign draws fewer calls than the case names.
        const SignCall arc = draw(c.draw, {0, 0}, c.direction).at(c.call - 1);
        ASSERT_EQ(arc.kind, 'A');
        // The exact cases are the upright half and whole turns, where no arithmetic on the
        // direction should leave any rounding.
        if (c.exact) {
            EXPECT_EQ(arc.start, c.start);
            EXPECT_EQ(arc.end, c.end);
        } else {
            // The tolerance matches the ten decimals the table is written with.
            EXPECT_NEAR(arc.start, c.start, 1e-10);
            EXPECT_NEAR(arc.end, c.end, 1e-10);
        }
    }
}

// The dial points of a run of chord calls, in the order the run walks them:
// each chord shares one end with the next.
std::vector<PlanePoint> RunPoints(const std::vector<SignCall>& calls, int first, int chords) {
    // Two ends closer than 1e-12 count as one shared point of the chain.
    const auto same = [](PlanePoint a, PlanePoint b) {
        return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-12;
    };
    // The run's first point is the end of the head chord that the next chord does not share. So
    // when dial1 touches the second chord, the walk starts from dial2; a single chord starts from
    // dial1.
    const SignCall& head = calls.at(first - 1);
    PlanePoint at = head.dial1();
    if (chords > 1) {
        const SignCall& next = calls.at(first);
        if (same(at, next.dial1()) || same(at, next.dial2())) {
            at = head.dial2();
        }
    }
    // The result holds chords + 1 points: the start plus the far end of each chord.
    std::vector<PlanePoint> points{at};
    for (int k = 0; k < chords; ++k) {
        const SignCall& chord = calls.at(first - 1 + k);
        EXPECT_EQ(chord.kind, 'L');
        // A chord that does not touch the current point breaks the chain; the walk still goes on
        // from its dial1 so later chords are checked too.
        EXPECT_TRUE(same(at, chord.dial1()) || same(at, chord.dial2())) << "chord " << first + k;
        // Step to whichever end of the chord the walk did not arrive at.
        at = same(at, chord.dial1()) ? chord.dial2() : chord.dial1();
        points.push_back(at);
    }
    return points;
}

void ExpectPoints(const std::vector<PlanePoint>& actual, const std::vector<PlanePoint>& expected,
                  double tolerance) {
    // On a size mismatch the comparison stops, so the loop never indexes past either vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        ExpectNear(actual[k], expected[k], tolerance);
    }
}

// Compares the raw canvas ends p1 and p2, not the dial points. The canvas Y is the dial Y negated,
// so Pisces' first chord has p1 (-12.485, -5.596) while its dial point is (-12.485, 5.596).
void ExpectLine(const SignCall& call, double x1, double y1, double x2, double y2, int colour,
                double tolerance) {
    ASSERT_EQ(call.kind, 'L');
    EXPECT_NEAR(call.p1.X, x1, tolerance);
    EXPECT_NEAR(call.p1.Y, y1, tolerance);
    EXPECT_NEAR(call.p2.X, x2, tolerance);
    EXPECT_NEAR(call.p2.Y, y2, tolerance);
    EXPECT_EQ(call.colour, colour);
}

// Drawn at the fixture's default height and anchor, in design units where the box runs from -28 to
// 28.
TEST_F(ZodiacTest, PiscesOpensItsChainsToTheCornersOfItsBox) {
    const std::vector<SignCall> calls = draw(SegnoPesci);
    // The far chain, calls 1 to 6, opens from (-12, 0) to the box corner (-28, 28).
    const std::vector<PlanePoint> far = RunPoints(calls, 1, 6);
    ExpectPoints(far,
                 {{-12, 0},
                  {-12.4854070, 5.5960552},
                  {-13.9271283, 11.0249496},
                  {-16.2820979, 16.1245155},
                  {-19.4799701, 20.7424228},
                  {-23.4252206, 24.7407290},
                  {-28, 28}},
                 1e-7);
    // The near chain, calls 25 to 30, starts closer in at (-6, 0) and closes on the same corner.
    const std::vector<PlanePoint> near = RunPoints(calls, 25, 6);
    ExpectPoints(near,
                 {{-6, 0},
                  {-6.7071608, 6.3449273},
                  {-8.7939377, 12.3784619},
                  {-12.1579170, 17.8044938},
                  {-16.6340033, 22.3567273},
                  {-22.0025220, 25.8117505},
                  {-28, 28}},
                 1e-7);
    // The opening angles, six steps of a chain each: T1 and T2.
    EXPECT_NEAR(6 * std::atan2(far[1].Y, far[1].X + 44.5) * 180 / Pi, 59.4897626, 1e-6);
    // The same check for the near chain: six times the angle of its first step, seen from
    // (-34.8181818, 0), gives its opening T2.
    EXPECT_NEAR(6 * std::atan2(near[1].Y, near[1].X + 34.8181818) * 180 / Pi, 76.3144532, 1e-6);
    // The first chord is passed from P1; the chain's six chords from
    // P1, P1, P3, P3, P4, P5.
    ExpectLine(calls[0], -12.4854070, -5.5960552, -12, 0, 11, 1e-7);
    // Index into `far` of each chord's dial1, the end passed first.
    const int firstEnds[] = {1, 1, 3, 3, 4, 5};
    for (int k = 0; k < 6; ++k) {
        ExpectNear(calls[k].dial1(), far[firstEnds[k]], 1e-12);
    }
    // The sign ends with a circle of radius 6 about the anchor.
    const SignCall& circle = calls.back();
    ASSERT_EQ(circle.kind, 'C');
    ExpectNear(circle.p1, {0, 0}, 1e-12);
    EXPECT_DOUBLE_EQ(circle.radius, 6);
}

TEST_F(ZodiacTest, CapricornsChainsAndLastCalls) {
    const std::vector<SignCall> calls = draw(SegnoCapricorno);
    // The first chain, calls 1 to 6, runs up from below the anchor to (5.03, 22.72).
    ExpectPoints(RunPoints(calls, 1, 6),
                 {{-7.8922929, -2.2173199},
                  {-7.2019314, 2.5381713},
                  {-5.8843644, 7.1593522},
                  {-3.9630676, 11.5638856},
                  {-1.4722734, 15.6732943},
                  {1.5436388, 19.4143595},
                  {5.0309335, 22.7204254}},
                 1e-7);
    // The third chain, calls 13 to 18, ends at (9, -19), the bottom of the circles centred at (9,
    // -13.5) that chains 4 and 5 follow.
    ExpectPoints(RunPoints(calls, 13, 6),
                 {{-4.9754530, -4.1713182},
                  {-4.6852585, -7.9518974},
                  {-3.3912230, -11.5159491},
                  {-1.1882664, -14.6020429},
                  {1.7620199, -16.9838076},
                  {5.2432265, -18.4865360},
                  {9, -19}},
                 1e-7);
    // Chain 4 runs clockwise from 360 degrees to 270 and chain 5 back from
    // 270 to 360: both pass 315 degrees, half way.
    const double d = std::cos(Pi / 4);
    // Point 3 of a six-chord quarter circle lies at its middle, 315 degrees. For radius 8.5 about
    // (9, -13.5) that is (9 + 8.5 cos 45°, -13.5 - 8.5 sin 45°).
    ExpectNear(RunPoints(calls, 19, 6)[3], {9 + 8.5 * d, -13.5 - 8.5 * d}, 1e-7);
    // The same check for radius 5.5.
    ExpectNear(RunPoints(calls, 25, 6)[3], {9 + 5.5 * d, -13.5 - 5.5 * d}, 1e-7);
    // In canvas Y, the first chord runs from the chain's point 0 to point 1, and the second from
    // point 2 back to point 1.
    ExpectLine(calls[0], -7.8922929, 2.2173199, -7.2019314, -2.5381713, 15, 1e-7);
    ExpectLine(calls[1], -5.8843644, -7.1593522, -7.2019314, -2.5381713, 15, 1e-7);
    // The last point lies off the largest sheet at this height, where the
    // canvas keeps no point: a quarter of it.
    f.txtZodiacsize.setText("14");
    const std::vector<SignCall> quarter = draw(SegnoCapricorno);
    const std::size_t n = quarter.size();
    // The next-to-last call is a line in colour 13.
    ExpectLine(quarter[n - 2], -21 / 4.0, -24 / 4.0, -24 / 4.0, -15.20227269 / 4, 13, 1e-8);
    // The very last call is a single point in colour 14 at that line's first end.
    ASSERT_EQ(quarter[n - 1].kind, 'P');
    ExpectNear(quarter[n - 1].p1, {-21 / 4.0, -24 / 4.0}, 1e-8);
    EXPECT_EQ(quarter[n - 1].colour, 14);
}

// Drawn at the default height in design units.
TEST_F(ZodiacTest, AriesHornsRunFromTheBottomAndTheCornersAsDesigned) {
    const std::vector<SignCall> calls = draw(SegnoAriete);
    ExpectPoints(RunPoints(calls, 1, 6),
                 {{0, -28},
                  {0.8343283, -17.2245716},
                  {3.3174245, -6.7060074},
                  {7.3900966, 3.3049517},
                  {12.9552606, 12.5696649},
                  {19.8802543, 20.8672804},
                  {28, 28}},
                 1e-7);
    // The second horn, calls 13 to 18, runs from the top corner back to the anchor. The expected
    // ends carry the small offsets the sign's own numbers give, within the 1e-7 tolerance.
    ExpectPoints(RunPoints(calls, 13, 6),
                 {{28.0000007, 27.9999966},
                  {22.1663803, 24.6809810},
                  {16.7215617, 20.7565776},
                  {11.7281144, 16.2718841},
                  {7.2434210, 11.2784367},
                  {3.3190179, 5.8336179},
                  {0.0000024, -0.0000026}},
                 1e-7);
    // Canvas coordinates, Y negated: the first horn's chord starts at dial (0, -28), its bottom
    // point.
    ExpectLine(calls[0], 0, 28, 0.8343283, 17.2245716, 15, 1e-7);
    // The last chord of the second horn begins at its point near the anchor.
    ExpectLine(calls[17], 0.0000024, 0.0000026, 3.3190179, -5.8336179, 15, 1e-7);
}

// At height 0.02 one design unit is 0.02 / 56. So the hump's centre at -21 becomes -0.0075, and
// its radius of 7 becomes 0.0025.
TEST_F(ZodiacTest, VirgoAtTheDefaultHeight) {
    f.txtZodiacsize.setText("0.02");
    const std::vector<SignCall> calls = draw(SegnoVergine);
    const SignCall& hump = calls[0];
    ASSERT_EQ(hump.kind, 'A');
    ExpectNear(hump.p1, {-0.0075, -0.0075}, 1e-10);
    EXPECT_NEAR(hump.radius, 0.0025, 1e-12);
    ExpectLine(calls[8], -0.0071428571, -0.0075, -0.0071428571, 0.0064285714, 9, 1e-10);
    // Calls 20 and 43 both start from the design point (9.405592, -9.405592), where two of the
    // tail's chains meet.
    ExpectLine(calls[19], 0.0033591399, 0.0033591399, 0.0046836406, 0.0018488362, 3, 1e-10);
    ExpectLine(calls[42], 0.0033591399, 0.0033591399, 0.0025491471, 0.0042827595, 3, 1e-10);
    // Every point moves with the anchor.
    ExpectLine(draw(SegnoVergine, {1, 2})[8], 0.9928571429, -2.0075, 0.9928571429, -1.9935714286, 9,
               1e-10);
}

// WorkOutLeo returns the construction in design units; the test checks both its numbers and the
// tangencies they must satisfy.
TEST_F(ZodiacTest, LeoWorksOutItsTouchingCircles) {
    const LeoConstruction leo = WorkOutLeo();
    EXPECT_NEAR(leo.upperCentre.u, 5.5, 1e-12);
    EXPECT_NEAR(leo.upperCentre.v, 11.4335, 1e-12);
    EXPECT_NEAR(leo.outerTail, 15.953589286, 1e-9);
    EXPECT_NEAR(leo.innerTail, 18.896735294, 1e-9);
    EXPECT_NEAR(leo.connectingCentre.u, 22.495486706, 1e-9);
    EXPECT_NEAR(leo.connectingCentre.v, 4.295758490, 1e-9);
    // The tail circles touch the outer and inner upper circles from outside.
    const auto distance = [](GlyphPoint a, GlyphPoint b) {
        return std::hypot(a.u - b.u, a.v - b.v);
    };
    // A tail circle of radius r has its centre at (28, r - 28). Touching from outside means the
    // centre distance equals r plus the upper circle's radius, 16.5665 outer or 11.5665 inner.
    EXPECT_NEAR(distance({28, leo.outerTail - 28}, leo.upperCentre), leo.outerTail + 16.5665, 1e-9);
    EXPECT_NEAR(distance({28, leo.innerTail - 28}, leo.upperCentre), leo.innerTail + 11.5665, 1e-9);
    // The connecting circle touches the inner upper circle from inside and
    // the ring from outside.
    EXPECT_NEAR(distance(leo.connectingCentre, leo.upperCentre), 30 - 11.5665, 1e-9);
    // The ring, centred at (-16, -12.5) with radius 12, is touched from outside: the distance is
    // the sum.
    EXPECT_NEAR(distance(leo.connectingCentre, {-16, -12.5}), 30 + 12, 1e-9);
}

// At height 0.02 the first chord starts at the design corner (28, -28), which becomes canvas
// (0.01, 0.01).
TEST_F(ZodiacTest, LeoAtTheDefaultHeight) {
    f.txtZodiacsize.setText("0.02");
    const std::vector<SignCall> calls = draw(SegnoLeone);
    ExpectLine(calls[0], 0.01, 0.01, 0.0078009, 0.0095585, 3, 1e-7);
    // Call 19 is a circle of radius 8 design units (0.0028571), drawn in colour 2.
    const SignCall& circle = calls[18];
    ASSERT_EQ(circle.kind, 'C');
    ExpectNear(circle.p1, {-0.0060714, 0.0046429}, 1e-7);
    EXPECT_NEAR(circle.radius, 0.0028571, 1e-7);
    EXPECT_EQ(circle.colour, 2);
}

// Drawn at height 0.02, so each design unit is 0.02 / 56 on the canvas.
TEST_F(ZodiacTest, CancerAtTheDefaultHeight) {
    f.txtZodiacsize.setText("0.02");
    const std::vector<SignCall> calls = draw(SegnoCancro);
    ExpectLine(calls[0], -0.0074498750, -0.0048430929, -0.0062944329, -0.0046909761, 12, 1e-10);
    // Calls 51 and 52 are Cancer's two small circles, mirrored about the anchor at x =
    // ∓0.0070710678, each of radius 8 design units and colour 13.
    for (int k : {50, 51}) {
        const SignCall& circle = calls[k];
        ASSERT_EQ(circle.kind, 'C');
        EXPECT_NEAR(circle.p1.X, k == 50 ? -0.0070710678 : 0.0070710678, 1e-10);
        EXPECT_NEAR(circle.p1.Y, 0, 1e-12);
        EXPECT_NEAR(circle.radius, 0.0028571429, 1e-10);
        EXPECT_EQ(circle.colour, 13);
    }
    // The hundredth call is the left chord's mirror image through the anchor, give or take the
    // chains' own rounding.
    ExpectLine(calls[99], 0.0075652951, 0.0048416005, 0.0065195053, 0.0054056351, 12, 1e-10);
    // Shifting the anchor to (1, 2) moves the canvas point by (1, -2), because canvas Y is
    // negated.
    ExpectLine(draw(SegnoCancro, {1, 2})[0], 0.9925501250, -2.0048430929, 0.9937055671,
               -2.0046909761, 12, 1e-10);
}

// Cancer's points are compared after mapping them through CancerDesignPoint, so its table uses the
// design's own frame; Leo and Cancer are given to four decimals, hence the 1e-4 tolerance.
TEST_F(ZodiacTest, ChainsOfTheLastThreeSignsBeginAndEndWhereTheirDesignSays) {
    // Each run of chord calls, from its first point to its last, in the
    // order drawn: Virgo and Leo draw every chain from its end back.
    const struct {
        const char* sign;
        ZodiacSignRoutine draw;
        int first, chords;
        PlanePoint from, to;
        double tolerance;
    } cases[] = {
        {"Virgo", SegnoVergine, 20, 6, {9.405592, -9.405592}, {22, 21}, 1e-6},
        {"Virgo", SegnoVergine, 26, 6, {13.333238, -10.888777}, {28, 21}, 1e-6},
        {"Virgo", SegnoVergine, 32, 6, {1.703535, -28}, {13.333238, -10.888777}, 1e-6},
        {"Virgo", SegnoVergine, 38, 6, {1.703535, -28}, {9.405592, -9.405592}, 1e-6},
        {"Leo", SegnoLeone, 1, 6, {28, -28}, {16.9620, -0.5277}, 1e-4},
        {"Leo", SegnoLeone, 7, 6, {-5.3959, 15.3148}, {14.0430, 3.6360}, 1e-4},
        {"Leo", SegnoLeone, 13, 6, {28, -28}, {14.0430, 3.6360}, 1e-4},
        {"Leo", SegnoLeone, 20, 6, {-5.0013, -7.7012}, {-5.1642, 15.9122}, 1e-4},
        {"Leo", SegnoLeone, 26, 12, {-5.0013, -7.7012}, {-12.0768, -1.1594}, 1e-4},
        {"Leo", SegnoLeone, 38, 6, {-9.6994, 18.0233}, {16.9620, -0.5277}, 1e-4},
        {"Leo", SegnoLeone, 44, 6, {-12.0768, -1.1594}, {-9.7741, 17.8483}, 1e-4},
        // The left ring in one run with its last short chord; the right
        // ring in two, open between its points 9 and 12.
        {"Cancer", SegnoCancro, 1, 21, {-24.3388, -5.1612}, {-27.9958, -13.6768}, 1e-4},
        {"Cancer", SegnoCancro, 22, 9, {6.6612, 22.8388}, {28, 14}, 1e-4},
        {"Cancer", SegnoCancro, 31, 12, {24.3388, 5.1612}, {6.6612, 22.8388}, 1e-4},
        {"Cancer", SegnoCancro, 43, 4, {-9.9841, -27.4099}, {-2.7310, -20.8704}, 1e-4},
        {"Cancer", SegnoCancro, 47, 4, {11.4483, 27.9224}, {2.7310, 20.8704}, 1e-4},
        {"Cancer", SegnoCancro, 53, 12, {11.4483, 27.9224}, {-27.9979, -13.5814}, 1e-4},
        {"Cancer", SegnoCancro, 65, 12, {-11.4483, -27.9224}, {27.9979, 13.5814}, 1e-4},
        {"Cancer", SegnoCancro, 77, 12, {2.7310, 20.8704}, {-24.5644, -5.3926}, 1e-4},
        {"Cancer", SegnoCancro, 89, 12, {-2.7310, -20.8704}, {24.5644, 5.3926}, 1e-4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sign << " from call " << c.first);
        // RunPoints orders each run by the end the next chord does not share, so `from` is where
        // the drawing starts.
        std::vector<PlanePoint> run = RunPoints(draw(c.draw), c.first, c.chords);
        if (c.draw == SegnoCancro) {
            for (PlanePoint& p : run) {
                p = testing::CancerDesignPoint(p);
            }
        }
        ExpectNear(run.front(), c.from, c.tolerance);
        ExpectNear(run.back(), c.to, c.tolerance);
    }
}

// Checks that each chord's dial1 is the run point at the even place at or just after its own
// index.
TEST_F(ZodiacTest, ChordsOfTheLastThreeSignsArePassedFromTheEvenPlacesOfTheirRun) {
    // Virgo's first chain, drawn from its end: (P6, P5), (P4, P5), (P4, P3),
    // (P2, P3), (P2, P1), (P0, P1), each first end at an even place of the
    // run; Cancer's right ring starts its second run afresh at P12.
    const struct {
        ZodiacSignRoutine draw;
        int first, chords;
    } runs[] = {{SegnoVergine, 20, 6},
                {SegnoLeone, 26, 12},
                {SegnoCancro, 22, 9},
                {SegnoCancro, 31, 12},
                {SegnoCancro, 1, 21}};
    for (const auto& r : runs) {
        const std::vector<SignCall> calls = draw(r.draw);
        const std::vector<PlanePoint> run = RunPoints(calls, r.first, r.chords);
        for (int k = 0; k < r.chords; ++k) {
            SCOPED_TRACE(r.first + k);
            // Chord k passes first the point at place k when k is even and k + 1 when odd: chords
            // 0 to 3 start at P0, P2, P2, P4.
            const int even = k % 2 == 0 ? k : k + 1;
            ExpectNear(calls[r.first - 1 + k].dial1(), run[even], 1e-12);
        }
    }
}

}  // namespace
}  // namespace merivane
