/*
 * Tests for what the main window's buttons, check boxes and menus do once an Application is built
 * on a ScriptedPlatform. Each test clicks controls and then checks three things: the service
 * routines recorded in log.calls, the dialogs the platform recorded, and the values left in
 * DatiQuadrante. Many tests put lambdas into app.services so they can see the state at the moment
 * a routine is called, or make it throw RunTimeError. When a test replaces services and still
 * wants the names logged, it calls log.record(app) again.
 */
#include "app/main_window_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "app/startup.h"
#include "application.h"
#include "recording_services.h"
#include "runtime/run_time_error.h"
#include "support/scripted_platform.h"
#include "support/sky_key_for_tests.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;
using testing::ServiceLog;
using Calls = std::vector<std::string>;

// The notice Esegui is expected to show for a latitude typed with a leading minus. The dictionary
// test shows that this sentence and the caption at its end are translated separately.
const char* const kSouthNotice = "A grafico ottenuto usare il tasto Inverti X";

class CommandTest : public ::testing::Test {
protected:
    // Hooks the log onto app's services before every test, so each routine a command calls appends
    // its name to log.calls.
    void SetUp() override { log.record(app); }

    ScriptedPlatform platform;
    // Declared after platform so the platform exists before the application is built on it; f and
    // d are references into app and must come after it.
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
    DatiQuadrante& d = app.dati;
    ServiceLog log;
};

// The hemisphere is chosen by the sign as typed. "-0.25" and "-.5abc" count as southern, while
// "-0", "0" and "abc" read as 0 and count as northern (+1). A numeric prefix is taken, so "-.5abc"
// gives -0.5.
TEST_F(CommandTest, HemisphereStepOfEsegui) {
    struct Case {
        const char* latitude;
        bool notice;
        double typed;  // LatitudineDigitata
        int hemisphere;
    };
    const Case cases[] = {
        {"-45.5", true, -45.5, -1},
        {"-0.25", true, -0.25, -1},
        {"-.5abc", true, -0.5, -1},
        {"0", false, 0, 1},
        {"-0", false, 0, 1},
        {"abc", false, 0, 1},
        {"45.74805", false, 45.74805, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        f.txtLAT.setText(c.latitude);
        // A second press finds the box as typed and does the same again.
        for (int press = 1; press <= 2; ++press) {
            // Clears the platform's call record so each press counts only its own message box.
            platform.forgetCalls();
            f.cmdRun.userClick();
            EXPECT_EQ(platform.callsOf("msgBox").size(), c.notice ? 1u : 0u);
            // Deciding the hemisphere must not rewrite what the user typed.
            EXPECT_EQ(f.txtLAT.text(), c.latitude);
            EXPECT_EQ(SignedDegrees(d.LatitudineDigitata), c.typed);
            EXPECT_EQ(Unsealed(d.SegnoEmisfero), c.hemisphere);
        }
    }
    // Any recorded notice must have this text, an OK button only and an empty title.
    const testing::MsgBoxCall& notice = platform.msgBoxes().front();
    EXPECT_EQ(notice.text, kSouthNotice);
    EXPECT_EQ(notice.buttons, MsgButtons::Ok);
    EXPECT_EQ(notice.title, "");  // the program's title
}

// The sentence and the button's caption it names are each translated.
TEST_F(CommandTest, TheSouthernNoticePassesThroughTheDictionary) {
    // Prefixes every translated piece with "[en] ", so the expected text reveals the separate
    // lookups: "[en] " + sentence + "[en] Inverti X".
    app.services.Traduci = [](const RunContext&, const std::string& text) {
        return "[en] " + text;
    };
    f.txtLAT.setText("-10");
    f.cmdRun.userClick();
    ASSERT_EQ(platform.msgBoxes().size(), 1u);
    EXPECT_EQ(platform.msgBoxes()[0].text, "[en] A grafico ottenuto usare il tasto [en] Inverti X");
}

// Piana_Esegui runs only when CkUNI is ticked, the latitude is not negative and the inclination
// reads as 0; "0.0" and "x" both read as 0. An unticked CkUNI, a tilted plane or a southern
// latitude all send the click to GraficaDiretta.
TEST_F(CommandTest, EseguiRunsTheGeneratorThatSuitsThePlane) {
    struct Case {
        const char* latitude;
        const char* inclination;
        int universal;  // CkUNI
        const char* generator;
    };
    const Case cases[] = {
        {"45", "0", 1, "Piana_Esegui"},      {"0", "0", 1, "Piana_Esegui"},
        {"45", "0.0", 1, "Piana_Esegui"},    {"45", "x", 1, "Piana_Esegui"},
        {"45", "0", 0, "GraficaDiretta"},    {"45", "10", 1, "GraficaDiretta"},
        {"-45.5", "0", 1, "GraficaDiretta"}, {"45", "90", 0, "GraficaDiretta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.inclination + " " +
                     std::to_string(c.universal));
        f.CkUNI.setValue(c.universal);  // its click writes "0": the inclination follows
        f.txtInc.setText(c.inclination);
        f.txtLAT.setText(c.latitude);
        // Cleared after the boxes are set, so only the calls made by this click of Esegui are
        // compared.
        log.calls.clear();
        f.cmdRun.userClick();
        EXPECT_EQ(log.calls, Calls{c.generator});
    }
}

// Checks, from inside the routine, that the origin was moved before drawing: ShiftX is half the
// sheet width and ShiftY is the sheet height divided by 3.33333. The hemisphere step, with its
// notice, runs as well.
TEST_F(CommandTest, GraficaAnaliticaMovesTheOriginBeforeTheHemisphereStep) {
    daZoza& plot = app.frmIX.daZoza1;
    f.txtLAT.setText("-30");
    f.txtInc.setText("0");
    app.services.GraficaAnalitica = [&](const RunContext&) {
        log.log("GraficaAnalitica");
        EXPECT_EQ(f.txtLAT.text(), "-30");  // the box keeps what was typed
        EXPECT_DOUBLE_EQ(plot.ShiftX(), plot.QuadranteL() / 2);
        EXPECT_DOUBLE_EQ(plot.ShiftY(), plot.QuadranteH() / 3.33333);
    };
    // click() fires the handler the way code would, not through a user press.
    f.cmdEqui.click();
    EXPECT_EQ(log.calls, Calls{"GraficaAnalitica"});
    EXPECT_EQ(d.DivisoreOrigineY, 3.33333);
    EXPECT_EQ(platform.callsOf("msgBox").size(), 1u);
    EXPECT_EQ(Unsealed(d.SegnoEmisfero), -1);
    EXPECT_EQ(SignedDegrees(d.LatitudineDigitata), -30);

    // An inclined plane: the origin moves and nothing is drawn.
    log.record(app);
    log.calls.clear();
    // Reset so the check below proves this click moved the origin again.
    plot.setShiftX(0);
    f.txtInc.setText("12");
    f.cmdEqui.click();
    EXPECT_TRUE(log.calls.empty());
    EXPECT_DOUBLE_EQ(plot.ShiftX(), plot.QuadranteL() / 2);
    EXPECT_EQ(Unsealed(d.SegnoEmisfero), -1);  // the box still holds the southern latitude
}

// A stand-in for the transformation: its snapshot first, then the
// equivalent vertical dial written into the boxes.
void writeEquivalentDial(const RunContext& run) {
    // Takes the snapshot of the inclined dial before overwriting the boxes with a vertical one.
    // The inclination "0" written here is what later switches the window to the vertical plane's
    // controls. The longitude difference is in radians, and the equivalent longitude matches the
    // longitude box.
    LeggiDati(run);
    run.setText(&DialInputs::latitude, " 38.12345");
    run.setText(&DialInputs::declination, "-31.5");
    run.setText(&DialInputs::inclination, "0");
    run.setText(&DialInputs::longitude, " 4.25");
    run.setText(&DialInputs::horizon, " .33");
    run.setState(&DialInputs::zoneTime, CheckBox::kTicked);
    run.dati.DifferenzaLongitudine = -0.07417649;  // rad
    run.dati.LongitudineEquivalente = 4.25;
}

// Dati on an unchanged dial with inclination 0 gives DatiFondamentali. After transforming a plane
// inclined by 25.2 it gives the equivalent dial's report instead.
TEST_F(CommandTest, DatiReportsTheDialOrItsEquivalent) {
    app.services.TrasformaVerticaleEquivalente = writeEquivalentDial;
    f.txtInc.setText("0");
    f.cmdData.userClick();
    f.txtInc.setText("25.2");
    f.cmdTrasforma.userClick();
    f.cmdData.userClick();
    // The stand-in transformation records no call of its own.
    EXPECT_EQ(log.calls, (Calls{"DatiFondamentali", "DatiQuadranteEquivalente"}));
}

// The transformed state sets QuadranteTrasformato to 1 and takes the longitude from the equivalent
// dial. It also unticks and disables the Qibla, altitude, Asr and azimuth boxes.
TEST_F(CommandTest, TransformButtonLeavesTheTransformedState) {
    app.services.TrasformaVerticaleEquivalente = writeEquivalentDial;
    f.ckAlt.setValue(CheckBox::kTicked);
    f.ckAsr.setValue(CheckBox::kTicked);
    f.ckAz.setValue(CheckBox::kTicked);
    ASSERT_EQ(f.CkQibla.value(), CheckBox::kTicked);
    // A value the transformation must overwrite: 4.25 afterwards proves it did.
    d.Longitudine = 99;

    f.cmdTrasforma.userClick();

    EXPECT_EQ(d.QuadranteTrasformato, 1);
    EXPECT_EQ(d.Longitudine, 4.25);
    for (CheckBox* box : {&f.CkQibla, &f.ckAlt, &f.ckAsr, &f.ckAz}) {
        EXPECT_EQ(box->value(), CheckBox::kUnticked) << box->name();
        EXPECT_FALSE(box->enabled()) << box->name();
        // A disabled box ignores the user's click and stays unticked.
        box->userClick();
        EXPECT_EQ(box->value(), CheckBox::kUnticked) << box->name();
    }
    // The inclination 0 switched the window to the vertical plane.
    EXPECT_FALSE(f.cmdTrasforma.visible());
    EXPECT_TRUE(f.cmdEqui.visible());
    EXPECT_TRUE(f.Option1.enabled());

    // Later snapshots keep the inclined dial as the dial first entered.
    LeggiDati(app);
    EXPECT_EQ(d.QuadranteTrasformato, 1);
    EXPECT_DOUBLE_EQ(d.InclinazioneInizialeGradi, 25.2);
    EXPECT_DOUBLE_EQ(d.LatitudineIniziale, 45.74805 * 3.141592654 / 180);
    EXPECT_DOUBLE_EQ(d.DifferenzaLongitudine, -0.07417649);
    f.cmdData.userClick();
    EXPECT_EQ(log.calls.back(), "DatiQuadranteEquivalente");

    // A new dial typed in ends the transformed state.
    f.txtLAT.setText("40");
    LeggiDati(app);
    EXPECT_EQ(d.QuadranteTrasformato, 0);
    EXPECT_EQ(d.InclinazioneInizialeGradi, 0);
    EXPECT_EQ(d.DifferenzaLongitudine, 0);
    for (CheckBox* box : {&f.CkQibla, &f.ckAlt, &f.ckAsr, &f.ckAz}) {
        EXPECT_TRUE(box->enabled()) << box->name();
    }
    f.cmdData.userClick();
    EXPECT_EQ(log.calls.back(), "DatiFondamentali");
}

// After each transformation, one input box is retyped before Dati. Leaving the box as written
// keeps the equivalent report; typing anything into the latitude, declination, inclination or
// longitude gives the new dial's own report.
TEST_F(CommandTest, DatiOfANewDialTypedOverATransformedOneIsThatDialsOwn) {
    app.services.TrasformaVerticaleEquivalente = writeEquivalentDial;
    struct Case {
        TextBox MDIForm1::*box;
        const char* text;  // "" keeps the box as the transformation wrote it
        const char* report;
    };
    const Case cases[] = {
        {&MDIForm1::txtLAT, "", "DatiQuadranteEquivalente"},
        {&MDIForm1::txtLAT, "40", "DatiFondamentali"},
        {&MDIForm1::txtDec, "12", "DatiFondamentali"},
        {&MDIForm1::txtInc, "30", "DatiFondamentali"},
        {&MDIForm1::txtLonG, "-7", "DatiFondamentali"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        // The whole dial is retyped and transformed again on each case, so no case depends on the
        // one before.
        f.txtLAT.setText("45.74805");
        f.txtDec.setText("10");
        f.txtInc.setText("25.2");
        f.cmdTrasforma.userClick();
        ASSERT_EQ(d.QuadranteTrasformato, 1);
        // An empty text marks the case that changes nothing.
        if (*c.text != '\0') {
            (f.*c.box).setText(c.text);
        }
        // "Dati" straight away, with no drawing between.
        f.cmdData.userClick();
        EXPECT_EQ(log.calls.back(), c.report);
    }
}

// Load.. calls CaricaMondo and enables the country list and Plot; Plot then calls DisegnaMondo.
TEST_F(CommandTest, WorldButtons) {
    f.cmdStati.userClick();
    EXPECT_EQ(log.calls, Calls{"CaricaMondo"});
    EXPECT_TRUE(f.cmbStati.enabled());
    EXPECT_TRUE(f.cmdPlot.enabled());
    f.cmdPlot.userClick();
    EXPECT_EQ(log.calls, (Calls{"CaricaMondo", "DisegnaMondo"}));
}

// Each of these controls calls exactly one service, in the order clicked.
TEST_F(CommandTest, SaveButtonAndMenus) {
    f.cmdSave.userClick();
    f.M_about.userClick();
    f.mnuAusiliaria.userClick();
    f.mnuAvviso.userClick();
    EXPECT_EQ(log.calls,
              (Calls{"SalvaParametri", "showAbout", "showDeclinationBoard", "showNotice"}));
}

// The user closed the plot window: every command that draws shows it again
// with the sheet, scale and origin it had.
TEST_F(CommandTest, EveryCommandThatDrawsShowsTheClosedPlotWindowAsItWas) {
    struct Case {
        const char* command;
        std::function<void()> click;
        const char* routine;
    };
    // Enabled by hand so the country routines can run without a Load.. first.
    f.cmbStati.setEnabled(true);
    f.cmdPlot.setEnabled(true);
    // With inclination 0, Grafica analitica draws instead of only moving the origin.
    f.txtInc.setText("0");
    const Case cases[] = {
        {"Esegui", [&] { f.cmdRun.userClick(); }, "GraficaDiretta"},
        {"Grafica analitica", [&] { f.cmdEqui.userClick(); }, "GraficaAnalitica"},
        {"Load..", [&] { f.cmdStati.userClick(); }, "CaricaMondo"},
        {"Plot", [&] { f.cmdPlot.userClick(); }, "DisegnaMondo"},
        {"P", [&] { f.punto.userClick(); }, "PosizioneOpzionale"},
    };
    // Shown first so userClose has an open window to close.
    app.frmIX.show();
    daZoza& plot = app.frmIX.daZoza1;
    plot.setQuadranteH(2.5);
    plot.setQuadranteL(1.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Reset for each case, so a command that restores an earlier origin would fail the check
        // below.
        plot.setShiftX(0.7);
        plot.setShiftY(0.9);
        // The close must be accepted, otherwise the case would not start from a hidden window.
        ASSERT_TRUE(app.frmIX.userClose());
        ASSERT_FALSE(app.frmIX.visible());
        log.calls.clear();
        c.click();
        EXPECT_TRUE(app.frmIX.visible());
        EXPECT_EQ(log.calls, Calls{c.routine});
        EXPECT_EQ(plot.QuadranteH(), 2.5);
        EXPECT_EQ(plot.QuadranteL(), 1.5);
        if (std::string(c.command) != "Grafica analitica") {  // it places the origin itself
            EXPECT_EQ(plot.ShiftX(), 0.7);
            EXPECT_EQ(plot.ShiftY(), 0.9);
        }
    }
}

// The whole road with the real generators: a universal dial drawn after the
// user closed the plot window lands on the same sheet, beside the first
// dial, in the window shown again.
TEST(PlotWindowAfterClose, TheUniversalDialIsDrawnIntoTheShownWindowBesideTheFirst) {
    // Main runs the real startup and connects the real generators. The first Esegui records the
    // line count, sheet height and origin to compare against after the window is closed.
    ScriptedPlatform platform;
    Application app(platform);
    Main(app);
    MDIForm1& f = app.mdiForm1;
    daZoza& plot = app.frmIX.daZoza1;
    f.cmdRun.userClick();
    const std::size_t firstLines = plot.lists().ListaLinee.size();
    const double sheetHeight = plot.QuadranteH();  // metres
    const double originY = plot.ShiftY();
    ASSERT_GT(firstLines, 0u);

    ASSERT_TRUE(app.frmIX.userClose());
    // Ticks the universal dial; its click also writes inclination "0".
    f.CkUNI.userClick();
    f.cmdRun.userClick();
    EXPECT_TRUE(app.frmIX.visible());
    // The new dial adds lines to the same lists rather than replacing them.
    EXPECT_GT(plot.lists().ListaLinee.size(), firstLines);
    EXPECT_EQ(plot.QuadranteH(), sheetHeight);
    EXPECT_EQ(plot.ShiftY(), originY);
}

// Both routines of "P" untick punto when they have drawn.
TEST_F(CommandTest, PRunsItsRoutineOncePerClick) {
    // Both routines get the same replacement, which logs "drawn" and unticks punto as the real
    // routines do.
    for (auto member : {&Services::PosizioneOpzionale, &Services::CittaSulQuadrante}) {
        app.services.*member = [this](const RunContext&) {
            log.log("drawn");
            f.punto.setValue(CheckBox::kUnticked);
        };
    }
    // ckFunzione is unticked, so the click runs the optional position once.
    f.punto.userClick();
    EXPECT_EQ(log.calls, Calls{"drawn"});
    EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);

    // Restores the logged routines, which do not untick punto. The first click ticks it and the
    // second unticks it, and each click still runs the routine once.
    log.record(app);
    log.calls.clear();
    f.ckFunzione.setValue(CheckBox::kTicked);
    f.punto.userClick();
    f.punto.userClick();
    EXPECT_EQ(log.calls, (Calls{"CittaSulQuadrante", "CittaSulQuadrante"}));
    EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);  // nothing unticked it this time
}

// The optional position has no error handler: an error stops it before it
// unticks punto, and the program goes on.
TEST_F(CommandTest, AnErrorInsidePLeavesItTickedAndTheNextClickRunsAgain) {
    // Logs, then throws before unticking. The click swallows the error and leaves punto ticked;
    // the next click unticks it and runs the routine again.
    app.services.PosizioneOpzionale = [this](const RunContext&) {
        log.log("PosizioneOpzionale");
        throw RunTimeError(RunTimeErrorKind::DivisionByZero);
    };
    EXPECT_NO_THROW(f.punto.userClick());
    EXPECT_EQ(f.punto.value(), CheckBox::kTicked);
    EXPECT_NO_THROW(f.punto.userClick());
    EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
    EXPECT_EQ(log.calls, (Calls{"PosizioneOpzionale", "PosizioneOpzionale"}));
}

// The error from GraficaDiretta ends only that click, and the hemisphere set before it stays. The
// replaced services log nothing, so log.calls shows only the Dati call made afterwards.
TEST_F(CommandTest, AnErrorInAServiceStopsOnlyThatCommand) {
    app.services.GraficaDiretta = [](const RunContext&) {
        throw RunTimeError(RunTimeErrorKind::Overflow);
    };
    app.services.CaricaMondo = [](const RunContext&) {
        throw RunTimeError(RunTimeErrorKind::FileError);
    };
    f.txtLAT.setText("-20");
    EXPECT_NO_THROW(f.cmdRun.userClick());
    EXPECT_EQ(Unsealed(d.SegnoEmisfero), -1);  // what ran before the error stays done
    // "Load.." offers the list and "Plot" whether or not the file could be
    // read.
    EXPECT_NO_THROW(f.cmdStati.userClick());
    EXPECT_TRUE(f.cmbStati.enabled());
    EXPECT_TRUE(f.cmdPlot.enabled());
    f.cmdData.userClick();
    EXPECT_EQ(log.calls, Calls{"DatiFondamentali"});
}

// A second application with empty Services: every button and menu is clicked through code, with
// the Apri and Salva dialogs answered as cancelled. The hemisphere step, the transformed flag and
// the enabled Plot still happen. The log stays empty because it is hooked to app, not to bare.
TEST_F(CommandTest, UnconnectedServicesDoNothing) {
    Application bare(platform);
    // No routine of another subsystem connected.
    bare.services = Services{};
    bare.mdiForm1.txtLAT.setText("-1");
    // The shell's own menus answer: Apri and Salva are cancelled.
    platform.queueOpenFile(std::nullopt);
    platform.queueSaveFile(std::nullopt);
    for (Control* c : bare.mdiForm1.controls()) {
        if (auto* button = dynamic_cast<CommandButton*>(c)) {
            EXPECT_NO_THROW(button->click()) << c->name();
        } else if (auto* menu = dynamic_cast<MenuItem*>(c)) {
            EXPECT_NO_THROW(menu->click()) << c->name();
        }
    }
    EXPECT_EQ(Unsealed(bare.dati.SegnoEmisfero), -1);
    EXPECT_EQ(bare.dati.QuadranteTrasformato, 1);
    EXPECT_TRUE(bare.mdiForm1.cmdPlot.enabled());
    EXPECT_TRUE(log.calls.empty());
}

// No text in any box ends the program, whatever command or choice follows.
TEST_F(CommandTest, AnyTextInAnyBoxIsSurvived) {
    // Empty, sign-only, overflowing, underflowing and malformed numbers, a comma decimal and a
    // degree sign.
    const char* texts[] = {"",       "abc",    "-",    ".",    "1e999",
                           "-1e999", "1e-999", "1-.2", "  -7", "99999999999999999999999",
                           "-0",     "1,5",    "°"};
    std::vector<TextBox*> boxes;
    for (Control* c : f.controls()) {
        if (auto* box = dynamic_cast<TextBox*>(c)) {
            boxes.push_back(box);
        }
    }
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        for (TextBox* box : boxes) {
            EXPECT_NO_THROW(box->setText(text)) << box->name();
        }
        for (Control* c : f.controls()) {
            if (auto* button = dynamic_cast<CommandButton*>(c)) {
                EXPECT_NO_THROW(button->click()) << c->name();
            } else if (auto* option = dynamic_cast<OptionButton*>(c)) {
                EXPECT_NO_THROW(option->setValue(false));
                EXPECT_NO_THROW(option->setValue(true)) << c->name();
            } else if (auto* box = dynamic_cast<CheckBox*>(c)) {
                // Flips each check box: 0 becomes 1, and 1 becomes 0; a value of 2 gives 2 % 2 = 0
                // and so becomes 1.
                EXPECT_NO_THROW(box->setValue(1 - box->value() % 2)) << c->name();
            }
        }
    }
}

}  // namespace
}  // namespace merivane
