/*
 * Pins the angle helpers a run calls. Atn2 gives a direction within one turn, ArcSin and ArcCos
 * rest on an arctangent and fail at and beyond one, GradiToOre and SplitSexagesimal cut a value
 * into whole, minutes and seconds, and NormalizzaGradi folds degrees into one turn. Failures come
 * as RunTimeError, whose kind tells a division by zero from an invalid argument.
 */
#include "runtime/angle_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/constants.h"
#include "runtime/run_time_error.h"

namespace merivane {
namespace {

struct Atn2Case {
    double y, x, expected;
};

class Atn2Quadrants : public ::testing::TestWithParam<Atn2Case> {};

TEST_P(Atn2Quadrants, GivesTheDirectionInOneTurn) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(Atn2(c.y, c.x), c.expected);
}

// Each expected value is atan(y/x) moved into its quadrant: plus the truncated pi when x is
// negative, plus twice it when only y is negative; for example, (-1, 1) gives -0.785... +
// 6.283185308.
INSTANTIATE_TEST_SUITE_P(
    AngleHelpers, Atn2Quadrants,
    ::testing::Values(Atn2Case{1, 1, std::atan(1.0)},                  // first quadrant
                      Atn2Case{1, -1, std::atan(-1.0) + 3.141592654},  // second
                      Atn2Case{-1, -1, std::atan(1.0) + 3.141592654},  // third
                      Atn2Case{-1, 1, std::atan(-1.0) + 6.283185308},  // fourth
                      Atn2Case{0, 5, 0.0},                             // on +x
                      Atn2Case{0, -5, 3.141592654}));                  // on -x: the truncated pi

// With x zero the quotient y/x has no value, so every point on the y axis, the origin too, fails.
TEST(AngleHelpers, Atn2FailsOnTheYAxis) {
    EXPECT_THROW(Atn2(2, 0), RunTimeError);
    EXPECT_THROW(Atn2(-2, 0), RunTimeError);
    EXPECT_THROW(Atn2(0, 0), RunTimeError);
}

TEST(AngleHelpers, ArcSinAndArcCosInsideTheirDomain) {
    EXPECT_EQ(ArcSin(0), 0.0);
    EXPECT_DOUBLE_EQ(ArcSin(0.5), std::atan(0.5 / std::sqrt(0.75)));
    EXPECT_DOUBLE_EQ(ArcSin(-0.5), -std::atan(0.5 / std::sqrt(0.75)));
    EXPECT_DOUBLE_EQ(ArcCos(0), 3.141592654 / 2);
    EXPECT_DOUBLE_EQ(ArcCos(0.5), 3.141592654 / 2 - std::atan(0.5 / std::sqrt(0.75)));
}

TEST(AngleHelpers, ArcSinAndArcCosFailAtAndBeyondOne) {
    for (double x : {1.0, -1.0, 1.0000001, -1.0000001, 2.0}) {
        SCOPED_TRACE(x);
        EXPECT_THROW(ArcSin(x), RunTimeError);
        EXPECT_THROW(ArcCos(x), RunTimeError);
    }
}

// ArcSin(x) is atan(x / sqrt(1 - x*x)): at one the root is zero and the quotient divides by it,
// while beyond one the root is of a negative number.
TEST(AngleHelpers, ArcSinAtOneIsADivisionByZeroAndBeyondOneAnInvalidArgument) {
    try {
        ArcSin(1);
        FAIL() << "ArcSin(1) must fail";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.kind(), RunTimeErrorKind::DivisionByZero);
    }
    try {
        ArcSin(1.0000001);
        FAIL() << "ArcSin(1.0000001) must fail";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.kind(), RunTimeErrorKind::InvalidArgument);
    }
}

struct HoursCase {
    double degrees, hours, minutes, seconds;
};

// Degrees become hours at 15 per hour, and the hours are floored: -22.5 is -1.5 h, whose floor is
// -2, leaving 0.5 h, or 30 minutes; 0.01 degrees is 0.01/15 h, which is 2.4 seconds.
TEST(AngleHelpers, GradiToOreSplitsWithFloor) {
    const HoursCase cases[] = {
        {22.5, 1, 30, 0},
        {-22.5, -2, 30, 0},  // the next lower hour, minutes positive
        {0.01, 0, 0, 2.4},
        {15, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        double minutes = -1, seconds = -1;
        EXPECT_EQ(GradiToOre(c.degrees, minutes, seconds), c.hours);
        EXPECT_EQ(minutes, c.minutes);
        EXPECT_NEAR(seconds, c.seconds, 1e-9);
    }
}

// Seconds that print as 60 with their decimals are the next minute, and 60
// minutes the next whole: a time of 17.9999999 hours prints as 18 0 0.00,
// never as 17 59 60.00.
TEST(AngleHelpers, SplitSexagesimalCarriesSecondsThatRoundTo60) {
    struct Case {
        double value;
        int decimals;
        double whole, minutes, seconds;
    };
    const Case cases[] = {
        {17.9999999, 2, 18, 0, 0},  // 59 59.9996 s round to 60.00
        {17.9999999, 5, 17, 59, 59.99964},
        {10.1, 4, 10, 6, 0},  // 5 min 59.99999999 s in binary
        {10.5, 2, 10, 30, 0},
        {12.2345, 2, 12, 14, 4.2},
        {0.999999999, 2, 1, 0, 0},  // the carry reaches the whole
    };
    // With 2 decimals, 17.9999999 leaves 59 minutes and 59.99964 seconds, which round to 60.00;
    // the carry makes 60 minutes and then 18 whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.decimals));
        const Sexagesimal parts = SplitSexagesimal(c.value, c.decimals);
        EXPECT_EQ(parts.whole, c.whole);
        EXPECT_EQ(parts.minutes, c.minutes);
        EXPECT_NEAR(parts.seconds, c.seconds, 1e-5);
    }
}

// Whole turns split by sign: 360 and 720 give 0, but 0 and -360 give 360; other values land within
// one turn, so -10 gives 350.
TEST(AngleHelpers, NormalizzaGradiKeepsOneTurn) {
    const std::pair<double, double> cases[] = {
        {370, 10}, {360, 0}, {720, 0}, {0, 360}, {-10, 350}, {-360, 360}, {-370, 350}, {45.5, 45.5},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_DOUBLE_EQ(NormalizzaGradi(in), out) << in;
    }
}

}  // namespace
}  // namespace merivane
