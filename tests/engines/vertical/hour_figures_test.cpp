#include "engines/vertical/hour_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/palette.h"
#include "support/figure_recorder.h"
#include "support/sky_key_for_tests.h"
#include "vertical_fixture.h"

namespace merivane {
namespace {

using testing::VerticalDialTest;

using Figure = testing::RecordedFigure;

// Latitude 45, a south wall, orthostyle 0.1 m, the day line of the
// equinox, the frame x0 -1, x1 1, y0 0.2, y1 -1; recorders in place of the
// figure routines.
class WallHourFiguresTest : public VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        type({{&f.txtLonG, "0"}, {&f.txtDelta, "0"}});
        tick(f.ck_Etna, false);
        wall(45, 0, 0.1);
        frame("-1", "1", "0.2", "-1");
        testing::RecordFigures(app, figures);
    }
    std::vector<double> numbers() const {
        std::vector<double> found;
        for (const Figure& figure : figures) {
            found.push_back(figure.n);
        }
        return found;
    }

    std::vector<Figure> figures;
};

// On the equinoctial day line of a south wall at latitude 45 every hour
// stands at y = -a and x = a tan(H) / sin(45); the two sixes fall far
// outside the frame. Roman figures are upright at pi/2 radians, Arabic
// numbers at 90 degrees with two digits for 10, 11 and 12.
TEST_F(WallHourFiguresTest, TheHoursOnTheEquinoctialLine) {
    NumeriOrariPiana(app, HourFigure::Roman);
    NumeriOrariPiana(app, HourFigure::Arabic);
    ASSERT_EQ(figures.size(), 22u);
    const int hours[] = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5};
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const Figure& figure = figures[k];
        const bool roman = k < 11;
        const int H = -75 + 15 * static_cast<int>(k % 11);
        SCOPED_TRACE(::testing::Message() << figure.kind << " " << figure.n);
        EXPECT_EQ(figure.kind, roman ? "Roman" : "Arabic");
        EXPECT_EQ(figure.n, hours[k % 11]);
        EXPECT_NEAR(figure.x, 0.1 * std::tan(H * kDegree) / std::sin(45 * kDegree), 1e-9);
        EXPECT_NEAR(figure.y, -0.1, 1e-9);
        EXPECT_EQ(figure.angle, roman ? Pi / 2 : 90);
        EXPECT_EQ(figure.k, roman || figure.n < 10 ? 1 : 2);
    }
}

// Which hours get a figure, and where: exactly those whose sun stands above
// the horizon and in front of the wall, at the tip's shadow inside the
// frame. A sun below the horizon behind the wall, whose antipode would put
// a point below the foot, gets none (with the zone's true time at longitude
// 60 west the morning figures stand an hour angle of 75 degrees earlier);
// nor does a sun that passes north of the zenith, behind a south wall all
// day (latitude 10, day line 20).
TEST_F(WallHourFiguresTest, OnlyWhereTheShadowFalls) {
    struct Case {
        double latitude, wallDeclination;
        const char *delta, *longitude;
        bool zoneTime;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {45, 30, "23.445", "0", false, {11, 12, 1, 2, 3, 4, 5, 6}},
        {45, 0, "20", "60", true, {1, 2, 3, 4, 5, 6}},
        {45, 0, "0", "0", true, {8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}},
        {10, 0, "20", "0", false, {}},
        {10, 60, "20", "0", false, {1, 2, 3, 4, 5, 6}},
        {45, 0, "90", "0", false, {}},
        {45, 0, "-90", "0", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.wallDeclination << " "
                                          << c.delta << " " << c.longitude << " " << c.zoneTime);
        type({{&f.txtLonG, c.longitude}, {&f.txtDelta, c.delta}});
        tick(f.ck_Etna, c.zoneTime);
        wall(c.latitude, c.wallDeclination, 0.1);
        figures.clear();
        NumeriOrariPiana(app, HourFigure::Arabic);
        EXPECT_EQ(numbers(), c.expected);
        const double zone = c.zoneTime ? 15 + std::stod(c.longitude) : 0;
        for (const Figure& figure : figures) {
            const double H = (figure.n <= 6 ? figure.n : figure.n - 12) * 15;
            const auto shadow =
                testing::ShadowOfSun(model(), std::stod(c.delta) * kDegree, (H - zone) * kDegree);
            EXPECT_GT(shadow.facing, 0);
            EXPECT_NEAR(figure.x, shadow.point.X, 1e-9);
            EXPECT_NEAR(figure.y, shadow.point.Y, 1e-9);
        }
    }
}

// The routine's own fields, and a day line that cannot be read: no figure
// at all rather than figures on another day's line.
TEST_F(WallHourFiguresTest, TheFieldsItWritesAndAnUnreadableDayLine) {
    type({{&f.txtDec, "12.5"}, {&f.txtLonG, "-7.25"}, {&f.txtDelta, "11.5"}});
    NumeriOrariPiana(app, HourFigure::Roman);
    EXPECT_EQ(dati.DeclinazioneDigitata, 12.5);
    EXPECT_EQ(dati.Longitudine, -7.25);
    figures.clear();
    f.txtDelta.setText("1e999");
    EXPECT_THROW(NumeriOrariPiana(app, HourFigure::Roman), PlaceRefused);
    EXPECT_TRUE(figures.empty());
}

TEST_F(WallHourFiguresTest, AFrameWithoutInsideLetsNoFigureThrough) {
    frame("1", "-1", "0.2", "-1");
    NumeriOrariPiana(app, HourFigure::Roman);
    frame("-1", "1", "-1", "0.2");
    NumeriOrariPiana(app, HourFigure::Arabic);
    EXPECT_TRUE(figures.empty());
}

// Through "Esegui", with the hour lines: Roman figures first, then Arabic
// numbers on the same points.
TEST_F(WallHourFiguresTest, EseguiPutsRomanFiguresBeforeArabicNumbers) {
    tick(f.chkOreAstronomiche);
    tick(f.ckRomani);  // each box places its numbers at once
    tick(f.ckArabi);
    figures.clear();
    esegui();
    ASSERT_EQ(figures.size(), 22u);
    for (std::size_t k = 0; k < 11; ++k) {
        EXPECT_EQ(figures[k].kind, "Roman");
        EXPECT_EQ(figures[k + 11].kind, "Arabic");
        EXPECT_EQ(figures[k].n, figures[k + 11].n);
        EXPECT_EQ(figures[k].x, figures[k + 11].x);
        EXPECT_EQ(figures[k].y, figures[k + 11].y);
    }
}

// With the figure routines of the program, through "Esegui": ckRomani
// stores the grey strokes of a Roman figure at every hour's point, ckArabi
// the strokes of its digits (so far the 3 of 3 o'clock), all near the
// points and none elsewhere.
TEST(WallHourFiguresEsegui, TheFiguresAreStrokedAtTheirPoints) {
    struct Case {
        bool roman;
        std::vector<int> strokedHours;  // hour angles, degrees
    };
    const Case cases[] = {
        {true, {-75, -60, -45, -30, -15, 0, 15, 30, 45, 60, 75}},
        {false, {45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roman ? "Roman" : "Arabic");
        testing::ScriptedPlatform platform;
        Application app(platform);
        Main(app);
        MDIForm1& f = app.mdiForm1;
        for (auto [box, text] : {std::pair{&f.txtLAT, "45"},
                                 {&f.txtDec, "0"},
                                 {&f.TxtStilo, "0.1"},
                                 {&f.TxtFraz, "1"},
                                 {&f.txtDelta, "0"},
                                 {&f.txtNumbersize, "0.02"},
                                 {&f.txtArabi, "0.02"},
                                 {&f.txtX0, "-1"},
                                 {&f.txtX1, "1"},
                                 {&f.txtY0, "0.2"},
                                 {&f.txtY1, "-1"}}) {
            box->setText(text);
        }
        f.CkUNI.setValue(CheckBox::kTicked);
        f.ChCentimetro.setValue(CheckBox::kUnticked);
        f.ck_Etna.setValue(CheckBox::kUnticked);
        f.chkOreAstronomiche.setValue(CheckBox::kTicked);
        f.ckRomani.setValue(c.roman ? CheckBox::kTicked : CheckBox::kUnticked);
        f.ckArabi.setValue(c.roman ? CheckBox::kUnticked : CheckBox::kTicked);
        app.frmIX.daZoza1.Clear();  // what the boxes placed at once
        f.cmdRun.click();

        std::vector<PlanePoint> points;
        for (int H = -75; H <= 75; H += 15) {
            points.push_back({0.1 * std::tan(H * Pi / 180) / std::sin(45 * Pi / 180), -0.1});
        }
        std::vector<int> strokesAt(points.size());
        const DisplayLists& lists = app.frmIX.daZoza1.lists();
        for (std::size_t k = 1; k < lists.ListaLinee.size(); ++k) {
            const RecordLinea& line = lists.ListaLinee[k];
            // The reference lines share the layer but span the sheet.
            if (line.Layer != "Line" || std::hypot(line.X2 - line.X1, line.Y2 - line.Y1) > 0.05) {
                continue;
            }
            bool near = false;
            for (std::size_t p = 0; p < points.size(); ++p) {
                // Both ends within the figure's height of its point.
                if (std::hypot(line.X1 - points[p].X, -line.Y1 - points[p].Y) < 0.02 &&
                    std::hypot(line.X2 - points[p].X, -line.Y2 - points[p].Y) < 0.02) {
                    ++strokesAt[p];
                    near = true;
                }
            }
            EXPECT_TRUE(near) << line.X1 << " " << line.Y1;
            if (c.roman) {
                EXPECT_EQ(line.Color, QBColor(7));
            }
        }
        for (int H : c.strokedHours) {
            EXPECT_GE(strokesAt[(H + 75) / 15], 4) << H;
        }
    }
}

// A horizontal plane is drawn as its equivalent vertical wall, which carries
// the shadow of the real sun of declination d where the wall's own sun of
// -d falls. Latitude 45, day lines of 20 and -20: through the vertical
// generator's own numbers and through the main window's box, each hour from
// 6 to 18 whose real sun is up gets its figure, at the real sun's shadow on
// the plane.
TEST_F(WallHourFiguresTest, OnTheEquivalentWallOfAHorizontalPlaneTheRealSunsHours) {
    struct Case {
        const char* delta;
        double degrees;
        int firstHour;  // hour angle of the first figure, degrees; symmetric
    };
    const Case cases[] = {{"20", 20, -90}, {"-20", -20, -60}};
    const testing::DialPlane plane{45 * kDegree, 0, Pi / 2, 0.2};
    for (const bool ownNumbers : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.delta << (ownNumbers ? ", the generator's" : ", the box's"));
            type({{&f.txtLAT, "45"},
                  {&f.txtDec, "0"},
                  {&f.txtInc, "90"},
                  {&f.TxtStilo, "0.2"},
                  {&f.txtLonG, "0"},
                  {&f.txtDelta, c.delta}});
            frame("-10", "10", "10", "-10");
            wideSheet();
            tick(f.ckRomani, false);
            tick(f.ckArabi, ownNumbers);
            f.cmdTrasforma.click();
            ASSERT_EQ(Unsealed(dati.TrasformatoOrizzontale), 1);
            if (ownNumbers) {
                figures.clear();
                esegui();
            } else {
                esegui();
                figures.clear();
                f.ckArabi.userClick();
            }
            ASSERT_EQ(figures.size(), static_cast<std::size_t>(1 - c.firstHour / 15 * 2));
            for (std::size_t k = 0; k < figures.size(); ++k) {
                const double t = (c.firstHour + 15 * static_cast<int>(k)) * kDegree;
                const PlanePoint expected =
                    testing::ShadowOfSun(plane, c.degrees * kDegree, t).point;
                EXPECT_NEAR(figures[k].x, expected.X, 1e-7 * (1 + std::fabs(expected.X))) << k;
                EXPECT_NEAR(figures[k].y, expected.Y, 1e-7 * (1 + std::fabs(expected.Y))) << k;
                const int n = 12 + static_cast<int>(std::lround(t / kDegree)) / 15;
                EXPECT_EQ(figures[k].n, n > 12 ? n - 12 : n);
            }
        }
    }
}

}  // namespace
}  // namespace merivane
