// The drawing primitives of the plot control: what they store, and where and
// how they draw.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "plot_control.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/run_time_error.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;

// Non-finite values used to check that primitives reject them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A sheet 0.5 m wide and 0.375 m high at 1:1 (56700 twips a metre), the
// origin 0.25 m from its left edge and 0.125 m from its top: x runs from
// -0.25 to 0.25, y from -0.125 to 0.25 (edges exact in binary).
class Primitives : public ::testing::Test {
protected:
    // Arguments are height, width, scale, shiftX, shiftY. setSheet also forgets the picture calls
    // made by the setters, so each test starts with no recorded drawing.
    Primitives() { plot.setSheet(0.375, 0.5, 1, 0.25, 0.125); }

    // World-to-twip mapping at 1:1: add the shift, then multiply by 56700. For example, X(0.25) =
    // 0.5 * 56700 = 28350, the right edge. Y grows downward, so Y(-0.125) = 0 is the top.
    static double X(double x) { return (x + 0.25) * 56700; }
    static double Y(double y) { return (y + 0.125) * 56700; }

    daZoza& zoza() { return plot.zoza; }
    const DisplayLists& lists() { return plot.zoza.lists(); }
    RecordingPicture& picture() { return *plot.picture; }
    RecordingPrinter& printer() { return plot.platform.recordingPrinter(); }

    PlotControl plot;
};

// Every list starts with an empty placeholder record, so the first real record is at index 1.
// ListaOrdine gets one letter per line, point, circle or box in call order, and Dati adds none.
// Unnamed items get the layer names "Line", "Point" and "Circle". A circle record puts the aspect
// (0.5) before the colour (3), followed by fill 5 and angles 1 and 2. A box stores its filled flag
// in place of the start value.
TEST_F(Primitives, StoreOneRecordEachWithTheDrawOrder) {
    zoza().xLine(0, 0, 0.1, 0.1, 12);
    zoza().xPset(0.05, 0.05, 10);
    zoza().xCircle(0, 0, 0.05, 9);
    zoza().xBox(-0.1, -0.05, 0.1, 0.2, 7, true, true, "Cornice");
    zoza().xLine(0.2, 0, 0.2, 0.1, 14, 1, true, "hour");
    zoza().xCircle(0.1, 0.1, 0.02, 3, 5, 0.5, 1, 2, 1, "arc");
    zoza().Dati("O", 0.04, -0.04);

    EXPECT_THAT(lists().ListaOrdine, ElementsAre("", "L", "P", "C", "B", "L", "C"));
    EXPECT_THAT(lists().ListaLinee,
                ElementsAre(RecordLinea{}, RecordLinea{"L", 0, 0, 0.1, 0.1, 12, 0, "Line"},
                            RecordLinea{"L", 0.2, 0, 0.2, 0.1, 14, 1, "hour"}));
    EXPECT_THAT(lists().ListaPunti,
                ElementsAre(RecordPunto{}, RecordPunto{"P", 0.05, 0.05, 10, "Point"}));
    EXPECT_THAT(
        lists().ListaFigure,
        ElementsAre(RecordFigura{}, RecordFigura{"C", 0, 0, 0.05, 1, 9, -1, 0.0, 0.0, 0, "Circle"},
                    RecordFigura{"B", -0.1, -0.05, 0.1, 0.2, 7, 0, true, 0, 0, "Cornice"},
                    RecordFigura{"C", 0.1, 0.1, 0.02, 0.5, 3, 5, 1.0, 2.0, 0, "arc"}));
    ASSERT_EQ(lists().ListaTesti.size(), 2u);
    EXPECT_EQ(lists().ListaTesti[1], (RecordTesto{"T", 0.04, -0.04, FixedTesto("O")}));
    EXPECT_EQ(lists().ListaPagine.size(), 1u);
}

// A store flag of false or 0 skips the record but the item is still drawn, giving five picture
// calls for five primitives. Any non-zero number, such as 2.5 or a colour, stores it.
TEST_F(Primitives, TheStoreFlagIsATruthValueOrANumber) {
    zoza().xLine(0, 0, 0.1, 0, 1, 0, false);
    zoza().xPset(0, 0, 1, 0);
    zoza().xCircle(0, 0, 0.1, 1, -1, 1, 0, 0, false);
    zoza().xBox(0, 0, 0.1, 0.1, 1, false, 0);
    zoza().Dati("not stored", 0, 0, 0);
    EXPECT_EQ(lists(), DisplayLists{});       // nothing stored ...
    EXPECT_EQ(picture().calls().size(), 5u);  // ... everything drawn

    zoza().Dati("stored", 0, 0, QBColor(11));  // callers pass a colour here
    zoza().xPset(0, 0, 1, 2.5);
    EXPECT_EQ(lists().ListaTesti.size(), 2u);
    EXPECT_EQ(lists().ListaPunti.size(), 2u);
}

// Three lines plus the placeholder make four records.
TEST_F(Primitives, ThreeLinesFromAnEmptyDrawing) {
    for (int i = 0; i < 3; ++i) {
        zoza().xLine(0, 0.01 * i, 0.1, 0.01 * i, 15);
    }
    EXPECT_EQ(lists().ListaLinee.size(), 4u);
    EXPECT_THAT(lists().ListaOrdine, ElementsAre("", "L", "L", "L"));
}

// At 1:10 there are 5670 twips per metre. x 0.5 with shift 1 gives 1.5 * 5670 = 8505; y 0.25 with
// shift 0.5 gives 0.75 * 5670 = 4252.5. Inverting X uses -0.5: 0.5 * 5670 = 2835. Inverting Y uses
// -0.25: 0.25 * 5670 = 1417.5. The record at index 3 is the third point after the placeholder.
TEST(DeviceMapping, WorldMetresToTwipsThroughOriginScaleAndInversion) {
    PlotControl plot;
    plot.setSheet(3, 2, 10, 1, 0.5);  // 1:10, 5670 twips a metre
    plot.zoza.xPset(0.5, 0.25, 4);
    plot.zoza.setFattoreInvX(-1);
    plot.zoza.xPset(0.5, 0.25, 4);
    plot.zoza.setFattoreInvY(-1);
    plot.zoza.xPset(0.5, 0.25, 4);
    EXPECT_THAT(plot.picture->callsOf<PointCall>(),
                ElementsAre(PointCall{8505, 4252.5, 4}, PointCall{2835, 4252.5, 4},
                            PointCall{2835, 1417.5, 4}));
    // Stored as passed.
    EXPECT_EQ(plot.zoza.lists().ListaPunti[3], (RecordPunto{"P", 0.5, 0.25, 4, "Point"}));
}

// Only the first line draws anything, cut at the right edge x = 0.25. The zero-length line and the
// line wholly off the sheet draw nothing, yet all three are stored: three records plus the
// placeholder.
TEST_F(Primitives, LinesAreCutAtTheSheetButStoredWhole) {
    zoza().xLine(0, 0, 1, 0, 12);
    zoza().xLine(0.1, 0.1, 0.1, 0.1, 12);  // zero length
    zoza().xLine(1, 1, 2, 2, 12);          // off the sheet
    EXPECT_THAT(picture().callsOf<LineCall>(),
                ElementsAre(LineCall{X(0), Y(0), X(0.25), Y(0), 12, 1, DrawStyle::Solid}));
    EXPECT_EQ(lists().ListaLinee[1], (RecordLinea{"L", 0, 0, 1, 0, 12, 0, "Line"}));
    EXPECT_EQ(lists().ListaLinee.size(), 4u);
}

// Layers named exactly "AssiXY" or "sys:page" keep their y. "assixy" differs in case, so its y of
// 0.05 is mirrored to -0.05.
TEST_F(Primitives, InversionSparesTheAxesAndPageLayers) {
    zoza().setFattoreInvY(-1);
    zoza().xLine(0, 0.05, 0.1, 0.05, 1, 1, true, "AssiXY");
    zoza().xLine(0, 0.05, 0.1, 0.05, 1, 1, true, "sys:page");
    zoza().xLine(0, 0.05, 0.1, 0.05, 1, 1, true, "assixy");  // the comparison is exact
    EXPECT_THAT(picture().callsOf<LineCall>(),
                ElementsAre(LineCall{X(0), Y(0.05), X(0.1), Y(0.05), 1, 1, DrawStyle::Solid},
                            LineCall{X(0), Y(0.05), X(0.1), Y(0.05), 1, 1, DrawStyle::Solid},
                            LineCall{X(0), Y(-0.05), X(0.1), Y(-0.05), 1, 1, DrawStyle::Solid}));
}

// Mirroring happens before clipping, so the cut is made at the left edge x = -0.25.
TEST_F(Primitives, InvertedLinesAreClippedWhereTheyAreDrawn) {
    zoza().setFattoreInvX(-1);
    // Mirrored, it runs from x = 0 to x = -0.4 and is cut at the left edge.
    zoza().xLine(0, 0, 0.4, 0, 1);
    EXPECT_THAT(picture().callsOf<LineCall>(),
                ElementsAre(LineCall{X(0), Y(0), X(-0.25), Y(0), 1, 1, DrawStyle::Solid}));
}

// On screen the width argument is ignored and every line is 1 wide. On the printer, 0 means the
// printer's width (2 here), and 3 applies to that one line only. Printed lines never reach the
// picture; switching printing off sends lines to the picture again.
TEST_F(Primitives, LineWidthActsOnThePrinterOnly) {
    zoza().xLine(0, 0, 0.1, 0, 1, 3);
    EXPECT_EQ(picture().callsOf<LineCall>().at(0).width, 1);

    zoza().setOutputToPRN(true);
    zoza().xLine(0, 0, 0.1, 0, 1);     // 0: the printer's own width
    zoza().xLine(0, 0, 0.1, 0, 1, 3);  // for this line only
    zoza().xLine(0, 0, 0.1, 0, 1);
    std::vector<int> widths;
    for (const LineCall& line : printer().callsOf<LineCall>()) {
        widths.push_back(line.width);
    }
    EXPECT_THAT(widths, ElementsAre(2, 3, 2));
    EXPECT_EQ(picture().callsOf<LineCall>().size(), 1u);

    zoza().setOutputToPRN(false);
    zoza().xLine(0, 0, 0.1, 0, 1, 3);
    EXPECT_EQ(picture().callsOf<LineCall>().size(), 2u);
}

// The sheet is half-open: left and top edges are inside, right and bottom edges are outside. The
// same test decides both storing and drawing. The picture is forgotten before each case so that
// point calls are counted per case.
TEST_F(Primitives, PointsOffTheSheetAreNeitherStoredNorDrawn) {
    struct Case {
        double x, y;
        bool kept;
    };
    const Case cases[] = {
        {-0.25, 0, true},        // the left edge belongs to the sheet
        {0.25, 0, false},        // the right edge does not
        {0, -0.125, true},       // top edge
        {0, 0.25, false},        // bottom edge
        {0.2499, 0.2499, true},  // inside the far corner
        {-0.2501, 0, false},
    };
    for (const Case& c : cases) {
        picture().forget();
        const std::size_t before = lists().ListaPunti.size();
        zoza().xPset(c.x, c.y, 2);
        EXPECT_EQ(lists().ListaPunti.size() - before, c.kept ? 1u : 0u) << c.x << ", " << c.y;
        EXPECT_EQ(picture().callsOf<PointCall>().size(), c.kept ? 1u : 0u) << c.x << ", " << c.y;
    }
}

// The on-sheet test uses the mirrored x, but the record keeps the x as passed. -0.3 mirrored is
// 0.3, drawn at (0.3 + 0.1) * 56700 = 22680 twips.
TEST_F(Primitives, PointsAreKeptByWhereTheyLieOnceInverted) {
    zoza().setShiftX(0.1);  // the sheet spans x from -0.1 to 0.4
    zoza().setFattoreInvX(-1);
    zoza().xPset(0.3, 0, 2);   // its mirror, -0.3, is off the sheet
    zoza().xPset(-0.3, 0, 2);  // its mirror, 0.3, is on it
    EXPECT_THAT(picture().callsOf<PointCall>(),
                ElementsAre(PointCall{(0.3 + 0.1) * 56700, Y(0), 2}));
    EXPECT_THAT(lists().ListaPunti,
                ElementsAre(RecordPunto{}, RecordPunto{"P", -0.3, 0, 2, "Point"}));
}

// A NaN or infinite coordinate, radius, aspect, angle, box corner, polyline vertex or text
// position cancels both the record and the drawing.
TEST_F(Primitives, NonFiniteCoordinatesStoreAndDrawNothing) {
    zoza().xLine(0, 0, kNaN, 0, 1);
    zoza().xLine(0, kInf, 0.1, 0, 1);
    zoza().xPset(kNaN, 0, 1);
    zoza().xCircle(0, 0, kInf, 1);
    zoza().xCircle(0, 0, 0.1, 1, -1, kNaN);
    zoza().xCircle(0, 0, 0.1, 1, -1, 1, 0, kNaN);
    zoza().xBox(0, 0, -kInf, 0.1, 1, true);
    zoza().xPLineVertex(kNaN, 0, 1, "p");
    zoza().Dati("x", kNaN, 0);
    zoza().Dati("y", 0, -kInf);
    EXPECT_EQ(lists(), DisplayLists{});
    EXPECT_TRUE(picture().calls().empty());
}

// Box corners are mirrored but not cut: x2 = 1 is drawn at X(-1), far outside the sheet. The
// outline and fill both use the box's colour (9).
TEST_F(Primitives, BoxesAreInvertedNotClippedAndFilledInTheirColour) {
    zoza().setFattoreInvX(-1);
    zoza().xBox(-0.1, -0.05, 1, 0.2, 7, false);
    zoza().xBox(0, 0, 0.1, 0.1, 9, true);
    EXPECT_THAT(picture().callsOf<BoxCall>(),
                ElementsAre(BoxCall{X(0.1), Y(-0.05), X(-1), Y(0.2), 7, 1, false},
                            BoxCall{X(0), Y(0), X(-0.1), Y(0.1), 9, 1, true}));
}

// The radius is only scaled, giving 0.02 * 56700 = 1134 twips, while the centre's y is mirrored to
// -0.05. With an end angle of 0, both recorded angles are 0 even though the start was 2.
TEST_F(Primitives, CirclesScaleTheRadiusAndInvertOnlyTheCentre) {
    zoza().setFattoreInvY(-1);
    zoza().xCircle(0.1, 0.05, 0.02, 3, -1, 0.5);
    zoza().xCircle(0.1, 0.05, 0.02, 3, -1, 1, 2, 0);  // end angle 0: a whole circle
    EXPECT_THAT(picture().callsOf<CircleCall>(),
                ElementsAre(CircleCall{X(0.1), Y(-0.05), 0.02 * 56700, 3, 1, 0, 0, 0.5},
                            CircleCall{X(0.1), Y(-0.05), 0.02 * 56700, 3, 1, 0, 0, 1}));
}

// A fill argument of 5 fills that circle and then leaves FillStyle transparent, so the third
// circle is not filled. Setting FillStyle to solid fills the next circle in FillColor 6, after
// which FillStyle reads transparent again. A fill style of 8 is rejected with a RunTimeError.
TEST_F(Primitives, ACircleIsFilledOnlyWhileTheFillStyleIsNotTransparent) {
    zoza().xCircle(0, 0, 0.05, 3);
    zoza().xCircle(0, 0, 0.05, 3, 5);
    zoza().xCircle(0, 0, 0.05, 3);  // the fill style is transparent again
    EXPECT_THAT(picture().fills(), ElementsAre(5u));
    EXPECT_EQ(zoza().FillStyle(), kFillTransparent);

    // A fill style set on the picture fills the next circle in its fill colour.
    zoza().setFillStyle(kFillSolid);
    zoza().setFillColor(6);
    zoza().xCircle(0, 0, 0.05, 3);
    EXPECT_THAT(picture().fills(), ElementsAre(5u, 6u));
    EXPECT_EQ(zoza().FillStyle(), kFillTransparent);
    EXPECT_EQ(picture().callsOf<CircleCall>().size(), 4u);
    EXPECT_THROW(zoza().setFillStyle(8), RunTimeError);
}

// With X mirrored, the drawn angles come out as 2π and π - π/2 = π/2 for an arc passed as π/2 to
// π. The record at index 2 still holds the angles as passed.
TEST_F(Primitives, InvertedArcsAreMirroredWhole) {
    zoza().xCircle(0, 0, 0.05, 3, -1, 1, HalfPi, Pi);
    zoza().setFattoreInvX(-1);
    zoza().xCircle(0, 0, 0.05, 3, -1, 1, HalfPi, Pi);
    const auto circles = picture().callsOf<CircleCall>();
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].startRad, HalfPi);
    EXPECT_DOUBLE_EQ(circles[0].endRad, Pi);
    // The upper-left quarter becomes the upper-right one.
    EXPECT_DOUBLE_EQ(circles[1].startRad, TwoPi);
    EXPECT_DOUBLE_EQ(circles[1].endRad, Pi - HalfPi);
    // Stored as passed.
    EXPECT_EQ(lists().ListaFigure[2].Valore1, Tagged{HalfPi});
}

// Without a position, text goes to device x 0 and one 240-twip line below the previous text. Its
// stored position is converted back to metres: 0 / 56700 - 0.25 = -0.25. The current position then
// moves one more line down.
TEST_F(Primitives, TextsGoToTheGivenPlaceOrTheNextLine) {
    zoza().Dati("A", 0.04, -0.04);
    zoza().Dati("B");
    const double firstTop = Y(-0.04);
    const double lineHeight = 240;  // the recording picture's text metrics
    EXPECT_THAT(picture().callsOf<TextCall>(),
                ElementsAre(TextCall{X(0.04), firstTop, "A", 0xFFFFFF},
                            TextCall{0, firstTop + lineHeight, "B", 0xFFFFFF}));
    // The position of the text alone is stored in world metres.
    EXPECT_DOUBLE_EQ(lists().ListaTesti[2].X, -0.25);
    EXPECT_DOUBLE_EQ(lists().ListaTesti[2].Y, (firstTop + lineHeight) / 56700 - 0.125);
    EXPECT_DOUBLE_EQ(zoza().xCurrentX(), -0.25);
    EXPECT_DOUBLE_EQ(zoza().xCurrentY(), (firstTop + 2 * lineHeight) / 56700 - 0.125);
}

// The colour argument of Dati only serves as the store flag; the text is drawn in ForeColor. Its
// position is not mirrored on either axis.
TEST_F(Primitives, TextsAreWrittenInTheForeColourAndNeverInverted) {
    zoza().setForeColor(QBColor(14));
    zoza().setFattoreInvX(-1);
    zoza().setFattoreInvY(-1);
    zoza().Dati("x", 0.1, 0.1, QBColor(11));
    EXPECT_THAT(picture().callsOf<TextCall>(),
                ElementsAre(TextCall{X(0.1), Y(0.1), "x", QBColor(14)}));
    EXPECT_EQ(zoza().ForeColor(), QBColor(14));
}

// The drawn text is whole, but the record is cut or blank-padded to 100 characters, counting "°"
// as one character. The FixedTesto check shows that a character past the hundredth is dropped even
// when it is multibyte.
TEST_F(Primitives, StoredTextsHoldExactlyAHundredCharacters) {
    const std::string long150(150, 'a');
    zoza().Dati(long150, 0, 0);
    zoza().Dati("10° N", 0, 0.05);
    EXPECT_EQ(picture().callsOf<TextCall>().at(0).text, long150);  // written whole
    EXPECT_EQ(lists().ListaTesti[1].Testo, std::string(100, 'a'));
    // Padded with blanks, counted in characters.
    EXPECT_EQ(lists().ListaTesti[2].Testo, "10° N" + std::string(95, ' '));
    EXPECT_EQ(FixedTesto(std::string(99, 'a') + "°°"), std::string(99, 'a') + "°");
}

// While printing, text goes to the printer in colour 0, follows the printer's current Y in
// 240-twip steps, and leaves the picture untouched.
TEST_F(Primitives, PrintedTextsUseThePrintersPosition) {
    zoza().setOutputToPRN(true);
    zoza().Dati("A", 0, 0);
    zoza().Dati("B");
    EXPECT_THAT(printer().callsOf<TextCall>(),
                ElementsAre(TextCall{X(0), Y(0), "A", 0}, TextCall{0, Y(0) + 240, "B", 0}));
    EXPECT_DOUBLE_EQ(printer().currentY(), Y(0) + 480);
    EXPECT_TRUE(picture().calls().empty());
}

// Vertices only record until xPlineEnd, which then draws every segment in colour 4 rather than the
// vertices' 9. The segments are not mirrored, and the last one is cut at y = 0.25. ListaOrdine
// gets a single "V" at the start, while ListaFigure holds START, the vertices, the interleaved
// circle and END, with START and END at colour 4.
TEST_F(Primitives, PolylinesDrawTheirSegmentsWhenTheyEnd) {
    zoza().setFattoreInvX(-1);  // polylines are never inverted
    zoza().xPlineStart("p");
    zoza().xPLineVertex(0, 0, 9, "p");
    zoza().xPLineVertex(0.1, 0, 9, "p");
    zoza().xCircle(0, 0, 0.01, 3);
    zoza().xPLineVertex(0.1, 0.5, 9, "p");  // below the sheet's bottom edge, y = 0.25
    EXPECT_TRUE(picture().callsOf<LineCall>().empty());
    zoza().xPlineEnd("p");

    EXPECT_THAT(picture().callsOf<LineCall>(),
                ElementsAre(LineCall{X(0), Y(0), X(0.1), Y(0), 4, 1, DrawStyle::Solid},
                            LineCall{X(0.1), Y(0), X(0.1), Y(0.25), 4, 1, DrawStyle::Solid}));
    EXPECT_THAT(lists().ListaOrdine, ElementsAre("", "V", "C"));
    const std::string start = "START", vertex = "VERTEX", end = "END";
    EXPECT_THAT(lists().ListaFigure,
                ElementsAre(RecordFigura{}, RecordFigura{"V", 0, 0, 0, 0, 4, 0, start, {}, {}, "p"},
                            RecordFigura{"V", 0, 0, 0, 0, 9, 0, vertex, {}, {}, "p"},
                            RecordFigura{"V", 0.1, 0, 0, 0, 9, 0, vertex, {}, {}, "p"},
                            RecordFigura{"C", 0, 0, 0.01, 1, 3, -1, 0.0, 0.0, 0, "Circle"},
                            RecordFigura{"V", 0.1, 0.5, 0, 0, 9, 0, vertex, {}, {}, "p"},
                            RecordFigura{"V", 0, 0, 0, 0, 4, 0, end, {}, {}, "p"}));

    // A polyline without vertices draws nothing.
    picture().forget();
    // Start and end with no vertices between them make no picture calls.
    zoza().xPlineStart("q");
    zoza().xPlineEnd("q");
    EXPECT_TRUE(picture().calls().empty());
}

// Messaggio sets the status caption. Origin texts round to five decimals, so 0.123456 shows as "
// .12346". A NaN shift throws and leaves both the value and its text unchanged.
TEST_F(Primitives, StatusLineAndOrigin) {
    zoza().Messaggio("Calcolo in corso");
    EXPECT_EQ(zoza().p_mess.caption(), "Calcolo in corso");

    zoza().setShiftX(0.123456);
    zoza().setShiftY(-1.5);
    EXPECT_EQ(zoza().txtX.text(), " .12346");
    EXPECT_EQ(zoza().txtY.text(), "-1.5");
    EXPECT_THROW(zoza().setShiftX(kNaN), RunTimeError);
    EXPECT_EQ(zoza().ShiftX(), 0.123456);
    EXPECT_EQ(zoza().txtX.text(), " .12346");
}

}  // namespace
}  // namespace merivane::testing
