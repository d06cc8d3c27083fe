/*
 * Checks Format against fixed cases. Each FormatCase pairs a value and a pattern of zeros, with an
 * optional point, with the exact text expected. The parameterized suites group the cases by how
 * many integer digits the pattern has, by exact halves, by negative zero and by patterns with no
 * integer digit. Separate tests cover a chosen decimal separator and the patterns Format rejects
 * with InvalidArgument.
 */
#include "runtime/number_text.h"

#include <string>

#include <gtest/gtest.h>

#include "expect_run_time_error.h"

namespace merivane {
namespace {

struct FormatCase {
    double x;
    std::string pattern;
    std::string expected;
};

// gtest calls PrintTo to name a failing parameter, so a failure shows the call and its expected
// text instead of raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << "Format(" << c.x << ", \"" << c.pattern << "\") -> \"" << c.expected << '"';
}

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, WritesThePattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.x, c.pattern), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TwoIntegerDigits, FormatTest,
    ::testing::Values(FormatCase{6.5, "00.00", "06.50"}, FormatCase{17, "00.00", "17.00"},
                      FormatCase{-1, "00.00", "-01.00"}, FormatCase{0, "00.00", "00.00"},
                      FormatCase{123.456, "00.00", "123.46"}, FormatCase{9.995, "00.00", "10.00"},
                      FormatCase{-0.004, "00.00", "00.00"}, FormatCase{6.5, "00.0000", "06.5000"},
                      FormatCase{5, "00", "05"}, FormatCase{123, "00", "123"}));

// A single 0 before the point still lets a larger value show every integer digit: 45 gives
// 45.00000 and 1e20 gives all twenty-one digits. 0.4 with the pattern 0 gives 0.
INSTANTIATE_TEST_SUITE_P(
    OneIntegerDigit, FormatTest,
    ::testing::Values(FormatCase{0.5, "0.0000", "0.5000"}, FormatCase{1.0 / 3, "0.000", "0.333"},
                      FormatCase{-2.0 / 3, "0.000", "-0.667"},
                      FormatCase{45, "0.00000", "45.00000"}, FormatCase{0.29, "0.00000", "0.29000"},
                      FormatCase{-7.5, "0.00000", "-7.50000"},
                      FormatCase{3.141592654, "0.000000", "3.141593"},
                      FormatCase{0.25, "0.0", "0.3"}, FormatCase{1234.5678, "0", "1235"},
                      FormatCase{0.4, "0", "0"},
                      FormatCase{1e20, "0.00", "100000000000000000000.00"}));

// An exact half of the decimal value goes away from zero.
INSTANTIATE_TEST_SUITE_P(Ties, FormatTest,
                         ::testing::Values(FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"},
                                           FormatCase{0.125, "0.00", "0.13"},
                                           FormatCase{2.675, "0.00", "2.68"},
                                           FormatCase{-2.665, "0.00", "-2.67"},
                                           FormatCase{1.23445, "0.0000", "1.2345"},
                                           FormatCase{0.00005, "0.0000", "0.0001"},
                                           FormatCase{-0.00005, "0.0000", "-0.0001"}));

// A value that rounds to zero has no minus sign.
INSTANTIATE_TEST_SUITE_P(NegativeZero, FormatTest,
                         ::testing::Values(FormatCase{-0.00001, "0.0000", "0.0000"},
                                           FormatCase{-0.4, "0", "0"},
                                           FormatCase{-0.0, "0.00", "0.00"},
                                           FormatCase{-0.00004, ".0000", ".0000"}));

// Without a 0 before the point, a value below one drops its integer digit, as 0.5 gives .5000 and
// -0.25 gives -.2500. A value that is 1 or more after rounding, such as 1.5 or 0.99999, still
// prints it.
INSTANTIATE_TEST_SUITE_P(NoIntegerDigit, FormatTest,
                         ::testing::Values(FormatCase{0.5, ".0000", ".5000"},
                                           FormatCase{-0.25, ".0000", "-.2500"},
                                           FormatCase{1.5, ".0000", "1.5000"},
                                           FormatCase{0, ".0000", ".0000"},
                                           FormatCase{0.99999, ".0000", "1.0000"},
                                           FormatCase{13.0 / 24, ".00000", ".54167"}));

// The third argument changes only the point written in the output; the pattern itself is still
// written with a point.
TEST(Format, TakesTheGivenDecimalSeparator) {
    EXPECT_EQ(Format(0.5, "0.0000", ','), "0,5000");
    EXPECT_EQ(Format(-6.5, "00.00", ','), "-06,50");
}

TEST(Format, RefusesPatternsItDoesNotKnow) {
    // The patterns are empty, use # placeholders, hold a stray letter, have two points or use a
    // comma; each must throw InvalidArgument rather than print anything.
    for (const std::string pattern : {"", "#.##", "0.0a", "0.0.0", "0,00"}) {
        EXPECT_TRUE(
            ThrowsRunTimeError(RunTimeErrorKind::InvalidArgument, [&] { Format(1, pattern); }))
            << '"' << pattern << '"';
    }
}

}  // namespace
}  // namespace merivane
