// Sheet size, scale and the sheet-size panel of the plot control.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "plot/sheet_scale.h"
#include "plot_control.h"
#include "runtime/run_time_error.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;

TEST(ScalaMinima, FollowsTheLargerSideOfTheSheet) {
    struct Case {
        double side;
        int scale;
    };
    // A new scale starts where the side reaches about 0.5643 m times the current scale: 0.564 m
    // gives 2, 1.128 m gives 3, 1.693 m gives 4, 2.257 m gives 5, 2.821 m gives 10, 5.643 m gives
    // 20 and 11.287 m gives 100. A negative side gives 0.
    const Case cases[] = {
        {0.0, 1},    {0.5639, 1},   {0.564, 2},    {1.1279, 2}, {1.128, 3},  {1.6929, 3},
        {1.693, 4},  {2.2569, 4},   {2.257, 5},    {2.8209, 5}, {2.821, 10}, {5.6429, 10},
        {5.643, 20}, {11.2869, 20}, {11.287, 100}, {15.0, 100}, {-0.01, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScalaMinimaFor(c.side), c.scale) << c.side;
    }
    // The smallest scale keeps the larger side of the picture below 32000
    // twips, inside the scroll bars' range.
    EXPECT_LT(0.5639 * TwipPerMetro / 1, 32000);
    EXPECT_LT(11.2869 * TwipPerMetro / 20, 32000);
}

TEST(SheetSize, TheLargerSideSetsTheMinimumAndTheScaleList) {
    struct Case {
        double height, width;
        int minimum;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {0.5, 0.3, 1, {"1:1", "1:2", "1:3", "1:4", "1:5", "1:10", "1:20", "1:100"}},
        {0.3, 0.564, 2, {"1:2", "1:3", "1:4", "1:5", "1:10", "1:20", "1:100"}},
        {3, 2, 10, {"1:10", "1:20", "1:100"}},
        {2, 11.287, 100, {"1:100"}},
    };
    for (const Case& c : cases) {
        PlotControl plot;
        plot.zoza.setQuadranteH(c.height);
        plot.zoza.setQuadranteL(c.width);
        EXPECT_EQ(plot.zoza.ScalaMinima(), c.minimum) << c.height << " x " << c.width;
        EXPECT_EQ(plot.scaleEntries(), c.entries) << c.height << " x " << c.width;
        // A scale raised to the minimum is the entry shown.
        EXPECT_EQ(plot.zoza.Scala(), c.minimum);
        EXPECT_EQ(plot.zoza.cmbScala.text(), "1:" + std::to_string(c.minimum));
    }
    PlotControl plot;
    plot.zoza.setQuadranteH(3);
    ASSERT_EQ(plot.zoza.cmbScala.listCount(), 3);
    // Each entry's item data holds the scale as a number, from 10 for 1:10 up to 100.
    EXPECT_EQ(plot.zoza.cmbScala.itemData(0), 10);
    EXPECT_EQ(plot.zoza.cmbScala.itemData(2), 100);
}

TEST(SheetSize, IsAtMostFifteenMetres) {
    PlotControl plot;
    // A size above 15 m is clamped to 15, and the box shows the clamped value.
    plot.zoza.setQuadranteH(20);
    EXPECT_EQ(plot.zoza.QuadranteH(), 15);
    EXPECT_EQ(plot.zoza.txtQH.text(), " 15");
    plot.zoza.setQuadranteL(15);
    EXPECT_EQ(plot.zoza.QuadranteL(), 15);
    EXPECT_EQ(plot.zoza.txtQL.text(), " 15");
    // 15 m passes the 11.287 m threshold, so the scale rises to 100.
    EXPECT_EQ(plot.zoza.Scala(), 100);
    EXPECT_EQ(plot.zoza.lblDimVal.caption(), " 15 x  15");
}

TEST(SheetSize, ASmallerSheetKeepsTheScaleAndListsFromItsMinimum) {
    PlotControl plot;
    plot.zoza.setQuadranteH(3);
    plot.zoza.setQuadranteL(3);
    plot.zoza.setScala(20);
    ASSERT_EQ(plot.zoza.Scala(), 20);

    plot.zoza.setQuadranteH(12);
    // The larger sheet's minimum of 100 lifts the scale from 20.
    EXPECT_EQ(plot.zoza.Scala(), 100);
    EXPECT_EQ(plot.zoza.cmbScala.text(), "1:100");

    plot.zoza.setQuadranteH(3);
    // Shrinking back lowers the minimum to 10 but keeps the scale at 100. The list is rebuilt from
    // the new minimum.
    EXPECT_EQ(plot.zoza.Scala(), 100);
    EXPECT_THAT(plot.scaleEntries(), ElementsAre("1:10", "1:20", "1:100"));
    EXPECT_EQ(plot.zoza.cmbScala.text(), "1:100");
}

TEST(SheetSize, ANegativeOrNonFiniteSizeIsRefused) {
    PlotControl plot;
    plot.zoza.setQuadranteH(3);
    plot.zoza.setQuadranteL(2);
    plot.picture->forget();

    // Negative sizes are refused without an error: the old size stays, the box is reset, and the
    // picture is not resized.
    plot.zoza.setQuadranteH(-2);
    plot.zoza.setQuadranteL(-0.5);
    EXPECT_EQ(plot.zoza.QuadranteH(), 3);
    EXPECT_EQ(plot.zoza.QuadranteL(), 2);
    EXPECT_EQ(plot.zoza.txtQH.text(), " 3");  // the box shows the size kept
    EXPECT_EQ(plot.zoza.txtQL.text(), " 2");
    EXPECT_EQ(plot.zoza.Scala(), 10);
    EXPECT_TRUE(plot.picture->resizes().empty());

    // Non-finite sizes raise RunTimeError instead, and the sizes also stay as they were.
    EXPECT_THROW(plot.zoza.setQuadranteH(std::numeric_limits<double>::infinity()), RunTimeError);
    EXPECT_THROW(plot.zoza.setQuadranteL(std::numeric_limits<double>::quiet_NaN()), RunTimeError);
    EXPECT_EQ(plot.zoza.QuadranteH(), 3);
    EXPECT_EQ(plot.zoza.QuadranteL(), 2);

    // A zero size is a sheet, if an empty one.
    plot.zoza.setQuadranteL(0);
    EXPECT_EQ(plot.zoza.QuadranteL(), 0);
    EXPECT_EQ(plot.zoza.picPlot.width(), 0);
}

TEST(Scale, BelowTheMinimumIsIgnoredExceptWhilePrinting) {
    PlotControl plot;
    plot.zoza.setQuadranteH(3);
    ASSERT_EQ(plot.zoza.Scala(), 10);
    // 5 is below this sheet's minimum of 10, so it is ignored and the factor stays 56700 / 10 =
    // 5670.
    plot.zoza.setScala(5);
    EXPECT_EQ(plot.zoza.Scala(), 10);
    EXPECT_DOUBLE_EQ(plot.zoza.FattoreScala(), 5670);

    plot.zoza.setOutputToPRN(true);
    plot.picture->forget();
    // While printing, any scale of at least 1 is taken, and the factor becomes 56700 without
    // resizing the picture.
    plot.zoza.setScala(1);
    EXPECT_EQ(plot.zoza.Scala(), 1);
    EXPECT_DOUBLE_EQ(plot.zoza.FattoreScala(), 56700);
    EXPECT_TRUE(plot.picture->resizes().empty());       // the picture is left alone
    EXPECT_THROW(plot.zoza.setScala(0), RunTimeError);  // 1 / 0
    EXPECT_EQ(plot.zoza.Scala(), 1);
}

TEST(Scale, SizesThePictureAndScrollsItBackToItsCorner) {
    PlotControl plot;
    plot.zoza.setQuadranteH(3);
    plot.zoza.setQuadranteL(2);
    ASSERT_EQ(plot.zoza.Scala(), 10);
    // 3 m and 2 m at 1:10.
    EXPECT_EQ(plot.zoza.picPlot.height(), 17010);
    EXPECT_EQ(plot.zoza.picPlot.width(), 11340);
    EXPECT_EQ(plot.picture->resizes().back(), (ResizeCall{11340, 17010, 0}));
    // Each scroll bar's maximum is the picture's full size on its axis.
    EXPECT_EQ(plot.zoza.VScroll1.max(), 17010);
    EXPECT_EQ(plot.zoza.HScroll1.max(), 11340);
    EXPECT_EQ(plot.zoza.VScroll1.largeChange(), plot.zoza.UserControl.height());

    plot.zoza.VScroll1.userSetValue(1000);
    plot.zoza.HScroll1.userScroll(300);
    // The picture sits 400 twips down at rest and moves up by the vertical bar's value.
    EXPECT_EQ(plot.zoza.picPlot.top(), 400 - 1000);
    EXPECT_EQ(plot.zoza.picPlot.left(), -300);

    // A new scale resizes the picture to 3 × 2835 by 2 × 2835 and returns both bars to 0.
    plot.zoza.cmbScala.userSelect(1);  // "1:20"
    EXPECT_EQ(plot.zoza.Scala(), 20);
    EXPECT_EQ(plot.zoza.picPlot.height(), 8505);
    EXPECT_EQ(plot.zoza.picPlot.width(), 5670);
    EXPECT_EQ(plot.zoza.VScroll1.value(), 0);
    EXPECT_EQ(plot.zoza.HScroll1.value(), 0);
    EXPECT_EQ(plot.zoza.picPlot.top(), 400);
    EXPECT_EQ(plot.zoza.picPlot.left(), 0);
}

// The control at its design size shows 8400 x 5450 twips of the picture
// (less the header bar and the scroll bars); a 3 x 2 m sheet at 1:10 is
// 11340 x 17010 twips.
TEST(ScrollToOrigin, PutsTheOriginInTheMiddleOfTheViewWithinTheSheet) {
    struct Case {
        const char* where;
        double shiftX, shiftY;  // metres
        int h, v;               // the bars' values
    };
    // The bar's value is the origin in twips less half the view, clamped between 0 and the picture
    // size less the view. Mid-sheet this gives 1 × 5670 − 8400 / 2 = 1470 and 1.5 × 5670 − 5450 /
    // 2 = 5780. Off the sheet, -1 m clamps to 0 and 4 m clamps to 17010 − 5450.
    const Case cases[] = {
        {"mid-sheet", 1, 1.5, 5670 - 4200, 8505 - 2725},
        {"near the top-left corner", 0.1, 0.1, 0, 0},
        {"near the far corner", 1.9, 2.9, 11340 - 8400, 17010 - 5450},
        {"off the sheet", -1, 4, 0, 17010 - 5450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        PlotControl plot;
        plot.setSheet(3, 2, 10, c.shiftX, c.shiftY);
        plot.zoza.scrollToOrigin();
        EXPECT_EQ(plot.zoza.HScroll1.value(), c.h);
        EXPECT_EQ(plot.zoza.VScroll1.value(), c.v);
        EXPECT_EQ(plot.zoza.picPlot.left(), -c.h);
        EXPECT_EQ(plot.zoza.picPlot.top(), 400 - c.v);
    }
    // A picture smaller than the view stays at its corner.
    PlotControl small;
    // 0.08 m × 56700 = 4536 twips a side, smaller than the 8400 × 5450 view, so both bars stay at
    // 0.
    small.setSheet(0.08, 0.08, 1, 0.04, 0.04);  // 4536 twips a side
    small.zoza.scrollToOrigin();
    EXPECT_EQ(small.zoza.HScroll1.value(), 0);
    EXPECT_EQ(small.zoza.VScroll1.value(), 0);
}

TEST(SheetPanel, UpdatesHeightThenWidthFromTheBoxes) {
    PlotControl plot;
    plot.zoza.cmdDim.userClick();
    EXPECT_TRUE(plot.zoza.picDimensioni.visible());

    // Update reads the height box, then the width box, taking their leading numbers: "2.5 m"
    // becomes 2.5 and "" becomes 0.
    plot.zoza.txtQH.setText("2.5 m");
    plot.zoza.txtQL.setText("");
    plot.zoza.cmdQAggiorna.userClick();
    EXPECT_EQ(plot.zoza.QuadranteH(), 2.5);
    EXPECT_EQ(plot.zoza.QuadranteL(), 0);
    EXPECT_EQ(plot.zoza.txtQH.text(), " 2.5");
    EXPECT_EQ(plot.zoza.lblDimVal.caption(), " 2.5 x  0");
    EXPECT_FALSE(plot.zoza.picDimensioni.visible());

    plot.zoza.cmdDim.userClick();
    plot.zoza.txtQH.setText("-1");
    // Cancel hides the panel without applying the box or resetting its text.
    plot.zoza.cmdQAnnulla.userClick();
    EXPECT_FALSE(plot.zoza.picDimensioni.visible());
    EXPECT_EQ(plot.zoza.txtQH.text(), "-1");  // kept as typed
    EXPECT_EQ(plot.zoza.QuadranteH(), 2.5);
}

TEST(SheetPanel, BoxesTakeOnlyNumericKeys) {
    PlotControl plot;
    plot.zoza.picDimensioni.setVisible(true);
    plot.zoza.PicAssi.setVisible(true);
    for (TextBox* box : {&plot.zoza.txtQH, &plot.zoza.txtQL, &plot.zoza.txtX, &plot.zoza.txtY}) {
        box->setText("");
        box->typeKey('1');
        // A comma is typed as a point, and a letter is refused with a beep.
        box->typeKey(',');
        box->typeKey('5');
        box->typeKey('a');
        EXPECT_EQ(box->text(), "1.5") << box->name();
        // Key 8 removes the last character, and the minus sign is accepted after it.
        box->typeKey(8);
        box->typeKey('-');
        EXPECT_EQ(box->text(), "1.-") << box->name();
    }
    // One beep for each box, from the refused 'a'.
    EXPECT_EQ(plot.platform.callsOf("beep").size(), 4u);
}

}  // namespace
}  // namespace merivane::testing
