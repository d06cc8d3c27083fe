// The analytic-geometry table on Form7 and its printer twin.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "intercept_tables_fixture.h"
#include "report_physics.h"
#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

class AnalyticGeometryTableTest : public InterceptTablesTest {
protected:
    void dayLine(const std::string& declination) { type({{&f.txtDelta, declination}}); }
    // The four blocks of the last table in the window.
    std::vector<std::vector<std::string>> blocks() {
        f.OptInter.setValue(true);
        return Blocks(lines(app.form7));
    }
    // The blocks of the last table in `all`: the rows after its heading (and
    // after the line a twin's table prints under it), a block ending at each
    // empty line.
    static std::vector<std::vector<std::string>> Blocks(const std::vector<std::string>& all) {
        std::size_t start = all.size();
        while (start > 0 && all[start - 1] != kHeading) {
            --start;
        }
        if (start < all.size() && all[start] == kItalianTwinNotice) {
            ++start;
        }
        std::vector<std::vector<std::string>> out(1);
        for (std::size_t i = start; i < all.size(); ++i) {
            if (all[i].empty()) {
                out.emplace_back();
            } else {
                out.back().push_back(all[i]);
            }
        }
        return out;
    }
    // The row's hour, hour angle, four coordinates and its "delta = " text.
    static std::vector<std::string> Cells(const std::string& row) {
        std::vector<std::string> cells;
        for (int zone = 0; zone < 6; ++zone) {
            cells.push_back(Cell(row, zone));
        }
        cells.push_back(row.size() > 84 ? row.substr(84) : "");
        return cells;
    }
    int headings() {
        const std::vector<std::string> all = lines(app.form7);
        return static_cast<int>(std::count(all.begin(), all.end(), kHeading));
    }
    std::vector<std::string> print() {
        const int document = documentsEnded();
        app.form7.menustampa.click();
        return printedLines(document);
    }

    // A printed coordinate against its physical value: the value itself where
    // the sky makes it exact at the printed digits (a whole number of
    // ten-thousandths, 0 included), else cut to them; within `uncertainty`, as
    // ExpectPrinted takes it, either way.
    static void ExpectCoordinate(const std::string& text, double physical, const std::string& row,
                                 double uncertainty) {
        const double exact = std::round(physical * 1e4) / 1e4;
        if (std::fabs(physical - exact) < 1e-9 * (1 + std::fabs(physical))) {
            ExpectPrintedExactly(text, exact, row, uncertainty);
        } else {
            ExpectPrinted(text, physical, 4, Printed::Cut, row, uncertainty);
        }
    }

    // Every row of the table's blocks against the suns of the plane (typed as
    // `typedPlane`) at the row's hour: the tip's shadows of the suns at -d and
    // +d, in either order. The real sun's hour angle is the row's own; an
    // inclined plane's rows reach its wall through the difference of longitude,
    // formed near the pole from nearly equal terms, within 1e-10 rad of the real
    // sun's. A plane "Trasforma" turns into a wall across the equator from the
    // typed place is drawn turned over about its y axis. A southern place's
    // table is its northern twin's. Returns the number of rows checked.
    static int ExpectBlocksOfTheSky(const Typed& typedPlane, bool mirrored,
                                    const std::vector<std::vector<std::string>>& all) {
        // The plane's angles converted with the program's pi, as the drawing
        // converts them; a southern place's as its northern twin's.
        const DialPlane plane{std::fabs(Val(typedPlane.latitude)) * Pi / 180,
                              Val(typedPlane.declination) * Pi / 180,
                              Val(typedPlane.inclination) * Pi / 180, 1};
        const bool inclined = Val(typedPlane.inclination) != 0;
        const double m = mirrored ? -1 : 1;
        constexpr double kHourAngleUncertainty = 1e-10;  // radians, inclined planes only
        int checked = 0;
        for (const std::vector<std::string>& block : all) {
            for (const std::string& row : block) {
                const double d = Val(row.substr(row.find("delta =") + 7)) * Pi / 180;
                const double t = (15 * Value(row, 0) - 180) * Pi / 180;
                ShadowModel winter = ShadowOfSun(plane, -d, t);
                ShadowModel summer = ShadowOfSun(plane, d, t);
                if (std::fabs(winter.facing) < 1e-9 || std::fabs(summer.facing) < 1e-9) {
                    continue;  // at infinity
                }
                winter.point.X *= m;
                summer.point.X *= m;
                // How far each coordinate moves for the hour angle's uncertainty.
                auto uncertainty = [&](double delta, double PlanePoint::*coordinate) {
                    if (!inclined) {
                        return 0.0;
                    }
                    constexpr double kStep = 1e-7;
                    const double slope = (ShadowOfSun(plane, delta, t + kStep).point.*coordinate -
                                          ShadowOfSun(plane, delta, t - kStep).point.*coordinate) /
                                         (2 * kStep);
                    return std::fabs(slope) * kHourAngleUncertainty;
                };
                const PlanePoint printed{Value(row, 2), Value(row, 3)};
                const bool winterFirst =
                    std::hypot(printed.X - winter.point.X, printed.Y - winter.point.Y) <=
                    std::hypot(printed.X - summer.point.X, printed.Y - summer.point.Y);
                const double first = winterFirst ? -d : d, second = -first;
                const PlanePoint p1 = winterFirst ? winter.point : summer.point;
                const PlanePoint p2 = winterFirst ? summer.point : winter.point;
                ExpectCoordinate(Cell(row, 2), p1.X, row, uncertainty(first, &PlanePoint::X));
                ExpectCoordinate(Cell(row, 3), p1.Y, row, uncertainty(first, &PlanePoint::Y));
                ExpectCoordinate(Cell(row, 4), p2.X, row, uncertainty(second, &PlanePoint::X));
                ExpectCoordinate(Cell(row, 5), p2.Y, row, uncertainty(second, &PlanePoint::Y));
                ++checked;
            }
        }
        return checked;
    }

    static inline const std::string kHeading =
        "ora           A.0.          ascissa       ordinata      ascissa       ordinata";
};

// The whole table of one hour on a wall facing south, in the window and,
// line for line, on paper.
TEST_F(AnalyticGeometryTableTest, WholeReportInTheWindowAndOnPaper) {
    dial("45", "0", "0");
    hours("15", "15", "1");
    dayLine("23.445");
    f.OptInter.setValue(true);
    const std::vector<std::string> fixture = FixtureLines("analytic_geometry_south_wall_45.txt");
    EXPECT_THAT(Barred(lines(app.form7)), ElementsAreArray(fixture));
    EXPECT_FALSE(f.OptInter.value());
    app.form7.unload();
    EXPECT_THAT(Barred(print()), ElementsAreArray(fixture));
    EXPECT_FALSE(app.form7.visible());
    EXPECT_EQ(documentsEnded(), 1);
}

// Noon rows: the noon shadows of the day lines' declinations on the noon
// line, x = -a tan D.
TEST_F(AnalyticGeometryTableTest, NoonRows) {
    dial("45", "0", "0");
    hours("12", "12", "1");
    dayLine("23.445");
    auto noon = blocks();
    ASSERT_THAT(noon, SizeIs(4));
    EXPECT_THAT(Cells(noon[0][0]),
                ElementsAre("12.00", "00.0000", "0", "-.3951", "0", "-2.5316", "delta =  23.445 "));
    EXPECT_THAT(Cells(noon[3][0]),
                ElementsAre("12.00", "00.0000", "0", "-1", "0", "-1", "delta =  0 "));

    dial("45", "30", "0");
    noon = blocks();
    ASSERT_THAT(noon, SizeIs(4));
    for (const auto& block : noon) {
        ASSERT_THAT(block, SizeIs(1));
        EXPECT_EQ(Cell(block[0], 2), "-.5774");
        EXPECT_EQ(Cell(block[0], 4), "-.5774");
    }

    // The true time of the zone meridian at longitude 10 east.
    dial("45", "0", "0", "1", "-10");
    tick(f.ck_Etna);
    EXPECT_EQ(Cell(blocks()[0][0], 1), "-05.0000");
    dial("45", "0", "0", "1", "-15");
    tick(f.ck_Etna);
    EXPECT_EQ(Cell(blocks()[0][0], 1), "00.0000");
}

// Facing due south at the equator, where the substyle frame runs off to
// infinity, the rows are the tip's shadows themselves (the sun of +d stands
// behind the wall); the equinoctial sun moves in the wall's plane all day,
// so every hour line meets the equinoctial line at infinity.
TEST_F(AnalyticGeometryTableTest, EquatorWallFacingSouth) {
    dial("0", "0", "0", "0.5");
    hours("8", "16", "1");
    dayLine("23.445");
    const auto all = blocks();
    ASSERT_THAT(all, SizeIs(4));
    const DialPlane wall{0, 0, 0, 0.5};
    const double declinations[] = {23.445, 20, 11.5};
    for (std::size_t b = 0; b < 3; ++b) {
        ASSERT_THAT(all[b], SizeIs(9));
        const double d = declinations[b] * Pi / 180;
        for (const std::string& row : all[b]) {
            const double t = Value(row, 1) * Pi / 180;
            const PlanePoint winter = ShadowOfSun(wall, -d, t).point;
            const PlanePoint summer = ShadowOfSun(wall, d, t).point;
            const double expected[] = {winter.X, winter.Y, summer.X, summer.Y};
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(Value(row, 2 + k), expected[k] - 0.5e-4, 0.51e-4) << row;
            }
        }
    }
    ASSERT_THAT(all[3], SizeIs(9));
    for (const std::string& row : all[3]) {
        const Vec3 sun = SunDirection(0, 0, Value(row, 1) * Pi / 180);
        EXPECT_NEAR(Dot(sun, AxesOf(wall).normal), 0, 1e-9) << row;
        for (int k = 2; k < 6; ++k) {
            EXPECT_EQ(Cell(row, k), "inf") << row;
        }
    }
}

// Each row holds the tip's shadows at its hour angle (the second column) on
// the day lines of -d, then +d, wherever both fall on the face of the wall:
// on walls facing south, declining either way, beyond 90 degrees, at the
// equator, and with the zone's true time.
TEST_F(AnalyticGeometryTableTest, RowsAreTheTipsShadows) {
    struct Case {
        const char *latitude, *declination, *longitude;
        bool zoneTime;
    };
    const Case cases[] = {
        {"45", "0", "0", false},    {"45", "30", "0", false},  {"45", "-60", "0", false},
        {"45", "90", "0", false},   {"45", "-90", "0", false}, {"45", "120", "0", false},
        {"45", "-150", "0", false}, {"45", "180", "0", false}, {"45", "-180", "0", false},
        {"50", "20", "-10", true},  {"0", "30", "0", false},   {"0", "-120", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + "/" + c.declination);
        dial(c.latitude, c.declination, "0", "0.5", c.longitude);
        tick(f.ck_Etna, c.zoneTime);
        hours("4", "20", "2");
        dayLine("-23.445");
        const DialPlane wall{Val(c.latitude) * Pi / 180, Val(c.declination) * Pi / 180, 0, 0.5};
        const double declinations[] = {23.445, 20, 11.5};
        const auto all = blocks();
        ASSERT_THAT(all, SizeIs(4));
        int checked = 0;
        for (std::size_t b = 0; b < 3; ++b) {
            const double d = declinations[b] * Pi / 180;
            for (const std::string& row : all[b]) {
                const double t = Value(row, 1) * Pi / 180;
                const ShadowModel winter = ShadowOfSun(wall, -d, t);
                const ShadowModel summer = ShadowOfSun(wall, d, t);
                if (winter.facing <= 0 || summer.facing <= 0 ||
                    std::hypot(winter.point.X, winter.point.Y) > 20 ||
                    std::hypot(summer.point.X, summer.point.Y) > 20) {
                    continue;
                }
                // Cut downwards to four decimals.
                const double expected[] = {winter.point.X, winter.point.Y, summer.point.X,
                                           summer.point.Y};
                for (int k = 0; k < 4; ++k) {
                    EXPECT_NEAR(Value(row, 2 + k), expected[k] - 0.5e-4, 0.51e-4) << row;
                }
                ++checked;
            }
        }
        EXPECT_GT(checked, 3);
    }
}

// Far out beside the style a point moves by many lengths of the style for a
// ten-billionth of a radian of its hour line: each row still holds the tip's
// shadows of its own hour's suns to the last printed digit, its hour angle
// converted with the program's pi as the drawing converts it (a half turn
// of that pi taken off it would move the line by 4.1e-10 rad). Near the
// pole and on an ordinary wall, on walls and on inclined planes turned into
// their walls.
TEST_F(AnalyticGeometryTableTest, PointsFarBesideTheStyleKeepTheirDigits) {
    struct Case {
        Typed plane;
        // A row of the equinoctial block and its point as the sun gives it.
        const char *hour, *x, *y;
    };
    const Case cases[] = {
        {{"89.5", "120", "0"}, "14.00", "-60649.9423", "-458.3691"},
        {{"89.5", "-45", "0"}, "", "", ""},
        {{"45", "60", "0"}, "", "", ""},
        {{"89.999", "45", "30"}, "21.00", "", "-1.7321"},
        {{"89.999", "30", "30"}, "", "", ""},
        {{"89.5", "15", "30"}, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane));
        dial(c.plane.latitude, c.plane.declination, c.plane.inclination);
        hours("0", "24", "1");
        dayLine("23.445");
        if (Val(c.plane.inclination) != 0) {
            trasforma();
            ASSERT_GT(Val(f.txtLAT.text()), 0);  // a northern wall: no mirror
        }
        const auto all = blocks();
        ASSERT_THAT(all, SizeIs(4));
        EXPECT_GT(ExpectBlocksOfTheSky(c.plane, false, all), 80);
        if (*c.hour != '\0') {
            const auto row = std::find_if(all[3].begin(), all[3].end(), [&](const std::string& r) {
                return r.starts_with(c.hour);
            });
            ASSERT_NE(row, all[3].end());
            if (*c.x != '\0') {
                EXPECT_EQ(Cell(*row, 2), c.x);
            }
            EXPECT_EQ(Cell(*row, 3), c.y);
        }
    }
}

// A point far out on a plane facing the ground lies off its exact place by
// the residue of the angle the rounded pi turns its frame by, times its
// distance: at 24.00 on -20/-150/179.5 after "Trasforma" the shadows of the
// suns at +-20 degrees fall 114.5886 up the y axis, their x 1.9e-8 below
// 0. Each coordinate exact in the sky prints as it, on planes facing the
// ground or leaning over it, north and south of the equator and on it,
// after "Trasforma"; every cell is judged against the sky.
TEST_F(AnalyticGeometryTableTest, FarPointsOnAnAxisPrintTheirExactValue) {
    struct Case {
        Typed plane;
        const char* hour;
        std::size_t block;    // 1 the 20 degrees' day lines, 2 the 11.5's, 3 the equinoctial
        const char *x1, *x2;  // the row's abscissae
    };
    const Case cases[] = {
        {{"-20", "-150", "179.5"}, "24.00", 1, "0", "-.5706"},
        {{"20", "-150", "179.5"}, "12.00", 1, "-.5706", "0"},
        {{"10", "-180", "180"}, "12.00", 2, "0", "0"},
        {{"-20", "0", "150"}, "12.00", 2, "0", "0"},
        {{"0", "90", "179.5"}, "00.00", 3, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane));
        dial(c.plane.latitude, c.plane.declination, c.plane.inclination);
        hours("0", "24", "2");
        dayLine("23.445");
        trasforma();
        const bool mirrored = (Val(f.txtLAT.text()) < 0) != (Val(c.plane.latitude) < 0);
        const auto all = blocks();
        ASSERT_THAT(all, SizeIs(4));
        EXPECT_GT(ExpectBlocksOfTheSky(c.plane, mirrored, all), 20);
        const auto row = std::find_if(all[c.block].begin(), all[c.block].end(),
                                      [&](const std::string& r) { return r.starts_with(c.hour); });
        ASSERT_NE(row, all[c.block].end());
        EXPECT_EQ(Cell(*row, 2), c.x1) << *row;
        EXPECT_EQ(Cell(*row, 4), c.x2) << *row;
    }
}

// The hours run from the last down to the first; blocks of one declination
// in turn; the equinoctial block is never shortened.
TEST_F(AnalyticGeometryTableTest, RowsOfTheBlocks) {
    dial("45", "0", "0");
    hours("6.5", "17.5", "2");
    dayLine("23.445");
    const auto all = blocks();
    ASSERT_THAT(all, SizeIs(4));
    for (const auto& block : all) {
        EXPECT_LE(block.size(), 23u);
        EXPECT_EQ(Cell(block.front(), 0), "17.50");
        EXPECT_EQ(Cell(block.back(), 0), "06.50");
    }
    ASSERT_THAT(all[3], SizeIs(23));
    for (const std::string& row : all[3]) {
        EXPECT_EQ(Cell(row, 2), Cell(row, 4)) << row;
        EXPECT_EQ(Cell(row, 3), Cell(row, 5)) << row;
    }

    // At 6 and 18 o'clock the hour line of a wall facing south runs level,
    // as the equinoctial line does: they meet at infinity. It still meets
    // the solstice line twice, at the height of the centre (a tan 45,
    // which the rounded pi leaves a residue below 1): the winter sun, below
    // the horizon in the east-south-east, casts its point through the tip
    // to the west of the foot, the summer sun, behind the wall, to the east.
    hours("6", "6", "1");
    const auto six = blocks();
    EXPECT_THAT(Cells(six[0][0]),
                ElementsAre("06.00", "-90.0000", "-3.2611", "1", "3.261", "1", "delta =  23.445 "));
    EXPECT_THAT(Cells(six[3][0]),
                ElementsAre("06.00", "-90.0000", "inf", "inf", "inf", "inf", "delta =  0 "));

    // A declination of 0 typed for the first block gives the equinoctial
    // line, the sign typed only the number at the end.
    hours("15", "15", "1");
    dayLine("0");
    const auto zero = blocks();
    EXPECT_EQ(zero[0][0].substr(0, 84), zero[3][0].substr(0, 84));
    dayLine("-20");
    const auto negative = blocks();
    EXPECT_EQ(negative[0][0].substr(0, 84), negative[1][0].substr(0, 84));
    EXPECT_EQ(Cells(negative[0][0])[6], "delta = -20 ");

    // First hour after the last: the heading and three empty lines.
    hours("16", "15", "1");
    f.OptInter.setValue(true);
    EXPECT_THAT(Blocks(lines(app.form7)), Each(IsEmpty()));
}

// The window takes each table below the last; the twin prints the table of
// the boxes as they stand without showing the window, whatever the option
// would have refused.
TEST_F(AnalyticGeometryTableTest, WindowAndTwin) {
    dial("45", "0", "0");
    hours("15", "15", "1");
    f.OptInter.setValue(true);
    f.OptInter.setValue(true);
    EXPECT_EQ(headings(), 2);

    // The menu prints both tables the window shows, not the boxes' table.
    dial("-45", "0", "0");
    hours("14", "15", "1");
    const std::vector<std::string> shown = lines(app.form7);
    EXPECT_EQ(print(), Trimmed(shown));
    EXPECT_EQ(lines(app.form7), shown);

    // A window that shows no table prints the table of the boxes.
    ShowingNoReport(app.form7);
    const auto printed = Blocks(print());
    ASSERT_THAT(printed, SizeIs(4));
    EXPECT_THAT(printed[0], SizeIs(2));
    EXPECT_EQ(headings(), 0);
    EXPECT_FALSE(f.OptInter.value());
}

// Bounds: no hour fraction, no rows; hours beyond a day clamped to 0..24.
TEST_F(AnalyticGeometryTableTest, BadInput) {
    dial("45", "0", "0");
    for (const char* parts : {"0", "", "-1"}) {
        hours("6", "18", parts);
        EXPECT_THAT(blocks(), Each(IsEmpty())) << parts;
    }
    hours("-1e9", "1e9", "1");
    const auto day = blocks();
    ASSERT_THAT(day, SizeIs(4));
    EXPECT_THAT(day[3], SizeIs(25));
    EXPECT_THAT(day[3].front(), StartsWith("24.00"));
    EXPECT_THAT(day[3].back(), StartsWith("00.00"));
}

}  // namespace
}  // namespace merivane::testing
