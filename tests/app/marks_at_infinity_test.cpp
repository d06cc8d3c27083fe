// Nothing is drawn farther than the sheet: a mark whose place is at infinity
// (the shadow of a sun in the wall's plane, the centre of a dial whose polar
// style runs along the plane) is left out, while the marks of the same
// figure that have a place stay; the rounded pi would otherwise put it some
// 1e9 orthostyles away.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/run_context.h"
#include "engines/general/curve_fixture.h"
#include "glyphs/zodiac_placement.h"
#include "runtime/constants.h"
#include "support/crlf_lines.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

// No sheet is larger than 15 m: a coordinate beyond this is a mark at
// infinity, not one beside the sheet.
constexpr double kBeyondEverySheet = 100;  // metres

class MarksAtInfinityTest : public CurveTest {
protected:
    void SetUp() override {
        CurveTest::SetUp();
        untickEverything();
        tick(f.ck_Etna, false);
        type({{&f.txtLonG, "0"}, {&f.TxtStilo, "0.1"}, {&f.txtDelta, "10"}});
    }

    void dial(const char* latitude, const char* declination, const char* inclination,
              bool universal) {
        tick(f.CkUNI, universal);
        type({{&f.txtLAT, latitude}, {&f.txtDec, declination}, {&f.txtInc, inclination}});
    }

    // The largest coordinate of every stored line, point and circle (metres).
    double farthest() const {
        double far = 0;
        const auto keep = [&far](std::initializer_list<double> values) {
            for (const double v : values) {
                far = std::max(far, std::fabs(v));
            }
        };
        for (std::size_t k = 1; k < lists().ListaLinee.size(); ++k) {
            const RecordLinea l = lists().ListaLinee[k];
            keep({l.X1, l.Y1, l.X2, l.Y2});
        }
        for (std::size_t k = 1; k < lists().ListaPunti.size(); ++k) {
            const RecordPunto p = lists().ListaPunti[k];
            keep({p.X, p.Y});
        }
        for (std::size_t k = 1; k < lists().ListaFigure.size(); ++k) {
            const RecordFigura c = lists().ListaFigure[k];
            keep({c.R1, c.R2});
        }
        return far;
    }

    std::size_t storedOn(const std::string& layer) const {
        std::size_t n = linesOn(layer).size();
        for (std::size_t k = 1; k < lists().ListaFigure.size(); ++k) {
            n += lists().ListaFigure[k].Layer == layer;
        }
        return n;
    }
};

// A figure's place: the point handed to the figure routine (metres, y up)
// and its number.
struct PlacedFigure {
    double x, y, n;
};

// The numerals stand where the sun of their hour on the day line of txtDelta
// (10 degrees here) casts the tip's shadow; on a wall facing due west at the
// equator the noon sun lies in the wall's plane, and XII has no place.
TEST_F(MarksAtInfinityTest, AnHourNumberWhoseSunLiesInTheWallIsNotPlaced) {
    struct Case {
        const char* name;
        bool universal, roman;
    };
    const Case cases[] = {
        {"main window's Roman numerals", false, true},
        {"main window's Arabic numerals", false, false},
        {"universal generator's Roman numerals", true, true},
        {"universal generator's Arabic numerals", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plot.Clear();
        std::vector<PlacedFigure> placed;
        Services::FigureRoutine& routine =
            c.roman ? app.services.NumeroRomano : app.services.NumeroArabo;
        const Services::FigureRoutine draw = routine;
        routine = [&placed, draw](const RunContext& a, double x, double y, double angle, double n, int k) {
            placed.push_back({x, y, n});
            draw(a, x, y, angle, n, k);
        };
        dial("0", "90", "0", c.universal);
        if (c.universal) {
            tick(f.chkOreAstronomiche);
            tick(c.roman ? f.ckRomani : f.ckArabi);  // places them after the last run
            placed.clear();
            esegui();
        } else {
            esegui();
            (c.roman ? f.ckRomani : f.ckArabi).userClick();
        }
        routine = draw;
        tick(f.chkOreAstronomiche, false);
        tick(f.ckRomani, false);
        tick(f.ckArabi, false);

        // The afternoon's figures 1 to 5; 6 o'clock stands on the horizon.
        std::vector<double> numbers;
        const DialPlane wall{0, 90 * Pi / 180, 0, 0.1};
        for (const PlacedFigure& figure : placed) {
            numbers.push_back(figure.n);
            const double t = figure.n * 15 * Pi / 180;  // the afternoon's hour angle
            const double delta = 10 * Pi / 180;
            const ShadowModel shadow = ShadowOfSun(wall, delta, t);
            EXPECT_GT(shadow.facing, 1e-9) << figure.n;
            EXPECT_GE(SunDirection(0, delta, t).u, -1e-9) << figure.n;
            EXPECT_NEAR(figure.x, shadow.point.X, 1e-6) << figure.n;
            EXPECT_NEAR(figure.y, shadow.point.Y, 1e-6) << figure.n;
        }
        EXPECT_EQ(numbers, (std::vector<double>{1, 2, 3, 4, 5}));
        EXPECT_LT(farthest(), kBeyondEverySheet);
    }
}

// On a plane that holds the polar style the centre lies at infinity: the
// sides and marks that stand on it are not drawn, those that do not (the
// folded orthostyle, the substyle's extension with its circle) are.
TEST_F(MarksAtInfinityTest, TheStyleTriangleOfAPlaneThatHoldsThePolarStyle) {
    struct Case {
        const char* name;
        const char *latitude, *declination, *inclination;
        bool universal;
        std::vector<std::string> drawn, notDrawn;
    };
    const Case cases[] = {
        {"wall facing due west", "45", "90", "0", false, {"pillar"}, {"polar style", "substyle"}},
        {"south plane leaning back by the colatitude",
         "45",
         "0",
         "45",
         false,
         {"pillar"},
         {"polar style", "substyle"}},
        {"wall at the pole", "90", "30", "0", false, {"pillar"}, {"polar style", "substyle"}},
        {"universal generator, wall facing due west",
         "45",
         "90",
         "0",
         true,
         {"CATETO_L", "Ortostilo", "Circle"},
         {"IPOTENUSA_L", "FALSO ortostilo", "Ipotenusa", "Cateto", "Mezzogiorno"}},
        {"universal generator, wall facing due east near the equator",
         "0.5",
         "-90",
         "0",
         true,
         {"CATETO_L", "Ortostilo", "Circle"},
         {"IPOTENUSA_L", "FALSO ortostilo", "Ipotenusa", "Cateto", "Mezzogiorno"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plot.Clear();
        dial(c.latitude, c.declination, c.inclination, c.universal);
        tick(f.ck_Triangolo);
        esegui();
        for (const std::string& layer : c.drawn) {
            EXPECT_GT(storedOn(layer), 0u) << layer;
        }
        for (const std::string& layer : c.notDrawn) {
            EXPECT_EQ(storedOn(layer), 0u) << layer;
        }
        EXPECT_LT(farthest(), kBeyondEverySheet);
    }
}

// At the equator a zodiac sign whose sun lies in the wall's plane (Cancer at
// noon on a wall facing due east or west, every sign on the day line of the
// equinox of a wall facing north) has no place: it is not drawn, while the
// signs whose suns cast a shadow are. Latitude 0 is north of the equator for
// the program: there is no southern twin of these walls.
TEST_F(MarksAtInfinityTest, AZodiacSignWhoseSunLiesInTheWallIsNotPlaced) {
    std::vector<PlacedFigure> anchors;
    app.services.ZodiacoDiretta = [&anchors](const RunContext& session) {
        ZodiacoDiretta(session, [&anchors](const RunContext& a, ZodiacSignRoutine draw, double x,
                                           double y, double direction, double fourth) {
            anchors.push_back({x, y, 0});
            draw(a, x, y, direction, fourth);
        });
    };
    struct Case {
        const char *declination, *longitude;
    };
    const Case cases[] = {{"90", "-15"},  {"-90", "-15"}, {"180", "0"},
                          {"180", "-15"}, {"180", "10"},  {"30", "-15"}};
    std::size_t placed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "0/" << c.declination << " at " << c.longitude);
        plot.Clear();
        anchors.clear();
        dial("0", c.declination, "0", false);
        type({{&f.txtLonG, c.longitude}});
        tick(f.ckZodiac);
        esegui();
        tick(f.ckZodiac, false);
        for (const PlacedFigure& anchor : anchors) {
            EXPECT_LT(std::hypot(anchor.x, anchor.y), kBeyondEverySheet);
        }
        EXPECT_LT(farthest(), kBeyondEverySheet);
        placed += anchors.size();
    }
    EXPECT_GT(placed, 0u);
}

// The DXF of a wall facing east near the equator with every family holds
// nothing beyond the sheet's extents: lines cut to it, points and circles on
// it (the style triangle's circles about the centre at infinity were once
// written some 5e11 mm away).
TEST_F(MarksAtInfinityTest, TheDxfHoldsNothingBeyondTheSheet) {
    for (const bool universal : {false, true}) {
        SCOPED_TRACE(universal ? "universal generator" : "general generator");
        plot.Clear();
        dial("0.5", "-90", "0", universal);
        for (CheckBox* box : {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Italiche,
                              &f.ck_babiloniche, &f.ckTemp, &f.ck_Equinoziale, &f.ck_Orizzonte,
                              &f.ck_Lemniscate, &f.ck_Sustilare, &f.ck_Triangolo, &f.CkQibla,
                              &f.ckAlt, &f.ckAz, &f.ckAsr, &f.ckRomani, &f.ckArabi, &f.ckZodiac}) {
            tick(*box);
        }
        esegui();
        platform.queueInputBox("far");
        plot.cmdDxf.userClick();
        const std::vector<std::string> lines = SplitCrLf(platform.readFile("far.dxf"));

        // The header's extents, then every coordinate of the entities.
        const auto valueAfter = [&lines](std::size_t at) { return std::stod(lines.at(at + 1)); };
        const auto find = [&lines](const std::string& text, std::size_t from = 0) {
            return static_cast<std::size_t>(
                std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), text) -
                lines.begin());
        };
        const std::size_t max = find("$EXTMAX"), min = find("$EXTMIN");
        const double xMax = valueAfter(max + 1), yMax = valueAfter(max + 3);
        const double xMin = valueAfter(min + 1), yMin = valueAfter(min + 3);
        std::size_t coordinates = 0;
        double radius = 0;
        for (std::size_t k = find("ENTITIES"); k + 1 < lines.size(); ++k) {
            const std::string& code = lines[k];
            if (code == " 0 ") {
                radius = 0;
            } else if (code == " 40 ") {
                radius = valueAfter(k);
            } else if (code == " 10 " || code == " 11 ") {
                const double x = valueAfter(k);
                EXPECT_GE(x, xMin - radius - 1e-6) << k;
                EXPECT_LE(x, xMax + radius + 1e-6) << k;
                ++coordinates;
            } else if (code == " 20 " || code == " 21 ") {
                const double y = valueAfter(k);
                EXPECT_GE(y, yMin - radius - 1e-6) << k;
                EXPECT_LE(y, yMax + radius + 1e-6) << k;
            }
        }
        EXPECT_GT(coordinates, 100u);
    }
}

}  // namespace
}  // namespace merivane::testing
