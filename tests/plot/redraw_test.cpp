// Redrawing the display lists, the invert buttons, the clear button and the
// axes with their panel.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plot_control.h"
#include "runtime/constants.h"
#include "runtime/palette.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The sheet of the primitives' tests: 0.5 m wide, 0.375 m high at 1:1, the
// origin 0.25 m from the left and 0.125 m from the top.
class Redraw : public ::testing::Test {
protected:
    // The order of setSheet's arguments is height, width, scale, origin x and origin y; the clear
    // test below reads back 3, 2, 20, 1 and 0.9 in that order.
    Redraw() { plot.setSheet(0.375, 0.5, 1, 0.25, 0.125); }

    // Maps a drawing x in metres to picture twips at this sheet's 1:1 scale: add the 0.25 m origin
    // shift, then multiply by 56700, the factor FattoreScala gives at 1:1. For example, X(0.1) =
    // 0.35 × 56700 = 19845.
    static double X(double x) { return (x + 0.25) * 56700; }
    // The same mapping for y with the 0.125 m shift: Y(0.05) = 0.175 × 56700 = 9922.5.
    static double Y(double y) { return (y + 0.125) * 56700; }

    daZoza& zoza() { return plot.zoza; }
    RecordingPicture& picture() { return *plot.picture; }
    RecordingPrinter& printer() { return plot.platform.recordingPrinter(); }

    // What a redraw draws on the picture.
    std::vector<SurfaceCall> redrawn() {
        // Empties the recorded calls first, so the vector returned holds only what this one
        // Refresh drew.
        picture().forget();
        zoza().Refresh();
        return picture().calls();
    }

    PlotControl plot;
};

TEST_F(Redraw, ReplaysEveryStoredItemAfterClearingThePicture) {
    zoza().Dati("label", 0.01, 0.02);
    zoza().xLine(-0.1, -0.05, 0.2, 0.1, 12, 1, true, "hour");
    zoza().xPset(0.1, 0.05, 10);
    // The false argument draws the line once without storing it, so a redraw brings back only the
    // three stored items.
    zoza().xLine(0, 0, 0.1, 0, 9, 0, false);  // not stored: does not come back
    const DisplayLists stored = zoza().lists();

    const std::vector<SurfaceCall> calls = redrawn();
    // Four calls: one clear of the whole picture, then one call for each stored item.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], SurfaceCall(ClearCall{0}));
    const auto* text = std::get_if<TextCall>(&calls[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, FixedTesto("label"));  // all 100 characters
    EXPECT_DOUBLE_EQ(text->x, X(0.01));
    EXPECT_DOUBLE_EQ(text->y, Y(0.02));
    // The text comes back white, although Dati was given no colour.
    EXPECT_EQ(text->colour, 0xFFFFFFu);
    EXPECT_EQ(calls[2],
              SurfaceCall(LineCall{X(-0.1), Y(-0.05), X(0.2), Y(0.1), 12, 1, DrawStyle::Solid}));
    EXPECT_EQ(calls[3], SurfaceCall(PointCall{X(0.1), Y(0.05), 10}));
    // Replaying reads the lists and leaves them as they were.
    EXPECT_EQ(zoza().lists(), stored);
}

TEST_F(Redraw, InvertXTwiceGivesTheDrawingBack) {
    zoza().xLine(-0.1, -0.05, 0.2, 0.1, 12, 1, true, "hour");
    zoza().xPset(0.1, 0.05, 10);
    zoza().xCircle(0.05, 0.05, 0.02, 9, -1, 1, HalfPi, Pi, true, "arc");
    zoza().xBox(-0.2, -0.1, 0.2, 0.2, 7, false, true, "Cornice");
    zoza().Dati("text", 0.01, 0.02);
    const DisplayLists stored = zoza().lists();
    const std::vector<SurfaceCall> before = redrawn();

    picture().forget();
    // The click flips FattoreInvX and redraws at once; the inversion is applied while drawing,
    // which is why the lists still equal the stored copy at the end.
    zoza().cmdInvX.userClick();
    EXPECT_EQ(zoza().FattoreInvX(), -1);
    EXPECT_EQ(zoza().cmdInvX.backColour(), kInvertedButtonColour);
    EXPECT_EQ(zoza().cmdInvY.backColour(), zoza().cmdAssi.backColour());
    const auto lines = picture().callsOf<LineCall>();
    ASSERT_EQ(lines.size(), 1u);
    // Only the x ends change sign: -0.1 becomes 0.1 and 0.2 becomes -0.2, while y stays as stored.
    EXPECT_EQ(lines[0], (LineCall{X(0.1), Y(-0.05), X(-0.2), Y(0.1), 12, 1, DrawStyle::Solid}));
    // The arc is mirrored with its centre: from 0 to pi/2 (end folded to 2 pi).
    const auto circles = picture().callsOf<CircleCall>();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0].cx, X(-0.05));
    // The stored arc runs from π/2 to π, and mirroring gives start = π − π = 0 and end = π − π/2 =
    // π/2. The 0 is drawn as 2π.
    EXPECT_DOUBLE_EQ(circles[0].startRad, TwoPi);
    EXPECT_DOUBLE_EQ(circles[0].endRad, HalfPi);

    picture().forget();
    zoza().cmdInvX.userClick();
    EXPECT_EQ(zoza().FattoreInvX(), 1);
    // The second click returns the factor to 1, and the redraw repeats the first call sequence
    // exactly.
    EXPECT_EQ(picture().calls(), before);
    EXPECT_EQ(zoza().cmdInvX.backColour(), zoza().cmdAssi.backColour());
    EXPECT_EQ(zoza().lists(), stored);
}

TEST_F(Redraw, InvertYLeavesAxesPageOutlinesAndTextsInPlace) {
    zoza().Assi();
    zoza().xLine(-0.1, 0.1, 0.1, 0.1, 12, 1, true, "Analemma");
    zoza().xLine(-0.2, -0.1, 0.2, -0.1, 33023, 1, true, "sys:page");
    redrawn();
    const auto linesBefore = picture().callsOf<LineCall>();
    const auto textsBefore = picture().callsOf<TextCall>();
    // Assi stores the two axes and the three labels "O", "y" and "x". With the two lines added
    // here, that gives four lines and three texts.
    ASSERT_EQ(linesBefore.size(), 4u);
    ASSERT_EQ(textsBefore.size(), 3u);

    picture().forget();
    zoza().cmdInvY.userClick();
    EXPECT_EQ(zoza().cmdInvY.backColour(), kInvertedButtonColour);
    const auto lines = picture().callsOf<LineCall>();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], linesBefore[0]);  // x axis
    EXPECT_EQ(lines[1], linesBefore[1]);  // y axis
    // The Analemma line alone flips, from y = 0.1 to -0.1. Lines on "AssiXY" and "sys:page" and
    // all texts keep their places.
    EXPECT_EQ(lines[2], (LineCall{X(-0.1), Y(-0.1), X(0.1), Y(-0.1), 12, 1, DrawStyle::Solid}));
    EXPECT_EQ(lines[3], linesBefore[3]);  // page outline
    EXPECT_EQ(picture().callsOf<TextCall>(), textsBefore);
}

TEST_F(Redraw, ClearEmptiesTheDrawingAndKeepsOriginSheetAndScale) {
    plot.setSheet(3, 2, 20, 1, 0.9);
    zoza().xLine(-0.1, -0.05, 0.2, 0.1, 12);
    zoza().Dati("text", 0.01, 0.02);
    // This click at (100, 100) selects a page cell, which lets cmdStampa show picPrint.
    zoza().picPlot_MouseDown(100, 100);  // a page cell
    zoza().cmdStampa.userClick();
    ASSERT_TRUE(zoza().picPrint.visible());
    zoza().cmdInvX.userClick();
    zoza().cmdInvY.userClick();

    picture().forget();
    // Pulisci empties every list and draws only one clear. It also hides picPrint and undoes both
    // inversions and their button colours, but keeps the sheet, origin and scale set on the line
    // above.
    zoza().cmdPulisci.userClick();
    EXPECT_EQ(zoza().lists(), DisplayLists{});
    EXPECT_THAT(picture().calls(), ElementsAre(SurfaceCall(ClearCall{0})));
    EXPECT_FALSE(zoza().picPrint.visible());
    EXPECT_EQ(zoza().FattoreInvX(), 1);
    EXPECT_EQ(zoza().FattoreInvY(), 1);
    EXPECT_EQ(zoza().cmdInvX.backColour(), zoza().cmdAssi.backColour());
    EXPECT_EQ(zoza().cmdInvY.backColour(), zoza().cmdAssi.backColour());
    EXPECT_EQ(zoza().ShiftX(), 1);
    EXPECT_EQ(zoza().ShiftY(), 0.9);
    EXPECT_EQ(zoza().QuadranteH(), 3);
    EXPECT_EQ(zoza().QuadranteL(), 2);
    EXPECT_EQ(zoza().Scala(), 20);
}

TEST_F(Redraw, OnThePrinterEverythingIsBlackUnlessMultiColourAndNoTextIsWritten) {
    struct Case {
        bool multiColour;
        std::vector<Rgb> colours;  // line, point, circle, box
    };
    const Case cases[] = {{false, {0, 0, 0, 0}}, {true, {12, 10, 9, 7}}};
    zoza().xLine(-0.1, -0.05, 0.2, 0.1, 12);
    zoza().xPset(0.1, 0.05, 10);
    zoza().xCircle(0.05, 0.05, 0.02, 9);
    zoza().xBox(-0.2, -0.1, 0.2, 0.2, 7, true);
    zoza().Dati("text", 0.01, 0.02);
    for (const Case& c : cases) {
        printer().forget();
        picture().forget();
        zoza().setPrintMultiColor(c.multiColour);
        // While output goes to the printer, Refresh leaves the picture untouched and sends the
        // printer neither a clear nor the text.
        zoza().setOutputToPRN(true);
        zoza().Refresh();
        // Output is switched back so that the next case, and later draws, reach the picture again.
        zoza().setOutputToPRN(false);

        EXPECT_THAT(picture().calls(), IsEmpty());
        const auto& calls = printer().calls();
        ASSERT_EQ(calls.size(), 4u) << "no clear, no text";
        const auto line = std::get<LineCall>(calls[0].op);
        EXPECT_EQ(line.colour, c.colours[0]);
        EXPECT_EQ(line.width, 2);  // the printer's width: the line gave none
        EXPECT_EQ(std::get<PointCall>(calls[1].op).colour, c.colours[1]);
        EXPECT_EQ(std::get<CircleCall>(calls[2].op).colour, c.colours[2]);
        EXPECT_EQ(std::get<BoxCall>(calls[3].op).colour, c.colours[3]);
    }
}

TEST_F(Redraw, APointOffTheSheetComesBackWithTheOrigin) {
    zoza().xPset(0.24, 0, 10);
    // The sheet spans x from -0.25 to 0.25 with a 0.25 m shift. With a 0.3 m shift it spans -0.3
    // to 0.2, so the point at 0.24 falls off it.
    zoza().setShiftX(0.3);  // the sheet now ends at x = 0.2
    redrawn();
    EXPECT_THAT(picture().callsOf<PointCall>(), IsEmpty());
    // The point stays stored: two records, the first being the empty one that each list starts
    // with.
    EXPECT_EQ(zoza().lists().ListaPunti.size(), 2u);

    zoza().setShiftX(0.25);
    redrawn();
    // With the origin back, the same stored point lies inside the sheet again and is drawn.
    EXPECT_THAT(picture().callsOf<PointCall>(), ElementsAre(PointCall{X(0.24), Y(0), 10}));
}

TEST_F(Redraw, ACircleAfterAPolylineIsReplayedFromItsOwnRecord) {
    zoza().xPlineStart("edge");
    zoza().xPLineVertex(0, 0, 1, "edge");
    zoza().xPLineVertex(0.1, 0, 1, "edge");
    zoza().xPlineEnd("edge");
    zoza().xCircle(0.05, 0.05, 0.02, 9);
    redrawn();
    EXPECT_THAT(picture().callsOf<LineCall>(), IsEmpty());  // polylines are not redrawn
    EXPECT_THAT(picture().callsOf<CircleCall>(),
                ElementsAre(CircleCall{X(0.05), Y(0.05), 0.02 * 56700, 9, 1, 0, 0, 1}));
}

TEST_F(Redraw, ChoosingAScaleRedraws) {
    zoza().xLine(0, 0, 0.1, 0, 12);
    picture().forget();
    // Index 1 holds 1:2 because the minimum scale for this sheet is 1, so the factor halves to
    // 28350 twips a metre.
    zoza().cmbScala.userSelect(1);  // "1:2"
    ASSERT_EQ(zoza().Scala(), 2);
    // Selecting a scale triggers exactly one redraw, so there is one clear.
    EXPECT_EQ(picture().callsOf<ClearCall>().size(), 1u);
    EXPECT_THAT(picture().callsOf<LineCall>(),
                ElementsAre(LineCall{0.25 * 28350, 0.125 * 28350, (0.1 + 0.25) * 28350,
                                     0.125 * 28350, 12, 1, DrawStyle::Solid}));
}

TEST_F(Redraw, AxesAreStoredAcrossTheSheetWithTheirLabels) {
    zoza().cmdAssi.userClick();
    EXPECT_TRUE(zoza().PicAssi.visible());
    const Rgb red = QBColor(12);
    // Each axis spans the whole sheet: x runs from -shiftX to width − shiftX (-0.25 to 0.25), and
    // y runs from -0.125 to 0.375 − 0.125 = 0.25. Both are red and on layer "AssiXY", after the
    // empty first record.
    EXPECT_THAT(zoza().lists().ListaLinee,
                ElementsAre(RecordLinea{}, RecordLinea{"L", -0.25, 0, 0.25, 0, red, 1, "AssiXY"},
                            RecordLinea{"L", 0, -0.125, 0, 0.25, red, 1, "AssiXY"}));
    const auto& texts = zoza().lists().ListaTesti;
    ASSERT_EQ(texts.size(), 4u);
    // The labels sit 0.04 m from the origin, from the top edge (0.04 − 0.125) and from the right
    // edge (0.5 − 0.25 − 0.04).
    EXPECT_EQ(texts[1], (RecordTesto{"T", 0.04, -0.04, FixedTesto("O")}));
    EXPECT_EQ(texts[2], (RecordTesto{"T", 0.04, 0.04 - 0.125, FixedTesto("y")}));
    EXPECT_EQ(texts[3], (RecordTesto{"T", 0.5 - 0.25 - 0.04, -0.06, FixedTesto("x")}));

    zoza().cmdAssiChiudi.userClick();
    EXPECT_FALSE(zoza().PicAssi.visible());
}

TEST_F(Redraw, UpdateMovesTheOriginAndDrawsNewAxes) {
    struct Case {
        const char* x;
        const char* y;
        double shiftX, shiftY;
        const char* shownX;
        const char* shownY;
    };
    // An origin so far off that the sheet's corners in millimetres would
    // pass the largest number is refused, as a negative sheet size is: the
    // box shows the origin kept.
    const Case cases[] = {
        {"0.5abc", "", 0.5, 0, " .5", " 0"},
        {"-0.1", "0.2", -0.1, 0.2, "-.1", " .2"},
        {"1e306", "-1e306", -0.1, 0.2, "-.1", " .2"},
        {"1e300", "1.8e305", 1e300, 0.2, " 1E+300", " .2"},
    };
    // Clear keeps the origin, so a refused value leaves the previous case's origin. The third case
    // therefore still shows -0.1 and 0.2 from the second.
    for (const Case& c : cases) {
        zoza().Clear();
        zoza().cmdAssi.userClick();
        // A leading number is read and the rest ignored, so "0.5abc" becomes 0.5 and "" becomes 0.
        // The boxes then show the value with a space for the sign and no leading zero.
        zoza().txtX.setText(c.x);
        zoza().txtY.setText(c.y);
        picture().forget();
        zoza().cmdAssiAgg.userClick();

        EXPECT_EQ(zoza().ShiftX(), c.shiftX) << c.x;
        EXPECT_EQ(zoza().ShiftY(), c.shiftY) << c.y;
        EXPECT_EQ(zoza().txtX.text(), c.shownX);
        EXPECT_EQ(zoza().txtY.text(), c.shownY);
        EXPECT_TRUE(zoza().PicAssi.visible());
        EXPECT_EQ(picture().callsOf<ClearCall>().size(), 1u);  // redrawn
        // A second pair of axes through the new origin; the first stays.
        const auto& lines = zoza().lists().ListaLinee;
        // Five lines: the empty record, the first pair of axes and the pair through the new
        // origin.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[3].X1, -c.shiftX);
        EXPECT_EQ(lines[3].X2, 0.5 - c.shiftX);
        EXPECT_EQ(lines[4].Y1, -c.shiftY);
        // Seven texts: the empty record and three labels for each pair of axes.
        EXPECT_EQ(zoza().lists().ListaTesti.size(), 7u);
    }
}

}  // namespace
}  // namespace merivane::testing
