#include "runtime/number_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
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

// The exact decimal of m / 2^k: m times 5^k, the point k digits from the
// right.
std::string ExactBinaryFraction(std::uint64_t m, int k) {
    std::vector<int> digits;  // least significant first
    for (; m > 0; m /= 10) {
        digits.push_back(static_cast<int>(m % 10));
    }
    for (int i = 0; i < k; ++i) {
        int carry = 0;
        for (int& digit : digits) {
            const int product = digit * 5 + carry;
            digit = product % 10;
            carry = product / 10;
        }
        if (carry > 0) {
            digits.push_back(carry);
        }
    }
    while (digits.size() <= static_cast<std::size_t>(k)) {
        digits.push_back(0);
    }
    std::string text;
    for (std::size_t i = digits.size(); i-- > 0;) {
        text += static_cast<char>('0' + digits[i]);
        if (i == static_cast<std::size_t>(k)) {
            text += '.';
        }
    }
    return text;
}

// Every decimal reads as the correctly rounded double, the one the standard
// conversion gives, whether its digits fit a short whole number or not: the
// shapes of the world outline's and the boxes' numbers, those that need more
// digits than a double holds exactly, numbers exactly halfway between two
// doubles (up to 767 significant digits) with and without a digit far
// beyond that tips them, and ten thousand drawn at random.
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
    // 1 + 2^-53, between 1 and 1 + 2^-52; the largest subnormal and the one
    // below it, halfway; 2^53 + 1, halfway between 2^53 and 2^53 + 2.
    for (const std::string& halfway : {ExactBinaryFraction((std::uint64_t{1} << 53) + 1, 53),
                                       ExactBinaryFraction((std::uint64_t{1} << 53) - 1, 1075),
                                       ExactBinaryFraction(9007199254740993, 0)}) {
        const std::string tipped = halfway.find('.') == std::string::npos ? halfway + "." : halfway;
        texts.push_back(halfway);
        texts.push_back(tipped + std::string(5000, '0') + "1");
        texts.push_back("-" + tipped + std::string(5000, '0'));
        texts.push_back(tipped + std::string(5000, '9'));
    }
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

// A text that cannot be read is quoted in its error by its first characters
// only: a box or a file may hold megabytes of digits, which the error must
// not copy. A short text is quoted whole.
TEST(NumberReaders, AnErrorQuotesOnlyTheHeadOfTheText) {
    const std::string megabyte(1 << 20, '4');
    struct Case {
        const char* what;
        std::string text;
        std::function<void(std::string_view)> read;
        RunTimeErrorKind kind;
    };
    const Case cases[] = {
        {"digits beyond range", megabyte, [](std::string_view t) { Val(t); },
         RunTimeErrorKind::Overflow},
        {"negative digits beyond range", "-" + megabyte, [](std::string_view t) { Val(t); },
         RunTimeErrorKind::Overflow},
        {"a long exponent", "4e" + megabyte, [](std::string_view t) { Val(t); },
         RunTimeErrorKind::Overflow},
        {"a long fraction beyond range", "9." + megabyte + "e400",
         [](std::string_view t) { Val(t); }, RunTimeErrorKind::Overflow},
        {"a long text that is not a number", megabyte + "x",
         [](std::string_view t) { NumberText(t); }, RunTimeErrorKind::TypeMismatch},
        {"a long whole number beyond range", megabyte, [](std::string_view t) { CIntText(t); },
         RunTimeErrorKind::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.read(c.text);
            ADD_FAILURE() << "read as a number";
        } catch (const RunTimeError& error) {
            const std::string_view message = error.what();
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_LE(message.size(), 80u);
            EXPECT_NE(message.find(c.text.substr(0, 16)), std::string_view::npos) << message;
        }
    }
    // A short text whole, and a head that never splits a character.
    for (const std::string text : {"1e999", "-1e999x", "12a"}) {
        try {
            NumberText(text);
            ADD_FAILURE() << text;
        } catch (const RunTimeError& error) {
            EXPECT_NE(std::string_view(error.what()).find('"' + text + '"'), std::string_view::npos)
                << error.what();
        }
    }
    // "é" is two bytes: a head cut at any byte keeps whole ones only.
    std::string accents;
    for (int i = 0; i < 1000; ++i) {
        accents += "\u00e9";
    }
    for (const std::string& text : {accents, "x" + accents}) {
        try {
            NumberText(text);
            ADD_FAILURE();
        } catch (const RunTimeError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("\u00e9"), std::string::npos) << message;
            EXPECT_EQ(std::count(message.begin(), message.end(), '\xc3'),
                      std::count(message.begin(), message.end(), '\xa9'))
                << message;
        }
    }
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
