// Every writer of hour figures places a figure only where its point lies on
// the sheet: near a wall's plane the sun's shadow falls metres or kilometres
// from the foot, where no figure belongs on the drawing. The figures whose
// point lies on the sheet stand where the sun puts them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engines/vertical/vertical_fixture.h"
#include "support/figure_recorder.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::RecordedFigure;

class HourFiguresOnTheSheetTest : public testing::VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        untickEverything();
        for (CheckBox* box : {&f.ckRomani, &f.ckArabi, &f.ck_Etna, &f.CkUNI}) {
            tick(*box, false);
        }
        type({{&f.TxtStilo, "0.5"}, {&f.txtLonG, "0"}});
        testing::RecordFigures(app, figures);
    }
    // The plane typed (degrees), "Esegui" with either generator on a clear
    // canvas, the numeral boxes unticked.
    void draw(const std::string& latitude, const std::string& declination,
              const std::string& inclination, bool universal) {
        tick(f.CkUNI, universal);
        type({{&f.txtLAT, latitude}, {&f.txtDec, declination}, {&f.txtInc, inclination}});
        plot.Clear();
        esegui();
    }
    // The figures the Roman box places on the last drawing.
    std::vector<RecordedFigure> clickRoman() {
        figures.clear();
        f.ckRomani.userClick();
        return figures;
    }
    // The sheet as the plot window holds it: x from -ShiftX, y (canvas,
    // downwards) from -ShiftY, QuadranteL wide and QuadranteH high.
    bool onTheSheet(double x, double canvasY) const {
        return x >= -plot.ShiftX() && x < plot.QuadranteL() - plot.ShiftX() &&
               canvasY >= -plot.ShiftY() && canvasY < plot.QuadranteH() - plot.ShiftY();
    }
    bool onTheSheet(const RecordedFigure& figure) const { return onTheSheet(figure.x, -figure.y); }
    // The sheet 15 m square about the foot, and back to the one it replaced.
    void onTheWideSheet(const std::function<void()>& act) {
        const double x = plot.ShiftX(), y = plot.ShiftY();
        const double width = plot.QuadranteL(), height = plot.QuadranteH();
        wideSheet();
        act();
        plot.setQuadranteL(width);
        plot.setQuadranteH(height);
        plot.setShiftX(x);
        plot.setShiftY(y);
    }

    std::vector<RecordedFigure> figures;
};

// The number of the hour angle H (degrees): 6, 7, ..., 12, 1, ..., 6.
int NumberOf(int H) {
    const int n = 12 + H / 15;
    return n > 12 ? n - 12 : n;
}

// Plain walls, the numbers of the Roman box on the last drawing of the
// general generator, and those the universal generator places itself with a
// frame wider than the sheet: each hour whose sun stands above the horizon
// in front of the wall and whose shadow lies on the sheet (and, for the
// universal generator, strictly inside the frame) has its figure at that
// shadow; no other hour has one. A southern dial is drawn as its northern
// twin, on which the day line of txtDelta holds the sun of the other sign.
TEST_F(HourFiguresOnTheSheetTest, OnPlainWallsOnlyTheHoursOnTheSheet) {
    struct Case {
        const char *latitude, *declination, *delta;
        bool universal;
        const char* orthostyle = "0.5";
    };
    const Case cases[] = {
        // 8 and 4 o'clock at (-+1.846, -1.408), 0.86 m beyond the sheet's sides.
        {"45", "0", "23.445", false, "0.1"},
        {"45", "0", "0", false},
        {"-45", "0", "10", false},   // southern
        {"10", "180", "23", false},  // facing north
        {"60", "-90", "-5", false},  // facing east
        {"0", "60", "10", false},    // the equator, declining west
        {"0", "0", "-20", false},
        {"90", "30", "20", false},  // the poles
        {"-90", "-60", "-20", false},
        {"45", "0", "0", true},
        {"0", "-60", "10", true},
        {"20", "150", "20", true},
        {"89", "30", "20", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << "/" << c.declination << " delta "
                                          << c.delta << (c.universal ? " universal" : ""));
        type({{&f.txtDelta, c.delta}, {&f.TxtStilo, c.orthostyle}});
        frame(c.universal ? "-10" : "-1", c.universal ? "10" : "1", c.universal ? "10" : "0.2",
              c.universal ? "-10" : "-1");
        tick(f.ckRomani, c.universal);
        tick(f.chkOreAstronomiche, c.universal);
        figures.clear();
        draw(c.latitude, c.declination, "0", c.universal);
        const std::vector<RecordedFigure> got = c.universal ? figures : clickRoman();

        const DialPlane wall = model();
        const double southern = std::stod(c.latitude) < 0 ? -1 : 1;
        const double delta = southern * std::stod(c.delta) * kDegree;
        std::size_t next = 0;
        int offTheSheet = 0;
        for (int H = -90; H <= 90; H += 15) {
            const double t = H * kDegree;
            const testing::ShadowModel shadow = testing::ShadowOfSun(wall, delta, t);
            if (testing::SunDirection(wall.phi, delta, t).u <= 1e-9 || shadow.facing <= 1e-9) {
                continue;  // no shadow on the wall
            }
            const PlanePoint p = shadow.point;
            if (!onTheSheet(p.X, -p.Y)) {
                ++offTheSheet;
                continue;
            }
            if (c.universal && !(std::fabs(p.X) < 10 && std::fabs(p.Y) < 10)) {
                continue;
            }
            ASSERT_LT(next, got.size()) << "hour " << H;
            EXPECT_EQ(got[next].n, NumberOf(H));
            EXPECT_NEAR(got[next].x, p.X, 1e-9 * (1 + std::fabs(p.X)));
            EXPECT_NEAR(got[next].y, p.Y, 1e-9 * (1 + std::fabs(p.Y)));
            ++next;
        }
        EXPECT_EQ(got.size(), next);
        // Each wall has hours on the sheet and off it.
        EXPECT_GT(next, 0u);
        EXPECT_GT(offTheSheet, 0);
    }
}

// Planes turned into their equivalent walls by "Trasforma", the Roman box on
// the drawing of the general generator: every figure stands on the sheet,
// and the figures are those the same box places on a sheet 15 m square that
// lie on this one, where they lie on that. On 45/-1e-6/45 the 6 o'clock
// shadow falls some 8 200 km from the foot.
TEST_F(HourFiguresOnTheSheetTest, OnTransformedPlanesOnlyTheFiguresOnTheSheet) {
    struct Case {
        const char *latitude, *declination, *inclination, *delta;
    };
    const Case cases[] = {
        {"45", "-1e-6", "45", "0"},
        {"-40", "30", "60", "12"},
        {"20", "-120", "110", "-8"},
        {"50", "0", "90", "5"},  // a level plane
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << "/" << c.declination << "/"
                                          << c.inclination << " delta " << c.delta);
        type({{&f.txtDelta, c.delta}});
        tick(f.CkUNI, false);
        transform(c.latitude, c.declination, c.inclination, "0.5", "0");
        plot.Clear();
        esegui();
        const std::vector<RecordedFigure> got = clickRoman();
        for (const RecordedFigure& figure : got) {
            EXPECT_TRUE(onTheSheet(figure)) << figure.n << " at " << figure.x << ", " << figure.y;
        }

        std::vector<RecordedFigure> wide;
        onTheWideSheet([&] { wide = clickRoman(); });
        std::vector<RecordedFigure> expected;
        int offTheSheet = 0;
        for (const RecordedFigure& figure : wide) {
            if (onTheSheet(figure)) {
                expected.push_back(figure);
            } else {
                ++offTheSheet;
            }
        }
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].n, expected[k].n);
            EXPECT_EQ(got[k].x, expected[k].x);
            EXPECT_EQ(got[k].y, expected[k].y);
        }
        // Each plane has figures on this sheet and off it.
        EXPECT_GT(expected.size(), 0u);
        EXPECT_GT(offTheSheet, 0);
    }
}

// The Babylonian and Italic numbers of the universal generator, texts at the
// tip's shadow of the real sun at their hours of the June solstice, kept by a
// frame wider than the sheet: each stands on the sheet, and they are those
// written on a sheet 15 m square that lie on this one, where they lie on that.
TEST_F(HourFiguresOnTheSheetTest, TheHourSystemNumbersOnlyOnTheSheet) {
    struct Case {
        const char *latitude, *declination;
    };
    const Case cases[] = {{"45", "0"}, {"0", "-60"}, {"60", "180"}, {"30", "-45"}};
    // The numbers' texts, with the place each was written at (canvas metres).
    auto numbers = [this] {
        std::vector<std::pair<std::string, PlanePoint>> found;
        for (std::size_t k = 1; k < lists().ListaTesti.size(); ++k) {
            const RecordTesto& text = lists().ListaTesti[k];
            const std::string written = text.Testo.substr(0, text.Testo.find_last_not_of(' ') + 1);
            if (!written.empty() && written.size() <= 3 &&
                written.find_first_not_of(" 0123456789") == std::string::npos) {
                found.push_back({written, {text.X, text.Y}});
            }
        }
        return found;
    };
    // Its labels, " 9.5" and " -9.5", are no number of an hour.
    frame("-9.5", "9.5", "9.5", "-9.5");
    tick(f.chkOreAstronomiche, false);
    tick(f.ck_babiloniche);
    tick(f.ck_Italiche);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << "/" << c.declination);
        draw(c.latitude, c.declination, "0", true);
        const auto got = numbers();
        for (const auto& [text, at] : got) {
            EXPECT_TRUE(onTheSheet(at.X, at.Y)) << text << " at " << at.X << ", " << at.Y;
        }

        std::vector<std::pair<std::string, PlanePoint>> wide;
        onTheWideSheet([&] {
            draw(c.latitude, c.declination, "0", true);
            wide = numbers();
        });
        std::vector<std::pair<std::string, PlanePoint>> expected;
        int offTheSheet = 0;
        for (const auto& number : wide) {
            if (onTheSheet(number.second.X, number.second.Y)) {
                expected.push_back(number);
            } else {
                ++offTheSheet;
            }
        }
        EXPECT_EQ(got, expected);
        EXPECT_GT(expected.size(), 0u);
        EXPECT_GT(offTheSheet, 0);
    }
}

}  // namespace
}  // namespace merivane
