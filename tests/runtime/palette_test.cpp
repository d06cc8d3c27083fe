/*
 * Checks QBColor's sixteen-entry palette and RGB's packing into a single Rgb value. Red sits in
 * the lowest byte, so the hex values here read as 0xBBGGRR, reversed from the usual colour
 * notation. Both functions throw InvalidArgument on input outside their range.
 */
#include "runtime/palette.h"

#include <gtest/gtest.h>

#include "expect_run_time_error.h"

namespace merivane {
namespace {

TEST(QBColor, StandardTableWithRedInTheLowestByte) {
    const Rgb expected[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    for (int index = 0; index < 16; ++index) {
        EXPECT_EQ(QBColor(index), expected[index]) << "index " << index;
    }
}

// These are the hex table's numbers in decimal: index 4 is 0x000080, which is 128, red 128 in the
// lowest byte.
TEST(QBColor, MatchesTheDecimalColourValuesOfTheDxfTable) {
    EXPECT_EQ(QBColor(4), 128u);        // dark red
    EXPECT_EQ(QBColor(12), 255u);       // red
    EXPECT_EQ(QBColor(2), 32768u);      // dark green
    EXPECT_EQ(QBColor(10), 65280u);     // green
    EXPECT_EQ(QBColor(6), 32896u);      // dark yellow
    EXPECT_EQ(QBColor(1), 8388608u);    // dark blue
    EXPECT_EQ(QBColor(3), 8421376u);    // dark cyan
    EXPECT_EQ(QBColor(7), 12632256u);   // light grey
    EXPECT_EQ(QBColor(15), 16777215u);  // white
}

// The valid indices run from 0 to 15; the values just outside at both ends throw.
TEST(QBColor, IndexOutsideThePaletteIsAnError) {
    for (const int index : {-1, 16, 100}) {
        EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::InvalidArgument, [&] { QBColor(index); }))
            << index;
    }
}

// Orange packs as 255 + 128 * 256 = 33023. An intensity above 255 is clamped, not wrapped: 256
// kept to its low byte would have given zero blue rather than 0xFF.
TEST(RGB, PacksRedLowGreenMiddleBlueHigh) {
    EXPECT_EQ(RGB(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(RGB(0, 128, 0), 0x008000u);
    EXPECT_EQ(RGB(0, 0, 255), 0xFF0000u);
    EXPECT_EQ(RGB(255, 128, 0), 33023u);  // the orange of the page outlines
    EXPECT_EQ(RGB(300, 0, 256), 0xFF00FFu);
}

TEST(RGB, NegativeIntensityIsAnError) {
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::InvalidArgument, [] { RGB(-1, 0, 0); }));
    EXPECT_TRUE(ThrowsRunTimeError(RunTimeErrorKind::InvalidArgument, [] { RGB(0, 0, -5); }));
}

}  // namespace
}  // namespace merivane
