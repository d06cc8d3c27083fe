// The zodiac, the sign-boundary marks and the zone's noon line as "Esegui"
// draws them with either generator.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engines/vertical/vertical_fixture.h"
#include "glyph_fixture.h"
#include "glyphs/zodiac_placement.h"
#include "support/sky_key_for_tests.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::ShadowOfSun;
using testing::SunFromShadow;

constexpr double kRows[] = {-20, -11.5, 0, 11.5, 20};  // degrees

// Latitude 45, a wall facing south, orthostyle 0.1 m, on the zone meridian,
// the frame x0 -1, x1 1, y0 0.2, y1 -1; every family unticked.
class ZodiacRunTest : public testing::VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        reset();
    }
    void reset() {
        for (CheckBox* box : families()) {
            tick(*box, false);
        }
        for (CheckBox* box : {&f.ckZodiac, &f.ckFunzione, &f.ck_Etna, &f.ChCentimetro}) {
            tick(*box, false);
        }
        type({{&f.txtLAT, "45"},
              {&f.txtDec, "0"},
              {&f.txtInc, "0"},
              {&f.txtLonG, "-15"},
              {&f.TxtStilo, "0.1"},
              {&f.txtZodiacsize, "0.02"}});
        frame("-1", "1", "0.2", "-1");
    }
    // The vertical generator with the analemma and its marks.
    void verticalWithMarks(bool signs) {
        tick(f.CkUNI);
        tick(f.ck_Lemniscate);
        tick(f.ckFunzione);
        tick(f.ckZodiac, signs);
    }
    void generalWithSigns() {
        tick(f.CkUNI, false);
        tick(f.ckZodiac);
    }
    // Esegui on a clear canvas.
    void run() {
        plot.Clear();
        esegui();
    }

    // The declination (degrees) of the sun whose tip's shadow falls at p.
    double declinationAt(PlanePoint p) const {
        return SunFromShadow(model(), p).declination / kDegree;
    }
    // The row of the sign boundaries p stands on, or -1.
    int rowOf(PlanePoint p, int hemisphere = 1) const {
        for (int k = 0; k < 5; ++k) {
            if (std::abs(declinationAt(p) - hemisphere * kRows[k]) < 1e-7) {
                return k;
            }
        }
        return -1;
    }
    // Where the last Cancer drawn stands: the midpoint of the two circles
    // inside its loops (light magenta, symmetric about the anchor), the last
    // circles of that colour stored.
    PlanePoint lastCancer() const {
        std::vector<PlanePoint> centres;
        for (std::size_t k = 1; k < lists().ListaFigure.size(); ++k) {
            const RecordFigura& item = lists().ListaFigure[k];
            if (item.Tipo == KindLetter("C") && item.Color == QBColor(13)) {
                centres.push_back({item.R1, -item.R2});
            }
        }
        if (centres.size() < 2) {
            ADD_FAILURE() << "no Cancer drawn";
            return {};
        }
        const PlanePoint a = centres[centres.size() - 2], b = centres.back();
        return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    // The stored lines after the analemma's last segment.
    std::vector<RecordLinea> afterTheAnalemma() const {
        std::size_t last = 0;
        for (std::size_t k = 1; k < lists().ListaLinee.size(); ++k) {
            if (lists().ListaLinee[k].Layer == "Lemniscata") {
                last = k;
            }
        }
        std::vector<RecordLinea> found;
        for (std::size_t k = last + 1; k < lists().ListaLinee.size(); ++k) {
            found.push_back(lists().ListaLinee[k]);
        }
        return found;
    }
    bool everyStoredNumberFinite() const {
        const DisplayLists& l = lists();
        for (std::size_t k = 1; k < l.ListaLinee.size(); ++k) {
            const RecordLinea r = l.ListaLinee[k];
            if (!std::isfinite(r.X1) || !std::isfinite(r.Y1) || !std::isfinite(r.X2) ||
                !std::isfinite(r.Y2)) {
                return false;
            }
        }
        for (std::size_t k = 1; k < l.ListaPunti.size(); ++k) {
            const RecordPunto r = l.ListaPunti[k];
            if (!std::isfinite(r.X) || !std::isfinite(r.Y)) {
                return false;
            }
        }
        for (std::size_t k = 1; k < l.ListaFigure.size(); ++k) {
            const RecordFigura r = l.ListaFigure[k];
            if (!std::isfinite(r.R1) || !std::isfinite(r.R2) || !std::isfinite(r.R3)) {
                return false;
            }
        }
        return true;
    }
};

// The vertical generator: the analemma's function box starts the chain,
// twenty chords, then (signs ticked) the twelve signs, then the noon line;
// the horizon after it is that of a vertical wall.
TEST_F(ZodiacRunTest, TheVerticalGeneratorDrawsTheChainAfterTheAnalemma) {
    tick(f.ck_Orizzonte);
    f.txtOriz.setText("5");
    verticalWithMarks(false);
    run();
    const std::vector<RecordLinea> after = afterTheAnalemma();
    ASSERT_GT(after.size(), 21u);
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(after[k].Color, QBColor(14)) << k;
        const PlanePoint end{after[k].X2, -after[k].Y2};
        EXPECT_EQ(rowOf(end), static_cast<int>(k / 4)) << k;
    }
    EXPECT_NEAR(after[0].X1, -0.0049697, 5e-8);
    EXPECT_NEAR(after[0].Y1, 0.0465858, 5e-8);
    EXPECT_NEAR(after[0].X2, -0.0021423, 5e-8);
    EXPECT_NEAR(after[0].Y2, 0.0466224, 5e-8);
    const RecordLinea noon = after[20];
    EXPECT_EQ(noon.Color, QBColor(12));
    testing::ExpectNear({noon.X1, -noon.Y1}, {0, -0.2531519}, 5e-8);
    testing::ExpectNear({noon.X2, -noon.Y2}, {0, -0.0395020}, 5e-8);
    // The horizon line drawn after the chain, and its box.
    EXPECT_EQ(f.txtOriz.text(), " 0");
    EXPECT_EQ(after[21].Y1, 0);
    EXPECT_EQ(after[21].Y2, 0);
    EXPECT_EQ(after[21].Color, QBColor(14));

    // With the signs: the same chords, then the signs, Cancer last, then
    // the same noon line.
    verticalWithMarks(true);
    run();
    const std::vector<RecordLinea> withSigns = afterTheAnalemma();
    ASSERT_GT(withSigns.size(), after.size());
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(withSigns[k].X2, after[k].X2);
        EXPECT_EQ(withSigns[k].Y2, after[k].Y2);
    }
    testing::ExpectNear(lastCancer(), ShadowOfSun(model(), 26 * kDegree, 0).point, 1e-12);
    const RecordLinea lastNoon = withSigns[withSigns.size() - after.size() + 20];
    EXPECT_EQ(lastNoon.X1, noon.X1);
    EXPECT_EQ(lastNoon.Y2, noon.Y2);

    // Without the function box neither chain nor noon line.
    tick(f.ckFunzione, false);
    run();
    EXPECT_EQ(afterTheAnalemma().size(), after.size() - 21);
}

// The general generator: the twelve signs, then the five rows of dots.
TEST_F(ZodiacRunTest, TheGeneralGeneratorDrawsTheSignsAndTheirDots) {
    generalWithSigns();
    run();
    const std::size_t rowDots[] = {1090, 1288, 640, 78, 429};
    std::size_t counts[5] = {};
    for (const PlanePoint& p : dots(14)) {
        const int row = rowOf(p);
        if (row >= 0) {
            ++counts[row];
        }
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(static_cast<double>(counts[k]), static_cast<double>(rowDots[k]), 1) << kRows[k];
    }
    // The signs' circles and arcs: none without the zodiac.
    const auto signFigures = [&] {
        std::size_t n = 0;
        for (std::size_t k = 1; k < lists().ListaFigure.size(); ++k) {
            n += lists().ListaFigure[k].Layer == "Circle";
        }
        return n;
    };
    EXPECT_GT(signFigures(), 0u);
    tick(f.ckZodiac, false);
    run();
    EXPECT_EQ(signFigures(), 0u);
    EXPECT_TRUE(dots(14).empty());
}

// Near the equator the sun of a sign can stand almost in the wall's plane:
// its shadow falls metres or, nearer the equator, kilometres from the foot,
// where no sign belongs on the drawing. With either generator each sign stands exactly where its
// lit sun's shadow falls on the sheet (2 m square, the foot in its middle), and no sign is placed
// off it.
TEST_F(ZodiacRunTest, EverySignOnTheSheetAndNoneOffIt) {
    struct Case {
        double latitude, declination;  // degrees
        bool universal;
    };
    const Case cases[] = {
        {1, 0, false},     {0.1, 0, false}, {1e-4, 0, false}, {0, -1e-6, false}, {2, -30, false},
        {-0.5, 10, false}, {1, 0, true},    {1e-4, 0, true},  {0, -1e-6, true},  {2, 30, true},
    };
    squareSheet(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << "/" << c.declination << (c.universal ? " universal" : ""));
        reset();
        type({{&f.txtLAT, number(c.latitude)}, {&f.txtDec, number(c.declination)}});
        if (c.universal) {
            verticalWithMarks(true);
        } else {
            generalWithSigns();
        }
        run();

        // The sign's sun on the zone meridian (longitude -15): its minutes of
        // mean time after noon, a quarter of a degree of hour angle each; a
        // dial typed south drawn as its northern twin with the sun mirrored.
        const DialPlane wall{std::fabs(c.latitude) * kDegree, c.declination * kDegree, 0, 0.1};
        std::vector<PlanePoint> expected;
        int offTheSheet = 0;
        for (const ZodiacPlacement& row : kZodiacPlacement) {
            const double declination = c.universal       ? row.wallDeclination
                                       : c.latitude >= 0 ? row.northernDeclination
                                                         : row.southernDeclination;
            double minutes = row.minutes;
            if (row.offset == SignOffset::CancerRule) {
                minutes = c.universal && c.declination > 0 ? 8 : 0;  // 2 degrees
            }
            const double d = declination * kDegree, t = minutes / 4 * kDegree;
            const testing::ShadowModel shadow = ShadowOfSun(wall, d, t);
            if (shadow.facing <= 0 || testing::SunDirection(wall.phi, d, t).u <= 0) {
                continue;  // no shadow on the wall
            }
            const PlanePoint p = shadow.point;
            if (p.X >= -1 && p.X < 1 && -p.Y >= -1 && -p.Y < 1) {
                expected.push_back(p);
            } else {
                ++offTheSheet;
            }
        }
        ASSERT_GT(offTheSheet, 0);
        ASSERT_FALSE(expected.empty());

        std::vector<PlanePoint> placed;
        for (const RecordGlyph& glyph : lists().Glyphs) {
            placed.push_back({glyph.AnchorX, -glyph.AnchorY});
        }
        EXPECT_EQ(placed.size(), expected.size());
        if (placed.size() != expected.size()) {
            continue;
        }
        for (std::size_t k = 0; k < placed.size(); ++k) {
            EXPECT_NEAR(placed[k].X, expected[k].X, 1e-6) << k;
            EXPECT_NEAR(placed[k].Y, expected[k].Y, 1e-6) << k;
        }
    }
}

// The general generator places the zodiac only on a vertical wall: on an
// inclined plane with the box still ticked, the drawing is that of the box
// unticked.
TEST_F(ZodiacRunTest, NoZodiacOnAnInclinedPlane) {
    struct Case {
        const char* inclination;
        bool zodiac;
    };
    const Case cases[] = {{"20", false}, {"0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inclination);
        tick(f.CkUNI, false);
        f.txtInc.setText(c.inclination);
        tick(f.ckZodiac, false);
        run();
        // Compared with the second of two runs: the first places a text
        // elsewhere.
        run();
        const DisplayLists without = lists();
        tick(f.ckZodiac);
        run();
        EXPECT_EQ(lists() == without, !c.zodiac);
        EXPECT_EQ(dots(14).empty(), !c.zodiac);
    }
}

// The equivalent wall of a horizontal plane mirrors the sun of the vertical
// generator's signs, and with its horizon at infinity (none on the wall)
// every sign whose sun stands in front of the plane goes through;
// a new wall typed afterwards is an ordinary wall again.
TEST_F(ZodiacRunTest, TheTransformedHorizontalPlaneAndTheWallAfterIt) {
    f.txtInc.setText("90");
    f.cmdTrasforma.click();
    ASSERT_EQ(dati.QuadranteTrasformato, 1);
    verticalWithMarks(true);
    run();
    ASSERT_EQ(dati.QuadranteTrasformato, 1);
    // Cancer, last, at the point of -26 degrees; the equivalent wall faces
    // north, so two degrees after the zone's mean noon.
    const PlanePoint cancer = ShadowOfSun(model(), -26 * kDegree, 2 * kDegree).point;
    EXPECT_NEAR(lastCancer().X, cancer.X, 1e-12);
    EXPECT_NEAR(lastCancer().Y, cancer.Y, 1e-9);

    f.txtLAT.setText("40");
    f.txtDec.setText("0");
    run();
    EXPECT_EQ(dati.QuadranteTrasformato, 0);
    testing::ExpectNear(lastCancer(), ShadowOfSun(model(), 26 * kDegree, 0).point, 1e-12);
}

// Inputs a user may type: every run ends, stores only finite numbers, and
// each boundary's chord or dot stands on its own declination.
TEST_F(ZodiacRunTest, BadInputGivesNoStaleOrNonFinitePoint) {
    struct Case {
        TextBox MDIForm1::*box;
        const char* text;
    };
    const Case cases[] = {
        {&MDIForm1::txtLonG, "1e300"},     {&MDIForm1::txtLAT, "0"},
        {&MDIForm1::txtLAT, "90"},         {&MDIForm1::txtLAT, "-90"},
        {&MDIForm1::txtZodiacsize, "abc"}, {&MDIForm1::TxtStilo, "1e300"},
        {&MDIForm1::txtLonG, "1e999"},
    };
    for (const Case& c : cases) {
        for (bool vertical : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << (f.*c.box).name() << " \"" << c.text << "\", "
                         << (vertical ? "vertical" : "general") << " generator");
            reset();
            (f.*c.box).setText(c.text);
            if (vertical) {
                verticalWithMarks(true);
            } else {
                generalWithSigns();
            }
            run();
            EXPECT_TRUE(everyStoredNumberFinite());
            const int hemisphere = Unsealed(dati.SegnoEmisfero) == -1 && !vertical ? -1 : 1;
            if (vertical) {
                // The chords: yellow, both ends on one boundary's declination.
                for (const RecordLinea& r : afterTheAnalemma()) {
                    const PlanePoint from{r.X1, -r.Y1}, to{r.X2, -r.Y2};
                    if (r.Color == QBColor(14) && rowOf(to) >= 0) {
                        EXPECT_EQ(rowOf(from), rowOf(to));
                    }
                }
            } else {
                // The dots: at most Capricorn's two yellow points lie off the
                // boundaries' declinations.
                std::size_t off = 0;
                for (const PlanePoint& p : dots(14)) {
                    off += rowOf(p, hemisphere) < 0;
                }
                EXPECT_LE(off, 2u);
            }
        }
    }
}

}  // namespace
}  // namespace merivane
