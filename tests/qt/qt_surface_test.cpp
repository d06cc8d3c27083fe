/*
 * Tests QtSurface by painting into a white 100 x 100 image through a QPainter and counting the
 * pixels that are no longer white. Coordinates are in twips, and on the screen scale 15 twips make
 * a pixel, so 750 twips is the centre pixel 50. Angles are in radians, counted counter-clockwise
 * from +x with y up as on paper, while image rows grow downward, which the quadrant helpers allow
 * for. Every drawing call must come before the first pixel read, because picture() ends the
 * painter for good.
 */
#include "qt/qt_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>
#include <numbers>

namespace merivane {
namespace {

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kBlue = 0xFF0000;  // red is the lowest byte
constexpr double kPi = std::numbers::pi;

// A 100 x 100 pixel picture (1500 x 1500 twips on the screen scale), white.
class SurfaceOnImage : public ::testing::Test {
protected:
    // Members are built in declaration order, so the image exists before the painter opens on it,
    // and the painter before the surface; clear makes every pixel white, so ink starts at zero.
    SurfaceOnImage() : image_(100, 100, QImage::Format_RGB32), painter_(&image_) {
        surface_.clear(kWhite);
    }

    // Ends painting so that every pixel is in the image.
    const QImage& picture() {
        // An ended painter stays ended, so drawing after the first read would paint nothing.
        if (painter_.isActive()) {
            painter_.end();
        }
        return image_;
    }
    // Any colour but pure white counts, so softened edges count as ink.
    bool inked(int x, int y) { return picture().pixel(x, y) != qRgb(255, 255, 255); }
    // Painted pixels in [x0, x1) x [y0, y1).
    int inkedIn(int x0, int y0, int x1, int y1) {
        // Half-open bounds: inkedIn(9, 20, 92, 21) covers columns 9 to 91 of row 20 only.
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += inked(x, y) ? 1 : 0;
            }
        }
        return count;
    }
    int inkedAnywhere() { return inkedIn(0, 0, 100, 100); }
    // Quadrants as seen on paper around the centre (50, 50), leaving out the
    // two pixel rows and columns next to the axes.
    int upperRight() { return inkedIn(52, 0, 100, 49); }
    int upperLeft() { return inkedIn(0, 0, 49, 49); }
    int lowerLeft() { return inkedIn(0, 52, 49, 100); }
    int lowerRight() { return inkedIn(52, 52, 100, 100); }

    QImage image_;
    QPainter painter_;
    QtSurface surface_{painter_, QtSurface::kScreenPixelsPerTwip};
};

TEST_F(SurfaceOnImage, SizeInTwips) {
    EXPECT_DOUBLE_EQ(surface_.widthTwips(), 1500.0);
    EXPECT_DOUBLE_EQ(surface_.heightTwips(), 1500.0);
}

TEST(QtSurface, PrinterScaleSizeInTwips) {
    QImage page(1200, 600, QImage::Format_RGB32);
    QPainter painter(&page);
    // 1200 pixels per 1440 twips: a 1200 x 600 page is 1440 x 720 twips.
    const QtSurface surface(painter, 1200.0 / 1440.0);
    EXPECT_DOUBLE_EQ(surface.widthTwips(), 1440.0);
    EXPECT_DOUBLE_EQ(surface.heightTwips(), 720.0);
}

TEST_F(SurfaceOnImage, ClearTakesRedFromTheLowestByte) {
    surface_.clear(0x0000FF);
    // With red in the lowest byte, 0x0000FF turns the whole picture red.
    EXPECT_EQ(picture().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture().pixel(99, 99), qRgb(255, 0, 0));
}

TEST_F(SurfaceOnImage, LineLandsOnItsPixels) {
    // 150 to 1350 twips at y 300 is pixels 10 to 90 on row 20; the last check allows one pixel
    // either way at the ends but nothing off the row.
    surface_.line(150, 300, 1350, 300, kBlue, 1, DrawStyle::Solid);
    EXPECT_EQ(picture().pixel(10, 20), qRgb(0, 0, 255));
    EXPECT_EQ(picture().pixel(50, 20), qRgb(0, 0, 255));
    EXPECT_EQ(picture().pixel(89, 20), qRgb(0, 0, 255));
    EXPECT_FALSE(inked(50, 19));
    EXPECT_FALSE(inked(50, 21));
    EXPECT_FALSE(inked(5, 20));
    EXPECT_FALSE(inked(95, 20));
    EXPECT_EQ(inkedAnywhere(), inkedIn(9, 20, 92, 21));
}

TEST_F(SurfaceOnImage, WidthIsCountedInScreenPixels) {
    surface_.line(150, 750, 1350, 750, kBlue, 3, DrawStyle::Solid);
    const int column = inkedIn(50, 40, 51, 60);
    // The width counts pixels, not twips: three rows across the centre column.
    EXPECT_EQ(column, 3);
    EXPECT_TRUE(inked(50, 50));
}

TEST_F(SurfaceOnImage, DottedLineHasGaps) {
    surface_.line(150, 300, 1350, 300, kBlue, 1, DrawStyle::Dot);
    const int painted = inkedIn(20, 20, 80, 21);
    // A dotted line inks some, not all, of the 60 pixels between columns 20 and 80.
    EXPECT_GT(painted, 10);
    EXPECT_LT(painted, 50);
}

// The surface keeps the painter's pen from one call to the next while it
// fits: each call still draws with its own colour, width and style.
TEST_F(SurfaceOnImage, EachCallDrawsWithItsOwnPenWhateverCameBefore) {
    surface_.line(150, 300, 1350, 300, kBlue, 1, DrawStyle::Solid);  // row 20
    surface_.line(150, 450, 1350, 450, kBlue, 1, DrawStyle::Dot);    // row 30: dotted
    surface_.line(150, 900, 1350, 900, kBlue, 3, DrawStyle::Solid);  // row 60
    surface_.text(1200, 1000, "X", kBlue);  // right of column 80, rows 66 and below
    surface_.line(150, 1350, 1050, 1350, kBlue, 3, DrawStyle::Solid);  // row 90: after a text
    EXPECT_EQ(inkedIn(20, 20, 80, 21), 60);
    const int dotted = inkedIn(20, 30, 80, 31);
    EXPECT_GT(dotted, 10);
    EXPECT_LT(dotted, 50);
    // Still 3 rows wide after a dotted 1-pixel line, and again below after the text.
    EXPECT_EQ(inkedIn(50, 55, 51, 66), 3);
    EXPECT_EQ(inkedIn(50, 85, 51, 96), 3);
}

TEST_F(SurfaceOnImage, PointIsOnePixel) {
    surface_.point(750, 750, kBlue);
    EXPECT_EQ(picture().pixel(50, 50), qRgb(0, 0, 255));
    // Exactly one pixel: 750 twips is pixel 50.
    EXPECT_EQ(inkedAnywhere(), 1);
}

TEST_F(SurfaceOnImage, FullCircle) {
    // Equal start and end angles draw the whole ring; 600 twips is a 40-pixel radius, so the ring
    // crosses each axis near 10 and 90.
    surface_.circle(750, 750, 600, kBlue, 1, 0, 0, 1);
    EXPECT_GT(inkedIn(88, 48, 93, 53), 0);  // right
    EXPECT_GT(inkedIn(8, 48, 13, 53), 0);   // left
    EXPECT_GT(inkedIn(48, 8, 53, 13), 0);   // top
    EXPECT_GT(inkedIn(48, 88, 53, 93), 0);  // bottom
    EXPECT_EQ(inkedIn(30, 30, 70, 70), 0);  // not filled
}

TEST_F(SurfaceOnImage, ArcFromZeroToHalfPiIsInTheUpperRightQuadrant) {
    surface_.circle(750, 750, 600, kBlue, 1, 0, kPi / 2, 1);
    EXPECT_GT(upperRight(), 30);
    EXPECT_EQ(upperLeft(), 0);
    EXPECT_EQ(lowerLeft(), 0);
    EXPECT_EQ(lowerRight(), 0);
    EXPECT_GT(inkedIn(87, 46, 93, 51), 0);  // starts at +x
    EXPECT_GT(inkedIn(46, 7, 51, 13), 0);   // ends at the top of the picture
}

TEST_F(SurfaceOnImage, ArcWithStartAboveEndPassesThroughZero) {
    // A start above the end wraps through angle 0: from 3π/2, straight down, round the right side
    // to π/2, straight up.
    surface_.circle(750, 750, 600, kBlue, 1, 3 * kPi / 2, kPi / 2, 1);
    EXPECT_GT(upperRight(), 30);
    EXPECT_GT(lowerRight(), 30);
    EXPECT_EQ(upperLeft(), 0);
    EXPECT_EQ(lowerLeft(), 0);
}

TEST_F(SurfaceOnImage, NegativeAngleAddsTheRadiusToThatEnd) {
    // A negative start draws from its absolute value, here π/2 to π, and adds a radius to the π/2
    // end only.
    surface_.circle(750, 750, 600, kBlue, 1, -kPi / 2, kPi, 1);
    EXPECT_GT(upperLeft(), 30);
    EXPECT_EQ(upperRight(), 0);
    EXPECT_EQ(lowerRight(), 0);
    EXPECT_TRUE(inked(50, 30) || inked(49, 30));   // the radius up from the centre
    EXPECT_FALSE(inked(30, 50) || inked(30, 49));  // none to the other end
}

TEST_F(SurfaceOnImage, AspectIsHeightOverWidthOfTheLongerRadius) {
    // Aspect 0.5 keeps the 40-pixel radius across and makes it 20 pixels up, rows 30 and 70.
    surface_.circle(750, 750, 600, kBlue, 1, 0, 0, 0.5);
    EXPECT_GT(inkedIn(88, 48, 93, 53), 0);  // 40 pixels across
    EXPECT_GT(inkedIn(48, 28, 53, 33), 0);  // 20 pixels up
    EXPECT_EQ(inkedIn(0, 0, 100, 25), 0);
}

TEST_F(SurfaceOnImage, AspectAboveOneKeepsTheHeight) {
    // Aspect 2 makes the radius the height, 40 pixels up, and halves the width to 20.
    surface_.circle(750, 750, 600, kBlue, 1, 0, 0, 2);
    EXPECT_GT(inkedIn(48, 8, 53, 13), 0);   // 40 pixels up
    EXPECT_GT(inkedIn(68, 48, 73, 53), 0);  // 20 pixels across
    EXPECT_EQ(inkedIn(75, 0, 100, 100), 0);
}

TEST_F(SurfaceOnImage, BoxOutlineAndFilled) {
    // The corners come in either order: 1200,1200 to 300,300 still spans pixels 20 to 80.
    surface_.box(1200, 1200, 300, 300, kBlue, 1, false);
    EXPECT_TRUE(inked(20, 50));
    EXPECT_TRUE(inked(80, 50));
    EXPECT_TRUE(inked(50, 20));
    EXPECT_TRUE(inked(50, 80));
    EXPECT_FALSE(inked(50, 50));
    EXPECT_FALSE(inked(81, 50));
}

TEST_F(SurfaceOnImage, FilledBox) {
    surface_.box(300, 300, 1200, 1200, kBlue, 1, true);
    EXPECT_EQ(picture().pixel(50, 50), qRgb(0, 0, 255));
    EXPECT_TRUE(inked(20, 20));
    EXPECT_FALSE(inked(19, 50));
    EXPECT_FALSE(inked(82, 50));
}

TEST_F(SurfaceOnImage, TextHangsBelowAndRightOfItsCorner) {
    // The corner at 300,300 is pixel 20,20; the checks below allow the ink to reach the width and
    // height converted at 15 twips a pixel, rounded up, plus one pixel.
    surface_.text(300, 300, "XIII", 0);
    const double widthPixels = surface_.textWidth("XIII") / 15.0;
    const double heightPixels = surface_.textHeight("XIII") / 15.0;
    EXPECT_GT(inkedIn(20, 20, 100, 100), 0);
    EXPECT_EQ(inkedIn(0, 0, 100, 20), 0);
    EXPECT_EQ(inkedIn(0, 0, 19, 100), 0);
    EXPECT_EQ(inkedIn(20 + static_cast<int>(std::ceil(widthPixels)) + 1, 0, 100, 100), 0);
    EXPECT_EQ(inkedIn(0, 20 + static_cast<int>(std::ceil(heightPixels)) + 1, 100, 100), 0);
}

TEST_F(SurfaceOnImage, TextMetricsOfAFixedPitchFont) {
    const double two = surface_.textWidth("MM");
    EXPECT_GT(two, 0.0);
    // Equal widths for M and i show a fixed-pitch font; 1 twip of tolerance allows for rounding.
    EXPECT_NEAR(surface_.textWidth("MMMM"), 2 * two, 1.0);
    EXPECT_NEAR(surface_.textWidth("iiii"), 2 * two, 1.0);
    // 9 points are 180 twips; a line is at least that high.
    EXPECT_GE(surface_.textHeight("M"), 170.0);
    EXPECT_LT(surface_.textHeight("M"), 400.0);
}

TEST_F(SurfaceOnImage, NonFiniteCoordinatesDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN or infinity in any coordinate, radius or angle must skip the call rather than leave a
    // stray mark.
    surface_.line(nan, 300, 1350, 300, kBlue, 1, DrawStyle::Solid);
    surface_.line(150, 300, inf, 300, kBlue, 1, DrawStyle::Solid);
    surface_.point(nan, 10, kBlue);
    surface_.circle(750, 750, inf, kBlue, 1, 0, 0, 1);
    surface_.circle(750, 750, 600, kBlue, 1, nan, 1, 1);
    surface_.box(0, 0, nan, 10, kBlue, 1, true);
    surface_.text(nan, 0, "X", 0);
    EXPECT_EQ(inkedAnywhere(), 0);
}

}  // namespace
}  // namespace merivane
