// The plot control as it is created.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plot_control.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;

// A fresh PlotControl is checked field by field: page and quadrant, scale, shift, inversions,
// lists, picture size, colours and which panels show.
TEST(Creation, TheSheetIsOnePrintablePageAtOneToOne) {
    PlotControl plot;  // the scripted printer holds A4 paper, 11906 x 16838 twips
    const daZoza& zoza = plot.zoza;
    // The page in metres is the picture's size in twips over FattoreScala: 11168.9 / 56700 gives
    // 0.1969824 and 15987.5 / 56700 gives 0.2819665.
    EXPECT_NEAR(zoza.PaginaL(), 0.1969824, 1e-7);
    EXPECT_NEAR(zoza.PaginaH(), 0.2819665, 1e-7);
    // At the minimum scale 1:1 the quadrant is exactly the page, so the values must be equal, not
    // just near.
    EXPECT_EQ(zoza.QuadranteL(), zoza.PaginaL());
    EXPECT_EQ(zoza.QuadranteH(), zoza.PaginaH());

    EXPECT_EQ(zoza.ScalaMinima(), 1);
    EXPECT_EQ(zoza.Scala(), 1);
    EXPECT_EQ(zoza.FattoreScala(), 56700);
    EXPECT_THAT(plot.scaleEntries(),
                ElementsAre("1:1", "1:2", "1:3", "1:4", "1:5", "1:10", "1:20", "1:100"));
    EXPECT_EQ(zoza.cmbScala.text(), "1:1");

    // The size boxes show two decimals with a leading blank and no zero before the point:
    // 0.2819665 shows as " .28", and 0.1969824 rounds to .20 and shows as " .2".
    EXPECT_EQ(zoza.txtQH.text(), " .28");
    EXPECT_EQ(zoza.txtQL.text(), " .2");
    EXPECT_EQ(zoza.lblDimVal.caption(), " .28 x  .2");
    EXPECT_EQ(zoza.ShiftX(), 0);
    EXPECT_EQ(zoza.ShiftY(), 0);
    EXPECT_EQ(zoza.txtX.text(), " 0");
    EXPECT_EQ(zoza.txtY.text(), " 0");

    EXPECT_FALSE(zoza.OutputToPRN());
    EXPECT_EQ(zoza.FattoreInvX(), 1);
    EXPECT_EQ(zoza.FattoreInvY(), 1);
    // A fresh DisplayLists already holds one ListaOrdine entry, so the created lists match it with
    // size 1, not 0.
    EXPECT_EQ(zoza.lists(), DisplayLists{});
    EXPECT_EQ(zoza.lists().ListaOrdine.size(), 1u);
    EXPECT_EQ(zoza.Marchio(), "");
    EXPECT_FALSE(zoza.PrintMultiColor());

    // The picture: the page at 1:1, black, white text.
    EXPECT_EQ(zoza.picPlot.width(), 11169);   // 11906 - 737.1 twips
    EXPECT_EQ(zoza.picPlot.height(), 15988);  // 16838 - 850.5 twips
    // The picture's last resize receives the unrounded twips, while picPlot reports them rounded
    // to whole numbers.
    ASSERT_FALSE(plot.picture->resizes().empty());
    EXPECT_NEAR(plot.picture->resizes().back().width, 11168.9, 1e-6);
    EXPECT_NEAR(plot.picture->resizes().back().height, 15987.5, 1e-6);
    EXPECT_EQ(zoza.BackColor(), 0u);
    EXPECT_EQ(zoza.ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(zoza.FillStyle(), kFillTransparent);
    EXPECT_EQ(zoza.p_mess.caption(), "-");
    EXPECT_EQ(zoza.picPlot.top(), 400);
    EXPECT_FALSE(zoza.picDimensioni.visible());
    EXPECT_FALSE(zoza.PicAssi.visible());
    EXPECT_FALSE(zoza.picPrint.visible());
    EXPECT_TRUE(zoza.optSelected.value());
}

// Each case is looked up by name through host and checked for its container's name, its left, top,
// width and height and its caption; the panels picDimensioni, PicAssi and picPrint sit in daZoza1.
TEST(Creation, PartsSitInTheirContainersAtTheirPlaces) {
    PlotControl plot;
    struct Case {
        const char* name;
        const char* container;
        int left, top, width, height;
        const char* caption;
    };
    const Case cases[] = {
        {"lblScala", "picHead", 60, 90, 570, 225, "Scala"},
        {"cmbScala", "picHead", 660, 45, 690, 315, ""},
        {"lblDimVal", "picHead", 3765, 60, 975, 270, " .28 x  .2"},
        {"cmdSave", "picHead", 7395, 45, 810, 315, "Salva"},
        {"cmdInvY", "picHead", 9590, 45, 780, 315, "Inverti Y"},
        {"txtQH", "picDimensioni", 975, 405, 810, 285, ""},
        {"cmdQAggiorna", "picDimensioni", 1020, 1080, 990, 300, "Aggiorna"},
        {"picDimensioni", "daZoza1", 90, 2145, 2100, 1485, ""},
        {"PicAssi", "daZoza1", 90, 630, 2100, 1515, ""},
        {"picPrint", "daZoza1", 4890, 645, 2085, 1515, ""},
        {"optSelected", "picPrint", 195, 735, 1380, 195, "Aree scelte"},
    };
    for (const Case& c : cases) {
        const Control* control = plot.host.find(c.name);
        // Both asserts stop the case before a missing control or container would be dereferenced.
        ASSERT_NE(control, nullptr) << c.name;
        ASSERT_NE(control->container(), nullptr) << c.name;
        EXPECT_EQ(control->container()->name(), c.container) << c.name;
        EXPECT_EQ(control->left(), c.left) << c.name;
        EXPECT_EQ(control->top(), c.top) << c.name;
        EXPECT_EQ(control->width(), c.width) << c.name;
        EXPECT_EQ(control->height(), c.height) << c.name;
        EXPECT_EQ(control->caption(), c.caption) << c.name;
    }
    EXPECT_EQ(plot.zoza.cmdSave.toolTip(), "Salva come file BMP (image.bmp)");
    EXPECT_EQ(plot.zoza.picHead.backColour(), 0xC00000u);  // blue 192
}

// The header keeps the control's width, and the scroll bars, 225 thick, hug the right and bottom
// edges below the 400-high header: a height of 5000 gives VScroll1 a height of 5000 - 225 - 400 =
// 4375.
TEST(Creation, TheControlFollowsItsSize) {
    PlotControl plot;
    plot.zoza.setHeight(5000);
    plot.zoza.setWidth(9000);
    EXPECT_EQ(plot.zoza.picHead.width(), 9000);
    EXPECT_EQ(plot.zoza.VScroll1.left(), 9000 - 225);
    EXPECT_EQ(plot.zoza.VScroll1.top(), 400);
    EXPECT_EQ(plot.zoza.VScroll1.height(), 5000 - 225 - 400);
    EXPECT_EQ(plot.zoza.HScroll1.top(), 5000 - 225);
    EXPECT_EQ(plot.zoza.HScroll1.width(), 9000 - 225);

    // Too small for its bars: they keep their last sizes.
    plot.zoza.setHeight(300);
    // Only the vertical bar's height stays at 4375, since 300 - 225 - 400 would be negative;
    // HScroll1 still moves to top 300 - 225 = 75.
    EXPECT_EQ(plot.zoza.VScroll1.height(), 5000 - 225 - 400);
    EXPECT_EQ(plot.zoza.HScroll1.top(), 300 - 225);
}

}  // namespace
}  // namespace merivane::testing
