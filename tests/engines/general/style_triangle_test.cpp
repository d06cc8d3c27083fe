#include "engines/general/style_triangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "curve_fixture.h"
#include "engines/general/projection.h"
#include "runtime/constants.h"
#include "runtime/palette.h"

namespace merivane {
namespace {

class TriangoloStiloDirettaTest : public testing::CurveTest {
protected:
    void SetUp() override {
        CurveTest::SetUp();
        wideSheet();
    }
    // The dial state as the driver's snapshot leaves it (degrees and typed
    // unit in, radians stored).
    void dial(double latitude, double declination, double inclination, double orthostyle) {
        dati.LatitudineRad = latitude * Pi / 180;
        dati.DeclinazioneGradi = declination;
        dati.DeclinazioneRad = declination * Pi / 180;
        dati.InclinazioneRad = inclination * Pi / 180;
        dati.Ortostilo = orthostyle;
    }
    // The one line stored on a layer since the line numbered `from`.
    RecordLinea only(const std::string& layer, std::size_t from) const {
        const std::vector<RecordLinea> found = linesOn(layer, from);
        EXPECT_EQ(found.size(), 1u) << layer;
        return found.empty() ? RecordLinea{} : found[0];
    }
};

TEST_F(TriangoloStiloDirettaTest, TheFoldedTriangleHasItsRightAngleAtTheFoot) {
    struct Case {
        const char* name;
        double latitude, declination, inclination, orthostyle;
        bool millimetres;
        PlanePoint centre, tip;  // metres, y upwards
        double polarStyle;       // metres
    };
    const double root2 = std::sqrt(2.0);
    const Case cases[] = {
        {"declining and inclined",
         45,
         30,
         20,
         1,
         false,
         {-1.059822, 2.619647},
         {0.927010, 0.375037},
         2.997628},
        {"south wall", 45, 0, 0, 1, false, {0, 1}, {1, 0}, root2},
        {"south wall in millimetres", 45, 0, 0, 1000, true, {0, 1}, {1, 0}, root2},
        // The centre below the foot at a / tan(latitude).
        {"horizontal plane", 45, 0, 90, 1, false, {0, -1}, {1, 0}, root2},
        // On the equator a vertical wall's substyle is horizontal, on the
        // side it declines to; facing south, up.
        {"equator wall declining east", 0, -30, 0, 1, false, {0.577350, 0}, {0, -1}, 1.154701},
        {"equator wall facing south", 0, 0, 0, 1, false, {0, 0}, {0, 1}, 1},
        // Upside down, as upright: the substyle horizontal, the tip to the
        // side of the wall's declination, not where the rounded pi's residues
        // would put it (along the y axis, or at 45 degrees).
        {"equator wall upside down, facing north", 0, 0, 180, 1, false, {0, 0}, {0, 1}, 1},
        {"equator wall upside down, facing south", 0, 180, 180, 1, false, {0, 0}, {0, 1}, 1},
        {"equator wall upside down, typed -180", 0, 0, -180, 1, false, {0, 0}, {0, 1}, 1},
        {"equator wall upside down, declining east",
         0,
         -30,
         180,
         1,
         false,
         {-0.577350, 0},
         {0, -1},
         1.154701},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dial(c.latitude, c.declination, c.inclination, c.orthostyle);
        tick(f.ChCentimetro, c.millimetres);
        const std::size_t from = nextLine();
        const std::size_t points = lists().ListaPunti.size();
        TriangoloStiloDiretta(app);

        EXPECT_EQ(dati.FattoreUnita, c.millimetres ? 0.001 : 1);

        // Canvas ordinates are negated.
        const RecordLinea polar = only("polar style", from);
        const RecordLinea pillar = only("pillar", from);
        const RecordLinea substyle = only("substyle", from);
        const PlanePoint tip{polar.X1, -polar.Y1};
        const PlanePoint centre{polar.X2, -polar.Y2};
        EXPECT_NEAR(tip.X, c.tip.X, 5e-7);
        EXPECT_NEAR(tip.Y, c.tip.Y, 5e-7);
        EXPECT_NEAR(centre.X, c.centre.X, 5e-7);
        EXPECT_NEAR(centre.Y, c.centre.Y, 5e-7);
        EXPECT_EQ(polar.Color, QBColor(9));

        EXPECT_EQ(pillar, (RecordLinea{"L", polar.X1, polar.Y1, 0, 0, QBColor(13), 1, "pillar"}));
        EXPECT_EQ(substyle,
                  (RecordLinea{"L", polar.X2, polar.Y2, 0, 0, QBColor(14), 1, "substyle"}));
        // The pillar keeps the orthostyle's length, square to the substyle,
        // so the polar style has its true length.
        EXPECT_NEAR(std::hypot(tip.X, tip.Y), c.orthostyle * dati.FattoreUnita, 1e-12);
        EXPECT_NEAR(tip.X * centre.X + tip.Y * centre.Y, 0, 1e-9);
        EXPECT_NEAR(std::hypot(tip.X - centre.X, tip.Y - centre.Y), c.polarStyle, 5e-7);

        // The vertical through the centre, from the top edge of the sheet to
        // three times the origin's depth.
        const double h = plot.ShiftY();
        const std::vector<RecordLinea> lines = linesOn("Line", from);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0],
                  (RecordLinea{"L", centre.X, -h, centre.X, 2 * h, QBColor(8), 0, "Line"}));

        // Centre and tip marked in red, centre first.
        ASSERT_EQ(lists().ListaPunti.size(), points + 2);
        EXPECT_EQ(lists().ListaPunti[points],
                  (RecordPunto{"P", polar.X2, polar.Y2, QBColor(12), "Point"}));
        EXPECT_EQ(lists().ListaPunti[points + 1],
                  (RecordPunto{"P", polar.X1, polar.Y1, QBColor(12), "Point"}));
    }
}

// A centre that overflows is not drawn, nor the three lines that end on it;
// the tip and the pillar are.
TEST_F(TriangoloStiloDirettaTest, ACentreThatCannotBeComputedDrawsNothingThatEndsOnIt) {
    dial(45, 30, 20, 1e308);
    const std::size_t from = nextLine();
    TriangoloStiloDiretta(app);
    EXPECT_TRUE(linesOn("polar style", from).empty());
    EXPECT_TRUE(linesOn("substyle", from).empty());
    EXPECT_TRUE(linesOn("Line", from).empty());
    const RecordLinea pillar = only("pillar", from);
    EXPECT_NEAR(pillar.X1, 0.927010e308, 1e302);
}

// At the pole every vertical wall holds the polar style: the rounded pi
// leaves its height a residue, which puts the centre at infinity. Only the
// folded orthostyle, which does not stand on it, is drawn.
TEST_F(TriangoloStiloDirettaTest, AtTheLatitude90TheCentreLiesAtInfinity) {
    dial(90, 30, 0, 1);
    const std::size_t from = nextLine();
    TriangoloStiloDiretta(app);
    EXPECT_TRUE(linesOn("polar style", from).empty());
    EXPECT_TRUE(linesOn("substyle", from).empty());
    const RecordLinea pillar = only("pillar", from);
    EXPECT_NEAR(std::hypot(pillar.X1, pillar.Y1), 1, 1e-9);
    EXPECT_EQ(nextLine() - from, 1u);
}

TEST_F(TriangoloStiloDirettaTest, EseguiDrawsTheTriangleWhenTicked) {
    southWallAt45();
    tick(f.ck_Triangolo);
    esegui();
    const RecordLinea polar = only("polar style", 1);
    EXPECT_NEAR(polar.X1, 1, 1e-9);
    EXPECT_NEAR(polar.Y1, 0, 1e-9);
    EXPECT_NEAR(polar.X2, 0, 1e-9);
    EXPECT_NEAR(polar.Y2, -1, 1e-9);

    tick(f.ck_Triangolo, false);
    const std::size_t from = nextLine();
    esegui();
    EXPECT_TRUE(linesOn("polar style", from).empty());
}

}  // namespace
}  // namespace merivane
