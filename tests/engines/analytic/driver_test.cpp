/*
 * Tests the analytic engine's whole drawing run through the shared AnalyticDialTest fixture. Each
 * test sets the form's fields and boxes, calls grafica, then checks the status caption, the
 * platform's recorded calls and message boxes, and the lines, dots, texts and frames left in the
 * display lists. Runs append to those lists, so a test that draws twice calls
 * plot.cmdPulisci_Click between runs unless it means to compare the appended copies.
 */
#include "engines/analytic/driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analytic_fixture.h"

namespace merivane {
namespace {

// The caption every completed run leaves in p_mess; its trailing space is part of the expected
// text.
const std::string kStatus =
    "Piede Esegui: algoritmo che usa prevalentemente la Geometria Analitica ";

class GraficaAnaliticaTest : public testing::AnalyticDialTest {
protected:
    // Ticks the six optional-family boxes so one run draws every family at once; a test can untick
    // one again afterwards, as the southern-twin test does with ck_Lemniscate.
    void tickEveryFamily() {
        for (CheckBox* box : {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Sustilare,
                              &f.ck_Equinoziale, &f.ck_Italiche, &f.ck_Lemniscate}) {
            tick(*box);
        }
    }
    // Every stored coordinate is a number.
    void expectFinite() const {
        // Slot 0 of each list is skipped: records are read from index 1, as everywhere in these
        // tests.
        for (std::size_t k = 1; k < lists().ListaLinee.size(); ++k) {
            const RecordLinea& l = lists().ListaLinee[k];
            ASSERT_TRUE(std::isfinite(l.X1) && std::isfinite(l.Y1) && std::isfinite(l.X2) &&
                        std::isfinite(l.Y2));
        }
        for (std::size_t k = 1; k < lists().ListaPunti.size(); ++k) {
            const RecordPunto& p = lists().ListaPunti[k];
            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
        }
    }
    // Stored dots, not counting the list's unused slot 0.
    std::size_t dots() const { return lists().ListaPunti.size() - 1; }
};

TEST_F(GraficaAnaliticaTest, WithEveryBoxUntickedTheDialsSkeletonIsDrawn) {
    grafica();
    EXPECT_EQ(plot.p_mess.caption(), kStatus);
    // The busy indicator is switched on and then off, once each, even when nothing optional is
    // drawn.
    EXPECT_EQ(platform.callsOf("busy"), (std::vector<std::string>{"busy:on", "busy:off"}));
    EXPECT_TRUE(hourLines().empty());
    EXPECT_EQ(plainLines(4).size(), 1u);   // the noon line
    EXPECT_GT(pointsIn(9).size(), 100u);   // the day line of txtDelta
    EXPECT_EQ(plainLines(9).size(), 1u);   // style,
    EXPECT_EQ(plainLines(12).size(), 1u);  // orthostyle,
    EXPECT_EQ(plainLines(14).size(), 1u);  // horizon
    EXPECT_EQ(texts().size(), 13u);
    // The frame built from the default boxes x0 -0.5, y0 0.4, x1 0.6, y1 -0.8, its ordinates
    // negated as the stored lines' are: 0.4 becomes -0.4 and -0.8 becomes 0.8.
    const RecordFigura frame{
        "B",      -0.5, -0.4, 0.6, 0.8, QBColor(15), 0, false, std::int32_t{0}, std::int32_t{0},
        "Cornice"};
    EXPECT_EQ(frames(), (std::vector<RecordFigura>{frame}));
    EXPECT_TRUE(pointsIn(14).empty());  // no substyle
    EXPECT_TRUE(pointsIn(12).empty());  // no analemma
    EXPECT_TRUE(pointsIn(5).empty());   // no Italic hours
}

TEST_F(GraficaAnaliticaTest, TheAxesComeFirst) {
    tick(f.ckAssi);
    grafica();
    const double sx = plot.ShiftX(), sy = plot.ShiftY();
    // With ckAssi ticked the two axes are the first lines stored: a horizontal one across ±ShiftX
    // and a vertical one across ±2 ShiftY.
    EXPECT_EQ(lists().ListaLinee[1], (RecordLinea{"L", -sx, 0, sx, 0, QBColor(15), 0, "Line"}));
    EXPECT_EQ(lists().ListaLinee[2],
              (RecordLinea{"L", 0, -2 * sy, 0, 2 * sy, QBColor(15), 0, "Line"}));
}

TEST_F(GraficaAnaliticaTest, ASecondPressDrawsEverythingAgainAtTheSamePlace) {
    tickEveryFamily();
    grafica();
    const DisplayLists once = lists();
    grafica();
    const DisplayLists& twice = lists();
    // Without a clear, a second run appends an exact copy. With 10 records in slots 1 to 10 (size
    // 11), the second list must hold 20, and record k reappears at slot k + 10.
    auto doubled = [](const auto& first, const auto& second) {
        ASSERT_EQ(second.size() - 1, 2 * (first.size() - 1));
        for (std::size_t k = 1; k < first.size(); ++k) {
            ASSERT_EQ(second[k + first.size() - 1], first[k]) << k;
        }
    };
    doubled(once.ListaLinee, twice.ListaLinee);
    doubled(once.ListaPunti, twice.ListaPunti);
    doubled(once.ListaTesti, twice.ListaTesti);
    doubled(once.ListaFigure, twice.ListaFigure);
}

// The typed latitude stays "-45" in the field, while the run works with +45 degrees and asks the
// user, in a single message box, to mirror the result with Inverti X.
TEST_F(GraficaAnaliticaTest, ASouthernLatitudeByTheButtonIsDrawnAsTheNorthernDial) {
    f.txtLAT.setText("-45");
    grafica();
    ASSERT_EQ(platform.msgBoxes().size(), 1u);
    EXPECT_EQ(platform.msgBoxes()[0].text, "A grafico ottenuto usare il tasto Inverti X");
    EXPECT_EQ(f.txtLAT.text(), "-45");
    EXPECT_EQ(plot.p_mess.caption(), kStatus);
    EXPECT_EQ(plainLines(4).size(), 1u);
    EXPECT_EQ(dati.LatitudineRad, 45 * testing::kDegree);
}

TEST_F(GraficaAnaliticaTest, ASouthernWallIsTheNorthernTwinLineForLine) {
    // The analemma has a southern form of its own; every other family of the
    // twin is the northern dial's.
    tickEveryFamily();
    tick(f.ck_Lemniscate, false);
    wall(45, 25);
    grafica();
    const DisplayLists northern = lists();
    plot.cmdPulisci_Click();
    wall(-45, 25);
    grafica();
    EXPECT_EQ(plot.p_mess.caption(), kStatus);
    EXPECT_GT(hourLines().size(), 0u);
    // Every list, including texts and frames, must match the northern dial exactly.
    EXPECT_EQ(lists(), northern);
}

// The lists are compared from before the run: a non-zero txtInc adds nothing and only recentres
// ShiftX, here from 1 to half of QuadranteL.
TEST_F(GraficaAnaliticaTest, AnInclinedPlaneOnlyMovesTheOrigin) {
    type({{&f.txtInc, "20"}});
    plot.setShiftX(1);
    const DisplayLists before = lists();
    grafica();
    EXPECT_EQ(plot.ShiftX(), plot.QuadranteL() / 2);
    EXPECT_EQ(lists(), before);
}

TEST_F(GraficaAnaliticaTest, MillimetresDrawWhatMetresDraw) {
    // Every line and dot of a 100 mm orthostyle is that of a 0.1 m one, with
    // the hour lines converting the orthostyle again or not.
    for (const bool hours : {true, false}) {
        SCOPED_TRACE(hours ? "with hour lines" : "without hour lines");
        tickEveryFamily();
        tick(f.chkOreAstronomiche, hours);
        plot.cmdPulisci_Click();
        wall(45, 25, "0.1");
        tick(f.ChCentimetro, false);
        grafica();
        const DisplayLists metres = lists();

        plot.cmdPulisci_Click();
        wall(45, 25, "100");
        // The frame boxes are typed in millimetres too, 1000 times the metre defaults, so the
        // stored frame is expected back at -0.5, -0.4, 0.6, 0.8.
        type({{&f.txtX0, "-500"}, {&f.txtY0, "400"}, {&f.txtX1, "600"}, {&f.txtY1, "-800"}});
        tick(f.ChCentimetro);
        grafica();
        const DisplayLists& millimetres = lists();

        ASSERT_EQ(millimetres.ListaLinee.size(), metres.ListaLinee.size());
        for (std::size_t k = 1; k < metres.ListaLinee.size(); ++k) {
            const RecordLinea &a = metres.ListaLinee[k], &b = millimetres.ListaLinee[k];
            // The tolerance grows with the coordinate, since line ends can lie very far from the
            // foot, as the six o'clock lines of a south wall do.
            EXPECT_NEAR(b.X1, a.X1, 1e-9 * (1 + std::fabs(a.X1))) << k;
            EXPECT_NEAR(b.Y1, a.Y1, 1e-9 * (1 + std::fabs(a.Y1))) << k;
            EXPECT_NEAR(b.X2, a.X2, 1e-9 * (1 + std::fabs(a.X2))) << k;
            EXPECT_NEAR(b.Y2, a.Y2, 1e-9 * (1 + std::fabs(a.Y2))) << k;
        }
        ASSERT_EQ(millimetres.ListaPunti.size(), metres.ListaPunti.size());
        for (std::size_t k = 1; k < metres.ListaPunti.size(); ++k) {
            EXPECT_NEAR(millimetres.ListaPunti[k].X, metres.ListaPunti[k].X, 1e-9) << k;
            EXPECT_NEAR(millimetres.ListaPunti[k].Y, metres.ListaPunti[k].Y, 1e-9) << k;
        }
        // The frame of the boxes times 0.001.
        ASSERT_EQ(frames().size(), 1u);
        EXPECT_DOUBLE_EQ(frames()[0].R1, -0.5);
        EXPECT_DOUBLE_EQ(frames()[0].R2, -0.4);
        EXPECT_DOUBLE_EQ(frames()[0].R3, 0.6);
        EXPECT_DOUBLE_EQ(frames()[0].R4, 0.8);
    }
}

TEST_F(GraficaAnaliticaTest, BadInputEndsPromptlyWithNothingNonFinite) {
    struct Case {
        const char* name;
        double latitude, declination;
        const char* density;
        const char* fraction;
        const char* delta;
    };
    // Each case is a degenerate input: a zero or empty step, a zero fraction or declination, an
    // equatorial wall facing each way, an east or west wall, or the pole.
    const Case kCases[] = {
        {"density 0", 45, 20, "0", "2", "23.445"},
        {"density empty", 45, 20, "", "2", "23.445"},
        {"fraction 0", 45, 20, ".005", "0", "23.445"},
        {"optional declination 0", 45, 20, ".005", "2", "0"},
        {"equator, south", 0, 0, ".005", "2", "23.445"},
        {"equator, east", 0, 90, ".005", "2", "23.445"},
        {"equator, west", 0, -90, ".005", "2", "23.445"},
        {"equator, north", 0, 180, ".005", "2", "23.445"},
        {"equator, north the other way", 0, -180, ".005", "2", "23.445"},
        {"45, east", 45, 90, ".005", "2", "23.445"},
        {"45, west", 45, -90, ".005", "2", "23.445"},
        {"pole", 90, 20, ".005", "2", "23.445"},
    };
    tickEveryFamily();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        plot.cmdPulisci_Click();
        platform.forgetCalls();
        wall(c.latitude, c.declination, "0.2");
        type({{&f.txtDensity, c.density}, {&f.TxtFraz, c.fraction}, {&f.txtDelta, c.delta}});
        grafica();
        // Whatever the case, no stored coordinate may be NaN or infinite, the frame is still drawn
        // and the busy indicator is still paired.
        expectFinite();
        EXPECT_EQ(frames().size(), 1u);
        EXPECT_EQ(platform.callsOf("busy"), (std::vector<std::string>{"busy:on", "busy:off"}));
        // A bound on the stored dots, so a degenerate case cannot flood the list.
        EXPECT_LT(dots(), 300000u);
    }
}

TEST_F(GraficaAnaliticaTest, WithoutFundamentalAnglesOnlyTheAxesAndTheFrameAreDrawn) {
    // A latitude so small that the substyle angle overflows.
    tickEveryFamily();
    tick(f.ckAssi);
    wall(45, 30);
    // So small a latitude leaves the fundamental angles unusable: only the two axes from ckAssi
    // and the frame may be stored, with no dots or texts.
    f.txtLAT.setText("3e-308");
    grafica();
    EXPECT_EQ(lists().ListaLinee.size() - 1, 2u);
    EXPECT_EQ(dots(), 0u);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(frames().size(), 1u);
}

}  // namespace
}  // namespace merivane
