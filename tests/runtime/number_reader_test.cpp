#include "runtime/number_reader.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expect_run_time_error.h"
#include "runtime/number_text.h"

namespace merivane {
namespace {

struct ReadCase {
    std::string text;
    double expected;
};

class ValTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(LeadingNumber, ValTest,
                         ::testing::Values(
                             // Digits, one point, sign.
                             ReadCase{"12.5", 12.5}, ReadCase{"-.25", -0.25}, ReadCase{" .5", 0.5},
                             ReadCase{"+7", 7}, ReadCase{"5.", 5}, ReadCase{"0045", 45},
                             // Any other character ends the number.
                             ReadCase{"45,5", 45}, ReadCase{"1-.2", 1}, ReadCase{"1.2.3", 1.2},
                             ReadCase{"12.5abc", 12.5}, ReadCase{"1 2", 1}, ReadCase{"1d5", 1},
                             // No leading number.
                             ReadCase{"abc", 0}, ReadCase{"", 0}, ReadCase{".", 0},
                             ReadCase{"-", 0}, ReadCase{"+-1", 0}, ReadCase{"\n5", 0},
                             // Blanks and tabs before the number are skipped.
                             ReadCase{"  \t 12.5", 12.5}, ReadCase{"\t-3", -3},
                             // Exponents, as Str writes them.
                             ReadCase{"1e3", 1000}, ReadCase{"1E-2", 0.01},
                             ReadCase{"2.5e+2x", 250}, ReadCase{" 1E-05", 1e-5},
                             ReadCase{"-1.5E+20", -1.5e20},
                             // An exponent letter without digits is not part of the number.
                             ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"3E-x", 3},
                             // Too small for a double reads 0.
                             ReadCase{"1e-999", 0}));

TEST(Val, NegativeZeroReadsAsPlainZero) {
    EXPECT_FALSE(std::signbit(Val("-0")));
    EXPECT_FALSE(std::signbit(Val("-0.000")));
}

TEST(Val, NumberBeyondDoubleRangeIsOverflow) {
    for (const std::string& text :
         std::vector<std::string>{"1e999", "-1e999", " 0.0001e400", std::string(400, '9')}) {
        EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow, [&] { Val(text); })) << text;
    }
}

// Every decimal reads as the correctly rounded double, the one the standard
// conversion gives, whether its digits fit a short whole number or not: the
// shapes of the world outline's and the boxes' numbers, those that need more
// digits than a double holds exactly, and ten thousand drawn at random.
TEST(Val, ReadsEveryDecimalCorrectlyRounded) {
    std::vector<std::string> texts = {"0.1",
                                      "37.2910",
                                      "-179.9999",
                                      "2.675",
                                      "9007199254740992",
                                      "9007199254740993",
                                      "0.3000000000000000444",
                                      "123456789012345.6",
                                      "1.0000000000000000000001",
                                      "0.0000000000000000000001",
                                      "0.00000000000000000000001",
                                      "-0.0000001",
                                      "4503599627370497.5",
                                      "45." + std::string(100000, '7')};
    std::mt19937_64 draw(54);
    for (int k = 0; k < 10000; ++k) {
        const std::string digits = std::to_string(draw() >> (draw() % 64));
        const std::size_t point = draw() % (digits.size() + 1);
        texts.push_back((draw() % 2 ? "-" : "") + digits.substr(0, point) + "." +
                        digits.substr(point));
    }
    for (const std::string& text : texts) {
        const double expected = std::strtod(text.c_str(), nullptr);
        EXPECT_EQ(Val(text), expected == 0 ? 0.0 : expected) << text.substr(0, 40);
    }
}

TEST(Val, ReadsBackWhatStrWrites) {
    for (const double x : {22.184, -0.25, 1e-5, -1.5e20, 123456789012345.0, 0.0917}) {
        EXPECT_EQ(Val(Str(x)), x) << Str(x);
    }
}

TEST(NumberText, ReadsAWholeNumberTextWithBlanksAround) {
    EXPECT_EQ(NumberText(" 12.5 "), 12.5);
    EXPECT_EQ(NumberText("\t-3e2"), -300);
    EXPECT_EQ(NumberText(".5"), 0.5);
}

TEST(NumberText, TextThatIsNotWhollyANumberIsTypeMismatch) {
    for (const std::string text : {"", "   ", "abc", "12a", "1,5", "1 2", "-", "."}) {
        EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::TypeMismatch, [&] { NumberText(text); }))
            << '"' << text << '"';
    }
}

TEST(NumberText, NumberBeyondDoubleRangeIsOverflow) {
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow, [] { NumberText("1e999"); }));
}

TEST(CIntText, RoundsHalfToEven) {
    const std::pair<std::string, int> cases[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"1.6", 2},
                                                 {" 1 ", 1}, {"0", 0},   {"2", 2}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CIntText(text), expected) << text;
    }
}

TEST(CIntText, FailsOnNonNumbersAndOutOfRange) {
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::TypeMismatch, [] { CIntText("x"); }));
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::TypeMismatch, [] { CIntText(""); }));
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::Overflow, [] { CIntText("1e10"); }));
}

}  // namespace
}  // namespace merivane
