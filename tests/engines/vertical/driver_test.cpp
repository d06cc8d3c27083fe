#include "engines/vertical/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/first_dial.h"
#include "app/run_context.h"
#include "engines/general/frame.h"
#include "engines/vertical/vertical_run.h"
#include "support/recording_picture.h"
#include "vertical_fixture.h"
#include "wall_sun.h"

namespace merivane {
namespace {

using testing::VerticalDialTest;

std::vector<std::string> from(const std::vector<std::string>& texts, const std::string& first) {
    return {std::find(texts.begin(), texts.end(), first), texts.end()};
}

// The stored lines, every one of them or those of a layer, written out to
// the last bit: a copy that outlives the plot's clearing.
std::string Strokes(const DisplayLists& lists, const std::string& layer = "") {
    std::ostringstream out;
    out.precision(17);
    for (std::size_t k = 1; k < lists.ListaLinee.size(); ++k) {
        const RecordLinea r = lists.ListaLinee[k];
        if (layer.empty() || r.Layer == layer) {
            out << r.X1 << ' ' << r.Y1 << ' ' << r.X2 << ' ' << r.Y2 << ' ' << r.Color << ' '
                << r.DrawWidth << ' ' << r.Layer << '\n';
        }
    }
    return out.str();
}

// The Qibla curve, ticked by the defaults, writes texts of its own; these
// tests read the driver's.
class PianaEseguiTest : public VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        tick(f.CkQibla, false);
    }
};

TEST_F(PianaEseguiTest, EseguiWithUniversalDialsTickedDrawsTheVerticalDial) {
    // The defaults: latitude 45.74805, declination -20, orthostyle .195 m,
    // halves, the frame x0 -0.5 y0 0.4 x1 0.6 y1 -0.8.
    tick(f.Ck_DayLightCurves);
    esegui();
    EXPECT_EQ(f.txtInc.text(), "0");
    EXPECT_EQ(plot.p_mess.caption(),
              "Piana _Esegui: quadrante verticale con la trigonometria sferica ");
    EXPECT_EQ(platform.callsOf("busy"), (std::vector<std::string>{"busy:on", "busy:off"}));
    EXPECT_GT(linesOn("Astro").size(), 100u);
    EXPECT_FALSE(linesOn("Solstizio giugno").empty());
    EXPECT_TRUE(linesOn("hour").empty());  // not the general generator
    const std::vector<std::string> all = texts();
    const std::vector<std::string> labels(all.begin(), all.begin() + 4);
    EXPECT_EQ(labels, (std::vector<std::string>{"-.5", " .6", " .4", "-.8"}));
    const std::vector<std::string> data = from(all, "DATI QUADRANTE");
    ASSERT_EQ(data.size(), 13u);
    EXPECT_EQ(data[1], "latitudine  = 45.74805 °");
    EXPECT_EQ(data[2], "declinazione  = -20 °");
    EXPECT_EQ(data[3], "inclinazione = 0 °");
    EXPECT_EQ(data[5], "ortostilo = 0.195 m");
    // The centre in the typed unit: -a tan D, a tan(latitude) / cos D, cut
    // to five decimals.
    auto valueOf = [&data](const std::string& label) {
        for (const std::string& row : data) {
            if (row.rfind(label, 0) == 0) {
                return std::stod(row.substr(label.size()));
            }
        }
        ADD_FAILURE() << "no row " << label;
        return 0.0;
    };
    EXPECT_NEAR(valueOf("ascissa centro = "), 0.195 * std::tan(20 * Pi / 180), 1e-5);
    EXPECT_NEAR(valueOf("ordinata centro = "),
                0.195 * std::tan(45.74805 * Pi / 180) / std::cos(20 * Pi / 180), 1e-5);
}

// The data block of a south wall at latitude 45 (orthostyle 1 m) and of a
// wall declining 30 west; the style triangle leaves the style height
// negative, which the substyle's length, cut before its magnitude, shows
// (1.29100 for 1.29099) where it is not whole: the south wall's 1 stays 1,
// its residue of the rounded pi either way taken as the 1 it stands for.
TEST_F(PianaEseguiTest, TheDataBlock) {
    struct Case {
        const char* declination;
        bool triangle;
        const char *substyle, *centreX, *centreY, *polar;
    };
    const Case cases[] = {
        {"0", false, "sottostilo = 1 m", "ascissa centro = 0 m", "ordinata centro = 1 m",
         "assostilo = 1.41421 m"},
        {"0", true, "sottostilo = 1 m", "ascissa centro = 0 m", "ordinata centro = 1 m",
         "assostilo = 1.41421 m"},
        {"30", false, "sottostilo = 1.29099 m", "ascissa centro = -0.57736 m",
         "ordinata centro = 1.1547 m", "assostilo = 1.63299 m"},
        {"30", true, "sottostilo = 1.291 m", "ascissa centro = -0.57736 m",
         "ordinata centro = 1.1547 m", "assostilo = 1.63299 m"},
    };
    app.services.TriangoloStiloPiana = [](const RunContext&, VerticalRun& work) {
        work.dataBlockStyleHeight = -work.dataBlockStyleHeight;
    };
    southWallAt45();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.declination << " " << c.triangle);
        plot.Clear();
        f.txtDec.setText(c.declination);
        tick(f.ck_Triangolo, c.triangle);
        esegui();
        const std::vector<std::string> expected = {
            "-.5",
            " .6",
            " .4",
            "-.8",
            "",
            "DATI QUADRANTE",
            std::string("latitudine  = 45 °"),
            std::string("declinazione  = ") + c.declination + " °",
            "inclinazione = 0 °",
            "longitudine = 0 °",
            "ortostilo = 1 m",
            c.polar,
            c.substyle,
            c.centreX,
            c.centreY,
            "ordinata orizzonte = 0 m",
            "Altezza del sole alle 12 d'estate = 68.44117 °",
            "Altezza del sole alle 12 d'inverno = 21.55348 °",
        };
        EXPECT_EQ(texts(), expected);
    }
}

TEST_F(PianaEseguiTest, LabelsShowTheTypedUnit) {
    tick(f.ChCentimetro);
    type({{&f.txtX0, "500"},
          {&f.txtX1, "600"},
          {&f.txtY0, "400"},
          {&f.txtY1, "-800"},
          {&f.TxtStilo, "195"}});
    esegui();
    const std::vector<std::string> all = texts();
    EXPECT_EQ(all[0], " 500");
    EXPECT_EQ(all[3], "-800");
    EXPECT_EQ(from(all, "DATI QUADRANTE")[5], "ortostilo = 195 mm");
    // The vertical reference line x0 stands at 0.5 m.
    bool x0Drawn = false;
    for (const RecordLinea& line : linesOn("Line")) {
        x0Drawn = x0Drawn || (line.X1 == 0.5 && line.X2 == 0.5 && line.Color == QBColor(12));
    }
    EXPECT_TRUE(x0Drawn);
}

// The run ends with the horizon line (light yellow), the reference lines y0,
// y1, x0, x1, the frame, their labels and the data block; txtOriz shows the
// horizon.
TEST_F(PianaEseguiTest, TheLastItemsAndTheHorizon) {
    tick(f.ck_Orizzonte);
    f.txtOriz.setText("0.3");
    esegui();
    EXPECT_EQ(f.txtOriz.text(), " 0");
    const std::vector<KindLetter>& order = lists().ListaOrdine;
    ASSERT_GE(order.size(), 6u);
    EXPECT_EQ(std::vector<KindLetter>(order.end() - 6, order.end()),
              (std::vector<KindLetter>{"L", "L", "L", "L", "L", "B"}));
    const auto& lines = lists().ListaLinee;
    const double sx = plot.ShiftX(), sy = plot.ShiftY();
    std::vector<RecordLinea> last;
    for (std::size_t k = lines.size() - 5; k < lines.size(); ++k) {
        last.push_back(lines[k]);
    }
    EXPECT_EQ(last, (std::vector<RecordLinea>{
                        {"L", -sx, 0, sx, 0, QBColor(14), 0, "Line"},
                        {"L", -sx, -0.4, sx, -0.4, QBColor(12), 0, "Line"},
                        {"L", -sx, 0.8, sx, 0.8, QBColor(4), 0, "Line"},
                        {"L", -0.5, -sy, -0.5, 2 * sy, QBColor(12), 0, "Line"},
                        {"L", 0.6, -sy, 0.6, 2 * sy, QBColor(4), 0, "Line"},
                    }));
    EXPECT_EQ(frames().back().Layer, "Cornice");
    // The horizon routine drew its own line before, in green.
    EXPECT_EQ(acrossAt(0).size(), 2u + (f.ckAssi.value() == CheckBox::kTicked));
}

// The text blocks written at the sheet's left edge, in the order written:
// each block's header and the canvas ordinates (metres, downwards) of its
// first and last lines.
struct TextBlock {
    std::string header;
    double first, last;
};

// The style triangle's block, the Qibla block and the dial data follow one
// another down the sheet's left edge, whatever is ticked: the first starts
// 0.75 m below the origin with its empty line, and each block's empty line
// is the line after the previous block's last line, whatever labels and
// numbers were written between them.
TEST_F(PianaEseguiTest, TheTextBlocksFollowOneAnother) {
    struct Case {
        bool triangle, qibla;
        std::vector<std::string> headers;
    };
    const std::string kTriangle = "TRIANGOLO dello STILO LUNGO", kQibla = "Qibla",
                      kData = "DATI QUADRANTE";
    const Case cases[] = {
        {false, false, {kData}},
        {true, false, {kTriangle, kData}},
        {false, true, {kQibla, kData}},
        {true, true, {kTriangle, kQibla, kData}},
    };
    auto owned = std::make_unique<testing::RecordingPicture>();
    plot.setPicture(std::move(owned));
    tick(f.ck_babiloniche);                         // numbers written between the blocks
    const double line = 240 / plot.FattoreScala();  // metres: the recording's line height
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "triangle " << c.triangle << ", Qibla " << c.qibla);
        plot.Clear();
        tick(f.ck_Triangolo, c.triangle);
        tick(f.CkQibla, c.qibla);
        esegui();
        std::vector<TextBlock> blocks;
        for (std::size_t k = 1; k < lists().ListaTesti.size(); ++k) {
            const RecordTesto& t = lists().ListaTesti[k];
            std::string text = t.Testo;
            text.erase(text.find_last_not_of(' ') + 1);
            if (t.X != -plot.ShiftX() || text.empty()) {
                continue;
            }
            if (text == kTriangle || text == kQibla || text == kData) {
                blocks.push_back({text, t.Y, t.Y});
            } else if (!blocks.empty()) {
                EXPECT_NEAR(t.Y, blocks.back().last + line, 1e-9) << text;
                blocks.back().last = t.Y;
            }
        }
        std::vector<std::string> headers;
        for (const TextBlock& block : blocks) {
            headers.push_back(block.header);
        }
        ASSERT_EQ(headers, c.headers);
        EXPECT_NEAR(blocks[0].first, 0.75 + line, 1e-9);
        for (std::size_t k = 1; k < blocks.size(); ++k) {
            EXPECT_NEAR(blocks[k].first, blocks[k - 1].last + 2 * line, 1e-9) << headers[k];
        }
        EXPECT_GT(blocks.back().last - blocks.back().first, 8 * line);
    }
}

TEST_F(PianaEseguiTest, AVerticalDialAfterAnInclinedOneHasItsHorizonAtTheFoot) {
    tick(f.CkUNI, false);
    f.txtInc.setText("25.2");
    esegui();  // the general generator: the horizon a tan(25.2) above the foot
    ASSERT_NE(f.txtOriz.text(), " 0");
    tick(f.CkUNI);
    tick(f.ck_Orizzonte);
    plot.Clear();
    esegui();
    EXPECT_EQ(dati.InclinazioneIniziale, 0);
    EXPECT_EQ(f.txtOriz.text(), " 0");
    const std::vector<std::string> data = from(texts(), "DATI QUADRANTE");
    EXPECT_TRUE(std::find(data.begin(), data.end(), "ordinata orizzonte = 0 m") != data.end());
}

TEST_F(PianaEseguiTest, TheTransformedDialKeepsItsDifferenceOfLongitude) {
    for (int transformed : {0, 1}) {
        dati.QuadranteTrasformato = transformed;
        RememberTransformedDial(app);  // the boxes hold the transformed dial
        dati.DifferenzaLongitudine = 0.3;
        esegui();
        EXPECT_EQ(dati.DifferenzaLongitudine, transformed ? 0.3 : 0) << transformed;
    }
}

// What lasts after a run is its snapshot: the longitude and the zone
// meridian that the hour lines, their figures, the analemma with its sign
// marks and the style triangle take for themselves stay in the run, and the
// dial state keeps those of the last general snapshot (longitude 12.5 W).
TEST_F(PianaEseguiTest, TheFamiliesLeaveTheLongitudeAsTheLastSnapshotRead) {
    const std::vector<std::vector<CheckBox*>> cases = {
        {&f.chkOreAstronomiche},
        {&f.chkOreAstronomiche, &f.ckRomani},
        {&f.ck_Lemniscate},
        {&f.ck_Lemniscate, &f.ckFunzione},
        {&f.ck_Triangolo},
    };
    for (const std::vector<CheckBox*>& boxes : cases) {
        SCOPED_TRACE(boxes.back()->name());
        for (CheckBox* box : families()) {
            tick(*box, false);
        }
        tick(f.ckFunzione, false);
        for (CheckBox* box : boxes) {
            tick(*box);
        }
        dati.Longitudine = 12.5;
        dati.LongitudineFuso = 27.5;
        type({{&f.txtLAT, "45"}, {&f.txtDec, "-20"}, {&f.txtLonG, "-7.5"}});
        esegui();
        EXPECT_EQ(dati.Longitudine, 12.5);
        EXPECT_EQ(dati.LongitudineFuso, 27.5);
    }
}

// The hour numerals, clicked on their own, take the zone correction from
// txtLonG for themselves: the next drawing stands at its own snapshot's
// correction (the hour lines, figures and noon line in zone time) and its
// analemma's (the sign marks and the signs), whatever the click read.
TEST_F(PianaEseguiTest, AClickOfTheNumeralsLeavesTheNextDrawingAsItWas) {
    for (CheckBox* box : {&f.ck_Etna, &f.chkOreAstronomiche, &f.ckArabi, &f.ck_Lemniscate,
                          &f.ckFunzione, &f.ckZodiac}) {
        tick(*box);
    }
    type({{&f.txtLAT, "45"}, {&f.txtDec, "-20"}, {&f.TxtStilo, "0.2"}, {&f.txtLonG, "-10"}});
    const auto drawing = [this] {
        plot.Clear();
        esegui();
        return Strokes(lists());
    };
    const std::string first = drawing();
    ASSERT_FALSE(linesOn("Lemniscata").empty());
    f.txtLonG.setText("7.5");
    f.ckArabi.userClick();
    f.ckArabi.userClick();  // ticked again, after two clicks that both drew
    ASSERT_EQ(f.ckArabi.value(), CheckBox::kTicked);
    f.txtLonG.setText("-10");
    EXPECT_EQ(drawing(), first);
}

// A txtLonG that holds no number is refused: no hour line in zone time, not
// where the last drawing's zone correction put them, nor where a click of
// the numerals in between would put them.
TEST_F(PianaEseguiTest, ALongitudeThatCannotBeReadDrawsNoHourLine) {
    tick(f.ck_Etna);
    tick(f.chkOreAstronomiche);
    type({{&f.txtLAT, "45"}, {&f.txtDec, "-20"}, {&f.TxtStilo, "0.2"}, {&f.txtLonG, "-10"}});
    esegui();
    const std::string hours = Strokes(lists(), "Astro");
    ASSERT_FALSE(hours.empty());
    f.txtLonG.setText("7.5");
    f.ckArabi.userClick();
    f.txtLonG.setText("1e999");
    tick(f.ckArabi, false);
    plot.Clear();
    esegui();
    EXPECT_EQ(Strokes(lists(), "Astro"), "");
}

// The dispatch: rows run only for a box of value 1, in a fixed order; the
// routines of other families are reached through their services slots.
class PianaDispatchTest : public VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        Services& s = app.services;
        const std::pair<const char*, Services::RunRoutine Services::*> slots[] = {
            {"NumeriOrariRomaniPiana", &Services::NumeriOrariRomaniPiana},
            {"NumeriOrariArabiPiana", &Services::NumeriOrariArabiPiana},
            {"OreItalichePiana", &Services::OreItalichePiana},
            {"NumeriItalici", &Services::NumeriItalici},
            {"OreBabilonichePiana", &Services::OreBabilonichePiana},
            {"NumeriBabilonici", &Services::NumeriBabilonici},
            {"OreTemporariePiana", &Services::OreTemporariePiana},
            {"NumeriTemporari", &Services::NumeriTemporari},
            {"LemniscataPiana", &Services::LemniscataPiana},
            {"CurvaQibla", &Services::CurvaQibla},
            {"Almucantarat", &Services::Almucantarat},
            {"CurvaAsr", &Services::CurvaAsr},
        };
        for (const auto& [name, member] : slots) {
            s.*member = [this, name = std::string(name)](const RunContext&) { record(name); };
        }
        const std::pair<const char*, Services::VerticalStep Services::*> steps[] = {
            {"TriangoloStiloPiana", &Services::TriangoloStiloPiana},
            {"RetteAzimutaliPiana", &Services::RetteAzimutaliPiana},
        };
        for (const auto& [name, member] : steps) {
            s.*member = [this, name = std::string(name)](const RunContext&, VerticalRun&) {
                record(name);
            };
        }
        for (CheckBox* box : families()) {
            tick(*box, false);
        }
    }

    void record(const std::string& name) {
        calls.push_back(name);
        if (onCall) {
            onCall(name);
        }
    }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;
};

TEST_F(PianaDispatchTest, EveryFamilyInItsPlace) {
    for (CheckBox* box : families()) {
        tick(*box, box != &f.ckRomani && box != &f.ckArabi);
    }
    tick(f.ck_babiloniche);  // clears the Italic box
    tick(f.ck_Italiche);     // clears the Babylonian box and the temporary one
    tick(f.ckTemp);
    // What has been drawn when each slot runs.
    std::vector<std::string> seen;
    onCall = [&](const std::string& name) {
        std::string state = name + ":";
        state += linesOn("Astro").empty() ? "" : " hours";
        state += linesOn("Solstizio giugno").empty() ? "" : " days";
        state += linesOn("21 III or 23 IX Eq").empty() ? "" : " equinox";
        state += dots(9).empty() ? "" : " substyle";
        state += from(texts(), "DATI QUADRANTE").empty() ? "" : " data";
        seen.push_back(state);
    };
    esegui();
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "OreItalichePiana: hours days",
                        "NumeriItalici: hours days",
                        "OreTemporariePiana: hours days",
                        "LemniscataPiana: hours days equinox",
                        "TriangoloStiloPiana: hours days equinox substyle",
                        "CurvaQibla: hours days equinox substyle",
                        "Almucantarat: hours days equinox substyle",
                        "RetteAzimutaliPiana: hours days equinox substyle",
                        "CurvaAsr: hours days equinox substyle data",
                    }));
}

TEST_F(PianaDispatchTest, NumbersFollowTheirLinesAndTheNumeralBoxes) {
    struct Case {
        int hours, italic, babylonian, temporary, romani, arabi;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 1, 1, {"NumeriOrariRomaniPiana", "NumeriOrariArabiPiana"}},
        {1, 0, 0, 0, 0, 1, {"NumeriOrariArabiPiana"}},
        {1, 0, 0, 0, 2, 2, {}},
        {0, 0, 0, 0, 1, 1, {}},
        {0, 1, 0, 0, 0, 0, {"OreItalichePiana", "NumeriItalici"}},
        {0, 1, 0, 0, 1, 0, {"OreItalichePiana"}},
        {0, 1, 0, 0, 2, 0, {"OreItalichePiana"}},
        {0, 0, 1, 0, 0, 0, {"OreBabilonichePiana", "NumeriBabilonici"}},
        {0, 0, 0, 1, 0, 0, {"OreTemporariePiana", "NumeriTemporari"}},
        {0, 0, 0, 1, 1, 0, {"OreTemporariePiana"}},
        {0, 1, 0, 1, 0, 0, {"OreItalichePiana", "NumeriItalici", "OreTemporariePiana"}},
        {0, 0, 1, 1, 0, 0, {"OreBabilonichePiana", "NumeriBabilonici", "OreTemporariePiana"}},
        {0, 2, 0, 0, 0, 0, {}},
        {0, 0, 0, 2, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.hours << c.italic << c.babylonian << c.temporary << c.romani << c.arabi);
        for (CheckBox* box : families()) {
            tick(*box, false);
        }
        // The hour-system boxes clear each other when clicked: set them first.
        f.ck_Italiche.setValue(c.italic);
        f.ck_babiloniche.setValue(c.babylonian);
        f.ckTemp.setValue(c.temporary);
        f.ck_Italiche.setValue(c.italic);
        ASSERT_EQ(f.ck_babiloniche.value(), c.babylonian);
        ASSERT_EQ(f.ckTemp.value(), c.temporary);
        f.chkOreAstronomiche.setValue(c.hours);
        f.ckRomani.setValue(c.romani);
        f.ckArabi.setValue(c.arabi);
        calls.clear();
        esegui();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(PianaDispatchTest, TheEquinoctialLineByDotsOnlyOnASouthWall) {
    tick(f.ck_Equinoziale);
    for (const char* declination : {"0", "-20", "0.001"}) {
        SCOPED_TRACE(declination);
        plot.Clear();
        f.txtDec.setText(declination);
        esegui();
        const bool south = std::string(declination) == "0";
        EXPECT_EQ(dots(9).empty(), !south);
        EXPECT_EQ(linesOn("21 III or 23 IX Eq").empty(), south);
    }
}

// The layers of the hour, day and equinoctial lines, traced sample by
// sample from suns.
const std::string kTracedLayers[] = {"Astro",
                                     "Solstizio dicembre",
                                     "20 XI or 20 I",
                                     "20 II or 20 X",
                                     "20 IV or 20 VIII",
                                     "20 V or 20 VII",
                                     "Solstizio giugno",
                                     "Diurna opzionale",
                                     "21 III or 23 IX Eq"};

// A wall typed past half a turn (200, 190, -200) is the wall of D -+ 360
// (-160, -170, 160): with every family ticked, the Italic box in a run of
// its own, both typings draw the same strokes and dots, and every point
// drawn from a sun is the shadow of a sun up and in front of the wall.
struct DrawnWall {
    std::vector<RecordLinea> lines;
    std::vector<std::string> layers;  // of each line
    std::vector<RecordPunto> dots;
};

DrawnWall drawWall(double latitude, const std::string& declination, bool italic) {
    testing::ScriptedPlatform platform;
    Application app(platform);
    Main(app);
    MDIForm1& f = app.mdiForm1;
    f.CkUNI.setValue(CheckBox::kTicked);
    for (CheckBox* box :
         {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_Orizzonte,
          &f.ck_Lemniscate, &f.ck_Sustilare, &f.ck_Triangolo, &f.CkQibla, &f.ckAlt, &f.ckAz,
          &f.ckAsr, &f.ckRomani, italic ? &f.ck_Italiche : &f.ck_babiloniche, &f.ckTemp}) {
        box->setValue(CheckBox::kTicked);
    }
    f.ckTemp.setValue(italic ? CheckBox::kUnticked : CheckBox::kTicked);
    f.txtLAT.setText(std::to_string(latitude));
    f.txtDec.setText(declination);
    f.TxtStilo.setText("0.1");
    f.txtLonG.setText("-10");
    for (auto [box, text] :
         {std::pair{&f.txtX0, "-10"}, {&f.txtX1, "10"}, {&f.txtY0, "10"}, {&f.txtY1, "-10"}}) {
        box->setText(text);
    }
    f.cmdRun.click();
    DrawnWall drawn;
    const DisplayLists& lists = app.frmIX.daZoza1.lists();
    for (std::size_t k = 1; k < lists.ListaLinee.size(); ++k) {
        drawn.lines.push_back(lists.ListaLinee[k]);
        drawn.layers.emplace_back(lists.ListaLinee[k].Layer);
    }
    for (std::size_t k = 1; k < lists.ListaPunti.size(); ++k) {
        drawn.dots.push_back(lists.ListaPunti[k]);
    }
    return drawn;
}

// The same point to a micrometre a metre from the foot: the Asr curve takes
// the declination as typed, whose sine and cosine round differently.
bool samePoint(double x1, double y1, double x2, double y2) {
    return std::hypot(x1 - x2, y1 - y2) <= 1e-6 * (1 + std::hypot(x1, y1));
}

TEST(PianaEseguiWallsPastHalfATurn, DrawTheSameWallFromSunsThatLightIt) {
    struct Case {
        const char *typed, *within;  // degrees
        double latitude;
    };
    const Case cases[] = {
        {"200", "-160", 45}, {"190", "-170", 45}, {"-200", "160", 45},
        {"200", "-160", 20}, {"190", "-170", 66},
    };
    // The layers and dot colours of shadows of the tip; the rest are the
    // frame, axes, figures, the substyle and the style triangle.
    const std::string moreShadowLayers[] = {"Lemniscata", "Ita", "Bab", "Temp"};
    const Rgb shadowDots[] = {QBColor(4), QBColor(6), RGB(0, 193, 97)};
    for (const Case& c : cases) {
        for (bool italic : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "latitude " << c.latitude << ", " << c.typed << " against " << c.within
                         << (italic ? ", Italic" : ""));
            const DrawnWall typed = drawWall(c.latitude, c.typed, italic);
            const DrawnWall within = drawWall(c.latitude, c.within, italic);
            ASSERT_EQ(typed.layers, within.layers);
            ASSERT_EQ(typed.dots.size(), within.dots.size());
            for (std::size_t k = 0; k < typed.lines.size(); ++k) {
                const RecordLinea &a = typed.lines[k], &b = within.lines[k];
                ASSERT_TRUE(samePoint(a.X1, a.Y1, b.X1, b.Y1) && samePoint(a.X2, a.Y2, b.X2, b.Y2))
                    << typed.layers[k] << " " << k;
            }
            for (std::size_t k = 0; k < typed.dots.size(); ++k) {
                const RecordPunto &a = typed.dots[k], &b = within.dots[k];
                ASSERT_EQ(a.Color, b.Color);
                ASSERT_TRUE(samePoint(a.X, a.Y, b.X, b.Y)) << k;
            }

            const testing::DialPlane wall{c.latitude * Pi / 180, std::stod(c.typed) * Pi / 180, 0,
                                          0.1};
            const testing::PlaneAxes axes = testing::AxesOf(wall);
            std::size_t lit = 0;
            auto expectLit = [&](double x, double y) {
                const testing::SunOnDial sun = testing::SunAtPoint(wall, {x, -y});
                const testing::Vec3 rays =
                    testing::SunDirection(wall.phi, sun.declination, sun.hourAngle);
                EXPECT_GE(sun.altitude, -1e-9) << x << " " << -y;
                EXPECT_GT(testing::Dot(rays, axes.normal), 0) << x << " " << -y;
                ++lit;
            };
            for (std::size_t k = 0; k < typed.lines.size(); ++k) {
                const std::string& layer = typed.layers[k];
                if (std::find(std::begin(kTracedLayers), std::end(kTracedLayers), layer) !=
                        std::end(kTracedLayers) ||
                    std::find(std::begin(moreShadowLayers), std::end(moreShadowLayers), layer) !=
                        std::end(moreShadowLayers)) {
                    expectLit(typed.lines[k].X1, typed.lines[k].Y1);
                    expectLit(typed.lines[k].X2, typed.lines[k].Y2);
                }
            }
            for (const RecordPunto& p : typed.dots) {
                if (std::find(std::begin(shadowDots), std::end(shadowDots), p.Color) !=
                    std::end(shadowDots)) {
                    expectLit(p.X, p.Y);
                }
            }
            EXPECT_GT(lit, 1000u);
        }
    }
}

// Inputs a user may type that make no sensible dial: every run ends, writes
// its data, stores nothing to a stale or infinite point, and keeps the new
// end of every traced segment in the frame.
TEST(PianaEseguiBadInput, EveryRunEndsAndDrawsOnlyFromRealSamples) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> boxes;
    };
    const Case cases[] = {
        {{{"txtLAT", "0"}}},
        {{{"txtLAT", "0"}, {"txtDec", "0"}}},
        {{{"txtLAT", "90"}}},
        {{{"txtDec", "90"}}},
        {{{"txtDec", "-90"}}},
        {{{"txtDec", "180"}}},
        {{{"txtDec", "200"}}},
        {{{"TxtFraz", "0"}}},
        {{{"TxtFraz", "-1"}}},
        {{{"txtDensity", ""}, {"txtDec", "0"}}},
        {{{"txtDensity", "0"}}},
        {{{"txtDensity", "-1"}, {"txtDec", "0"}}},
        {{{"txtDensity", "0.000000001"}, {"txtDec", "0"}}},
        {{{"txtDensity", "0.000000001"}}},
        {{{"TxtStilo", "0"}}},
        {{{"TxtStilo", "-0.195"}}},
        {{{"TxtStilo", "1e308"}}},
        {{{"txtX0", "0.6"}, {"txtX1", "-0.5"}}},
        {{{"txtY0", "-0.8"}, {"txtY1", "0.4"}}},
    };
    for (const Case& c : cases) {
        ::testing::Message trace;
        for (const auto& [box, text] : c.boxes) {
            trace << box << " = \"" << text << "\" ";
        }
        SCOPED_TRACE(trace);
        testing::ScriptedPlatform platform;
        Application app(platform);
        Main(app);
        MDIForm1& f = app.mdiForm1;
        f.CkUNI.setValue(CheckBox::kTicked);
        // The curves drawn as points have edge tests of their own; the Qibla
        // curve's closing point is drawn outside the frame too.
        f.CkQibla.setValue(CheckBox::kUnticked);
        f.TxtFraz.setText("4");
        for (CheckBox* box : {&f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_Sustilare,
                              &f.ck_Orizzonte, &f.chkOreAstronomiche}) {
            box->setValue(CheckBox::kTicked);
        }
        for (const auto& [name, text] : c.boxes) {
            auto* box = dynamic_cast<TextBox*>(f.find(name));
            ASSERT_NE(box, nullptr);
            box->setText(text);
        }
        f.cmdRun.click();

        EXPECT_EQ(platform.callsOf("busy"), (std::vector<std::string>{"busy:on", "busy:off"}));
        const DisplayLists& lists = app.frmIX.daZoza1.lists();
        EXPECT_TRUE(std::any_of(
            lists.ListaTesti.begin(), lists.ListaTesti.end(),
            [](const RecordTesto& text) { return text.Testo.rfind("DATI QUADRANTE", 0) == 0; }));
        // The frame and the orthostyle as the run read them.
        const DialFrame frame = ReadFrame(app);
        const double orthostyle = app.dati.Ortostilo;
        for (std::size_t k = 1; k < lists.ListaLinee.size(); ++k) {
            const RecordLinea& line = lists.ListaLinee[k];
            ASSERT_TRUE(std::isfinite(line.X1) && std::isfinite(line.Y1) &&
                        std::isfinite(line.X2) && std::isfinite(line.Y2));
            if (std::find(std::begin(kTracedLayers), std::end(kTracedLayers), line.Layer) ==
                std::end(kTracedLayers)) {
                continue;
            }
            ASSERT_TRUE(frame.contains(line.X1, -line.Y1)) << line.Layer;
            // Only a zero orthostyle puts two samples on one point (the foot).
            if (orthostyle != 0) {
                ASSERT_TRUE(line.X1 != line.X2 || line.Y1 != line.Y2) << line.Layer;
                ASSERT_FALSE(line == lists.ListaLinee[k - 1]) << line.Layer;
            }
        }
        for (std::size_t k = 1; k < lists.ListaPunti.size(); ++k) {
            const RecordPunto& p = lists.ListaPunti[k];
            ASSERT_TRUE(frame.contains(p.X, -p.Y));
        }
        // At most: 25 + 24 + 95 hour lines of 47 segments, seven day lines
        // and the equinoctial line of 720, 100 001 dots of each dot routine.
        EXPECT_LT(lists.ListaLinee.size(), 144u * 47 + 8 * 720 + 100);
        EXPECT_LE(lists.ListaPunti.size(), 2u * 100001 + 1);
    }
}

}  // namespace
}  // namespace merivane
