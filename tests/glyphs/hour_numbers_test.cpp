#include "glyphs/hour_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engines/general/general_fixture.h"
#include "geometry/mark_point.h"
#include "geometry/shadow_point.h"
#include "glyph_fixture.h"
#include "plane_numerals_fixture.h"
#include "runtime/constants.h"
#include "support/figure_recorder.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::GlyphTest;
using testing::NumberOf;
using testing::PlaneNumeralsTest;
using testing::ScriptedPlatform;

using Figure = testing::RecordedFigure;

class HourNumbersTest : public GlyphTest {
protected:
    void SetUp() override {
        GlyphTest::SetUp();
        f.txtInc.setText("0");
        f.txtLonG.setText("0");
        f.txtDec.setText("0");
        f.txtDelta.setText("0");
        wall(45, 0, 0.1);
        // A sheet 15 m square about the foot: a figure off it is not placed.
        daZoza& plot = app.frmIX.daZoza1;
        plot.setQuadranteL(2 * kSheetHalf);
        plot.setQuadranteH(2 * kSheetHalf);
        plot.setShiftX(kSheetHalf);
        plot.setShiftY(kSheetHalf);
    }
    static constexpr double kSheetHalf = 7.5;  // metres
    // The wall the last drawing left in the dial state (degrees, metres).
    void wall(double latitude, double declination, double orthostyle) {
        dati.LatitudineRad = latitude * Pi / 180;
        dati.DeclinazioneRad = declination * Pi / 180;
        dati.Ortostilo = orthostyle;
    }
    // Puts recorders in place of the figure routines.
    void recordFigures() { testing::RecordFigures(app, figures); }
    std::vector<Figure> click(CheckBox& box) {
        figures.clear();
        box.userClick();
        return figures;
    }
    // A change of the box's value from code (the defaults loader, the
    // document reader), which reaches a box the window has disabled too.
    std::vector<Figure> toggle(CheckBox& box) {
        figures.clear();
        box.setValue(box.value() == CheckBox::kTicked ? CheckBox::kUnticked : CheckBox::kTicked);
        return figures;
    }
    // Every stored coordinate is finite.
    bool allStoredFinite() const {
        for (const RecordLinea& r : lists().ListaLinee) {
            if (!std::isfinite(r.X1) || !std::isfinite(r.Y1) || !std::isfinite(r.X2) ||
                !std::isfinite(r.Y2)) {
                return false;
            }
        }
        return true;
    }

    std::vector<Figure> figures;
};

// Where the number of hour angle t (degrees) stands on a wall, from the sun's
// direction: U up, W west, S towards the south horizon; u_z along the wall's
// normal, u_x along its x axis. Nothing where the sun is not above the
// horizon in front of the wall.
struct Expected {
    bool placed;
    double X, Y;
};
Expected Physics(double latitude, double declination, double delta, double t, double a) {
    const double phi = latitude * Pi / 180, D = declination * Pi / 180;
    const double d = delta * Pi / 180, h = t * Pi / 180;
    const double U = std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h);
    const double W = std::cos(d) * std::sin(h);
    const double S = -std::cos(phi) * std::sin(d) + std::sin(phi) * std::cos(d) * std::cos(h);
    const double uz = S * std::cos(D) + W * std::sin(D);
    const double ux = S * std::sin(D) - W * std::cos(D);
    // A sun within a residue of the wall's plane casts its shadow at
    // infinity: no figure has a place there.
    if (U <= 0 || uz <= 1e-9) {
        return {false, 0, 0};
    }
    return {true, -a * ux / uz, -a * U / uz};
}

TEST_F(HourNumbersTest, OnASouthWallAt45TheNumbersStandOnTheEquinoctialLine) {
    recordFigures();
    const std::vector<Figure> got = click(f.ckArabi);
    // 7 to 5 pm; neither 6 (the sun on the horizon).
    const struct {
        double n, X;
        int k;
    } expected[] = {
        {7, -0.527792, 1},  {8, -0.244949, 1}, {9, -0.141421, 1}, {10, -0.081650, 2},
        {11, -0.037894, 2}, {12, 0, 2},        {1, 0.037894, 1},  {2, 0.081650, 1},
        {3, 0.141421, 1},   {4, 0.244949, 1},  {5, 0.527792, 1},
    };
    ASSERT_EQ(got.size(), std::size(expected));
    for (std::size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE(expected[k].n);
        EXPECT_EQ(got[k].kind, "Arabic");
        EXPECT_EQ(got[k].n, expected[k].n);
        EXPECT_EQ(got[k].k, expected[k].k);
        EXPECT_EQ(got[k].angle, 90);
        EXPECT_NEAR(got[k].x, expected[k].X, 1e-6);
        EXPECT_NEAR(got[k].y, -0.1, 1e-9);
    }
    EXPECT_NEAR(got[5].x, 0, 1e-9);

    const std::vector<Figure> roman = click(f.ckRomani);
    ASSERT_EQ(roman.size(), got.size());
    for (std::size_t k = 0; k < roman.size(); ++k) {
        EXPECT_EQ(roman[k].kind, "Roman");
        EXPECT_EQ(roman[k].angle, Pi / 2);
        EXPECT_EQ(roman[k].k, 1);
        EXPECT_EQ(roman[k].n, got[k].n);
        EXPECT_EQ(roman[k].x, got[k].x);
        EXPECT_EQ(roman[k].y, got[k].y);
    }
}

TEST_F(HourNumbersTest, EveryNumberStandsWhereTheTipsShadowFallsAndOnlyThere) {
    recordFigures();
    const double latitudes[] = {0, 10, 30, 45, 52.5, 70, 89};
    const double declinations[] = {-60, -30, -10, 0, 15, 45, 60};
    const double dayLines[] = {-23.445, -12, 0, 11.5, 23.445};
    for (double latitude : latitudes) {
        for (double declination : declinations) {
            for (double delta : dayLines) {
                SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(declination) + " " +
                             std::to_string(delta));
                wall(latitude, declination, 0.1);
                f.txtDelta.setText(std::to_string(delta));
                f.ckArabi.setValue(CheckBox::kUnticked);
                const std::vector<Figure> got = click(f.ckArabi);
                std::size_t next = 0;
                for (int t = -90; t <= 90; t += 15) {
                    const Expected e = Physics(latitude, declination, delta, t, 0.1);
                    // The sheet reaches from -7.5 m (included) to 7.5 m
                    // (excluded) on the canvas, whose y runs downwards.
                    if (!e.placed || !(e.X >= -kSheetHalf && e.X < kSheetHalf &&
                                       e.Y > -kSheetHalf && e.Y <= kSheetHalf)) {
                        continue;
                    }
                    ASSERT_LT(next, got.size()) << "hour " << t;
                    EXPECT_EQ(got[next].n, NumberOf(t));
                    EXPECT_NEAR(got[next].x, e.X, 1e-9 * (1 + std::fabs(e.X)));
                    EXPECT_NEAR(got[next].y, e.Y, 1e-9 * (1 + std::fabs(e.Y)));
                    ++next;
                }
                EXPECT_EQ(next, got.size());
            }
        }
    }
}

TEST(MarkPoint, APointOnlyWhereTheSunIsUpAndInFrontOfTheWall) {
    // A wall's lit side: in front of it, at or below the foot's level.
    const LitSide kWallFoot{0.0, 1};
    // Round the whole day, so that the sun is in every quarter: up or down,
    // in front of the wall or behind it.
    int placed = 0, refused = 0;
    for (double latitude : {0.0, 20.0, 45.0, 65.0}) {
        for (double declination : {-60.0, 0.0, 35.0, 180.0}) {
            for (double delta : {-23.445, 0.0, 23.445}) {
                for (int t = -180; t <= 180; t += 15) {
                    SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(declination) +
                                 " " + std::to_string(delta) + " " + std::to_string(t));
                    const ShadowPlane wall =
                        VerticalWall(latitude * Pi / 180, declination * Pi / 180, 0.2);
                    const std::optional<PlanePoint> p =
                        MarkPoint(wall, kWallFoot, 1, delta * Pi / 180, t * Pi / 180);
                    const Expected e = Physics(latitude, declination, delta, t, 0.2);
                    ASSERT_EQ(p.has_value(), e.placed);
                    if (p) {
                        EXPECT_NEAR(p->X, e.X, 1e-9 * (1 + std::fabs(e.X)));
                        EXPECT_NEAR(p->Y, e.Y, 1e-9 * (1 + std::fabs(e.Y)));
                    }
                    (e.placed ? placed : refused) += 1;
                }
            }
        }
    }
    EXPECT_GT(placed, 100);
    EXPECT_GT(refused, 100);
}

TEST_F(HourNumbersTest, LengthsTypedInMillimetresComeOutInMetres) {
    recordFigures();
    wall(45, 0, 100);
    dati.FattoreUnita = 0.001;
    const std::vector<Figure> got = click(f.ckArabi);
    ASSERT_EQ(got.size(), 11u);
    EXPECT_NEAR(got[8].x, 0.141421, 1e-6);  // the 3
    EXPECT_NEAR(got[8].y, -0.1, 1e-9);
}

TEST_F(HourNumbersTest, TrueTimeOfTheZoneMeridianMovesEveryNumberBy15PlusTheLongitude) {
    recordFigures();
    f.ck_Etna.setValue(CheckBox::kTicked);
    const struct {
        const char* longitude;
        double shift;  // degrees taken from each hour angle
    } cases[] = {{"-7.5", 7.5}, {"10", 25}, {"0", 15}, {"-15", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longitude);
        f.txtLonG.setText(c.longitude);
        f.ckArabi.setValue(CheckBox::kUnticked);
        const std::vector<Figure> got = click(f.ckArabi);
        std::size_t next = 0;
        for (int t = -90; t <= 90; t += 15) {
            const Expected e = Physics(45, 0, 0, t - c.shift, 0.1);
            if (!e.placed) {
                continue;
            }
            ASSERT_LT(next, got.size());
            EXPECT_EQ(got[next].n, NumberOf(t));  // the label stays the hour's
            EXPECT_NEAR(got[next].x, e.X, 1e-9);
            EXPECT_NEAR(got[next].y, e.Y, 1e-9);
            ++next;
        }
        EXPECT_EQ(next, got.size());
        EXPECT_EQ(dati.Longitudine, std::stod(c.longitude));
    }
    // 10 west: the 12 stands at t - 25 degrees.
    f.txtLonG.setText("10");
    f.ckArabi.setValue(CheckBox::kUnticked);
    const std::vector<Figure> got = click(f.ckArabi);
    const auto twelve =
        std::find_if(got.begin(), got.end(), [](const Figure& g) { return g.n == 12; });
    ASSERT_NE(twelve, got.end());
    EXPECT_NEAR(twelve->x, -0.0659459, 1e-7);
}

TEST_F(PlaneNumeralsTest, EachLitHourStandsOnItsRealSunsShadowOnTheLevelPlane) {
    struct Case {
        Route route;
        double latitude, delta;  // degrees
        const char* longitude;
        bool zoneTime;
        int litHours;  // of the 13, those whose sun stands clear above the plane
    };
    const Case cases[] = {
        {Route::Typed, 40, 20, "0", false, 13},
        {Route::Typed, 40, 0, "0", false, 11},
        {Route::Typed, 40, -20, "0", false, 9},
        {Route::Typed, 60, 20, "0", false, 13},
        {Route::Typed, 60, 0, "0", false, 11},
        {Route::Typed, 60, -20, "0", false, 7},
        {Route::Typed, -40, 20, "0", false, 9},
        {Route::Typed, -40, 0, "0", false, 11},
        {Route::Typed, -40, -20, "0", false, 13},
        // On the equator every sun sets at 6; at the poles it circles the sky.
        {Route::Typed, 0, 20, "0", false, 11},
        {Route::Typed, 90, 20, "0", false, 13},
        {Route::Typed, -90, -20, "0", false, 13},
        // 7.5 degrees east, 12:00 of the zone 15 east: every hour 7.5
        // degrees of hour angle earlier.
        {Route::Typed, 40, -20, "-7.5", true, 10},
        {Route::Transformed, 40, 20, "0", false, 13},
        {Route::Transformed, -40, -20, "0", false, 13},
        {Route::TransformedAndDrawnAsWall, 40, 20, "0", false, 13},
        {Route::TransformedAndDrawnAsWall, -40, -20, "0", false, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "route " << static_cast<int>(c.route) << ", " << c.latitude
                     << "/0/90, txtDelta " << c.delta << ", longitude " << c.longitude);
        const Plane plane{c.latitude, 0, 90};
        const std::vector<Figure> got =
            numeralsAfter(c.route, plane, c.delta, c.longitude, c.zoneTime);
        const double zone = c.zoneTime ? 15 + std::stod(c.longitude) : 0;  // degrees
        EXPECT_EQ(expectFiguresOnShadows(got, plane, c.delta, zone), c.litHours);
    }
}

// An inclined plane is drawn as it stands (its northern twin for a southern
// place); the figures stand on its own shadows, facing the sky or the
// ground, whatever side of the equator its equivalent wall lies.
TEST_F(PlaneNumeralsTest, EachLitHourStandsOnItsRealSunsShadowOnTheInclinedPlane) {
    struct Case {
        Route route;
        Plane plane;
        const char* longitude;
        bool zoneTime;
    };
    const Case cases[] = {
        {Route::Typed, {40, 0, 30}, "0", false},
        {Route::Typed, {40, 0, 130}, "0", false},
        {Route::Typed, {-40, 0, 30}, "0", false},
        {Route::Typed, {40, 30, 30}, "0", false},
        // Every side of the wall, both hemispheres, the equator and the
        // poles; tipped towards the viewer; a long orthostyle.
        {Route::Typed, {-40, 30, 130}, "0", false},
        {Route::Typed, {60, 90, 45}, "0", false},
        {Route::Typed, {-25, -90, 60}, "0", false},
        {Route::Typed, {50, 180, 20}, "0", false},
        {Route::Typed, {-50, -150, 110}, "0", false},
        {Route::Typed, {0, 45, 45}, "0", false},
        {Route::Typed, {0, 0, 150}, "0", false},
        {Route::Typed, {90, 40, 30}, "0", false},
        {Route::Typed, {-90, -120, 60}, "0", false},
        {Route::Typed, {45, 20, -20}, "0", false},
        {Route::Typed, {35, -10, 60, 1}, "0", false},
        // A roof facing the pole, whose equivalent wall lies across the
        // equator from the place.
        {Route::Typed, {30, 180, 45}, "0", false},
        {Route::Typed, {-30, 180, 45}, "0", false},
        // 7.5 degrees east, 12:00 of the zone 15 east; 20 degrees west.
        {Route::Typed, {40, 30, 30}, "-7.5", true},
        {Route::Typed, {-40, -60, 120}, "20", true},
        // Turned by "Trasforma" and not drawn since: the boxes hold the wall,
        // the drawing is still the plane's; and drawn again as the wall.
        {Route::Transformed, {40, 30, 30}, "0", false},
        {Route::Transformed, {-40, -60, 120}, "20", true},
        {Route::Transformed, {30, 180, 45}, "0", false},
        {Route::Transformed, {10, 180, 45, 0.2}, "0", false},
        {Route::Transformed, {-10, 180, 45, 0.2}, "0", false},
        // Declinations typed beyond half a turn, which the transformation
        // reads within it.
        {Route::Transformed, {30, 190, 45}, "0", false},
        {Route::Transformed, {10, 540, 45, 0.2}, "0", false},
        {Route::TransformedAndDrawnAsWall, {40, 30, 30}, "0", false},
        {Route::TransformedAndDrawnAsWall, {-40, -60, 120}, "20", true},
    };
    for (const Case& c : cases) {
        for (const double delta : {20.0, 0.0, -20.0}) {
            SCOPED_TRACE(::testing::Message()
                         << "route " << static_cast<int>(c.route) << ", " << c.plane.latitude << "/"
                         << c.plane.declination << "/" << c.plane.inclination << ", orthostyle "
                         << c.plane.orthostyle << ", txtDelta " << delta << ", longitude "
                         << c.longitude << (c.zoneTime ? " zone" : ""));
            const std::vector<Figure> got =
                numeralsAfter(c.route, c.plane, delta, c.longitude, c.zoneTime);
            const double zone = c.zoneTime ? 15 + std::stod(c.longitude) : 0;  // degrees
            expectFiguresOnShadows(got, c.plane, delta, zone);
        }
    }
    // The lit hours of the dials: 40/0/30 and 40/0/130 at txtDelta
    // 20.
    EXPECT_EQ(expectFiguresOnShadows(numeralsAfter(Route::Typed, {40, 0, 30}, 20, "0", false),
                                     {40, 0, 30}, 20, 0),
              11);
    EXPECT_EQ(expectFiguresOnShadows(numeralsAfter(Route::Typed, {40, 0, 130}, 20, "0", false),
                                     {40, 0, 130}, 20, 0),
              13);
}

// A plane turned by "Trasforma" while it is not the drawing on the screen
// (typed, "Trasforma", the numerals, then "Esegui"), with nothing drawn since
// the start, after a wall of either hemisphere was drawn, or after the plane
// itself was drawn and the user cleared its drawing: the figures stand
// on the drawing its "Esegui" makes, the same figures as placed after it.
// That is the plane's drawing (the northern twin's for a southern place),
// mirrored where the equivalent wall lies across the equator from the place,
// which "Esegui" draws as the other hemisphere's twin: there each figure
// names the hour of the shadow it stands on, not that of its mirror.
enum class DrawnBefore { Nothing, NorthernWall, SouthernWall, ThePlaneCleared };

struct FirstDrawingRow {
    PlaneNumeralsTest::Plane plane;
    const char* longitude;
    bool zoneTime;
    bool wallAcrossTheEquator;
};

void PrintTo(const FirstDrawingRow& row, std::ostream* out) {
    *out << row.plane.latitude << "/" << row.plane.declination << "/" << row.plane.inclination
         << ", orthostyle " << row.plane.orthostyle << ", longitude " << row.longitude
         << (row.zoneTime ? " zone" : "");
}

void PrintTo(DrawnBefore before, std::ostream* out) {
    const char* drawn[] = {"nothing drawn before", "a northern wall drawn before",
                           "a southern wall drawn before", "the plane drawn and cleared before"};
    *out << drawn[static_cast<int>(before)];
}

class FiguresBeforeTheFirstDrawing
    : public PlaneNumeralsTest,
      public ::testing::WithParamInterface<std::tuple<FirstDrawingRow, DrawnBefore>> {
protected:
    void drawWallBefore(DrawnBefore before) {
        if (before == DrawnBefore::Nothing || before == DrawnBefore::ThePlaneCleared) {
            return;
        }
        type({{&f.txtLAT, before == DrawnBefore::NorthernWall ? "45" : "-45"},
              {&f.txtDec, "20"},
              {&f.txtInc, "0"},
              {&f.TxtStilo, "0.1"},
              {&f.txtLonG, "0"}});
        esegui();
    }
};

TEST_P(FiguresBeforeTheFirstDrawing, StandOnTheDrawingItsEseguiMakes) {
    const auto& [row, before] = GetParam();
    drawWallBefore(before);
    // The plane's own drawing cleared comes before each day line's figures.
    const Route road = before == DrawnBefore::ThePlaneCleared ? Route::ClearedThenTransformed
                                                              : Route::TransformedBeforeAnyDrawing;
    const double zone = row.zoneTime ? 15 + std::stod(row.longitude) : 0;  // degrees
    for (const double delta : {20.0, -20.0}) {
        SCOPED_TRACE(::testing::Message() << "txtDelta " << delta);
        const std::vector<Figure> before =
            numeralsAfter(road, row.plane, delta, row.longitude, row.zoneTime);
        expectFiguresOnShadows(before, row.plane, delta, zone, row.wallAcrossTheEquator);
        const std::vector<Figure> after = numeralsAfter(Route::TransformedAndDrawnAsWall, row.plane,
                                                        delta, row.longitude, row.zoneTime);
        EXPECT_EQ(before.size(), after.size());
        for (std::size_t k = 0; k < std::min(before.size(), after.size()); ++k) {
            EXPECT_EQ(before[k].n, after[k].n);
            EXPECT_NEAR(before[k].x, after[k].x, 1e-7);
            EXPECT_NEAR(before[k].y, after[k].y, 1e-7);
        }
    }
}

const FirstDrawingRow kFirstDrawingRows[] = {
    {{-50, 30, 45, 0.2}, "0", false, false},
    {{50, 30, 45, 0.2}, "0", false, false},
    {{-35, 30, 45, 0.2}, "0", false, false},
    {{40, 0, 30, 0.2}, "0", false, false},
    {{-40, 0, 30, 0.2}, "0", false, false},
    // Every side, facing the ground, the equator and the poles, a level
    // plane, zone time.
    {{-25, -90, 60}, "0", false, false},
    {{0, 45, 45}, "0", false, false},
    {{-90, -120, 60}, "0", false, false},
    {{-40, 0, 90}, "0", false, false},
    {{-40, -60, 120}, "20", true, false},
    // Roofs facing the pole, and planes facing the ground at the poles,
    // whose equivalent wall lies across the equator from the place.
    {{10, 180, 45, 0.2}, "0", false, true},
    {{0, 180, 30, 0.2}, "0", false, true},
    {{30, 180, 45}, "0", false, true},
    {{30, 150, 45}, "0", false, true},
    {{-10, 180, 45}, "0", false, true},
    {{-30, 180, 45}, "0", false, true},
    {{-50, -150, 110, 1}, "0", false, true},
    {{90, 0, 120}, "0", false, true},
    {{-90, 30, 150}, "0", false, true},
    {{30, 150, 45}, "20", true, true},
};

std::string FirstDrawingCaseName(
    const ::testing::TestParamInfo<std::tuple<FirstDrawingRow, DrawnBefore>>& info) {
    const auto& [row, before] = info.param;
    const char* drawn[] = {"Fresh", "AfterNorth", "AfterSouth", "AfterItsOwnCleared"};
    std::ostringstream name;
    name << drawn[static_cast<int>(before)] << "_" << info.index;
    return name.str();
}

INSTANTIATE_TEST_SUITE_P(
    PlaneNumerals, FiguresBeforeTheFirstDrawing,
    ::testing::Combine(::testing::ValuesIn(kFirstDrawingRows),
                       ::testing::Values(DrawnBefore::Nothing, DrawnBefore::NorthernWall,
                                         DrawnBefore::SouthernWall, DrawnBefore::ThePlaneCleared)),
    FirstDrawingCaseName);

// The figures placed over a transformed plane not yet drawn are the
// drawing's to come: where that is a twin, "Invert X" turns them to their
// mirrored places and keeps them readable, as the rest of that drawing.
class TransformedPlaneGlyphs : public testing::GeneralDialTest {};

TEST_F(TransformedPlaneGlyphs, KeepReadingWhereTheDrawingToComeIsATwin) {
    struct Case {
        const char *latitude, *declination, *inclination;
        bool twin;  // the drawing "Esegui" makes
    };
    const Case cases[] = {
        {"50", "30", "45", false},   {"-50", "30", "45", true}, {"10", "180", "45", true},
        {"-10", "180", "45", false}, {"0", "180", "30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << "/" << c.declination << "/" << c.inclination);
        tick(f.ckArabi, false);
        type({{&f.txtDelta, "20"}});
        transform(c.latitude, c.declination, c.inclination, "0.2", "0");
        const std::size_t first = lists().Glyphs.size();
        f.ckArabi.userClick();
        ASSERT_GT(lists().Glyphs.size(), first);
        for (std::size_t k = first; k < lists().Glyphs.size(); ++k) {
            EXPECT_EQ(lists().Glyphs[k].KeepsReading, c.twin);
        }
        // The next row's plane is turned after this one was drawn.
        esegui();
    }
}

TEST_F(HourNumbersTest, ItActsOnAVerticalWallOnlyAndWritesWhatItRead) {
    recordFigures();
    f.txtDec.setText("25");
    f.txtLonG.setText("-12.5");
    f.txtDelta.setText("-11");
    dati.DeclinazioneDigitata = 3;
    dati.Longitudine = 4;
    dati.DeclinazioneSole = 5;
    const DatiQuadrante before = dati;

    f.txtInc.setText("0.5");
    EXPECT_TRUE(toggle(f.ckRomani).empty());
    EXPECT_TRUE(toggle(f.ckArabi).empty());
    EXPECT_EQ(dati.DeclinazioneDigitata, before.DeclinazioneDigitata);
    EXPECT_EQ(dati.Longitudine, before.Longitudine);
    EXPECT_EQ(dati.DeclinazioneSole, before.DeclinazioneSole);

    f.txtInc.setText("");  // counts as 0
    const std::vector<Figure> got = toggle(f.ckRomani);
    EXPECT_FALSE(got.empty());
    EXPECT_EQ(dati.DeclinazioneDigitata, 25);
    EXPECT_EQ(dati.Longitudine, -12.5);
    // The numerals' day line is their own: the dial state keeps the typed
    // declination of the last snapshot.
    EXPECT_EQ(dati.DeclinazioneSole, before.DeclinazioneSole);
    // The new wall declination reaches the dial state only; the numbers stay
    // on the wall of the last drawing (declination 0).
    const Expected noon = Physics(45, 0, -11, 0, 0.1);
    const auto twelve =
        std::find_if(got.begin(), got.end(), [](const Figure& g) { return g.n == 12; });
    ASSERT_NE(twelve, got.end());
    EXPECT_NEAR(twelve->x, noon.X, 1e-12);
    EXPECT_NEAR(twelve->y, noon.Y, 1e-12);
}

TEST_F(HourNumbersTest, EachClickOfEitherBoxDrawsAndTheSameValueFromCodeDoesNot) {
    recordFigures();
    const auto kinds = [](const std::vector<Figure>& got) {
        std::vector<std::string> k;
        for (const Figure& g : got) {
            if (k.empty() || k.back() != g.kind) {
                k.push_back(g.kind);
            }
        }
        return k;
    };
    using Kinds = std::vector<std::string>;
    EXPECT_EQ(kinds(click(f.ckRomani)), Kinds{"Roman"});   // ticked
    EXPECT_EQ(kinds(click(f.ckRomani)), Kinds{"Arabic"});  // unticked: Arabic over the Roman
    EXPECT_EQ(kinds(click(f.ckArabi)), Kinds{"Arabic"});
    EXPECT_EQ(kinds(click(f.ckArabi)), Kinds{"Arabic"});  // unticking draws them again

    figures.clear();
    f.ckRomani.setValue(CheckBox::kUnticked);  // already unticked
    EXPECT_TRUE(figures.empty());
    f.ckRomani.setValue(CheckBox::kTicked);  // a defaults loader or document ticking it
    EXPECT_EQ(kinds(figures), Kinds{"Roman"});
}

TEST_F(HourNumbersTest, TheBoxesDrawTheProgramsFiguresOnTheCanvas) {
    f.txtNumbersize.setText("0.02");
    f.txtArabi.setText("0.02");
    f.ckRomani.userClick();
    // VII to XII and I to V.
    EXPECT_EQ(storedLines().size(), 10u + 12 + 12 + 10 + 12 + 14 + 4 + 6 + 8 + 8 + 6);
    const std::size_t arabic = nextLine();
    f.ckArabi.userClick();
    EXPECT_GE(storedLines(arabic).size(), 48u);  // the 3 at least
    EXPECT_TRUE(allStoredFinite());
}

TEST_F(HourNumbersTest, NothingIsDrawnBeforeAnyDrawingOrWithoutAUnitFactor) {
    f.txtNumbersize.setText("0.02");
    f.txtArabi.setText("0.02");
    dati.FattoreUnita = 0;
    f.ckRomani.userClick();
    f.ckArabi.userClick();
    EXPECT_TRUE(canvasEmpty());

    ScriptedPlatform otherPlatform;
    Application fresh(otherPlatform);  // the dial state as start-up leaves it
    fresh.mdiForm1.txtInc.setText("0");
    fresh.mdiForm1.ckRomani.userClick();
    fresh.mdiForm1.ckRomani.userClick();
    EXPECT_EQ(fresh.frmIX.daZoza1.lists(), DisplayLists{});
}

TEST_F(HourNumbersTest, BadInputsNeitherHangNorStoreAnythingNonFinite) {
    struct Case {
        const char* what;
        const char* size;
        const char* delta;
        double latitude, declination;
    };
    const Case cases[] = {
        {"empty size", "", "0", 45, 0},
        {"text size", "abc", "0", 45, 0},
        {"comma size", "0,03", "0", 45, 0},
        {"huge size", "1e308", "0", 45, 0},
        {"negative size", "-0.03", "0", 45, 0},
        {"unreadable size", "1e999", "0", 45, 0},
        {"day line at the pole", "0.03", "90", 45, 0},
        {"day line at the south pole", "0.03", "-90", 45, 0},
        {"pole on a north wall", "0.03", "90", 45, 180},
        {"equator at the equinox", "0.03", "0", 0, 0},
        {"equator at the equinox, declining wall", "0.03", "0", 0, 30},
        {"unreadable day line", "0.03", "1e999", 45, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.txtNumbersize.setText(c.size);
        f.txtArabi.setText(c.size);
        f.txtDelta.setText(c.delta);
        wall(c.latitude, c.declination, 0.1);
        for (CheckBox* box : {&f.ckRomani, &f.ckArabi}) {
            EXPECT_NO_THROW(box->userClick());
            EXPECT_NO_THROW(box->userClick());
        }
        EXPECT_TRUE(allStoredFinite());
    }
}

TEST_F(HourNumbersTest, EveryHourOfTheEquinoxIsWrittenInArabicFigures) {
    // 7 8 9 10 11 12 1 2 3 4 5: the 9's hole is the one circle.
    f.txtArabi.setText("0.02");
    f.ckArabi.userClick();
    EXPECT_EQ(storedLines().size(),
              7u + 40 + 32 + (9 + 60) + (9 + 9) + (9 + 22) + 9 + 22 + 48 + 14 + 45);
    EXPECT_EQ(storedLines().size(), 335u);
    EXPECT_EQ(lists().ListaFigure.size() - 1, 1u);
}

// The radii (group 40) of the CIRCLE and ARC entities of a DXF file.
std::vector<double> DxfRadii(const std::string& dxf) {
    std::vector<std::string> lines;
    std::istringstream in(dxf);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    std::vector<double> radii;
    bool inCircle = false;
    for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
        const std::string code = lines[k], value = lines[k + 1];
        if (code == " 0 ") {
            inCircle = value == "CIRCLE" || value == "ARC";
        } else if (inCircle && code == " 40 ") {
            radii.push_back(std::stod(value));
        }
    }
    return radii;
}

TEST_F(HourNumbersTest, ANegativeArabicHeightExportsNoNegativeRadius) {
    // A wall facing 30 degrees east of south on the June solstice: the 6 of
    // the morning and the 9 stand on it.
    wall(45, -30, 0.1);
    f.txtDelta.setText("23.445");
    f.txtArabi.setText("-0.02");
    f.ckArabi.userClick();
    // A sheet 2 m square about the foot holds the figures: the file keeps
    // only what the sheet shows.
    daZoza& plot = app.frmIX.daZoza1;
    plot.setQuadranteL(2);
    plot.setQuadranteH(2);
    plot.setShiftX(1);
    plot.setShiftY(1);
    platform.queueInputBox("digits");
    app.frmIX.daZoza1.cmdDxf.userClick();
    const std::vector<double> radii = DxfRadii(platform.readFile("digits.dxf"));
    ASSERT_EQ(radii.size(), 3u);  // the 6's arc and circle, the 9's circle
    for (double r : radii) {
        EXPECT_NEAR(r, 64 * (0.02 / 2 / 150) * 1000, 1e-6);  // millimetres
    }
}

}  // namespace
}  // namespace merivane
