// The report windows: their design, their translation as they load, how a
// report starts on them, and their print menus.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "app/dati_quadrante.h"
#include "app/dizionario.h"
#include "app/report_forms.h"
#include "dictionary_fixture.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Start = ReportWindow::Start;

struct ReportWindows {
    // Every window below is built on this one dictionary, and its name is set to the startup one
    // before any window exists, so each later load translates through it.
    ReportWindows() { dizionario.NomeDizionario = Dizionario::kNomeAvvio; }

    Dizionario dizionario;
    DatiQuadrante dati;
    Form1 form1{dizionario};
    // The table the main window's boxes call for.
    HourLineTable boxes = HourLineTable::LatitudeZero;
    // The callback reads boxes when it is called, not when it is built, so a test can set w.boxes
    // after construction and Form2's menu follows it.
    Form2 form2{dizionario, [this] { return boxes; }};
    Form3 form3{dizionario};
    Form4 form4{dizionario};
    Form6 form6{dizionario};
    Form7 form7{dizionario};
    Form8 form8{dizionario};
    Form9 form9{dizionario};
    // Form10 also takes the dial data; its print menu reads QuadranteTrasformato from it at click
    // time.
    Form10 form10{dizionario, dati};

    // The order matches kDesigns row by row; the design and load tests index both arrays with the
    // same i.
    std::array<ReportWindow*, 9> all() {
        return {&form1, &form2, &form3, &form4, &form6, &form7, &form8, &form9, &form10};
    }
};

// The expected design of one report window. start says whether a new report replaces the window's
// text or prints below it, and centred means centre-screen placement.
struct Design {
    const char* name;
    const char* caption;
    int width, height;
    const char* menu;
    Start start;
    bool centred;
};

// Rows follow the order of all(). Only Form10 is centred. Form2, Form7 and Form8 print below the
// earlier text; every other window reloads empty.
const Design kDesigns[] = {
    {"Form1", "1)  Dati fondamentali del quadrante", 11895, 10710, "menuFond", Start::ReloadEmpty,
     false},
    {"Form2",
     "2)  Coordinate cartesiane degli intercetti delle linee orarie con rette a piacere - diurne "
     "come lunghezze d'ombra",
     13530, 10710, "mnuPrinta", Start::PrintBelow, false},
    {"Form3", "3)  Coordinate degli  intercetti delle rette temporarie con rette a scelta", 10695,
     8055, "mnustampat", Start::ReloadEmpty, false},
    {"Form4",
     "4)  Ore babiloniche: coordinate degli intercetti delle linee diurne con le rette orarie",
     11310, 10710, "mnubabprint", Start::ReloadEmpty, false},
    {"Form6",
     "6)  Coordinate cartesiane degli intercetti delle ore astronomiche con le linee dei solstizi",
     11685, 10290, "mnu_Print", Start::ReloadEmpty, false},
    {"Form7", " 7)  Coordinate cartesiane degli intercetti delle linee orarie con le linee diurne",
     9900, 10710, "menustampa", Start::PrintBelow, false},
    {"Form8", "8)  Coordinate cartesiane delle linee diurne a varie declinazioni", 10905, 10710,
     "menuprinta", Start::PrintBelow, false},
    {"Form9",
     "9)  Ore italiche: coordinate degli intercetti delle linee diurne con le rette orarie", 10575,
     9975, "mnuStammpa", Start::ReloadEmpty, false},
    {"Form10", "10)  Dati del quadrante equivalente verticale con stesso angolo sustilare", 8670,
     7815, "mnuDatiQ", Start::ReloadEmpty, true},
};

TEST(ReportWindowDesign, CaptionSizeAndOnePrintMenu) {
    ScriptedPlatform platform;
    ReportWindows w;
    const auto windows = w.all();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Design& d = kDesigns[i];
        const ReportWindow& form = *windows[i];
        SCOPED_TRACE(d.name);
        EXPECT_EQ(form.name(), d.name);
        EXPECT_EQ(form.caption(), d.caption);
        EXPECT_EQ(form.clientWidth(), d.width);
        EXPECT_EQ(form.clientHeight(), d.height);
        EXPECT_EQ(form.start(), d.start);
        EXPECT_EQ(form.placement() == FormPlacement::CentreScreen, d.centred);
        // Exactly one control per window, and that single control is the print menu checked below.
        ASSERT_EQ(form.controls().size(), 1u);
        const auto menus = form.menus();
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus[0]->name(), d.menu);
        EXPECT_EQ(menus[0]->caption(), "Stampa");
        // The print menu is a single top-level entry with no items, so clicking it runs the print
        // twin directly.
        EXPECT_THAT(menus[0]->items(), IsEmpty());
    }
}

TEST(ReportWindowLoad, TranslatesCaptionAndMenuEachTimeItLoads) {
    ScriptedPlatform platform;
    // Each dictionary line pairs the Italian text with its translation, split at the bar.
    WriteDictionary(platform, "DBC2008.txt",
                    {"Stampa|Print", "1)  Dati fondamentali del quadrante|1)  Dial data"});
    ReportWindows w;

    w.form1.show();
    EXPECT_EQ(w.form1.caption(), "1)  Dial data");
    EXPECT_EQ(w.form1.menuFond.caption(), "Print");
    // Unloading puts the Italian design caption back, so the second show must translate again to
    // get the English one.
    w.form1.unload();
    EXPECT_EQ(w.form1.caption(), "1)  Dati fondamentali del quadrante");
    w.form1.show();
    EXPECT_EQ(w.form1.caption(), "1)  Dial data");
    EXPECT_EQ(w.form1.menuFond.caption(), "Print");

    // A caption the dictionary lacks stays; the menu is translated all the same.
    w.form7.load();
    EXPECT_EQ(w.form7.caption(), kDesigns[5].caption);
    EXPECT_EQ(w.form7.menustampa.caption(), "Print");
}

TEST(ReportWindowLoad, WithoutDictionaryTheItalianTextsStay) {
    ScriptedPlatform platform;
    ReportWindows w;
    // With no dictionary file written, every window loads with its Italian menu caption unchanged.
    for (ReportWindow* form : w.all()) {
        form->load();
        EXPECT_EQ(form->menus()[0]->caption(), "Stampa");
    }
    EXPECT_EQ(w.form10.caption(), kDesigns[8].caption);
}

TEST(ReportWindowText, FollowsThePrintStatementRule) {
    ScriptedPlatform platform;
    ReportWindows w;
    using namespace print;
    w.form1.beginReport();
    // Zone pads the line to 14 characters: "Latitudine" (10) gets 4 blanks. A positive number
    // prints with a leading and a trailing blank, " 45.5 ", giving 5 blanks in all. Semicolon adds
    // nothing, and -.25 uses the sign position and drops its leading zero.
    w.form1.Print({"Latitudine", Zone, Number(45.5), Semicolon, Number(-0.25)});
    // A trailing Zone leaves the line open, so the next Print's " 12 " lands on the "Ore" line. An
    // empty Print() then ends an empty line.
    w.form1.Print({"Ore", Zone});
    w.form1.Print({Number(12)});
    w.form1.Print();
    EXPECT_EQ(w.form1.text(),
              "Latitudine     45.5 -.25 \r\n"
              "Ore            12 \r\n"
              "\r\n");
}

TEST(ReportWindowText, AReportReloadsTheWindowEmptyOrPrintsBelow) {
    ScriptedPlatform platform;
    ReportWindows w;
    const auto windows = w.all();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        ReportWindow& form = *windows[i];
        SCOPED_TRACE(kDesigns[i].name);
        form.beginReport();
        form.Print({"first"});
        form.beginReport();
        form.Print({"second"});
        EXPECT_TRUE(form.visible());
        // A ReloadEmpty window keeps only "second"; a PrintBelow window (Form2, Form7, Form8)
        // keeps both lines.
        EXPECT_EQ(form.text(),
                  kDesigns[i].start == Start::ReloadEmpty ? "second\r\n" : "first\r\nsecond\r\n");
    }
}

TEST(ReportWindowText, ClosingTheWindowDiscardsItsText) {
    ScriptedPlatform platform;
    ReportWindows w;
    int notified = 0;
    w.form2.subscribeText([&notified] { ++notified; });
    w.form2.beginReport();
    w.form2.Print({"table"});
    // Subscribers hear of each text change as the report prints.
    EXPECT_GT(notified, 0);
    // A user close discards the text. Even Form2, a PrintBelow window, then starts the next report
    // empty.
    w.form2.userClose();
    w.form2.beginReport();
    EXPECT_EQ(w.form2.text(), "");
}

TEST(ReportWindowText, PrintingLoadsAWindowThatIsNotLoaded) {
    ScriptedPlatform platform;
    ReportWindows w;
    // Printing to a window that is not loaded loads it without showing it. Form8 prints below, so
    // beginReport afterwards keeps "row".
    w.form8.Print({"row"});
    EXPECT_TRUE(w.form8.isLoaded());
    EXPECT_FALSE(w.form8.visible());
    w.form8.beginReport();
    EXPECT_EQ(w.form8.text(), "row\r\n");
}

TEST(ReportPrintMenu, EachMenuRunsItsOwnTwin) {
    ScriptedPlatform platform;
    ReportWindows w;
    std::vector<std::string> ran;
    // hook returns a closure that records its twin's name when the menu runs it.
    const auto hook = [&ran](const char* twin) { return [&ran, twin] { ran.push_back(twin); }; };
    w.form1.StampaDatiFondamentali = hook("StampaDatiFondamentali");
    w.form3.StampaCoordinateTemporarie = hook("StampaCoordinateTemporarie");
    w.form4.StampaCoordinateBabiloniche = hook("StampaCoordinateBabiloniche");
    w.form6.StampaTrigonometriaSferica = hook("StampaTrigonometriaSferica");
    w.form7.StampaGeometriaAnalitica = hook("StampaGeometriaAnalitica");
    w.form8.StampaCoordinateLineeDiurne = hook("StampaCoordinateLineeDiurne");
    w.form9.StampaCoordinateItaliche = hook("StampaCoordinateItaliche");
    // Form2 and Form10 have no twin set here, so their menus add nothing. The rest of the log
    // follows the order of all().
    for (ReportWindow* form : w.all()) {
        form->show();
        form->menus()[0]->userClick();
    }
    EXPECT_THAT(ran, ElementsAre("StampaDatiFondamentali", "StampaCoordinateTemporarie",
                                 "StampaCoordinateBabiloniche", "StampaTrigonometriaSferica",
                                 "StampaGeometriaAnalitica", "StampaCoordinateLineeDiurne",
                                 "StampaCoordinateItaliche"));
}

TEST(ReportPrintMenu, Form2PrintsTheTableTheBoxesCallFor) {
    // Form2 picks its twin from the table the boxes call for at click time: LatitudeZero runs
    // StampaOrarieLatZero, and so on.
    for (const HourLineTable table :
         {HourLineTable::LatitudeZero, HourLineTable::Vertical, HourLineTable::Inclined}) {
        ScriptedPlatform platform;
        ReportWindows w;
        std::vector<std::string> ran;
        w.form2.StampaOrarieLatZero = [&] { ran.push_back("LatZero"); };
        w.form2.StampaOrarieVerticale = [&] { ran.push_back("Verticale"); };
        w.form2.StampaOrarieInclinato = [&] { ran.push_back("Inclinato"); };
        w.boxes = table;
        w.form2.mnuPrinta.click();
        const char* expected = table == HourLineTable::LatitudeZero ? "LatZero"
                               : table == HourLineTable::Vertical   ? "Verticale"
                                                                    : "Inclinato";
        EXPECT_THAT(ran, ElementsAre(expected));
    }
}

TEST(ReportPrintMenu, Form10PrintsTheEquivalentDialOnlyWhileTransformed) {
    for (int transformed : {0, 1}) {
        SCOPED_TRACE(transformed);
        ScriptedPlatform platform;
        ReportWindows w;
        std::vector<std::string> ran;
        w.form10.StampaDatiQuadranteEquivalente = [&] { ran.push_back("Equivalente"); };
        w.form10.StampaDatiFondamentali = [&] { ran.push_back("Fondamentali"); };
        w.dati.QuadranteTrasformato = transformed;
        w.form10.mnuDatiQ.click();
        // QuadranteTrasformato 1 prints the equivalent dial; 0 prints the fundamental data.
        EXPECT_THAT(ran, ElementsAre(transformed == 1 ? "Equivalente" : "Fondamentali"));
    }
}

TEST(ReportPrintMenu, AMenuWithoutItsTwinDoesNothing) {
    ScriptedPlatform platform;
    ReportWindows w;
    w.form3.beginReport();
    w.form3.Print({"kept"});
    // With no twin set, each click does nothing. Form3's text and visibility stay as they were,
    // and the printer is never called.
    w.form3.mnustampat.userClick();
    w.form2.mnuPrinta.userClick();
    w.form10.mnuDatiQ.userClick();
    EXPECT_EQ(w.form3.text(), "kept\r\n");
    EXPECT_TRUE(w.form3.visible());
    EXPECT_TRUE(platform.recordingPrinter().calls().empty());
}

TEST(ReportPrintMenu, PrintingKeepsTheWindowsText) {
    ScriptedPlatform platform;
    ReportWindows w;
    w.form1.beginReport();
    w.form1.Print({"Dati"});
    // A twin as the reports write it: it brings its window forward and prints.
    w.form1.StampaDatiFondamentali = [&] {
        w.form1.show();
        platform.printer().printLine("Dati");
        platform.printer().endDoc();
    };
    w.form1.menuFond.userClick();
    EXPECT_EQ(w.form1.text(), "Dati\r\n");
    EXPECT_TRUE(w.form1.visible());
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 1);
}

// Form9 reloads empty. When its own menu restarts the report, the window is emptied in place: it
// stays loaded throughout the handler and stays visible after it.
TEST(ReportPrintMenu, AReportRestartedFromItsOwnMenuEmptiesTheWindowInPlace) {
    ScriptedPlatform platform;
    ReportWindows w;
    w.form9.beginReport();
    w.form9.Print({"old"});
    w.form9.StampaCoordinateItaliche = [&] {
        w.form9.beginReport();
        w.form9.Print({"new"});
        EXPECT_TRUE(w.form9.isLoaded());
    };
    w.form9.mnuStammpa.userClick();
    EXPECT_TRUE(w.form9.isLoaded());
    EXPECT_TRUE(w.form9.visible());
    EXPECT_EQ(w.form9.text(), "new\r\n");
}

TEST(ReportPrintMenu, ClosingTheWindowWhileItsMenuRunsWaitsForTheMenuToEnd) {
    ScriptedPlatform platform;
    ReportWindows w;
    w.form6.beginReport();
    w.form6.Print({"table"});
    bool loadedAfterClose = false;
    bool refused = true;
    // The user closes the window while the printer twin lets events in.
    platform.setDoEventsHook([&] { refused = !w.form6.userClose(); });
    w.form6.StampaTrigonometriaSferica = [&] {
        platform.doEvents();
        // The window must still be loaded after the refused close, so the twin can still read the
        // window's text and print it.
        loadedAfterClose = w.form6.isLoaded();
        platform.printer().printLine(w.form6.text());
    };
    w.form6.mnu_Print.userClick();

    EXPECT_TRUE(refused);
    EXPECT_TRUE(loadedAfterClose);
    EXPECT_EQ(platform.recordingPrinter().printedLines(), std::vector<std::string>{"table\r\n"});
    // Once the handler returns, the close that was put off takes effect: the window is unloaded
    // and hidden, and no handler is running.
    EXPECT_FALSE(w.form6.isLoaded());
    EXPECT_FALSE(w.form6.visible());
    EXPECT_FALSE(w.form6.handlerRunning());

    // Closed for good: the next report starts on an empty window.
    w.form6.beginReport();
    // Form6 reloads empty, and the deferred close discarded its text, so the next report starts
    // with nothing.
    EXPECT_EQ(w.form6.text(), "");
}

}  // namespace
}  // namespace merivane::testing
