#include "engines/general/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/first_dial.h"
#include "app/run_context.h"
#include "engines/general/azimuth_lines.h"
#include "engines/general/general_run.h"
#include "general_fixture.h"
#include "glyphs/zodiac_placement.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {
namespace {

using testing::GeneralDialTest;

constexpr Rgb kWhite = 0xFFFFFF;

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The texts from the first one equal to `first` on.
std::vector<std::string> from(const std::vector<std::string>& texts, const std::string& first) {
    auto start = std::find(texts.begin(), texts.end(), first);
    return {start, texts.end()};
}

class GraficaDirettaTest : public GeneralDialTest {};

TEST_F(GraficaDirettaTest, EseguiDrawsTheDefaultDial) {
    // Defaults: latitude 45.74805, declination -20, inclination 25.2,
    // orthostyle .195 m, halves, frame x0 -0.5 y0 0.4 x1 0.6 y1 -0.8, axes.
    esegui();

    EXPECT_EQ(plot.p_mess.caption(), "I_Graf_diretta per ogni tipo di os comunque orientato ");
    EXPECT_EQ(platform.callsOf("busy"), (std::vector<std::string>{"busy:on", "busy:off"}));
    EXPECT_GT(linesOn("hour").size(), 100u);
    EXPECT_GT(linesOn("half").size(), 100u);
    EXPECT_TRUE(linesOn("quarter").empty());

    // The frame: drawn by the hour lines and again at the end of the run.
    const RecordFigura frame{
        "B", -0.5, -0.4, 0.6, 0.8, kWhite, 0, false, std::int32_t{0}, std::int32_t{0}, "Cornice"};
    EXPECT_EQ(frames(), (std::vector<RecordFigura>{frame, frame}));

    // The axes, first of all the lines.
    const double sx = plot.ShiftX(), sy = plot.ShiftY();
    EXPECT_EQ(lists().ListaLinee[1], (RecordLinea{"L", -sx, 0, sx, 0, kWhite, 0, "Line"}));
    EXPECT_EQ(lists().ListaLinee[2], (RecordLinea{"L", 0, -2 * sy, 0, 2 * sy, kWhite, 0, "Line"}));

    // The horizon, a tan(25.2 degrees) above the foot, in the box and drawn
    // by the hour lines.
    const double horizon = std::tan(25.2 * Pi / 180) * 0.195;
    EXPECT_EQ(f.txtOriz.text(), Str(horizon));
    EXPECT_EQ(acrossAt(-horizon).size(), 1u);

    // The reference lines and their labels, last.
    EXPECT_EQ(acrossAt(-0.4).size(), 1u);
    EXPECT_EQ(acrossAt(0.8).size(), 1u);
    const std::vector<std::string> all = texts();
    const std::vector<std::string> labels(all.end() - 4, all.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"-.5", " .6", " .4", "-.8"}));

    // The data text.
    const std::vector<std::string> data = from(all, "DATI QUADRANTE");
    ASSERT_GE(data.size(), 14u);
    EXPECT_EQ(data[1], "latitudine  = 45.74805 °");
    EXPECT_EQ(data[2], "declinazione  = -20 °");
    EXPECT_EQ(data[3], "inclinazione = 25.2 °");
    EXPECT_EQ(data[5], "ortostilo = 0.195 m");
    EXPECT_EQ(data[13], "Costante locale = 60 p");
}

TEST_F(GraficaDirettaTest, DataTextOfASouthWallAtLatitude45) {
    southWallAt45();
    tick(f.CkQibla, false);  // the Qibla texts come without the curve and its label
    esegui();
    const std::vector<std::string> all = texts();
    const std::vector<std::string> expected = {
        // The Qibla texts: the place, then the direction from south and north.
        "",
        "",
        "latitudine  = 21.42527 °",
        "longitudine  = -39.81638 °",
        "Qibla da Sud = -67.46763° azimut",
        "Qibla da Nord = 112.53237° azimut",
        // The dial's data.
        "",
        "DATI QUADRANTE",
        "latitudine  = 45 °",
        "declinazione  = 0 °",
        "inclinazione = 0 °",
        "longitudine = 0 °",
        "ortostilo = 1 m",
        "assostilo = 1.41422 m",
        "ascissa centro = 0 m",
        "ordinata centro = 1 m",
        "ordinata orizzonte = 0 m",
        "Quibla = -67.46763 °",
        "Altezza del sole alle 12 d'estate = 68.44117 °",
        "Altezza del sole alle 12 d'inverno = 21.55348 °",
        "Costante locale = 60 p",
        // The labels of the reference lines.
        "-.5",
        " .6",
        " .4",
        "-.8",
    };
    EXPECT_EQ(all, expected);
    // The Qibla texts start at the left edge of the sheet, 0.75 m below the
    // origin.
    EXPECT_EQ(lists().ListaTesti[2].X, -plot.ShiftX());
    EXPECT_EQ(lists().ListaTesti[2].Y, 0.75);
    // The labels sit where their lines cross the axes.
    const RecordTesto& x0 = lists().ListaTesti[lists().ListaTesti.size() - 4];
    EXPECT_EQ(x0.X, -0.5);
    EXPECT_EQ(x0.Y, 0);
    const RecordTesto& y1 = lists().ListaTesti.back();
    EXPECT_EQ(y1.X, 0);
    EXPECT_EQ(y1.Y, 0.8);
}

TEST_F(GraficaDirettaTest, QiblaTextsFollowTheLatitudeAndTheSignOfTheDirection) {
    tick(f.CkQibla, false);  // the Qibla texts come without the curve and its label
    struct Case {
        const char *latitude, *longitude;
        std::vector<std::string> lines;  // the two direction lines, then the data row
    };
    const Case cases[] = {
        {"45.74805",
         "-9.19",
         {"Qibla da Sud = -56.0838° azimut", "Qibla da Nord = 123.9162° azimut",
          "Quibla = -56.0838 °"}},
        // The Qibla lies north-east: the course from the south beyond -90.
        {"30",
         "100",
         {"Qibla da Sud = -138.20638° azimut", "Qibla da Nord = 41.79362° azimut",
          "Quibla = -138.20638 °"}},
        {"0",
         "0",
         {"Qibla da Nord = 58.49933° azimut", "Qibla da Sud = -121.50067° azimut",
          "Quibla = -121.50067 °"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        const std::size_t first = lists().ListaTesti.size() - 1;
        type({{&f.txtLAT, c.latitude}, {&f.txtLonG, c.longitude}});
        esegui();
        std::vector<std::string> run = texts();
        run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(first));
        ASSERT_GE(run.size(), 20u);
        EXPECT_EQ(run[4], c.lines[0]);
        EXPECT_EQ(run[5], c.lines[1]);
        EXPECT_TRUE(contains(run, c.lines[2]));
    }
}

TEST_F(GraficaDirettaTest, NoQiblaDirectionIsPrintedAtTheQiblaPlaceItself) {
    type({{&f.txtLAT, "21.42527"}, {&f.txtLonG, "-39.81638"}});
    esegui();
    const std::vector<std::string> all = texts();
    for (const std::string& text : all) {
        EXPECT_EQ(text.find("Qibla da"), std::string::npos) << text;
        EXPECT_EQ(text.find("Quibla"), std::string::npos) << text;
    }
    // The other rows move up: the noon altitude follows the horizon row.
    const std::vector<std::string> data = from(all, "DATI QUADRANTE");
    ASSERT_GE(data.size(), 11u);
    EXPECT_EQ(data[10].rfind("Altezza del sole alle 12 d'estate = ", 0), 0u);
}

TEST_F(GraficaDirettaTest, ATransformedHorizontalDialIsRefused) {
    dati.QuadranteTrasformato = 1;
    dati.InclinazioneInizialeGradi = 90;
    RememberTransformedDial(app);  // the boxes hold the transformed dial
    const DisplayLists before = lists();
    GraficaDiretta(app);
    ASSERT_EQ(platform.msgBoxes().size(), 1u);
    EXPECT_EQ(platform.msgBoxes()[0].text, "Funzione disabilitata");
    EXPECT_EQ(lists(), before);
    EXPECT_TRUE(platform.callsOf("busy").empty());
}

TEST_F(GraficaDirettaTest, ASouthernLatitudeIsDrawnForItsAbsoluteValueAndPrintedAsTyped) {
    f.txtLAT.setText("40");
    esegui();
    const std::vector<RecordLinea> northern = linesOn("hour");
    const std::size_t next = nextLine();
    f.txtLAT.setText("-40");
    esegui();
    EXPECT_EQ(f.txtLAT.text(), "-40");
    EXPECT_TRUE(contains(texts(), "latitudine  = -40 °"));
    EXPECT_GT(northern.size(), 0u);
    EXPECT_EQ(linesOn("hour", next), northern);
}

TEST_F(GraficaDirettaTest, TheOriginIsPlacedOnlyWhileBothOffsetsAreZero) {
    struct Case {
        const char* inclination;
        double divisor;
    };
    for (const Case& c : {Case{"25.2", 3.33333}, Case{"90", 2}}) {
        SCOPED_TRACE(c.inclination);
        f.txtInc.setText(c.inclination);
        plot.setShiftX(0);
        plot.setShiftY(0);
        esegui();
        EXPECT_EQ(plot.ShiftX(), plot.QuadranteL() / 2);
        EXPECT_EQ(plot.ShiftY(), plot.QuadranteH() / c.divisor);
    }
    plot.setShiftX(0.3);
    plot.setShiftY(0.2);
    esegui();
    EXPECT_EQ(plot.ShiftX(), 0.3);
    EXPECT_EQ(plot.ShiftY(), 0.2);
}

// A plane first entered as horizontal, facing up or down, has no horizon on
// it: neither the hour lines nor the horizon box draw one, and the data
// block writes no ordinate for it (a tan 90 degrees is some 1e9 orthostyles
// with the rounded pi).
TEST_F(GraficaDirettaTest, AHorizontalPlaneHasDeclinationZeroAndNoHorizonLine) {
    for (const char* inclination : {"-90", "90"}) {
        SCOPED_TRACE(inclination);
        const std::size_t from = nextLine();
        tick(f.ck_Orizzonte);
        tick(f.chkOreAstronomiche);
        f.txtOriz.setText("0.5");
        f.txtInc.setText(inclination);
        f.txtDec.setText("30");
        esegui();
        EXPECT_EQ(f.txtDec.text(), "0");
        for (const RecordLinea& line : linesOn("Line", from)) {
            EXPECT_NE(line.Color, QBColor(14)) << line.Y1;
        }
    }
    // The plane facing up leaves the box as it was.
    EXPECT_EQ(f.txtOriz.text(), "0.5");
    for (const std::string& text : texts()) {
        EXPECT_FALSE(text.starts_with("ordinata orizzonte")) << text;
    }
}

TEST_F(GraficaDirettaTest, AnInclinedPlaneWithTheHorizonTickedStoresItTwice) {
    tick(f.ck_Orizzonte);
    esegui();
    const double horizon = std::tan(25.2 * Pi / 180) * 0.195;
    const std::vector<RecordLinea> lines = acrossAt(-horizon);
    ASSERT_EQ(lines.size(), 3u);  // the hour lines' and the driver's two
    EXPECT_EQ(lines[1], lines[2]);
    EXPECT_EQ(lines[1].Color, QBColor(14));
}

TEST_F(GraficaDirettaTest, MillimetresEndTheRowsAndTheHorizonIsKeptInMetres) {
    tick(f.ChCentimetro);
    type({{&f.TxtStilo, "195"},
          {&f.txtX0, "-500"},
          {&f.txtY0, "400"},
          {&f.txtX1, "600"},
          {&f.txtY1, "-800"}});
    esegui();
    const double horizon = std::tan(25.2 * Pi / 180) * 195;  // millimetres
    EXPECT_EQ(f.txtOriz.text(), Str(horizon));
    EXPECT_EQ(acrossAt(-(horizon * 0.001)).size(), 1u);  // the hour lines' horizon line
    const std::vector<std::string> all = texts();
    EXPECT_TRUE(contains(all, "ortostilo = 195 mm"));
    const std::vector<std::string> labels(all.end() - 4, all.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"-500", " 600", " 400", "-800"}));
    EXPECT_EQ(frames().back().R1, -500 * 0.001);
}

// A transformed horizontal dial is refused while the boxes hold what the
// transformation wrote; a new dial typed over it is drawn.
TEST_F(GraficaDirettaTest, ANewDialTypedOverATransformedHorizontalDialIsDrawn) {
    dati.QuadranteTrasformato = 1;
    dati.InclinazioneInizialeGradi = 90;
    RememberTransformedDial(app);
    f.txtLAT.setText("40");
    esegui();
    EXPECT_TRUE(platform.msgBoxes().empty());
    EXPECT_EQ(dati.QuadranteTrasformato, 0);
    EXPECT_GT(linesOn("hour").size(), 100u);
}

// A horizon that cannot be computed is no horizon for that run: the previous
// dial's is neither drawn nor used to cut the lines.
TEST_F(GraficaDirettaTest, AHorizonThatCannotBeComputedIsNoHorizon) {
    tick(f.ck_Orizzonte);
    esegui();
    const double previous = std::tan(25.2 * Pi / 180) * 0.195;
    ASSERT_EQ(acrossAt(-previous).size(), 3u);
    type({{&f.TxtStilo, "1e308"}, {&f.txtInc, "89"}});
    const std::size_t second = nextLine();
    esegui();
    for (const RecordLinea& line : linesOn("Line", second)) {
        EXPECT_FALSE(line.Y1 == line.Y2 && line.Color == QBColor(14)) << line.Y1;
    }
    // The next dial with a horizon has it again.
    type({{&f.TxtStilo, "0.195"}, {&f.txtInc, "25.2"}});
    esegui();
    EXPECT_EQ(acrossAt(-previous).size(), 6u);
}

// A later dial is drawn as entered, not as the first one of the run.
TEST_F(GraficaDirettaTest, ASecondDialWithAnotherInclinationGetsItsOwnHorizon) {
    esegui();
    f.txtInc.setText("40");
    const std::size_t second = nextLine();
    esegui();
    const double horizon = std::tan(40 * Pi / 180) * 0.195;
    EXPECT_EQ(f.txtOriz.text(), Str(horizon));
    bool found = false;
    for (const RecordLinea& line : linesOn("Line", second)) {
        found = found || (line.Y1 == -horizon && line.Y2 == -horizon);
    }
    EXPECT_TRUE(found);

    // A horizontal dial, then a vertical one: the second is not flat.
    f.txtInc.setText("90");
    esegui();
    EXPECT_EQ(f.txtDec.text(), "0");
    type({{&f.txtInc, "0"}, {&f.txtDec, "-20"}});
    esegui();
    EXPECT_EQ(f.txtDec.text(), "-20");
    EXPECT_EQ(f.txtOriz.text(), Str(0.0));
}

TEST_F(GraficaDirettaTest, TrueTimeOnTheZoneMeridianDrawsTheSameHourLines) {
    f.txtLonG.setText("-15");
    const std::size_t local = nextLine();
    esegui();
    const std::vector<RecordLinea> localHours = linesOn("hour", local);
    const std::vector<RecordLinea> localHalves = linesOn("half", local);

    tick(f.ck_Etna);
    const std::size_t zone = nextLine();
    esegui();
    std::vector<RecordLinea> zoneHours = linesOn("hour", zone);
    EXPECT_EQ(zoneHours, localHours);
    EXPECT_EQ(linesOn("half", zone), localHalves);

    // Off the zone meridian the lines move.
    f.txtLonG.setText("0");
    const std::size_t moved = nextLine();
    esegui();
    EXPECT_NE(linesOn("hour", moved), localHours);
}

// Plugs recording routines into every step the driver hands to another
// routine, in the order they run.
class GeneralHooksTest : public GeneralDialTest {
protected:
    void SetUp() override {
        GeneralDialTest::SetUp();
        Services& s = app.services;
        const std::pair<const char*, Services::RunRoutine*> routines[] = {
            {"LineeDiurneDiretta", &s.LineeDiurneDiretta},
            {"EquinozialeDiretta", &s.EquinozialeDiretta},
            {"OreItalicheDiretta", &s.OreItalicheDiretta},
            {"OreBabilonicheDiretta", &s.OreBabilonicheDiretta},
            {"OreTemporarieDiretta", &s.OreTemporarieDiretta},
            {"OreSustilariDiretta", &s.OreSustilariDiretta},
            {"TriangoloStiloDiretta", &s.TriangoloStiloDiretta},
            {"ZodiacoDiretta", &s.ZodiacoDiretta},
            {"Almucantarat", &s.Almucantarat},
            {"LemniscataDiretta", &s.LemniscataDiretta},
            {"LemniscataSudDiretta", &s.LemniscataSudDiretta},
            {"RetteAzimutaliDiretta", &s.RetteAzimutaliDiretta},
        };
        for (const auto& [name, routine] : routines) {
            *routine = [this, name = std::string(name)](const RunContext&) { calls.push_back(name); };
        }
        s.AsrCurve = [this](const RunContext&, GeneralRun&) { calls.push_back("AsrCurve"); };
        s.QiblaCurve = [this](const RunContext&, GeneralRun& run) {
            calls.push_back("QiblaCurve");
            qiblaAngleKnown = run.qiblaAngle.has_value();
        };
    }
    void tickEveryFamily() {
        for (CheckBox* box :
             {&f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_Italiche, &f.ckTemp, &f.ck_Sustilare,
              &f.ck_Triangolo, &f.ckZodiac, &f.ckAlt, &f.ck_Lemniscate, &f.ckAsr, &f.CkQibla}) {
            tick(*box);
        }
    }
    void untickEveryFamily() {
        for (CheckBox* box :
             {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_Italiche,
              &f.ck_babiloniche, &f.ckTemp, &f.ck_Sustilare, &f.ck_Triangolo, &f.ckZodiac, &f.ckAlt,
              &f.ck_Lemniscate, &f.ckAsr, &f.CkQibla}) {
            tick(*box, false);
        }
    }

    std::vector<std::string> calls;
    bool qiblaAngleKnown = false;
};

TEST_F(GeneralHooksTest, TickedFamiliesRunInTheirFixedOrderAfterTheHourLines) {
    tickEveryFamily();
    f.txtInc.setText("0");  // a vertical wall, where the zodiac is placed
    std::size_t hourSegmentsBeforeDayLines = 0;
    app.services.LineeDiurneDiretta = [&](const RunContext&) {
        calls.push_back("LineeDiurneDiretta");
        hourSegmentsBeforeDayLines = linesOn("hour").size();
    };
    esegui();
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "LineeDiurneDiretta", "EquinozialeDiretta", "OreItalicheDiretta",
                         "OreTemporarieDiretta", "OreSustilariDiretta", "TriangoloStiloDiretta",
                         "ZodiacoDiretta", "Almucantarat", "LemniscataDiretta", "AsrCurve",
                         "QiblaCurve", "RetteAzimutaliDiretta"}));
    EXPECT_GT(hourSegmentsBeforeDayLines, 0u);
    EXPECT_TRUE(qiblaAngleKnown);

    // The Babylonian box clears the Italic one; with the temporary hours the
    // two run in table order.
    calls.clear();
    tick(f.ck_babiloniche);
    tick(f.ckTemp);
    esegui();
    const auto at = [&](const std::string& name) {
        return std::find(calls.begin(), calls.end(), name) - calls.begin();
    };
    EXPECT_EQ(at("OreBabilonicheDiretta") + 1, at("OreTemporarieDiretta"));
    EXPECT_EQ(at("OreItalicheDiretta"), static_cast<std::ptrdiff_t>(calls.size()));
}

TEST_F(GeneralHooksTest, OnlyTheAzimuthLinesRunWhenNothingIsTicked) {
    untickEveryFamily();
    esegui();
    EXPECT_EQ(calls, (std::vector<std::string>{"RetteAzimutaliDiretta"}));
    EXPECT_TRUE(linesOn("hour").empty());
    EXPECT_EQ(frames().size(), 1u);
}

// Each family's box is read when the run reaches it: a routine before it
// that ticks or clears the box through the run decides whether it runs.
TEST_F(GeneralHooksTest, AFamilysBoxIsReadWhenTheRunReachesIt) {
    untickEveryFamily();
    tick(f.Ck_DayLightCurves);
    tick(f.ckTemp);
    app.services.LineeDiurneDiretta = [&](const RunContext& a) {
        calls.push_back("LineeDiurneDiretta");
        a.setState(&DialInputs::temporaryHours, CheckBox::kUnticked);
        a.setState(&DialInputs::almucantars, CheckBox::kTicked);
    };
    esegui();
    EXPECT_EQ(calls, (std::vector<std::string>{"LineeDiurneDiretta", "Almucantarat",
                                               "RetteAzimutaliDiretta"}));
}

TEST_F(GeneralHooksTest, TheSouthernAnalemmaAndNoQiblaCurveAtLatitudeZero) {
    untickEveryFamily();
    tick(f.ck_Lemniscate);
    tick(f.CkQibla);
    f.txtLAT.setText("-40");
    esegui();
    EXPECT_EQ(calls, (std::vector<std::string>{"LemniscataSudDiretta", "QiblaCurve",
                                               "RetteAzimutaliDiretta"}));
    calls.clear();
    f.txtLAT.setText("0");
    esegui();
    EXPECT_EQ(calls, (std::vector<std::string>{"LemniscataDiretta", "RetteAzimutaliDiretta"}));
}

// A level plane is drawn with the twin's latitude from the snapshot to the
// end of the run, and the run leaves the snapshot's plane in the dial state:
// the azimuth lines, run last, draw on a plane of their own, and the level
// plane's declination of 0 is the run's.
TEST_F(GeneralHooksTest, ALevelPlaneStaysInTheDialStateAfterTheRun) {
    untickEveryFamily();
    tick(f.ckAsr);
    tick(f.CkQibla);
    type({{&f.txtLAT, "-40"}, {&f.txtInc, "90"}});
    app.services.RetteAzimutaliDiretta = RetteAzimutaliDiretta;
    DatiQuadrante atAsr;
    DatiQuadrante atQibla;
    app.services.AsrCurve = [&](const RunContext& a, GeneralRun&) { atAsr = a.dati; };
    app.services.QiblaCurve = [&](const RunContext& a, GeneralRun&) { atQibla = a.dati; };
    esegui();
    EXPECT_EQ(atAsr.LatitudineRad, 40 * Pi / 180);
    EXPECT_EQ(atQibla.LatitudineRad, 40 * Pi / 180);
    EXPECT_EQ(dati.LatitudineRad, 40 * Pi / 180);
    EXPECT_EQ(dati.DeclinazioneRad, dati.DeclinazioneGradi * Pi / 180);  // the snapshot's
    EXPECT_EQ(dati.InclinazioneRad, HalfPi);
}

// The zodiac works on the driver's dial: the steps after it draw the same
// dial.
TEST_F(GeneralHooksTest, TheZodiacLeavesTheDriversDialAlone) {
    untickEveryFamily();
    tick(f.ckZodiac);
    tick(f.ckAsr);
    tick(f.ChCentimetro);
    tick(f.ck_Orizzonte);
    type({{&f.TxtStilo, "195"}, {&f.txtInc, "0"}});
    app.services.ZodiacoDiretta = [](const RunContext& a) {
        ZodiacoDiretta(a,
                       [](const RunContext&, ZodiacSignRoutine, double, double, double, double) {});
    };
    DatiQuadrante seen;
    std::optional<double> seenHorizon;
    app.services.AsrCurve = [&](const RunContext& a, GeneralRun& g) {
        seen = a.dati;
        seenHorizon = g.horizon;
    };
    esegui();
    EXPECT_EQ(seenHorizon, 0.0);  // a vertical wall's horizon, metres
    EXPECT_EQ(seen.LatitudineRad, 45.74805 * Pi / 180);
    EXPECT_EQ(seen.DeclinazioneRad, -20 * Pi / 180);
    EXPECT_EQ(seen.InclinazioneRad, 0);
    EXPECT_EQ(seen.Ortostilo, 195);
}

// The signs are placed for a vertical wall: on any other plane the box counts
// as unticked, also while it is still ticked from an earlier wall.
TEST_F(GeneralHooksTest, TheZodiacIsPlacedOnVerticalWallsOnly) {
    untickEveryFamily();
    tick(f.ckZodiac);
    struct Case {
        const char* inclination;
        bool placed;
    };
    const Case cases[] = {{"0", true},     {"20", false}, {"90", false},
                          {"-0.5", false}, {"", true},    {"1e999", false}};
    for (const Case& c : cases) {
        calls.clear();
        f.txtInc.setText(c.inclination);
        tick(f.ckZodiac);
        esegui();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ZodiacoDiretta"), c.placed ? 1 : 0)
            << "inclination \"" << c.inclination << "\"";
    }
}

// Inputs a user may type that have no sensible dial: the run still ends,
// writes its data and frame, and keeps every segment's new end in the frame.
TEST(GraficaDirettaBadInput, EveryRunEndsAndDrawsOnlyFromRealSamples) {
    struct Case {
        const char* box;
        const char* text;
    };
    const Case cases[] = {
        {"txtLAT", "90"},      {"txtLAT", "0"},      {"txtLAT", "-90"}, {"txtDec", "180"},
        {"txtInc", "90"},      {"txtInc", "-90"},    {"TxtStilo", "0"}, {"TxtStilo", "-0.195"},
        {"txtLAT", ""},        {"txtDec", ""},       {"txtInc", ""},    {"txtLonG", ""},
        {"TxtStilo", ""},      {"TxtFraz", ""},      {"txtX0", ""},     {"txtX1", ""},
        {"txtY0", ""},         {"txtY1", ""},        {"txtQlat", ""},   {"txtQlon", ""},
        {"TxtStilo", "1e308"}, {"txtLonG", "1e308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << " = \"" << c.text << "\"");
        testing::ScriptedPlatform platform;
        Application app(platform);
        Main(app);
        MDIForm1& f = app.mdiForm1;
        f.TxtFraz.setText("4");
        auto* box = dynamic_cast<TextBox*>(f.find(c.box));
        ASSERT_NE(box, nullptr);
        box->setText(c.text);
        f.cmdRun.click();

        EXPECT_EQ(platform.callsOf("busy"), (std::vector<std::string>{"busy:on", "busy:off"}));
        const DisplayLists& lists = app.frmIX.daZoza1.lists();
        bool dataWritten = false;
        for (const RecordTesto& text : lists.ListaTesti) {
            dataWritten = dataWritten || text.Testo.rfind("DATI QUADRANTE", 0) == 0;
        }
        EXPECT_TRUE(dataWritten);

        // A bound that cannot be read is 0, as the line routines take it.
        const auto bound = [&](const TextBox& box) {
            double v = 0;
            Attempt([&] { v = Val(box.text()) * app.dati.FattoreUnita; });
            return v;
        };
        const DialFrame frame{bound(f.txtX0), bound(f.txtX1), bound(f.txtY0), bound(f.txtY1)};
        // Every point of a zero orthostyle is the foot; any other segment
        // joins two samples, never a sample to a stale copy of itself.
        double orthostyle = 0;
        Attempt([&] { orthostyle = Val(f.TxtStilo.text()); });
        for (const RecordLinea& line : lists.ListaLinee) {
            if (line.Layer == "hour" || line.Layer == "half" || line.Layer == "quarter") {
                ASSERT_TRUE(frame.contains(line.X1, -line.Y1));
                ASSERT_TRUE(orthostyle == 0 || line.X1 != line.X2 || line.Y1 != line.Y2);
            }
        }
        // At most the segments of the families the defaults tick: hours,
        // halves and quarters (80 lines of 937) and the substyle (2000),
        // with the axes, horizon and reference lines.
        EXPECT_LT(lists.ListaLinee.size(), 80u * 937 + 2000 + 100);
    }
}

TEST_F(GraficaDirettaTest, AZeroOrthostyleCollapsesEveryPointOntoTheFoot) {
    f.TxtStilo.setText("0");
    esegui();
    const std::vector<RecordLinea> hours = linesOn("hour");
    ASSERT_FALSE(hours.empty());
    for (const RecordLinea& line : hours) {
        EXPECT_EQ(std::fabs(line.X1) + std::fabs(line.Y1) + std::fabs(line.X2) + std::fabs(line.Y2),
                  0);
    }
}

}  // namespace
}  // namespace merivane
