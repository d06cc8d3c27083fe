// Southern dials as a maker south of the equator meets them: drawn as the
// northern twin of |latitude| and mirrored with "Invert X", they stay the same
// dial through a second "Esegui", a saved document and the declination board.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/salvataggio.h"
#include "engines/general/general_fixture.h"
#include "support/crlf_lines.h"
#include "support/first_difference.h"
#include "support/sky_key_for_tests.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

struct SouthernDial {
    const char* latitude;
    const char* declination;
    const char* inclination;
};

// Three latitudes on a wall facing the equator, a wall turned west and an
// inclined plane turned east.
const SouthernDial kDials[] = {
    {"-34", "0", "0"}, {"-34", "40", "0"}, {"-34", "-20", "25"},
    {"-40", "0", "0"}, {"-40", "40", "0"}, {"-40", "-20", "25"},
    {"-60", "0", "0"}, {"-60", "40", "0"}, {"-60", "-20", "25"},
};

// A LINE entity of a DXF file: millimetres, y upwards.
struct DxfLine {
    std::string layer;
    int colour = 0;
    PlanePoint from, to;
};

std::vector<DxfLine> DxfLines(const std::string& dxf) {
    const std::vector<std::string> lines = SplitCrLf(dxf);
    std::vector<DxfLine> found;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (lines[k] != "LINE" || lines[k - 1] != " 0 ") {
            continue;
        }
        DxfLine line;
        for (std::size_t c = k + 1; c + 1 < lines.size() && lines[c] != " 0 "; c += 2) {
            const std::string& value = lines[c + 1];
            switch (std::stoi(lines[c])) {
                case 8:
                    line.layer = value;
                    break;
                case 62:
                    line.colour = std::stoi(value);
                    break;
                case 10:
                    line.from.X = std::stod(value);
                    break;
                case 20:
                    line.from.Y = std::stod(value);
                    break;
                case 11:
                    line.to.X = std::stod(value);
                    break;
                case 21:
                    line.to.Y = std::stod(value);
                    break;
            }
        }
        found.push_back(line);
    }
    return found;
}

// The distance from p to the nearest of the segments.
double DistanceToLine(PlanePoint p, const std::vector<std::pair<PlanePoint, PlanePoint>>& line) {
    double nearest = 1e300;
    for (const auto& [a, b] : line) {
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        const double along = std::clamp(
            ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / std::max(dx * dx + dy * dy, 1e-300), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(p.X - a.X - along * dx, p.Y - a.Y - along * dy));
    }
    return nearest;
}

std::string Name(const SouthernDial& d) {
    return std::string("latitude ") + d.latitude + ", declination " + d.declination +
           ", inclination " + d.inclination;
}

class SouthernDials : public GeneralDialTest {
protected:
    // A sheet and origin that a document stores exactly.
    void SetUp() override {
        GeneralDialTest::SetUp();
        setSheet(plot);
    }
    static void setSheet(daZoza& sheet) {
        sheet.setQuadranteH(4);
        sheet.setQuadranteL(3);
        sheet.setShiftX(1.5);
        sheet.setShiftY(1.25);
    }
    // The data text of a run starts where the pen stands: every run compared
    // here starts with the pen at the same place.
    static void run(Application& in) {
        in.frmIX.daZoza1.Dati("", 0, 0, false);
        in.mdiForm1.cmdRun.click();
    }
    // The dial typed (18.4 E, orthostyle 0.2 m, txtDelta 10), with its day
    // lines, and with `everyFamily` the families whose southern forms differ
    // from the northern ones (the analemma, the zodiac, the Qibla) and a few
    // that do not.
    void typeDial(Application& into, const SouthernDial& d, bool everyFamily = true) {
        MDIForm1& m = into.mdiForm1;
        m.txtLAT.setText(d.latitude);
        m.txtDec.setText(d.declination);
        m.txtInc.setText(d.inclination);
        m.txtLonG.setText("-18.4");
        m.TxtStilo.setText("0.2");
        m.txtDelta.setText("10");
        tick(m.Ck_DayLightCurves);
        for (CheckBox* box :
             {&m.chkOreAstronomiche, &m.ck_Equinoziale, &m.ck_Lemniscate, &m.ckZodiac, &m.CkQibla,
              &m.ck_Orizzonte, &m.ck_Sustilare, &m.ck_Triangolo}) {
            tick(*box, everyFamily);
        }
    }
};

TEST_F(SouthernDials, ASecondEseguiDrawsTheSameDial) {
    for (const SouthernDial& d : kDials) {
        SCOPED_TRACE(Name(d));
        plot.cmdPulisci_Click();
        typeDial(app, d);
        run(app);
        const DisplayLists first = lists();
        EXPECT_EQ(f.txtLAT.text(), d.latitude);
        EXPECT_EQ(Unsealed(dati.SegnoEmisfero), -1);
        plot.cmdPulisci_Click();
        platform.forgetCalls();
        run(app);
        EXPECT_EQ(platform.callsOf("msgBox").size(), 1u);  // the notice again
        EXPECT_EQ(FirstDifference(lists(), first), "");
    }
}

TEST_F(SouthernDials, ASavedDocumentOpensAndRunsAsTheSameDial) {
    for (const SouthernDial& d : kDials) {
        SCOPED_TRACE(Name(d));
        plot.cmdPulisci_Click();
        typeDial(app, d);
        run(app);
        const DisplayLists drawn = lists();
        SalvaQuadrante(app, "southern.mvd");
        EXPECT_NE(
            platform.readFile("southern.mvd").find(std::string(">") + d.latitude + "</txtLAT>"),
            std::string::npos);

        // Another start of the program opens it: opening runs "Esegui".
        Application other(platform);
        Main(other);
        setSheet(other.frmIX.daZoza1);
        platform.queueOpenFile(platform.pathOf("southern.mvd").string());
        other.frmIX.daZoza1.Dati("", 0, 0, false);
        other.mdiForm1.mnuApri.click();
        EXPECT_EQ(other.mdiForm1.txtLAT.text(), d.latitude);
        EXPECT_EQ(FirstDifference(other.frmIX.daZoza1.lists(), drawn), "");
        other.frmIX.daZoza1.cmdPulisci_Click();
        run(other);
        EXPECT_EQ(FirstDifference(other.frmIX.daZoza1.lists(), drawn), "");
    }
}

// The dial as built (metres, y up) of a typed dial: orthostyle 0.2 m.
DialPlane TypedPlane(const SouthernDial& d) {
    const double r = M_PI / 180;
    return {std::stod(d.latitude) * r, std::stod(d.declination) * r, std::stod(d.inclination) * r,
            0.2};
}

// The hour figures of a southern wall stand on the drawn "Delta opt" line,
// each where the sun of the true declination typed casts the tip's shadow
// once the drawing is mirrored; after "Invert X" the IV still reads IV and
// stands at its mirrored place, in the DXF.
TEST_F(SouthernDials, TheHourFiguresStandOnTheTypedDayLineAndReadTheRightWay) {
    for (const SouthernDial& d : kDials) {
        if (std::string(d.inclination) != "0") {
            continue;  // the numbers are placed on walls only
        }
        SCOPED_TRACE(Name(d));
        tick(f.ckRomani, false);
        plot.cmdPulisci_Click();
        typeDial(app, d, false);
        tick(f.ckAssi, false);
        run(app);
        const std::size_t before = lists().Glyphs.size();
        f.txtNumbersize.setText("0.03");
        tick(f.ckRomani);

        std::vector<std::pair<PlanePoint, PlanePoint>> deltaOpt;
        for (const RecordLinea& l : linesOn("Delta opt")) {
            deltaOpt.push_back({{l.X1, -l.Y1}, {l.X2, -l.Y2}});
        }
        ASSERT_FALSE(deltaOpt.empty());
        const DialPlane typed = TypedPlane(d);
        // Each figure where its hour's sun casts the shadow.
        std::map<int, RecordGlyph> byHour;  // hour angle, degrees
        for (std::size_t k = before; k < lists().Glyphs.size(); ++k) {
            const RecordGlyph& g = lists().Glyphs[k];
            const PlanePoint anchor{g.AnchorX, -g.AnchorY};
            for (int H = -90; H <= 90; H += 15) {
                const ShadowModel sun =
                    ShadowOfSun(BuiltPlane(typed), 10 * M_PI / 180, H * M_PI / 180);
                const PlanePoint expected = AsDrawn(typed, sun.point);
                if (sun.facing > 0 &&
                    std::hypot(expected.X - anchor.X, expected.Y - anchor.Y) < 1e-6) {
                    byHour.emplace(H, g);
                }
            }
        }
        EXPECT_EQ(byHour.size(), lists().Glyphs.size() - before);

        ASSERT_TRUE(byHour.count(0));   // XII
        ASSERT_TRUE(byHour.count(60));  // IV
        const RecordGlyph& twelve = byHour.at(0);
        EXPECT_LT(DistanceToLine({twelve.AnchorX, -twelve.AnchorY}, deltaOpt), 1e-4);

        plot.cmdInvX.userClick();
        platform.queueInputBox("figures");
        plot.cmdDxf.userClick();
        const RecordGlyph& four = byHour.at(60);
        const PlanePoint mirrored{-four.AnchorX * 1000, -four.AnchorY * 1000};  // mm
        std::vector<double> stems, strokesOfV;                                  // x, mm
        for (const DxfLine& l : DxfLines(platform.readFile("figures.dxf"))) {
            const bool near = std::hypot(l.from.X - mirrored.X, l.from.Y - mirrored.Y) < 22.5 &&
                              std::hypot(l.to.X - mirrored.X, l.to.Y - mirrored.Y) < 22.5;
            if (!near || l.layer != "Line" || l.colour != 7) {
                continue;
            }
            const bool vertical = std::fabs(l.from.X - l.to.X) < 1e-6;
            const bool horizontal = std::fabs(l.from.Y - l.to.Y) < 1e-6;
            if (vertical) {
                stems.push_back(l.from.X);
            } else if (!horizontal) {
                strokesOfV.insert(strokesOfV.end(), {l.from.X, l.to.X});
            }
        }
        ASSERT_EQ(stems.size(), 2u);
        ASSERT_EQ(strokesOfV.size(), 8u);
        const auto [leftV, rightV] = std::minmax_element(strokesOfV.begin(), strokesOfV.end());
        EXPECT_LT(std::max(stems[0], stems[1]), *leftV);  // I, then V
        // The figure is centred on its mirrored anchor: the shadow's place on
        // the dial as built.
        EXPECT_NEAR((std::min(stems[0], stems[1]) + *rightV) / 2, mirrored.X, 1e-6);
        const ShadowModel sun = ShadowOfSun(BuiltPlane(typed), 10 * M_PI / 180, M_PI / 3);
        EXPECT_NEAR(mirrored.X, sun.point.X * 1000, 1e-6);
        EXPECT_NEAR(mirrored.Y, sun.point.Y * 1000, 1e-6);
    }
}

// With "Inv" each place of the world stands where the sun at its zenith casts
// the tip's shadow: once the southern dial is mirrored, the parallel of 20 N
// lies on the day line of the sun at 20 N, "delta 20°".
TEST_F(SouthernDials, TheParallelOfTwentyNorthLiesOnItsDayLineOnceInverted) {
    std::string outline;
    for (int k = -15; k <= 15; ++k) {
        outline += "Abc1;20;" + std::to_string(18.4 + 2 * k) + "\r\n";
    }
    platform.writeFile("mondo.csv", outline);
    for (const SouthernDial& d : kDials) {
        SCOPED_TRACE(Name(d));
        plot.cmdPulisci_Click();
        typeDial(app, d, false);
        tick(f.ck_inv);
        run(app);
        f.cmdStati.click();
        const std::size_t dial = nextLine();
        f.cmdPlot.click();
        const std::size_t world = nextLine() - dial;  // the last lines stored
        plot.cmdInvX.userClick();
        platform.queueInputBox("world");
        plot.cmdDxf.userClick();

        std::vector<std::pair<PlanePoint, PlanePoint>> twenty;
        std::vector<PlanePoint> parallel;
        const std::vector<DxfLine> lines = DxfLines(platform.readFile("world.dxf"));
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (k + world >= lines.size()) {
                parallel.insert(parallel.end(), {lines[k].from, lines[k].to});
            } else if (lines[k].layer == "delta 20\xB0") {
                twenty.push_back({lines[k].from, lines[k].to});
            }
        }
        ASSERT_FALSE(twenty.empty());
        ASSERT_GE(parallel.size(), 4u);

        for (const PlanePoint& p : parallel) {
            EXPECT_LT(DistanceToLine(p, twenty), 0.05) << p.X << ", " << p.Y;  // mm
        }
    }
}

// The board takes the latitude from the main window when it opens: a run in
// between must not change the wall declination it finds.
TEST_F(SouthernDials, TheBoardFindsTheSameWallDeclinationAfterARun) {
    frmDeclin& board = app.frmDeclin;
    const auto wallDeclination = [&] {
        f.mnuAusiliaria.userClick();
        board.txtDay.setText("15");
        board.txtMonth.setText("1");
        board.txtYear.setText("2023");
        board.txtHH.setText("13");
        board.txtMM.setText("0");
        board.txtSS.setText("0");
        board.txtAngle.setText("10");
        board.TxtFuso.setText("-2");
        board.cmdCalcola.userClick();
        const std::string line = SplitCrLf(board.txtResult.text()).at(1);
        board.cmdExit.userClick();
        return line;
    };
    for (const SouthernDial& d : kDials) {
        SCOPED_TRACE(Name(d));
        typeDial(app, d);
        const std::string before = wallDeclination();
        run(app);
        EXPECT_EQ(wallDeclination(), before);
    }
    // The maker's case: the true declination of that wall at 33.9 S, 18.4 E.
    f.txtLAT.setText("-33.9");
    esegui();
    EXPECT_EQ(wallDeclination(), "Declinazione del quadrante solare: 83.0443    West");
}

}  // namespace
}  // namespace merivane::testing
