/*
 * Checks RoundHalfEven and Truncate from runtime/number_text.h. Each function gets a table of
 * cases run as a parameterized suite. Single tests cover a signed zero, overflow at the largest
 * double, negative decimals and the text JoinedNumber makes of a truncated value. Results are
 * compared with EXPECT_EQ, so each must be exactly the double that the expected literal gives.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "expect_run_time_error.h"
#include "runtime/number_text.h"

namespace merivane {
namespace {

// One case for either suite: the value, how many decimals to keep, and the double the function
// must return.
struct RoundCase {
    double x;
    int decimals;
    double expected;
};

// gtest calls this to show a failing parameter as readable text rather than as the struct's raw
// bytes.
void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.x << " to " << c.decimals << " decimals -> " << c.expected;
}

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, RoundsTheDecimalValue) {
    const RoundCase& c = GetParam();
    // Exact comparison: 0.125 to 2 decimals must give the very double 0.12, since 2 is the even
    // digit; 0.375 must give 0.38, since 7 is odd.
    EXPECT_EQ(RoundHalfEven(c.x, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Round, RoundHalfEvenTest,
                         ::testing::Values(
                             // Exact halves go to the even digit.
                             RoundCase{2.5, 0, 2}, RoundCase{3.5, 0, 4}, RoundCase{-2.5, 0, -2},
                             RoundCase{0.5, 0, 0}, RoundCase{0.125, 2, 0.12},
                             RoundCase{0.375, 2, 0.38},
                             // Halves as written, though the binary value lies just below or above:
                             // 2.665 is 2.66500000000000003..., 2.675 is 2.67499999999999982...
                             RoundCase{2.665, 2, 2.66}, RoundCase{2.675, 2, 2.68},
                             RoundCase{1.000005, 5, 1}, RoundCase{1.000015, 5, 1.00002},
                             // Not halves.
                             RoundCase{45.123456789, 5, 45.12346},
                             RoundCase{-45.123454, 5, -45.12345}, RoundCase{0.1 + 0.2, 5, 0.3},
                             RoundCase{9.999996, 5, 10}, RoundCase{1e20, 5, 1e20},
                             RoundCase{1.5, 3, 1.5}));

// -0.000004 at 5 decimals rounds to zero. EXPECT_EQ cannot tell -0 from +0, so signbit checks the
// sign too.
TEST(RoundHalfEven, NegativeRoundedToZeroIsPlainZero) {
    const double rounded = RoundHalfEven(-0.000004, 5);
    EXPECT_EQ(rounded, 0);
    EXPECT_FALSE(std::signbit(rounded));
}

// The largest double at 0 decimals must raise the Overflow kind of run-time error.
TEST(RoundHalfEven, RoundingPastTheLargestDoubleIsOverflow) {
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow,
                                   [] { RoundHalfEven(std::numeric_limits<double>::max(), 0); }));
}

class TruncateTest : public ::testing::TestWithParam<RoundCase> {};

// Towards minus infinity: 2.5 at 0 decimals gives 2 and -2.5 gives -3, so a negative value moves
// away from zero.
TEST_P(TruncateTest, CutsTowardsMinusInfinityInBinary) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(Truncate(c.x, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Truncate, TruncateTest,
    ::testing::Values(
        // 0.29 * 100000 is 28999.999999999996: the binary product is cut, not 0.29.
        RoundCase{0.29, 5, 0.28999}, RoundCase{1.2345678, 5, 1.23456},
        // A negative value moves away from zero.
        RoundCase{-1.2345678, 5, -1.23457}, RoundCase{-0.00001, 4, -0.0001}, RoundCase{-2.5, 0, -3},
        RoundCase{2.5, 0, 2}, RoundCase{0.123456789, 4, 0.1234}, RoundCase{-0.12345, 4, -0.1235},
        RoundCase{42, 5, 42}));

// The truncated double must print as the short decimal, with '.' as the separator, and not as a
// long binary expansion.
TEST(Truncate, FeedsThePlainFormWithoutBinaryNoise) {
    EXPECT_EQ(JoinedNumber(Truncate(0.29, 5), '.'), "0.28999");
    EXPECT_EQ(JoinedNumber(Truncate(-1.2345678, 5), '.'), "-1.23457");
}

// Both functions refuse a negative count of decimals with InvalidArgument.
TEST(Rounding, NegativeDecimalsAreRefused) {
    EXPECT_TRUE(
        ThrowsRunTimeError(RunTimeErrorKind::InvalidArgument, [] { RoundHalfEven(1, -1); }));
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::InvalidArgument, [] { Truncate(1, -1); }));
}

}  // namespace
}  // namespace merivane
