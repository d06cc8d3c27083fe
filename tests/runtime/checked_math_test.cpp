/*
 * Checks the guarded arithmetic. Div, Sqr and Checked turn results that have no finite value into
 * a RunTimeError of a stated kind, and Attempt runs one statement and swallows such an error so
 * the routine goes on. ThrowsRunTimeError checks the kind as well as the type.
 */
#include "runtime/checked_math.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "expect_run_time_error.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {
namespace {

TEST(Div, DividesLikeDoubleWhenItCan) {
    EXPECT_EQ(Div(6, 3), 2);
    EXPECT_EQ(Div(1, 4), 0.25);
    EXPECT_EQ(Div(0, 5), 0);
}

// A nonzero value over zero, negative zero included, is a division by zero; 0/0 and a quotient
// past the largest double (1e308 / 1e-10 = 1e318) count as overflow.
TEST(Div, FailsWhereTheDivisionHasNoFiniteResult) {
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::DivisionByZero, [] { Div(1, 0); }));
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::DivisionByZero, [] { Div(-3, -0.0); }));
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow, [] { Div(0, 0); }));
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow, [] { Div(1e308, 1e-10); }));
}

TEST(Sqr, NegativeArgumentIsInvalid) {
    EXPECT_EQ(Sqr(4), 2);
    EXPECT_EQ(Sqr(-0.0), 0);
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::InvalidArgument, [] { Sqr(-1e-12); }));
}

TEST(Checked, PassesFiniteValuesAndRefusesTheOthers) {
    EXPECT_EQ(Checked(1.5), 1.5);
    EXPECT_EQ(Checked(-1e308), -1e308);
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow,
                                   [] { Checked(std::numeric_limits<double>::infinity()); }));
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow,
                                   [] { Checked(std::numeric_limits<double>::quiet_NaN()); }));
}

TEST(Constants, TangentOfTheTruncatedRightAngleIsLargeButFinite) {
    // The cut value of pi keeps tan(90 degrees) a number, not a failure.
    for (const double angle : {HalfPi, 90 * Pi / 180}) {
        EXPECT_TRUE(std::isfinite(std::tan(angle)));
        EXPECT_GT(std::fabs(std::tan(angle)), 1e9);
        EXPECT_NO_THROW(Checked(std::tan(angle)));
    }
}

// The throw leaves Div before the assignment, so v keeps 5 and Attempt returns false; a statement
// that completes returns true.
TEST(Attempt, FailedAssignmentLeavesTheVariableAsItWas) {
    double v = 5;
    EXPECT_FALSE(Attempt([&] { v = Div(1, 0); }));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(Attempt([&] { v = Div(1, 4); }));
    EXPECT_EQ(v, 0.25);
}

TEST(Attempt, RoutineGoesOnWithItsNextStatement) {
    double a = 0, b = 0, c = 0;
    Attempt([&] { a = Sqr(9); });
    Attempt([&] { b = Sqr(-1); });
    Attempt([&] { c = Div(a, 2); });
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1.5);
}

// Only RunTimeError is contained; any other exception passes through Attempt.
TEST(Attempt, OtherExceptionsAreNotContained) {
    EXPECT_THROW(Attempt([] { throw std::logic_error("a fault of the program"); }),
                 std::logic_error);
}

}  // namespace
}  // namespace merivane
