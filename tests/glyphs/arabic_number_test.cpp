/*
 * Checks how WriteArabicNumber places one or two digits about a point and hands each one to a
 * digit routine. All four routine slots are swapped for recorders that log every call into
 * `calls`. write() clears the log, runs the writer with those recorders and returns the calls in
 * drawing order, so each test can read back the routine, anchor, angle, digit and kd. Settings
 * come through the GlyphTest fixture's f, dati and app, which SetUp prepares first. The last test
 * instead calls NumeroArabo and measures the dial lines it stores.
 */
#include "glyphs/arabic_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "glyph_fixture.h"
#include "runtime/run_time_error.h"

namespace merivane {
namespace {

using testing::DialLine;
using testing::GlyphTest;

// One digit routine call as the routine saw it.
struct DigitCall {
    std::string routine;
    double x, y, a, d, kd;
};

class ArabicNumberTest : public GlyphTest {
protected:
    void SetUp() override {
        GlyphTest::SetUp();
        f.txtArabi.setText("0.3");  // half-height 0.15: 110 units are 0.11
        f.txtNumbersize.setText("0.1");
        // Every slot is replaced, so whichever routine FirstDigitRoutine picks, its call lands in
        // `calls`.
        recorders.Cifra3 = recorder("Cifra3");
        recorders.Cifre0124 = recorder("Cifre0124");
        recorders.Cifre5679 = recorder("Cifre5679");
        recorders.Cifra8 = recorder("Cifra8");
    }
    DigitRoutine recorder(std::string name) {
        // The lambda keeps `this` and its own copy of name, so the recorder outlives the argument.
        // It only logs the call and draws nothing.
        return
            [this, name](const RunContext&, double x, double y, double angle, double d, double kd) {
                calls.push_back({name, x, y, angle, d, kd});
            };
    }
    std::vector<DigitCall> write(double x, double y, double angle, double N, int k) {
        // Cleared first so the returned log holds only this number, even when a test writes twice
        // in a row.
        calls.clear();
        WriteArabicNumber(app, x, y, angle, N, k, recorders);
        return calls;
    }

    DigitRoutines recorders;
    std::vector<DigitCall> calls;
};

// FirstDigitRoutine returns a member pointer into DigitRoutines. The table also pins the choice
// for digits outside 0..9 and between whole numbers: -1 and 4.5 go to Cifre0124, while 5.5 and 10
// go to Cifre5679.
TEST_F(ArabicNumberTest, EachFirstDigitGoesToItsRoutine) {
    const struct {
        double d;
        DigitSlot routine;
    } cases[] = {
        {0, &DigitRoutines::Cifre0124},   {1, &DigitRoutines::Cifre0124},
        {2, &DigitRoutines::Cifre0124},   {3, &DigitRoutines::Cifra3},
        {4, &DigitRoutines::Cifre0124},   {-1, &DigitRoutines::Cifre0124},
        {4.5, &DigitRoutines::Cifre0124}, {5, &DigitRoutines::Cifre5679},
        {6, &DigitRoutines::Cifre5679},   {7, &DigitRoutines::Cifre5679},
        {8, &DigitRoutines::Cifra8},      {9, &DigitRoutines::Cifre5679},
        {5.5, &DigitRoutines::Cifre5679}, {10, &DigitRoutines::Cifre5679},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstDigitRoutine(c.d), c.routine) << c.d;
    }
}

// Worked placement at height 0.3, where 110 units are 0.11: at 90 degrees the two digits sit at x
// - 0.11 and x + 0.11, and at angle 0 they sit at y + 0.11 and then y - 0.11. The expected a field
// is not compared; a is checked against the angle in radians instead.
TEST_F(ArabicNumberTest, DigitsStandSideBySideAboutThePoint) {
    const double x = 0.5, y = -0.25;
    struct Case {
        const char* what;
        double angle, N;
        int k;
        std::vector<DigitCall> expected;  // routine, anchor, digit (a and kd checked apart)
    };
    const Case cases[] = {
        {"12 upright",
         90,
         12,
         2,
         {{"Cifre0124", x - 0.11, y, 0, 1, 2}, {"Cifre0124", x + 0.11, y, 0, 2, 2}}},
        {"10 with one digit", 90, 10, 1, {{"Cifre0124", x, y, 0, 1, 2}}},
        {"7", 90, 7, 1, {{"Cifre5679", x, y, 0, 7, 2}}},
        {"3", 90, 3, 1, {{"Cifra3", x, y, 0, 3, 2}}},
        {"8", 90, 8, 1, {{"Cifra8", x, y, 0, 8, 2}}},
        {"11 lying on its side: the second digit 220 units below the first",
         0,
         11,
         2,
         {{"Cifre0124", x, y + 0.11, 0, 1, 2}, {"Cifre0124", x, y - 0.11, 0, 1, 2}}},
        {"the second digit of two is the last digit of N, whatever was written before",
         90,
         7,
         2,
         {{"Cifre5679", x - 0.11, y, 0, 7, 2}, {"Cifre0124", x + 0.11, y, 0, 7, 2}}},
    };
    // The chosen lines x1, y1 of a snapshot, which the digits leave alone.
    dati.RettaX1 = 0.6;
    dati.RettaY1 = -0.8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(x, y, 90, 12, 2);  // leaves a 2 behind as a last second digit
        const std::vector<DigitCall> got = write(x, y, c.angle, c.N, c.k);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].routine, c.expected[k].routine);
            EXPECT_NEAR(got[k].x, c.expected[k].x, 1e-10);
            EXPECT_NEAR(got[k].y, c.expected[k].y, 1e-10);
            EXPECT_EQ(got[k].d, c.expected[k].d);
            EXPECT_EQ(got[k].kd, 2);
            // The angle reaches the routine in radians, converted with 3.141592654 / 180.
            // EXPECT_DOUBLE_EQ allows only a few ulps, so the writer has to use that same factor.
            EXPECT_DOUBLE_EQ(got[k].a, c.angle * 3.141592654 / 180);
        }
        EXPECT_EQ(dati.RettaX1, 0.6);
        EXPECT_EQ(dati.RettaY1, -0.8);
    }
}

// Height 300 with FattoreUnita 0.001 gives the same 0.11 offset as 0.3 with factor 1, so txtArabi
// is scaled by the unit factor. With -0.3 the first digit sits at +0.11. An empty text and the
// comma-written 0,3 both leave the two anchors on the point.
TEST_F(ArabicNumberTest, TheSpacingFollowsTheArabicHeightAndItsSign) {
    const struct {
        const char* arabic;
        double unitFactor;
        double offset;  // of the second digit's anchor from the point, along x
    } cases[] = {
        {"0.3", 1, 0.11},   {"300", 0.001, 0.11},  // millimetres
        {"-0.3", 1, -0.11},                        // a negative height swaps the digits' places
        {"", 1, 0},                                // no height: both digits on the point
        {"0,3", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arabic);
        f.txtArabi.setText(c.arabic);
        dati.FattoreUnita = c.unitFactor;
        const std::vector<DigitCall> got = write(0, 0, 90, 12, 2);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_NEAR(got[0].x, -c.offset, 1e-12);
        EXPECT_NEAR(got[1].x, c.offset, 1e-12);
        // At angle 90 the offset runs along x only, so the second anchor keeps the point's y.
        EXPECT_LT(std::fabs(got[1].y), 1e-10);
    }
}

TEST_F(ArabicNumberTest, AnErrorInADigitLeavesTheRestOfTheNumberUndrawn) {
    // The 12's first digit, 1, goes to Cifre0124, and this replacement logs the call and then
    // throws. The exception leaves WriteArabicNumber before the 2 is written, so only one call is
    // logged.
    recorders.Cifre0124 = [this](const RunContext&, double, double, double, double d, double) {
        calls.push_back({"Cifre0124", 0, 0, 0, d, 0});
        throw RunTimeError(RunTimeErrorKind::Overflow);
    };
    calls.clear();
    EXPECT_THROW(WriteArabicNumber(app, 0, 0, 90, 12, 2, recorders), RunTimeError);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].d, 1);
}

TEST_F(ArabicNumberTest, TheProgramsDigitsTakeTheArabicHeight) {
    // txtArabi "0.3" and txtNumbersize "0.1": the 3 spans 298.421 of its 300
    // glyph units of 1 mm.
    NumeroArabo(app, 0.2, 0.1, 90, 3, 1);
    // 48 is Cifra3's chord count. The extents below are the 3's glyph top of 148.920 mm and bottom
    // of -149.501 mm, measured from the anchor's y of 0.1.
    const std::vector<DialLine> lines = dialLines();
    ASSERT_EQ(lines.size(), 48u);
    double top = -HUGE_VAL, bottom = HUGE_VAL;
    for (const DialLine& l : lines) {
        top = std::max({top, l.from.Y, l.to.Y});
        bottom = std::min({bottom, l.from.Y, l.to.Y});
    }
    EXPECT_NEAR(top, 0.1 + 0.148920, 1e-6);
    EXPECT_NEAR(bottom, 0.1 - 0.149501, 1e-6);
}

}  // namespace
}  // namespace merivane
