// Printing the whole sheet and page cells: choosing cells by clicks, their
// numbers, the grid, the printed pages, and what a printer failure leaves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "application.h"
#include "plot_control.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double k = 56700;  // twips a metre at 1:1

// Clicks the picture at a point given in page cells across and down from the
// sheet's top-left corner.
void clickCell(daZoza& zoza, double cellsAcross, double cellsDown) {
    zoza.picPlot_MouseDown(cellsAcross * zoza.PaginaL() * k / zoza.Scala(),
                           cellsDown * zoza.PaginaH() * k / zoza.Scala());
}

TEST(PageCells, AreNumberedRowByRowFromTheTopLeft) {
    struct Case {
        double pagesWide;
        double across, down;  // the click, in cells
        int number;
    };
    const Case cases[] = {
        {10, 0.5, 0.5, 1},
        {10, 2.5, 1.5, 13},  // second row, third column
        {10, 9.5, 2.5, 30},
        // 2.03 cells round to 2 columns: the thin third column of the first
        // row shares its number with the first cell of the second row.
        {2.03, 2.015, 0.5, 3},
        {2.03, 0.5, 1.5, 3},
    };
    for (const Case& c : cases) {
        PlotControl plot;
        daZoza& zoza = plot.zoza;
        zoza.setQuadranteH(3 * zoza.PaginaH());
        zoza.setQuadranteL(c.pagesWide * zoza.PaginaL());
        zoza.setShiftX(0.1);
        zoza.setShiftY(0.2);
        clickCell(zoza, c.across, c.down);
        ASSERT_EQ(zoza.lists().ListaPagine.size(), 2u);
        EXPECT_EQ(zoza.lists().ListaPagine[1].Numero, c.number)
            << c.pagesWide << " pages wide, click at " << c.across << ", " << c.down;
    }
}

TEST(PageCells, AClickOutlinesTheCellAndWritesItsNumber) {
    PlotControl plot;
    daZoza& zoza = plot.zoza;
    zoza.setQuadranteH(3 * zoza.PaginaH());
    zoza.setQuadranteL(10 * zoza.PaginaL());
    ASSERT_EQ(zoza.Scala(), 4);
    zoza.setShiftX(0.1);
    zoza.setShiftY(0.2);
    plot.picture->forget();
    clickCell(zoza, 2.5, 1.5);

    const double P = zoza.PaginaL(), H = zoza.PaginaH();
    const double left = P + P - 0.1, right = P + P + P - 0.1, top = H - 0.2, bottom = H + H - 0.2;
    EXPECT_THAT(zoza.lists().ListaPagine, ElementsAre(RecordPagina{}, RecordPagina{13, left, top}));
    EXPECT_THAT(
        zoza.lists().ListaLinee,
        ElementsAre(RecordLinea{}, RecordLinea{"L", left, top, left, bottom, 33023, 1, "sys:page"},
                    RecordLinea{"L", left, top, right, top, 33023, 1, "sys:page"},
                    RecordLinea{"L", right, top, right, bottom, 33023, 1, "sys:page"},
                    RecordLinea{"L", left, bottom, right, bottom, 33023, 1, "sys:page"}));
    // Drawn dotted now; the number 3 mm inside the corner, not stored.
    const auto lines = plot.picture->callsOf<LineCall>();
    ASSERT_EQ(lines.size(), 4u);
    for (const LineCall& line : lines) {
        EXPECT_EQ(line.style, DrawStyle::Dot);
        EXPECT_EQ(line.colour, 33023u);
    }
    const auto texts = plot.picture->callsOf<TextCall>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, " 13");
    EXPECT_NEAR(texts[0].x, (left + 0.003 + 0.1) * k / 4, 1e-6);
    EXPECT_NEAR(texts[0].y, (top + 0.003 + 0.2) * k / 4, 1e-6);
    EXPECT_EQ(zoza.lists().ListaTesti.size(), 1u);

    // The next line is solid again.
    zoza.xLine(0, 0, 0.1, 0, 12);
    EXPECT_EQ(plot.picture->callsOf<LineCall>().back().style, DrawStyle::Solid);
}

TEST(PageCells, TheClickReadsOutMillimetresRoundedDown) {
    struct Case {
        std::int16_t scale;
        double x, y;  // metres from the origin
        const char* shown;
    };
    const Case cases[] = {
        {1, 0, 0, " 0 :  0"},
        {1, -0.0005, -0.0005, "-1 : -1"},
        {1, 0.0025, 0.0102, " 2 :  10"},
        {2, 0.0025, -0.0102, " 2 : -11"},
    };
    for (const Case& c : cases) {
        PlotControl plot;
        plot.setSheet(0.375, 0.5, c.scale, 0.25, 0.125);
        plot.zoza.picPlot_MouseDown((c.x + 0.25) * k / c.scale, (c.y + 0.125) * k / c.scale);
        EXPECT_EQ(plot.zoza.lblXYval.caption(), c.shown);
    }
}

TEST(PageCells, TheGridIsDottedGreyAndNotStored) {
    PlotControl plot;
    daZoza& zoza = plot.zoza;
    const double P = zoza.PaginaL(), H = zoza.PaginaH();
    plot.setSheet(2 * H, 2 * P, 1, 0.1, 0.1);
    zoza.CmdGriglia.userClick();

    EXPECT_EQ(zoza.lists(), DisplayLists{});
    const auto lines = plot.picture->callsOf<LineCall>();
    ASSERT_FALSE(lines.empty());
    bool middleRow = false, middleColumn = false;
    for (const LineCall& line : lines) {
        EXPECT_EQ(line.colour, 0x808080u);
        EXPECT_EQ(line.width, 1);
        EXPECT_EQ(line.style, DrawStyle::Dot);
        middleRow = middleRow || (std::abs(line.y1 - H * k) < 1e-6 && line.y1 == line.y2);
        middleColumn = middleColumn || (std::abs(line.x1 - P * k) < 1e-6 && line.x1 == line.x2);
    }
    EXPECT_TRUE(middleRow);
    EXPECT_TRUE(middleColumn);
    zoza.xLine(0, 0, 0.1, 0, 12);
    EXPECT_EQ(plot.picture->callsOf<LineCall>().back().style, DrawStyle::Solid);
}

// A sheet of 1 m by 1 m at 1:2, origin 0.5 m from the left and 0.3 m from
// the top, with a line across the first page cell and the heading "M".
class Printing : public ::testing::Test {
protected:
    Printing() {
        plot.setSheet(1, 1, 2, 0.5, 0.3);
        zoza().setMarchio("M");
        zoza().xLine(-0.4, -0.2, 0.4, -0.2, 12);
        zoza().Dati("first", 0, 0);
    }

    daZoza& zoza() { return plot.zoza; }
    RecordingPrinter& printer() { return plot.platform.recordingPrinter(); }

    void expectPlaceAsBefore() {
        EXPECT_FALSE(zoza().OutputToPRN());
        EXPECT_EQ(zoza().QuadranteH(), 1);
        EXPECT_EQ(zoza().QuadranteL(), 1);
        EXPECT_EQ(zoza().Scala(), 2);
        EXPECT_EQ(zoza().FattoreScala(), k / 2);
        EXPECT_EQ(zoza().ShiftX(), 0.5);
        EXPECT_EQ(zoza().ShiftY(), 0.3);
        EXPECT_EQ(zoza().txtX.text(), " .5");
        EXPECT_EQ(zoza().txtY.text(), " .3");
        EXPECT_TRUE(plot.host.userInputEnabled());
    }

    PlotControl plot;
};

TEST_F(Printing, WithNoCellChosenPrintPrintsTheWholeSheetAtOnce) {
    zoza().xLine(0, -0.1, 0, 0.1, 12, 3);
    plot.picture->forget();
    zoza().cmdStampa.userClick();

    const double top = 850.5;  // 15 mm
    const auto& calls = printer().calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].op, PrinterOp(PrintLineCall{0, top, "M"}));
    EXPECT_EQ(calls[1].op, PrinterOp(PrintLineCall{0, top + 240, FixedTesto("first")}));
    // At the present scale, black, at the printer's width unless one is given.
    EXPECT_EQ(calls[2].op,
              PrinterOp(LineCall{(-0.4 + 0.5) * k / 2, (-0.2 + 0.3) * k / 2, (0.4 + 0.5) * k / 2,
                                 (-0.2 + 0.3) * k / 2, 0, 2, DrawStyle::Solid}));
    EXPECT_EQ(calls[3].op, PrinterOp(LineCall{0.5 * k / 2, (-0.1 + 0.3) * k / 2, 0.5 * k / 2,
                                              (0.1 + 0.3) * k / 2, 0, 3, DrawStyle::Solid}));
    EXPECT_EQ(calls[4].op, PrinterOp(EndDocCall{}));
    EXPECT_EQ(printer().endedDocuments(), 1);
    EXPECT_FALSE(zoza().picPrint.visible());
    EXPECT_THAT(plot.picture->calls(), IsEmpty());
    expectPlaceAsBefore();
}

TEST_F(Printing, ACellClickedTwicePrintsTwiceAtOneToOne) {
    clickCell(zoza(), 0.1, 0.1);
    clickCell(zoza(), 0.1, 0.1);
    zoza().HScroll1.setValue(300);
    zoza().cmdStampa.userClick();
    EXPECT_TRUE(zoza().picPrint.visible());
    EXPECT_THAT(printer().calls(), IsEmpty());

    zoza().cmdPOk.userClick();  // "Selected areas" is chosen
    EXPECT_FALSE(zoza().picPrint.visible());
    EXPECT_THAT(printer().printedLines(), ElementsAre(" 1            M", " 1            M"));
    EXPECT_EQ(printer().printedLines(0, 1), std::vector<std::string>{" 1            M"});
    EXPECT_EQ(printer().callsOf<PrintLineCall>()[0].x, 850.5);
    EXPECT_EQ(printer().callsOf<PrintLineCall>()[0].y, 850.5);
    EXPECT_EQ(printer().callsOf<NewPageCall>().size(), 1u);  // between the cells only
    EXPECT_EQ(printer().endedDocuments(), 1);
    EXPECT_EQ(printer().abortedDocuments(), 0);

    // Each page: the line cut at the cell's right edge, at 1:1 with the
    // cell's corner at the page's, then the two outlines stored by the clicks.
    const auto lines = printer().callsOf<LineCall>();
    ASSERT_EQ(lines.size(), 2u * 9);
    for (std::size_t page : {0u, 9u}) {
        const LineCall& line = lines[page];
        EXPECT_DOUBLE_EQ(line.x1, (-0.4 + 0.5) * k);
        EXPECT_DOUBLE_EQ(line.y1, (-0.2 + 0.3) * k);
        EXPECT_NEAR(line.x2, zoza().PaginaL() * k, 1e-6);
        EXPECT_EQ(line.colour, 0u);
        EXPECT_EQ(lines[page + 1].x1, 0);  // left edge of the outline
    }
    expectPlaceAsBefore();
    EXPECT_EQ(zoza().HScroll1.value(), 0);
    EXPECT_EQ(zoza().picPlot.left(), 0);
}

TEST_F(Printing, PrintAreaWithoutACellSaysSo) {
    zoza().PrintArea();
    EXPECT_THAT(
        plot.platform.msgBoxes(),
        ElementsAre(MsgBoxCall{"Nessuna area selezionata", MsgButtons::Ok, MsgIcon::None, ""}));
    EXPECT_THAT(printer().calls(), IsEmpty());
}

TEST_F(Printing, WholeAreaFromThePanelPrintsTheSheet) {
    clickCell(zoza(), 0.1, 0.1);
    zoza().cmdStampa.userClick();
    zoza().optAll.userClick();
    zoza().cmdPOk.userClick();
    EXPECT_EQ(printer().callsOf<PrintLineCall>()[0].text, "M");  // no cell number
    EXPECT_EQ(printer().callsOf<NewPageCall>().size(), 0u);
    EXPECT_EQ(printer().endedDocuments(), 1);
}

TEST_F(Printing, NoUserInputReachesTheWindowsWhilePageCellsPrint) {
    clickCell(zoza(), 0.1, 0.1);
    clickCell(zoza(), 1.1, 0.1);
    std::vector<bool> busy;
    zoza().onPrintBusy = [&](bool blocked) { busy.push_back(blocked); };
    std::vector<bool> inputDuring;
    plot.platform.setDoEventsHook([&] {
        inputDuring.push_back(plot.host.userInputEnabled());
        zoza().userMouseDown(100, 100);
        zoza().cmdPulisci.userClick();
    });
    zoza().PrintArea();

    EXPECT_THAT(inputDuring, ElementsAre(false, false));
    EXPECT_THAT(busy, ElementsAre(true, false));
    EXPECT_EQ(zoza().lists().ListaPagine.size(), 3u);
    EXPECT_EQ(zoza().lists().ListaLinee.size(), 1u + 1 + 8);
    EXPECT_EQ(printer().endedDocuments(), 1);
    expectPlaceAsBefore();

    zoza().userMouseDown(100, 100);  // afterwards the picture takes clicks again
    EXPECT_EQ(zoza().lists().ListaPagine.size(), 4u);
}

// The printer fails at a chosen call of a print that would otherwise run
// to its end: the document is aborted, the failure shown once, and the
// control is back on the picture with its sheet, scale and origin.
TEST_F(Printing, APrinterFailureAbortsAndRestores) {
    clickCell(zoza(), 0.1, 0.1);
    clickCell(zoza(), 1.1, 0.1);
    zoza().PrintArea();
    const std::vector<PrinterCall> whole = printer().calls();
    ASSERT_EQ(printer().endedDocuments(), 1);
    std::size_t newPage = 0;
    while (!std::holds_alternative<NewPageCall>(whole[newPage].op)) {
        ++newPage;
    }

    struct Case {
        const char* where;
        int callsThatSucceed;
    };
    const Case cases[] = {
        {"the first heading", 0},
        {"a line of the first cell", 2},
        {"the new page", static_cast<int>(newPage)},
        {"the second heading", static_cast<int>(newPage) + 1},
        {"the end of the document", static_cast<int>(whole.size()) - 1},
    };
    for (const Case& c : cases) {
        PlotControl fresh;
        fresh.setSheet(1, 1, 2, 0.5, 0.3);
        fresh.zoza.xLine(-0.4, -0.2, 0.4, -0.2, 12);
        clickCell(fresh.zoza, 0.1, 0.1);
        clickCell(fresh.zoza, 1.1, 0.1);
        RecordingPrinter& failing = fresh.platform.recordingPrinter();
        failing.failAfter(c.callsThatSucceed);
        fresh.zoza.PrintArea();

        EXPECT_EQ(failing.abortedDocuments(), 1) << c.where;
        EXPECT_EQ(failing.endedDocuments(), 0) << c.where;
        EXPECT_THAT(fresh.platform.msgBoxes(),
                    ElementsAre(MsgBoxCall{"Stampa non riuscita: Printer error", MsgButtons::Ok,
                                           MsgIcon::Exclamation, ""}))
            << c.where;
        EXPECT_FALSE(fresh.zoza.OutputToPRN()) << c.where;
        EXPECT_EQ(fresh.zoza.QuadranteH(), 1) << c.where;
        EXPECT_EQ(fresh.zoza.QuadranteL(), 1) << c.where;
        EXPECT_EQ(fresh.zoza.Scala(), 2) << c.where;
        EXPECT_EQ(fresh.zoza.FattoreScala(), k / 2) << c.where;
        EXPECT_EQ(fresh.zoza.ShiftX(), 0.5) << c.where;
        EXPECT_EQ(fresh.zoza.ShiftY(), 0.3) << c.where;
        EXPECT_EQ(fresh.zoza.txtX.text(), " .5") << c.where;
        EXPECT_TRUE(fresh.host.userInputEnabled()) << c.where;

        // The next print runs normally.
        fresh.zoza.PrintArea();
        EXPECT_EQ(failing.endedDocuments(), 1) << c.where;
    }
}

// Cancelling the PDF name dialog is the user's choice: either way of
// printing stops, prints nothing and says nothing, and the control is back
// on the picture with its sheet, scale and origin.
TEST_F(Printing, ACancelledPrintShowsNothingAndRestores) {
    clickCell(zoza(), 0.1, 0.1);
    clickCell(zoza(), 1.1, 0.1);
    struct Case {
        const char* way;
        void (daZoza::*print)();
    };
    int printed = 0;
    for (const Case& c :
         {Case{"whole sheet", &daZoza::PrintAll}, Case{"page cells", &daZoza::PrintArea}}) {
        SCOPED_TRACE(c.way);
        printer().forget();
        printer().cancelNextDocument();
        (zoza().*c.print)();

        EXPECT_THAT(plot.platform.msgBoxes(), IsEmpty());
        EXPECT_EQ(printer().endedDocuments(), printed);
        EXPECT_THAT(printer().callsOf<LineCall>(), IsEmpty());
        expectPlaceAsBefore();

        // The next print runs normally.
        (zoza().*c.print)();
        EXPECT_EQ(printer().endedDocuments(), ++printed);
        EXPECT_THAT(plot.platform.msgBoxes(), IsEmpty());
    }
}

// Closing the plot window or the main window between two cells is refused
// like any other input: the control is not made anew under the print, and
// every cell chosen when it started is printed.
TEST(PrintingInTheProgram, ClosingEitherWindowWhileCellsPrintIsRefused) {
    ScriptedPlatform platform;
    Application app(platform);
    Main(app);
    daZoza& zoza = app.frmIX.daZoza1;
    zoza.xLine(-0.4, -0.2, 0.4, -0.2, 12);
    for (double down : {0.1, 1.1, 2.1}) {
        clickCell(zoza, 0.1, down);
    }
    std::vector<bool> closed;
    platform.setDoEventsHook([&] {
        closed.push_back(app.frmIX.userClose());
        closed.push_back(CloseMainWindow(app));
    });
    zoza.PrintArea();

    EXPECT_THAT(closed, ElementsAre(false, false, false, false, false, false));
    EXPECT_TRUE(app.frmIX.isLoaded());
    EXPECT_EQ(zoza.lists().ListaPagine.size(), 4u);
    RecordingPrinter& printer = platform.recordingPrinter();
    EXPECT_EQ(printer.printedLines().size(), 3u);  // a heading a cell
    EXPECT_EQ(printer.endedDocuments(), 1);
    EXPECT_TRUE(app.mdiForm1.userInputEnabled());

    // Once the print is over, the main window closes, the plot window first.
    platform.setDoEventsHook(nullptr);
    EXPECT_TRUE(CloseMainWindow(app));
    EXPECT_FALSE(app.frmIX.isLoaded());
}

TEST_F(Printing, APrinterFailureInTheWholeSheetAbortsIt) {
    for (int callsThatSucceed : {0, 2, 3}) {  // heading, the line, the end
        printer().failAfter(callsThatSucceed);
        zoza().PrintAll();
        EXPECT_FALSE(zoza().OutputToPRN());
        expectPlaceAsBefore();
    }
    EXPECT_EQ(printer().abortedDocuments(), 3);
    EXPECT_EQ(printer().endedDocuments(), 0);
    EXPECT_EQ(plot.platform.msgBoxes().size(), 3u);
}

}  // namespace
}  // namespace merivane::testing
