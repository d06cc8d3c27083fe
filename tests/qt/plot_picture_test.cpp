// The plot picture on a QImage: drawing, resizing, filling, and saving a
// bitmap that an image reader opens.

#include "qt/plot_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <memory>
#include <optional>

#include "plot/frm_ix.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

constexpr Rgb kBlack = 0;
constexpr Rgb kRed = 0x0000FF;  // red is the lowest byte
constexpr Rgb kGreen = 0x00FF00;

class PlotPicture : public ::testing::Test {
protected:
    PlotPicture() { picture.resize(1500, 1500, kBlack); }  // 100 x 100 pixels

    QtPicture picture;
};

TEST_F(PlotPicture, KeepsWhatIsDrawnAndSavesItAsABitmap) {
    int changes = 0;
    picture.setOnChanged([&] { ++changes; });
    picture.line(0, 750, 1500, 750, kRed, 1, DrawStyle::Solid);  // across the middle row
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(picture.image().size(), QSize(100, 100));
    EXPECT_EQ(picture.image().pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(picture.image().pixel(50, 20), qRgb(0, 0, 0));

    const std::optional<std::string> bitmap = picture.bitmapFile();
    ASSERT_TRUE(bitmap.has_value());
    QByteArray bytes = QByteArray::fromStdString(*bitmap);
    QBuffer file(&bytes);
    QImageReader reader(&file);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(read.size(), QSize(100, 100));
    EXPECT_EQ(read.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(read.pixel(50, 20), qRgb(0, 0, 0));
}

// A redraw or a run draws thousands of primitives between two repaints: the
// view is asked once, and the image it then reads holds all of them.
TEST_F(PlotPicture, ManyPrimitivesBetweenTwoLooksAskForOneRepaint) {
    int changes = 0;
    picture.setOnChanged([&] { ++changes; });
    for (int row = 0; row < 100; row += 2) {
        picture.line(0, row * 15.0, 1500, row * 15.0, kRed, 1, DrawStyle::Solid);
    }
    picture.point(750, 15, kGreen);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picture.image().pixel(50, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.image().pixel(50, 98), qRgb(255, 0, 0));
    EXPECT_EQ(picture.image().pixel(50, 1), qRgb(0, 255, 0));
    EXPECT_EQ(picture.image().pixel(50, 3), qRgb(0, 0, 0));

    picture.clear(kBlack);  // the first change after the look asks again
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(picture.image().pixel(50, 0), qRgb(0, 0, 0));
}

TEST_F(PlotPicture, ASavedBitmapHoldsWhatWasDrawnSinceTheLastLook) {
    picture.line(0, 750, 1500, 750, kRed, 1, DrawStyle::Solid);
    const std::optional<std::string> bytes = picture.bitmapFile();
    ASSERT_TRUE(bytes.has_value());
    const QImage saved = QImage::fromData(
        reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()), "BMP");
    EXPECT_EQ(saved.pixel(50, 50), qRgb(255, 0, 0));
}

TEST_F(PlotPicture, ResizingKeepsTheDrawingAndShowsTheBackgroundAround) {
    picture.box(0, 0, 750, 750, kRed, 1, true);
    picture.resize(3000, 750, kGreen);
    EXPECT_EQ(picture.widthTwips(), 3000);
    EXPECT_EQ(picture.heightTwips(), 750);
    ASSERT_EQ(picture.image().size(), QSize(200, 50));
    EXPECT_EQ(picture.image().pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(picture.image().pixel(150, 20), qRgb(0, 255, 0));
}

TEST_F(PlotPicture, FillsWholeCirclesAndPiesButNotOpenArcs) {
    picture.filledCircle(375, 375, 300, kRed, 1, 0, 0, 1, kGreen);
    EXPECT_EQ(picture.image().pixel(25, 25), qRgb(0, 255, 0));  // the centre
    picture.circle(1125, 375, 300, kRed, 1, 0, 0, 1);
    EXPECT_EQ(picture.image().pixel(75, 25), qRgb(0, 0, 0));

    // A quarter pie towards the upper right, and the same quarter left open.
    picture.filledCircle(375, 1125, 300, kRed, 1, -0.0001, -1.5707, 1, kGreen);
    EXPECT_EQ(picture.image().pixel(30, 70), qRgb(0, 255, 0));
    EXPECT_EQ(picture.image().pixel(20, 80), qRgb(0, 0, 0));
    picture.filledCircle(1125, 1125, 300, kRed, 1, 0.0001, 1.5707, 1, kGreen);
    EXPECT_EQ(picture.image().pixel(80, 70), qRgb(0, 0, 0));
}

TEST_F(PlotPicture, AnEmptyPictureSavesNothing) {
    picture.resize(0, 1500, kBlack);
    EXPECT_TRUE(picture.image().isNull());
    picture.line(0, 0, 100, 100, kRed, 1, DrawStyle::Solid);  // nothing to draw on
    EXPECT_FALSE(picture.bitmapFile().has_value());
}

// The plot window's "Save" button writes the whole picture at the scale.
TEST(PlotWindowBitmap, IsTheSheetAtTheCurrentScale) {
    testing::ScriptedPlatform platform;
    auto made = std::make_unique<QtPicture>();
    QtPicture& picture = *made;
    frmIX window(platform, std::move(made));
    daZoza& zoza = window.daZoza1;
    zoza.setShiftX(0.1);
    zoza.setShiftY(0.1);
    zoza.xLine(-0.1, 0, 0.2, 0, kRed);

    const std::string full = platform.pathOf("full.bmp").string();
    const std::string tenth = platform.pathOf("tenth.bmp").string();
    platform.queueSaveFile(full);
    zoza.cmdSave.userClick();
    zoza.setScala(10);
    platform.queueSaveFile(tenth);
    zoza.cmdSave.userClick();

    // The A4 page less its margins: 11168.9 x 15987.5 twips at 1:1.
    const QImage atOne(QString::fromStdString(full));
    const QImage atTen(QString::fromStdString(tenth));
    ASSERT_FALSE(atOne.isNull());
    ASSERT_FALSE(atTen.isNull());
    EXPECT_EQ(atOne.size(), QSize(745, 1066));
    EXPECT_EQ(atTen.size(), QSize(74, 107));
    // The line, 0.1 m below the top edge: 378 pixels at 1:1.
    EXPECT_EQ(atOne.pixel(100, 378), qRgb(255, 0, 0));
    EXPECT_EQ(picture.image().size(), QSize(74, 107));
}

}  // namespace
}  // namespace merivane
