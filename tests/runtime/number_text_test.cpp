/*
 * Pins down the text forms a double can take. Str writes fifteen significant digits with a leading
 * blank or minus and no zero before the point. ExactStr writes as many digits as reading back
 * needs, and StrRounded rounds before writing. JoinedNumber writes the plain form with a chosen
 * separator, and PrintedNumber is Str with a trailing blank. Val from the number reader checks the
 * round trips, and every form must refuse infinity and NaN with Overflow.
 */
#include "runtime/number_text.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "expect_run_time_error.h"
#include "runtime/number_reader.h"

namespace merivane {
namespace {

struct TextCase {
    double x;
    std::string expected;
};

// Lets a failing parameter print as the value and the text expected for it.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.x << " -> \"" << c.expected << '"';
}

class StrTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StrTest, WritesTheNumberToTextForm) {
    EXPECT_EQ(Str(GetParam().x), GetParam().expected);
}

// Str turns to exponent form past fifteen digits before the point or below 1E-04.
// 999999999999999.9 needs sixteen digits at fifteen significant, so it rounds to 1E+15, and
// 0.00001 gives 1E-05 with a two-digit exponent.
INSTANTIATE_TEST_SUITE_P(
    NumberToText, StrTest,
    ::testing::Values(
        // Blank before a number >= 0, "-" before a negative, no 0 before the point.
        TextCase{0, " 0"}, TextCase{-0.0, " 0"}, TextCase{0.5, " .5"}, TextCase{-0.25, "-.25"},
        TextCase{-0.5, "-.5"}, TextCase{0.0917, " .0917"}, TextCase{100, " 100"},
        TextCase{-1, "-1"}, TextCase{22.184, " 22.184"}, TextCase{45.5, " 45.5"},
        // 15 significant digits, no trailing zeros.
        TextCase{0.1 + 0.2, " .3"}, TextCase{1.0 / 3, " .333333333333333"},
        TextCase{2.0 / 3, " .666666666666667"}, TextCase{-2.0 / 3, "-.666666666666667"},
        TextCase{123456789012345.0, " 123456789012345"},
        TextCase{999999999999999.0, " 999999999999999"}, TextCase{0.0001, " .0001"},
        TextCase{-0.00012345, "-.00012345"},
        // Exponent form only beyond 15 digits before the point or below 1E-04.
        TextCase{1e15, " 1E+15"}, TextCase{999999999999999.9, " 1E+15"},
        TextCase{1234567890123456.0, " 1.23456789012346E+15"}, TextCase{-1.5e20, "-1.5E+20"},
        TextCase{0.00001, " 1E-05"}, TextCase{-0.000012345, "-1.2345E-05"},
        TextCase{1e100, " 1E+100"}, TextCase{1e-300, " 1E-300"}));

// Every digit the double needs, so that reading the text gives it back to
// its last bit, where 15 digits would not.
TEST(ExactStr, WritesEveryDigitTheNumberNeedsToReadBack) {
    struct Case {
        double x;
        std::string expected;
    };
    // 45 * 3.141592654 / 180 shows that the read-back form can stop well short of seventeen
    // digits: .7853981635 already gives the same double.
    const Case cases[] = {
        {0, " 0"},
        {0.1, " .1"},
        {-0.25, "-.25"},
        {1.0 / 3, " .3333333333333333"},
        {-14.001942162565172, "-14.001942162565172"},
        {45 * 3.141592654 / 180, " .7853981635"},
        {0.1 + 0.2, " .30000000000000004"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExactStr(c.x), c.expected) << c.x;
    }
    // Each value needs more than fifteen significant digits, so Str's text reads back as a
    // different double while ExactStr's reads back bit for bit.
    for (const double x : {1.0 / 3, 0.1 + 0.2, -14.001942162565172, 1e-7 / 3, 6.02e23 / 9}) {
        EXPECT_EQ(Val(ExactStr(x)), x) << ExactStr(x);
        EXPECT_NE(Val(Str(x)), x) << Str(x);  // where fifteen digits lose it
    }
}

TEST(StrRounded, RoundsHalfToEvenBeforeWriting) {
    struct Case {
        double x;
        int decimals;
        std::string expected;
    };
    // Rounding to the given decimals goes half to even: 0.125 and 0.375, both exact in binary,
    // give .12 and .38. -0.000001 at five places rounds to zero and prints as a positive 0, and
    // -45.000004 loses its trailing zeros.
    const Case cases[] = {{1.23456789, 5, " 1.23457"}, {0.125, 2, " .12"},
                          {0.375, 2, " .38"},          {2.82, 2, " 2.82"},
                          {-0.000001, 5, " 0"},        {-45.000004, 5, "-45"}};
    for (const Case& c : cases) {
        EXPECT_EQ(StrRounded(c.x, c.decimals), c.expected) << c.x;
    }
}

class JoinedNumberTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(JoinedNumberTest, WritesThePlainForm) {
    EXPECT_EQ(JoinedNumber(GetParam().x, '.'), GetParam().expected);
}

// Unlike Str, the plain form has no leading blank and keeps the 0 before the point. It still uses
// fifteen digits and the same exponent thresholds, as 1e-5 and 1e15 show.
INSTANTIATE_TEST_SUITE_P(PlainForm, JoinedNumberTest,
                         ::testing::Values(TextCase{0.5, "0.5"}, TextCase{-0.25, "-0.25"},
                                           TextCase{0, "0"}, TextCase{-0.0, "0"},
                                           TextCase{20, "20"}, TextCase{-123.5, "-123.5"},
                                           TextCase{1.97, "1.97"}, TextCase{0.1 + 0.2, "0.3"},
                                           TextCase{1.0 / 3, "0.333333333333333"},
                                           TextCase{1e-5, "1E-05"}, TextCase{1.5e20, "1.5E+20"},
                                           TextCase{1e15, "1E+15"}));

// The separator replaces the point in an exponent form's mantissa too, and a whole number gets
// none.
TEST(JoinedNumber, TakesTheGivenDecimalSeparator) {
    EXPECT_EQ(JoinedNumber(0.5, ','), "0,5");
    EXPECT_EQ(JoinedNumber(-123.25, ','), "-123,25");
    EXPECT_EQ(JoinedNumber(1.5e20, ','), "1,5E+20");
    EXPECT_EQ(JoinedNumber(42, ','), "42");
}

// The blank is appended to Str's text, so a non-negative value has a blank on both sides and a
// negative value only after it.
TEST(PrintedNumber, IsStrWithOneTrailingBlank) {
    EXPECT_EQ(PrintedNumber(23.445), " 23.445 ");
    EXPECT_EQ(PrintedNumber(-1), "-1 ");
    EXPECT_EQ(PrintedNumber(0), " 0 ");
    EXPECT_EQ(PrintedNumber(-0.0), " 0 ");
    EXPECT_EQ(PrintedNumber(0.5), " .5 ");
    EXPECT_EQ(PrintedNumber(999), " 999 ");  // a DXF code line
}

// All four writers, Format included, report a non-finite value as Overflow rather than
// InvalidArgument.
TEST(NumberForms, RefuseInfinityAndNaN) {
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double x : values) {
        EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow, [&] { Str(x); }));
        EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow, [&] { JoinedNumber(x, '.'); }));
        EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow, [&] { PrintedNumber(x); }));
        EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow, [&] { Format(x, "0.00"); }));
    }
}

}  // namespace
}  // namespace merivane
