#include "engines/vertical/style_triangle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/vertical/vertical_run.h"
#include "vertical_fixture.h"

namespace merivane {
namespace {

using testing::VerticalDialTest;

double cross(PlanePoint a, PlanePoint b) {
    return a.X * b.Y - a.Y * b.X;
}
double dot(PlanePoint a, PlanePoint b) {
    return a.X * b.X + a.Y * b.Y;
}
PlanePoint minus(PlanePoint a, PlanePoint b) {
    return {a.X - b.X, a.Y - b.Y};
}

class WallStyleTriangleTest : public VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        tick(f.ckFunzione, false);
        type({{&f.txtLonG, "0"}});
    }
    // The wall with the substyle's extension `substyle`, both lengths in the
    // typed unit (millimetres with mm ticked).
    void triangleOf(double latitude, double declination, double a, double substyle,
                    bool millimetres = false) {
        tick(f.ChCentimetro, millimetres);
        f.txtSUBSTYLE.setText(number(substyle));
        wall(latitude, declination, a);
    }
    // The texts from the block's heading on, the empty line before it
    // included.
    std::vector<std::string> textBlock() const {
        const std::vector<std::string> all = texts();
        const auto heading = std::find(all.begin(), all.end(), "TRIANGOLO dello STILO LUNGO");
        if (heading == all.begin() || heading == all.end()) {
            return {};
        }
        return {heading - 1, all.end()};
    }
    // The dial point of the first stored line on a layer, its first end.
    PlanePoint lineFrom(const std::string& layer) const {
        const RecordLinea line = linesOn(layer).at(0);
        return {line.X1, -line.Y1};
    }
    PlanePoint lineTo(const std::string& layer) const {
        const RecordLinea line = linesOn(layer).at(0);
        return {line.X2, -line.Y2};
    }
    // The triangle in a run of its own.
    void draw() { TriangoloStiloPiana(app, work); }

    VerticalRun work;
};

// The text block: the false orthostyle, P, the long style, A, the
// substyle's length and C, cut to five decimals in metres and written in the
// typed unit.
TEST_F(WallStyleTriangleTest, TheTextBlock) {
    struct Case {
        double latitude, declination, a, substyle;
        bool millimetres;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {45,
         0,
         1,
         0.5,
         false,
         {"", "TRIANGOLO dello STILO LUNGO", "Falso ortostilo = 1.5 m", "coordinate x, y 0, -0.5 m",
          "assostilo = 2.12132 m", "coordinate x, y -1.5, -0.5 m", "cateto sottostilo = 1.5 m",
          "coordinate x, y 0, 1 m"}},
        {45,
         0,
         1000,
         500,
         true,
         {"", "TRIANGOLO dello STILO LUNGO", "Falso ortostilo = 1500 mm",
          "coordinate x, y 0, -500 mm", "assostilo = 2121.32 mm", "coordinate x, y -1500, -500 mm",
          "cateto sottostilo = 1500 mm", "coordinate x, y 0, 1000 mm"}},
        {40,
         -25,
         0.2,
         0.3,
         false,
         {"", "TRIANGOLO dello STILO LUNGO", "Falso ortostilo = 0.4894 m",
          "coordinate x, y -0.13495, -0.26794 m", "assostilo = 0.7049 m",
          "coordinate x, y 0.30214, -0.48808 m", "cateto sottostilo = 0.50732 m",
          "coordinate x, y 0.09326, 0.18516 m"}},
        {40,
         -25,
         200,
         300,
         true,
         {"", "TRIANGOLO dello STILO LUNGO", "Falso ortostilo = 489.4 mm",
          "coordinate x, y -134.95, -267.94 mm", "assostilo = 704.9 mm",
          "coordinate x, y 302.14, -488.08 mm", "cateto sottostilo = 507.32 mm",
          "coordinate x, y 93.26, 185.16 mm"}},
        // On the equator the substyle lies on the wall's side: its extension
        // to the left of the foot on a wall declining east, the centre to
        // the right.
        {0,
         -30,
         0.2,
         0.3,
         false,
         {"", "TRIANGOLO dello STILO LUNGO", "Falso ortostilo = 0.71962 m",
          "coordinate x, y -0.3, 0 m", "assostilo = 0.83094 m",
          "coordinate x, y -0.3, -0.71962 m", "cateto sottostilo = 0.41547 m",
          "coordinate x, y 0.11547, 0 m"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.declination << " " << c.a);
        plot.Clear();
        triangleOf(c.latitude, c.declination, c.a, c.substyle, c.millimetres);
        draw();
        EXPECT_EQ(textBlock(), c.lines);
        EXPECT_EQ(dati.FattoreUnita, c.millimetres ? 0.001 : 1);
    }
}

// The two triangles folded into the wall, on walls facing the equator's side: the
// style height written, C at |a / tan e| from the foot G along the substyle,
// P on its extension beyond G, the false orthostyle P-A and the folded
// orthostyle G-F at right angles to it, and the long style C-A through the
// tip F.
TEST_F(WallStyleTriangleTest, TheFoldedTrianglesStandOnTheSubstyle) {
    struct Case {
        double latitude, declination, a, substyle;
    };
    const Case cases[] = {
        {45, 0, 1, 0.5},   {40, -25, 0.2, 0.3}, {52, 60, 0.15, 0.1},
        {10, -80, 0.3, 0}, {60, 85, 0.1, 0.2},
    };
    f.txtLonG.setText("-7.5");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.declination);
        plot.Clear();
        triangleOf(c.latitude, c.declination, c.a, c.substyle);
        draw();
        const double phi = c.latitude * kDegree, D = c.declination * kDegree;
        const double e = std::asin(-std::cos(phi) * std::cos(D));
        EXPECT_NEAR(work.dataBlockStyleHeight, e, 1e-9);
        EXPECT_EQ(dati.Longitudine, -7.5);

        const PlanePoint G{0, 0};
        const PlanePoint C = lineFrom("IPOTENUSA_L"), A = lineTo("IPOTENUSA_L");
        const PlanePoint P = lineFrom("FALSO ortostilo");
        const PlanePoint F = lineFrom("Ipotenusa");
        EXPECT_EQ(lineTo("Ipotenusa"), C);
        EXPECT_EQ(lineTo("FALSO ortostilo"), A);
        EXPECT_EQ(lineTo("CATETO_L"), P);
        EXPECT_NEAR(std::hypot(C.X, C.Y), std::fabs(c.a / std::tan(e)), 1e-9);
        EXPECT_NEAR(std::hypot(P.X, P.Y), c.substyle, 1e-9);
        if (c.substyle != 0) {
            EXPECT_NEAR(cross(C, P), 0, 1e-9);
            EXPECT_LT(dot(C, P), 0);
        }
        EXPECT_NEAR(dot(minus(A, P), minus(C, P)), 0, 1e-9);
        EXPECT_NEAR(dot(minus(F, G), minus(C, G)), 0, 1e-9);
        EXPECT_NEAR(std::hypot(F.X, F.Y), c.a, 1e-9);
        EXPECT_NEAR(cross(minus(F, C), minus(A, C)), 0, 1e-9);
    }
}

// What is drawn, in order: without ckFunzione 4 circles, 9 lines and 4
// points (the short triangle twice, the noon line); with it 3, 6 and 2.
TEST_F(WallStyleTriangleTest, TheItemsDrawn) {
    struct Case {
        bool funzione;
        std::vector<KindLetter> kinds;
        std::vector<std::string> layers;
    };
    const Case cases[] = {
        {false,
         {"C", "C", "L", "L", "L", "P", "P", "L", "L", "P", "P", "L", "L", "C", "L", "L", "C"},
         {"IPOTENUSA_L", "FALSO ortostilo", "CATETO_L", "Ipotenusa", "Cateto", "Ipotenusa",
          "Cateto", "Mezzogiorno", "Ortostilo"}},
        {true,
         {"C", "C", "L", "L", "L", "P", "P", "L", "L", "L", "C"},
         {"IPOTENUSA_L", "FALSO ortostilo", "CATETO_L", "Ipotenusa", "Cateto", "Ortostilo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.funzione);
        plot.Clear();
        tick(f.ckFunzione, c.funzione);
        triangleOf(45, 0, 0.1, 0.05);
        draw();
        const std::vector<KindLetter>& order = lists().ListaOrdine;
        EXPECT_EQ(std::vector<KindLetter>(order.begin() + 1, order.end()), c.kinds);
        std::vector<std::string> layers;
        for (std::size_t k = 1; k < lists().ListaLinee.size(); ++k) {
            layers.emplace_back(lists().ListaLinee[k].Layer);
        }
        EXPECT_EQ(layers, c.layers);
        // The noon line runs through C from the sheet's top edge down.
        if (!c.funzione) {
            const RecordLinea noon = linesOn("Mezzogiorno").at(0);
            EXPECT_EQ(noon.X1, noon.X2);
            EXPECT_EQ(noon.Y1, -plot.ShiftY());
            EXPECT_EQ(noon.Y2, 2 * plot.ShiftY());
        }
    }
}

// A wall within the rounding residue of the equator is the equator's own:
// typed at latitude -1e-9, 0 or 1e-9 (declination 30, orthostyle 1) it gets
// one triangle, the same lines, points and circles, its noon line through
// the centre at x = -tan 30, and one abscissa of the centre in the text.
TEST_F(WallStyleTriangleTest, AWallAResidueOffTheEquatorHasTheEquatorsTriangle) {
    // Kept apart from the display lists, which the next drawing clears.
    struct Line {
        std::string layer;
        Rgb colour;
        double X1, Y1, X2, Y2;
    };
    struct Drawn {
        std::vector<Line> lines;
        std::vector<PlanePoint> points;
        std::vector<RecordFigura> circles;
        std::string centre;  // the text's row of C
    };
    const auto drawnAt = [this](const std::string& latitude) {
        plot.Clear();
        f.txtSUBSTYLE.setText("0.5");
        type({{&f.txtLAT, latitude}, {&f.txtDec, "30"}, {&f.txtInc, "0"}, {&f.TxtStilo, "1"}});
        LeggiDatiPiana(app);
        draw();
        Drawn drawn;
        for (std::size_t k = 1; k < lists().ListaLinee.size(); ++k) {
            const RecordLinea& r = lists().ListaLinee[k];
            drawn.lines.push_back({std::string(r.Layer), r.Color, r.X1, r.Y1, r.X2, r.Y2});
        }
        for (std::size_t k = 1; k < lists().ListaPunti.size(); ++k) {
            drawn.points.push_back({lists().ListaPunti[k].X, lists().ListaPunti[k].Y});
        }
        for (std::size_t k = 1; k < lists().ListaFigure.size(); ++k) {
            RecordFigura circle = lists().ListaFigure[k];
            circle.Layer = {};
            drawn.circles.push_back(circle);
        }
        const std::vector<std::string> block = textBlock();
        drawn.centre = block.empty() ? "" : block.back();
        return drawn;
    };
    const Drawn onTheEquator = drawnAt("0");
    EXPECT_NEAR(linesOn("Mezzogiorno").at(0).X1, -std::tan(30 * kDegree), 1e-9);
    EXPECT_EQ(onTheEquator.centre.rfind("coordinate x, y -0.57736, ", 0), 0u)
        << onTheEquator.centre;
    for (const char* latitude : {"-1e-9", "1e-9"}) {
        SCOPED_TRACE(latitude);
        const Drawn drawn = drawnAt(latitude);
        ASSERT_EQ(drawn.lines.size(), onTheEquator.lines.size());
        for (std::size_t k = 0; k < drawn.lines.size(); ++k) {
            const Line &a = drawn.lines[k], &b = onTheEquator.lines[k];
            EXPECT_EQ(a.layer, b.layer);
            EXPECT_EQ(a.colour, b.colour);
            EXPECT_NEAR(a.X1, b.X1, 1e-9);
            EXPECT_NEAR(a.Y1, b.Y1, 1e-9);
            EXPECT_NEAR(a.X2, b.X2, 1e-9);
            EXPECT_NEAR(a.Y2, b.Y2, 1e-9);
        }
        ASSERT_EQ(drawn.points.size(), onTheEquator.points.size());
        for (std::size_t k = 0; k < drawn.points.size(); ++k) {
            EXPECT_NEAR(drawn.points[k].X, onTheEquator.points[k].X, 1e-9);
            EXPECT_NEAR(drawn.points[k].Y, onTheEquator.points[k].Y, 1e-9);
        }
        ASSERT_EQ(drawn.circles.size(), onTheEquator.circles.size());
        for (std::size_t k = 0; k < drawn.circles.size(); ++k) {
            EXPECT_NEAR(drawn.circles[k].R1, onTheEquator.circles[k].R1, 1e-9);
            EXPECT_NEAR(drawn.circles[k].R2, onTheEquator.circles[k].R2, 1e-9);
            EXPECT_NEAR(drawn.circles[k].R3, onTheEquator.circles[k].R3, 1e-9);
        }
        // The ordinate, a residue either side of 0, is cut downwards to
        // five decimals: only the abscissa is compared.
        EXPECT_EQ(drawn.centre.rfind("coordinate x, y -0.57736, ", 0), 0u) << drawn.centre;
    }
}

// A wall facing due south on the equator: the style stands at right angles
// to it and no long triangle exists. The data block's style height keeps
// its value and neither the long triangle nor its rows appear; the rest is drawn.
TEST_F(WallStyleTriangleTest, NoLongTriangleWhereTheStyleStandsUpright) {
    triangleOf(0, 0, 1, 0.5);
    work.dataBlockStyleHeight = 0.25;
    draw();
    EXPECT_EQ(work.dataBlockStyleHeight, 0.25);
    EXPECT_TRUE(linesOn("IPOTENUSA_L").empty());
    EXPECT_TRUE(linesOn("FALSO ortostilo").empty());
    EXPECT_FALSE(linesOn("CATETO_L").empty());
    EXPECT_FALSE(linesOn("Ortostilo").empty());
    EXPECT_EQ(textBlock(),
              (std::vector<std::string>{"", "TRIANGOLO dello STILO LUNGO",
                                        "coordinate x, y 0.5, 0 m", "coordinate x, y 0, 0 m"}));
}

// Through "Esegui": the triangle leaves the style height negative, and the
// data block, written after it, takes the substyle's length from it: on a
// wall declining 30 west the length cut before its magnitude reads 1.291,
// where the positive height gives 1.29099 (a south wall's 1 reads 1 either
// way).
TEST_F(WallStyleTriangleTest, TheDataBlockReadsTheStyleHeightItLeaves) {
    southWallAt45();
    f.txtDec.setText("30");
    f.txtSUBSTYLE.setText("0.5");
    tick(f.ck_Triangolo);
    esegui();
    const std::vector<std::string> all = texts();
    EXPECT_NE(std::find(all.begin(), all.end(), "sottostilo = 1.291 m"), all.end());
}

}  // namespace
}  // namespace merivane
