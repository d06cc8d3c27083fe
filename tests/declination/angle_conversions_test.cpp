/*
 * Checks three angle helpers. GradiDecToSex splits a decimal angle into degrees, minutes and
 * seconds by cutting, not rounding, and gives each part the sign. GradiSexToDec joins a sign text
 * and three parts into a text with five decimals. SoloNumeri passes a key code through or gives 0
 * to drop it.
 */
#include "declination/angle_conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace merivane {
namespace {

TEST(GradiDecToSex, SplitsWithoutRoundingAndGivesEachPartTheSign) {
    struct Case {
        double value;
        double degrees, minutes, seconds;
        double tolerance;  // of the seconds
    };
    // EXPECT_EQ holds -0 equal to 0, so the sign of a zero part, as the degrees of -0.25, is not
    // checked.
    const Case cases[] = {
        {45.74805, 45, 44, 52.98, 1e-9},
        {-7.5, -7, -30, 0, 0},
        {-0.25, 0, -15, 0, 0},
        {0, 0, 0, 0, 0},
        // The minutes are cut from the product: no carry into them.
        {38.9, 38, 53, 60, 1e-9},
        {10.1, 10, 5, 60, 1e-9},
        {-33.9, -33, -53, -60, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The parts start at 1, not 0, so a part the call left unset fails the check.
        double g = 1, p = 1, s = 1;
        GradiDecToSex(c.value, g, p, s);
        EXPECT_EQ(g, c.degrees);
        EXPECT_EQ(p, c.minutes);
        EXPECT_NEAR(s, c.seconds, c.tolerance);
    }
    double g = 0, p = 0, s = 0;
    GradiDecToSex(38.9, g, p, s);
    EXPECT_LT(s, 60) << "seconds just below 60, not carried";
}

TEST(GradiSexToDec, JoinsWithFiveDecimalsAndThePointAfterTheSignText) {
    double g = 0, p = 0, s = 0;
    // The seconds of 10.1 fall just short of 60 with 5 minutes, so the case with s shows that
    // joining them rounds back to 10.10000.
    GradiDecToSex(10.1, g, p, s);
    struct Case {
        const char* sign;
        double degrees, minutes, seconds;
        const char* text;
    };
    // The sign is placed before the number as text, so "-" with zero parts still shows "-0.00000";
    // 75 minutes add 1.25 degrees; one second is 1/3600 = 0.000277…, rounded to 0.00028.
    const Case cases[] = {
        {"+", 45, 30, 0, "45.50000"},
        {"-", 45, 30, 0, "-45.50000"},
        {"-", 0, 0, 0, "-0.00000"},
        // Parts of 60 and more are taken as they stand.
        {"+", 45, 75, 0, "46.25000"},
        {"+", 0, 0, 1, "0.00028"},
        {"+", 10, 5, s, "10.10000"},
        {"+", 0, 0, 0, "0.00000"},
        {"-", 7, 30, 0, "-7.50000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GradiSexToDec(c.sign, c.degrees, c.minutes, c.seconds), c.text);
    }
}

TEST(SoloNumeri, KeepsDigitsPointAndBackspaceAndSignsOnlyWhereAllowed) {
    struct Case {
        int key;
        int withSigns, withoutSigns;
    };
    // A kept key comes back unchanged and a dropped one as 0. Codes beyond one byte, such as
    // 0x2212, are dropped too.
    const Case cases[] = {
        {8, 8, 8},  // backspace
        {'0', '0', '0'}, {'7', '7', '7'}, {'9', '9', '9'}, {'.', '.', '.'},
        {'+', '+', 0},   {'-', '-', 0},   {',', 0, 0},  // dropped, not turned into a point
        {'a', 0, 0},     {'E', 0, 0},     {' ', 0, 0},     {13, 0, 0},  // enter
        {3, 0, 0},       {22, 0, 0},                                    // Ctrl+C, Ctrl+V
        {0, 0, 0},       {0xB7, 0, 0},    {0x2212, 0, 0},               // middle dot, minus sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(SoloNumeri(c.key, true), c.withSigns);
        EXPECT_EQ(SoloNumeri(c.key, false), c.withoutSigns);
        // The call with no second argument must match the call with signs refused.
        EXPECT_EQ(SoloNumeri(c.key), c.withoutSigns) << "signs are not allowed by default";
    }
}

}  // namespace
}  // namespace merivane
