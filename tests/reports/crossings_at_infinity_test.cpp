// Values that do not exist because two lines are parallel print "inf" in
// the reports, also where the rounded pi leaves a residue in place of the 0
// that makes them parallel: never a number of ten or more digits. Each
// "inf" is checked against the sun: a point at infinity is the shadow of a
// sun whose rays run along the plane; each value beside it that exists is
// the one the sun's shadows give.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "hour_line_fixture.h"
#include "reports/report_output.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "support/report_text.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

constexpr double kRad = Pi / 180;
constexpr double kSolstice = 23.445 * kRad;

// A plane typed in degrees, taken with the program's pi as the reports
// take it.
DialPlane PlaneOf(const char* latitude, const char* declination, const char* inclination) {
    return {Val(latitude) * kRad, Val(declination) * kRad, Val(inclination) * kRad, 1};
}

class CrossingsAtInfinityTest : public HourLineTest {
protected:
    // The words of each line of a window that starts with `start`.
    std::vector<std::vector<std::string>> rowsStarting(const ReportWindow& window,
                                                       const std::string& start) {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& line : LinesStarting(lines(window), start)) {
            rows.push_back(Words(line));
        }
        return rows;
    }
};

TEST_F(CrossingsAtInfinityTest, ParallelLinesPrintInf) {
    enum class Report { Italic, HourLines };
    struct Case {
        const char* why;
        Report report;
        const char *latitude, *declination;
        // The words of the 12.00 row that print "inf", counted from 0 (the
        // hour); every other number of the row is below a million.
        std::vector<std::size_t> infinite;
    };
    const Case kCases[] = {
        // At 45 the Italic hour 12 is the prime vertical's image: upright on
        // every wall, so it meets no line x = x0 or x = x1.
        {"Italic 12 upright", Report::Italic, "45", "30", {2}},
        // A wall facing due east is the meridian's plane: the noon sun
        // stands in it, and its hour line lies at infinity.
        {"noon on a wall facing east", Report::HourLines, "45", "90", {1, 4, 5, 6, 7, 8, 9, 10}},
        {"noon on a wall facing west", Report::HourLines, "45", "-90", {1, 4, 5, 6, 7, 8, 9, 10}},
        // At the equator the equinox's noon sun stands at the zenith, in the
        // wall's plane: its point on the noon line lies at infinity, and so
        // do its distances from the others.
        {"the equinox at noon on the equator", Report::HourLines, "0", "30", {4, 8, 9, 10}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        dial(c.latitude, c.declination, "0");
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        std::string row;
        if (c.report == Report::Italic) {
            hours("12", "12");
            f.OptIta.setValue(true);
            row = LastLineStarting(lines(app.form9), "12.00");  // table 3: x1, its y, y1, its x
            // The line is upright indeed: its two solstice points share x.
            const DialPlane plane{Val(c.latitude) * kRad, Val(c.declination) * kRad, 0, 1};
            std::vector<double> xs;
            for (const double d : {-23.445, 23.445}) {
                const double H0 = std::acos(-std::tan(plane.phi) * std::tan(d * kRad));
                xs.push_back(ShadowOfSun(plane, d * kRad, H0 + Pi - TwoPi).point.X);
            }
            EXPECT_NEAR(xs[0], xs[1], 1e-8);
        } else {
            hours("11", "13");
            chooseHourLines();
            row = LastLineStarting(lines(app.form2), "12.00");
        }
        const std::vector<std::string> words = Words(row);
        ASSERT_GT(words.size(), c.infinite.back()) << row;
        for (std::size_t k = 1; k < words.size(); ++k) {
            const bool infinite =
                std::find(c.infinite.begin(), c.infinite.end(), k) != c.infinite.end();
            if (infinite) {
                EXPECT_EQ(words[k], "inf") << "word " << k << " of " << row;
            } else {
                EXPECT_NE(words[k], "inf") << "word " << k << " of " << row;
                EXPECT_LT(std::fabs(Val(words[k])), 1e6) << "word " << k << " of " << row;
            }
        }
    }
}

// The fundamental data's equinoctial hour table: a row prints "inf" where
// the hour line runs parallel to the equinoctial line, the equinox sun of
// its hour standing in the plane; the abscissas that exist lie along the
// line as far apart as the equinox shadows of their hours.
TEST_F(CrossingsAtInfinityTest, EquinoctialHourTable) {
    struct Case {
        const char *why, *latitude, *declination, *inclination;
        std::vector<double> infiniteHours;  // every hour from 6 to 18 when empty
    };
    const Case kCases[] = {
        {"6 and 18 o'clock run along a south wall's equinoctial line", "45", "0", "0", {6, 18}},
        {"the noon line of a wall facing due west lies at infinity", "45", "90", "0", {12}},
        {"on the equator a declining wall's noon and equinoctial lines are upright",
         "0",
         "45",
         "0",
         {12}},
        {"on the equator a south wall lies in the equator's plane", "0", "0", "0", {}},
        {"a plane that holds the polar axis", "0", "90", "30", {10}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        dial(c.latitude, c.declination, c.inclination);
        type({{&f.TxtFraz, "1"}});
        pressDati();
        const DialPlane plane = PlaneOf(c.latitude, c.declination, c.inclination);
        std::vector<std::pair<double, double>> finite;  // hour angle, abscissa
        int rows = 0;
        bool inTable = false;
        for (const std::string& line : lines(app.form1)) {
            if (line.starts_with("AO ")) {
                inTable = true;
                continue;
            }
            if (!inTable || line == kMakerLine) {
                inTable = false;
                continue;
            }
            const std::vector<std::string> words = Words(line);
            ASSERT_EQ(words.size(), 3u) << line;
            ++rows;
            const double t = Val(words[0]) * kRad, hour = Val(words[1]);
            const bool infinite = c.infiniteHours.empty() ||
                                  std::find(c.infiniteHours.begin(), c.infiniteHours.end(), hour) !=
                                      c.infiniteHours.end();
            EXPECT_EQ(SunAlongPlane(plane, 0, t), infinite) << line;
            if (infinite) {
                EXPECT_EQ(words[2], "inf") << line;
            } else {
                ASSERT_NE(words[2], "inf") << line;
                finite.emplace_back(t, Val(words[2]));
            }
        }
        EXPECT_EQ(rows, 13);
        for (std::size_t k = 1; k < finite.size(); ++k) {
            const PlanePoint a = ShadowPoint(plane, 0, finite[k - 1].first);
            const PlanePoint b = ShadowPoint(plane, 0, finite[k].first);
            EXPECT_NEAR(std::fabs(finite[k].second - finite[k - 1].second),
                        std::hypot(b.X - a.X, b.Y - a.Y), 1.1e-3)
                << finite[k].first / kRad;
        }
    }
}

// The fundamental data's distances between the construction points: each
// prints "inf" where one of its ends lies at infinity (C where the polar
// axis runs along the plane, P where it stands square to it, M where the
// noon equinox sun stands in the plane, S with M or where the substyle runs
// level), and its length where both exist: CG the centre's distance from
// the foot; where the style lies in the plane P is the foot and M the noon
// equinox shadow.
TEST_F(CrossingsAtInfinityTest, DistancesBetweenTheConstructionPoints) {
    struct Case {
        const char *why, *latitude, *declination, *inclination;
        bool farC, farP, farM;
    };
    const Case kCases[] = {
        {"a south wall: every point on the wall", "45", "0", "0", false, false, false},
        {"a wall facing due west holds the style; its noon line is gone", "45", "90", "0", true,
         false, true},
        {"a declining wall on the equator: noon line and equinoctial line upright", "0", "45", "0",
         false, false, true},
        {"a south wall on the equator lies in the equator's plane", "0", "0", "0", false, true,
         true},
        {"a plane on the equator that holds the style", "0", "90", "30", true, false, false},
        {"a wall at the pole holds the style", "90", "45", "0", true, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        dial(c.latitude, c.declination, c.inclination);
        pressDati();
        const DialPlane plane = PlaneOf(c.latitude, c.declination, c.inclination);
        const PlaneAxes axes = AxesOf(plane);
        const Vec3 pole = PoleDirection(plane.phi);
        const double across = Dot(pole, axes.normal);
        EXPECT_EQ(std::fabs(across) < 1e-9, c.farC);
        EXPECT_EQ(std::fabs(across) > 1 - 1e-9, c.farP);
        EXPECT_EQ(SunAlongPlane(plane, 0, 0), c.farM);

        const std::vector<std::string> all = lines(app.form1);
        auto item = [&](const std::string& line, const std::string& label) {
            return WordAfter(lineStarting(all, line), label);
        };
        auto expectItem = [&](const std::string& line, const std::string& label, bool infinite) {
            const std::string word = item(line, label);
            EXPECT_EQ(word == "inf", infinite) << label << " " << word;
            EXPECT_LT(std::fabs(Val(word)), 1e6) << label << " " << word;
        };
        const bool farS = c.farM || std::fabs(Dot(pole, axes.y)) < 1e-9;
        expectItem("CM = ", "CM = ", c.farC || c.farP || c.farM);
        expectItem("CM = ", "MS = ", c.farM || farS);
        expectItem("CG = ", "CG = ", c.farC);
        expectItem("CG = ", "CP = ", c.farC || c.farP);
        expectItem("GP = ", "GP = ", c.farP);
        expectItem("GP = ", "PM = ", c.farP || c.farM);
        expectItem("CX = ", "CX = ", c.farC);
        expectItem("Distanza Centro Piede", "CG ", c.farC);
        if (!c.farC) {
            // C, where the polar axis through the tip meets the plane.
            const double reach = -plane.orthostyle / across;
            EXPECT_NEAR(Val(item("CG = ", "CG = ")),
                        std::fabs(reach) * std::hypot(Dot(pole, axes.x), Dot(pole, axes.y)), 1e-5);
        } else if (!c.farM) {
            // P is the foot, M the noon equinox shadow, S on the substyle
            // level with M.
            const PlanePoint M = ShadowPoint(plane, 0, 0);
            EXPECT_NEAR(Val(item("GP = ", "PM = ")), std::hypot(M.X, M.Y), 1e-5);
            if (!farS) {
                const double ux = Dot(pole, axes.x), uy = Dot(pole, axes.y);
                EXPECT_NEAR(Val(item("CM = ", "MS = ")), std::fabs(M.Y * ux / uy - M.X), 1e-5);
            }
            EXPECT_EQ(item("GP = ", "GP = "), "0.00000");
        }
    }
    // A horizontal plane's horizon lies at infinity.
    dial("45", "0", "90");
    pressDati();
    EXPECT_EQ(lineStarting(lines(app.form1), "ordinata orizzonte"), "ordinata orizzonte = inf ");
}

// The equivalent dial of a horizontal plane: the Italic and Babylonian
// lines of hour 12 cross at the noon shadow of the sun of declination
// 90 - latitude; at the pole that sun stands on the horizon.
TEST_F(CrossingsAtInfinityTest, EquivalentDialNoonCrossingOfTwelve) {
    const std::pair<const char*, const char*> kCases[] = {{"90", "inf"}, {"60", "0.57735"}};
    for (const auto& [latitude, printed] : kCases) {
        SCOPED_TRACE(latitude);
        dial(latitude, "0", "90");
        trasforma();
        pressDati();
        const std::string word =
            WordAfter(lineStarting(lines(app.form10), "ordinata ora 12 italica-babilonese"), "= ");
        EXPECT_EQ(word, printed);
        const DialPlane plane = PlaneOf(latitude, "0", "90");
        const double d = HalfPi - plane.phi;
        if (word == "inf") {
            EXPECT_TRUE(SunAlongPlane(plane, d, 0));
        } else {
            EXPECT_NEAR(std::fabs(Val(word)), std::fabs(ShadowPoint(plane, d, 0).Y), 1e-5);
        }
    }
}

// The Italic, Babylonian and temporary tables: a point on a solstice line
// prints "inf" where its sun's rays run along the plane; an intercept of
// the hour line with a chosen line, where the hour line through the two
// points runs parallel to it or lies at infinity; every other value is the
// one the two shadows give.
TEST_F(CrossingsAtInfinityTest, HourSystemTables) {
    enum class System { Italic, Babylonian, Temporary };
    struct Case {
        const char* why;
        System system;
        const char *latitude, *declination, *inclination;
        double hour;
        bool pointsAtInfinity;
        bool upright, level;  // no ordinate at x0, no abscissa at y0
    };
    const Case kCases[] = {
        {"Italic 12 at latitude 45: the prime vertical, a south wall's plane", System::Italic, "45",
         "0", "0", 12, true, true, true},
        {"Babylonian 12 likewise", System::Babylonian, "45", "0", "0", 12, true, true, true},
        {"Babylonian 12 at latitude 15 runs level at a tan 30", System::Babylonian, "15", "0", "0",
         12, false, false, true},
        {"Babylonian 12 at latitude 45 is upright on a wall facing east", System::Babylonian, "45",
         "90", "0", 12, false, true, false},
        {"the temporary noon line runs level on a plane facing west", System::Temporary, "45", "90",
         "30", 6, false, false, true},
        {"an ordinary Italic hour", System::Italic, "45", "0", "0", 15, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        dial(c.latitude, c.declination, c.inclination);
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        hours("12", "15");
        const ReportWindow* window = nullptr;
        switch (c.system) {
            case System::Italic:
                f.OptIta.setValue(true);
                window = &app.form9;
                break;
            case System::Babylonian:
                f.OptBab.setValue(true);
                window = &app.form4;
                break;
            case System::Temporary:
                f.OptTEMP.setValue(true);
                window = &app.form3;
                break;
        }
        const DialPlane plane = PlaneOf(c.latitude, c.declination, c.inclination);
        // The two suns of the hour, winter then summer.
        std::vector<PlanePoint> points;
        std::vector<Vec3> suns;
        for (const double d : {-kSolstice, kSolstice}) {
            const double H0 = std::acos(-std::tan(plane.phi) * std::tan(d));
            const double h = c.hour * M_PI / 12;
            const double t = c.system == System::Italic       ? H0 + h - 2 * M_PI
                             : c.system == System::Babylonian ? -H0 + h
                                                              : H0 * (c.hour / 6 - 1);
            suns.push_back(SunDirection(plane.phi, d, t));
            EXPECT_EQ(SunAlongPlane(plane, d, t), c.pointsAtInfinity);
            points.push_back(ShadowPoint(plane, d, t));
        }
        char hourText[8];
        std::snprintf(hourText, sizeof hourText, "%05.2f", c.hour);
        const auto rows = rowsStarting(*window, hourText);
        ASSERT_GE(rows.size(), 1u);
        if (c.system != System::Temporary) {
            // Table 1: the winter and the summer point.
            ASSERT_EQ(rows[0].size(), 5u);
            for (int k = 0; k < 4; ++k) {
                const PlanePoint& p = points[k / 2];
                if (c.pointsAtInfinity) {
                    EXPECT_EQ(rows[0][k + 1], "inf");
                } else {
                    EXPECT_NEAR(Val(rows[0][k + 1]), k % 2 == 0 ? p.X : p.Y, 0.51e-4);
                }
            }
        }
        // The first table of chosen lines: x0, y at x0, y0, x at y0.
        const std::vector<std::string>& row = rows[c.system == System::Temporary ? 0 : 1];
        ASSERT_EQ(row.size(), 5u);
        // The hour line's plane through the tip: its normal tells how the
        // line lies on the dial.
        const PlaneAxes axes = AxesOf(plane);
        const Vec3 n{suns[0].n * suns[1].u - suns[0].u * suns[1].n,
                     suns[0].u * suns[1].e - suns[0].e * suns[1].u,
                     suns[0].e * suns[1].n - suns[0].n * suns[1].e};
        const double size = std::sqrt(Dot(n, n));
        EXPECT_EQ(std::fabs(Dot(n, axes.y)) < 1e-9 * size, c.upright);
        EXPECT_EQ(std::fabs(Dot(n, axes.x)) < 1e-9 * size, c.level);
        const int decimals = c.system == System::Temporary ? 5 : 4;
        const PlanePoint w = points[0], su = points[1];
        if (c.upright) {
            EXPECT_EQ(row[2], "inf");
        } else {
            EXPECT_NEAR(Val(row[2]),
                        CutDown(w.Y + (-0.5 - w.X) * (su.Y - w.Y) / (su.X - w.X), decimals),
                        1.1 * std::pow(10.0, -decimals));
        }
        if (c.level) {
            EXPECT_EQ(row[4], "inf");
        } else {
            EXPECT_NEAR(Val(row[4]),
                        CutDown(w.X + (0.4 - w.Y) * (su.X - w.X) / (su.Y - w.Y), decimals),
                        1.1 * std::pow(10.0, -decimals));
        }
    }
}

// The spherical-trigonometry table: a point prints "inf" where its sun's
// rays run along the plane, beside the shadows that exist.
TEST_F(CrossingsAtInfinityTest, SphericalTrigonometryTable) {
    struct Case {
        const char *why, *latitude, *declination, *inclination, *hour;
    };
    const Case kCases[] = {
        {"a plane on the equator holds the style and the suns of 10 o'clock", "0", "90", "30",
         "10.00"},
        {"the noon sun of 20 degrees stands in a plane facing north", "45", "180", "25", "12.00"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        dial(c.latitude, c.declination, c.inclination);
        // The table runs its hour angles from the last hour's back to the
        // first's, each hour at 12 + t / 15.
        hours("10", "14");
        chooseIntercepts();
        const DialPlane plane = PlaneOf(c.latitude, c.declination, c.inclination);
        int infinite = 0;
        for (const std::vector<std::string>& row : rowsStarting(app.form6, c.hour)) {
            ASSERT_EQ(row.size(), 9u);
            const double t = Val(row[1]) * kRad, delta = Val(row[8]) * kRad;
            for (int k = 0; k < 4; ++k) {
                const double d = k < 2 ? -delta : delta;
                if (SunAlongPlane(plane, d, t)) {
                    EXPECT_EQ(row[2 + k], "inf");
                    ++infinite;
                } else {
                    const PlanePoint p = ShadowPoint(plane, d, t);
                    EXPECT_NEAR(Val(row[2 + k]), k % 2 == 0 ? p.X : p.Y, 0.51e-4);
                }
            }
        }
        EXPECT_GT(infinite, 0);
    }
}

// The analytic-geometry table: on a wall facing due west the noon sun of
// every declination stands in the wall's plane, so every point of the noon
// line lies at infinity.
TEST_F(CrossingsAtInfinityTest, AnalyticGeometryTableNoonOfAWallFacingWest) {
    dial("45", "90", "0");
    hours("11", "12");
    dayLine("23.445");
    tick(f.ckFunzione, false);
    f.OptInter.setValue(true);
    const DialPlane plane = PlaneOf("45", "90", "0");
    const auto noon = rowsStarting(app.form7, "12.00");
    ASSERT_EQ(noon.size(), 4u);
    for (const std::vector<std::string>& row : noon) {
        const double d = Val(row.back()) * kRad;
        EXPECT_TRUE(SunAlongPlane(plane, d, 0) && SunAlongPlane(plane, -d, 0));
        EXPECT_EQ(std::vector<std::string>(row.begin() + 2, row.begin() + 6),
                  std::vector<std::string>(4, "inf"));
    }
    for (const std::vector<std::string>& row : rowsStarting(app.form7, "11.00")) {
        EXPECT_EQ(std::count(row.begin(), row.end(), "inf"), 0);
    }
}

// The day-line table: a vertical line along the asymptote of a day line
// through the zenith meets it at infinity, where the shadows of that sun
// run off as it nears the zenith; the other day lines cross it where their
// shadows do.
TEST_F(CrossingsAtInfinityTest, DayLineTableAlongAnAsymptote) {
    struct Case {
        const char *latitude, *declination, *x;
        int pair;  // of the day line through the zenith (0 the solstices)
    };
    const Case kCases[] = {{"23.445", "-45", "-1", 0}, {"20", "90", "0", 1}};
    const double declinations[] = {23.445, 20, 11.5, 23.445};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.latitude);
        dial(c.latitude, c.declination, "0");
        dayLine("23.445");
        type({{&f.txtMinus, c.x}, {&f.txtMax, c.x}});
        f.Option1.setValue(true);
        const DialPlane plane = PlaneOf(c.latitude, c.declination, "0");
        // Near noon the sun nears the zenith and its shadow runs off along
        // the vertical through x.
        for (const double t : {-1e-5, 1e-5}) {
            const PlanePoint p = ShadowPoint(plane, Val(c.latitude) * kRad, t);
            EXPECT_NEAR(p.X, Val(c.x), 1e-3);
            EXPECT_GT(std::fabs(p.Y), 1e3);
        }
        const std::vector<std::string> all = lines(app.form8);
        const std::string row = all[all.size() - 1].empty() ? all[all.size() - 2] : all.back();
        for (int pair = 0; pair < 4; ++pair) {
            SCOPED_TRACE(pair);
            std::vector<double> printed;
            for (const int zone : {1 + 2 * pair, 2 + 2 * pair}) {
                const std::string cell = ZoneCell(row, zone);
                if (!cell.empty() && cell != "inf") {
                    printed.push_back(Val(cell));
                }
            }
            const bool throughZenith = declinations[pair] == Val(c.latitude);
            EXPECT_EQ(ZoneCell(row, 1 + 2 * pair) == "inf", throughZenith) << row;
            const std::vector<double> physical =
                DayLineOrdinatesAt(plane, declinations[pair] * kRad, Val(c.x));
            ASSERT_EQ(printed.size(), physical.size()) << row;
            for (std::size_t k = 0; k < printed.size(); ++k) {
                EXPECT_NEAR(printed[k], physical[k], 0.51e-4) << row;
            }
        }
    }
}

// The hour-line reports' rows: the hour line's crossing with the chosen
// horizontal line prints "inf" where the line runs level, with the vertical
// one where it runs upright, and every cell where it lies at infinity (the
// suns of its hour in the plane); the crossings that exist are where the
// shadows of the hour put the line.
TEST_F(CrossingsAtInfinityTest, HourLineReportRows) {
    struct Case {
        const char *why, *latitude, *declination, *inclination, *hour;
        bool atInfinity, upright, level;
    };
    const Case kCases[] = {
        {"at the pole a wall holds the style; the suns of 9 stand in its plane", "90", "45", "0",
         "09.00", true, true, true},
        {"at the pole the hour lines of a wall are upright", "90", "45", "0", "10.00", false, true,
         false},
        {"the noon line of a plane facing west runs level", "15", "90", "30", "12.00", false, false,
         true},
        {"on the equator the noon suns stand in a wall facing west", "0", "90", "0", "12.00", true,
         true, true},
        {"an ordinary hour", "45", "30", "0", "10.00", false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        dial(c.latitude, c.declination, c.inclination);
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        hours("9", "12");
        chooseHourLines();
        const DialPlane plane = PlaneOf(c.latitude, c.declination, c.inclination);
        const double t = (Val(c.hour) - 12) * 15 * kRad;
        const Vec3 w = SunDirection(plane.phi, -kSolstice, t);
        const Vec3 su = SunDirection(plane.phi, kSolstice, t);
        const Vec3 n{w.n * su.u - w.u * su.n, w.u * su.e - w.e * su.u, w.e * su.n - w.n * su.e};
        const PlaneAxes axes = AxesOf(plane);
        const double nx = std::fabs(Dot(n, axes.x)), ny = std::fabs(Dot(n, axes.y));
        EXPECT_EQ(nx < 1e-9 && ny < 1e-9, c.atInfinity);
        EXPECT_EQ(ny < 1e-9, c.upright);
        EXPECT_EQ(nx < 1e-9, c.level);

        // The window keeps earlier reports above the last; its first
        // table's row comes before the second table's.
        const auto rows = rowsStarting(app.form2, c.hour);
        ASSERT_GE(rows.size(), 2u);
        const std::vector<std::string>& row = rows[rows.size() - 2];
        ASSERT_EQ(row.size(), 12u);
        const PlanePoint a = ShadowPoint(plane, -kSolstice, t),
                         b = ShadowPoint(plane, kSolstice, t);
        if (c.level || c.atInfinity) {
            EXPECT_EQ(row[1], "inf");
        } else {
            EXPECT_NEAR(Val(row[1]), CutDown(a.X + (0.4 - a.Y) * (b.X - a.X) / (b.Y - a.Y), 4),
                        1.1e-4);
        }
        if (c.upright || c.atInfinity) {
            EXPECT_EQ(row[4], "inf");
        } else {
            EXPECT_NEAR(Val(row[4]), CutDown(a.Y + (-0.5 - a.X) * (b.Y - a.Y) / (b.X - a.X), 4),
                        1.1e-4);
        }
        if (c.atInfinity) {
            EXPECT_EQ(std::vector<std::string>(row.begin() + 5, row.end() - 1),
                      std::vector<std::string>(6, "inf"));
        }
    }
}

// The hour-line reports' lines after the tables: on the equator a wall
// facing north lies in the equator's plane (its style square to it), so P
// and the equinoctial line lie at infinity; at the pole an inclined plane's
// equinoctial line runs level and its substyle upright, and meet no chosen
// line of their own direction.
TEST_F(CrossingsAtInfinityTest, HourLineReportLinesAtInfinity) {
    dial("0", "180", "0");
    chooseHourLines();
    const DialPlane north = PlaneOf("0", "180", "0");
    EXPECT_NEAR(std::fabs(Across(north, PoleDirection(0))), 1, 1e-9);
    std::vector<std::string> all = lines(app.form2);
    EXPECT_EQ(WordAfter(lineStarting(all, "La retta equinoziale"), "xel ="), "inf");
    EXPECT_EQ(WordAfter(lineStarting(all, "CG = "), "CG = "), "0");
    EXPECT_EQ(WordAfter(lineStarting(all, "CG = "), "CP = "), "inf");
    EXPECT_EQ(WordAfter(lineStarting(all, "CG = "), "GP = "), "inf");

    dial("90", "45", "30");
    chosenLines("-0.5", "0.4", "0.6", "-0.8");
    chooseHourLines();
    const DialPlane pole = PlaneOf("90", "45", "30");
    EXPECT_NEAR(ShadowPoint(pole, 0, 0).Y, ShadowPoint(pole, 0, Pi / 3).Y, 1e-9);
    EXPECT_NEAR(Dot(PoleDirection(pole.phi), AxesOf(pole).x), 0, 1e-9);
    all = lines(app.form2);
    for (const char* line :
         {"Ordinata retta equin.ale a scelta y0", "Ordinata retta equin.ale a scelta y2"}) {
        EXPECT_EQ(WordAfter(lineStarting(all, line), "Ascissa relativa x ="), "inf") << line;
    }
    for (const char* line :
         {"Ascissa retta sustilare a scelta x0", "Ascissa retta sustilare a scelta x3"}) {
        EXPECT_EQ(WordAfter(lineStarting(all, line), "Ordinata relativa y ="), "inf") << line;
    }
    // The level equinoctial line crosses a vertical one at its own height.
    EXPECT_NEAR(Val(WordAfter(lineStarting(all, "Ascissa retta equinoziale a scelta x0"),
                              "Ordinata relativa y =")),
                ShadowPoint(pole, 0, 0).Y, 1e-5);
}

// A plane that holds the polar style (a wall at the pole, a wall facing due
// east or west, a plane on the equator turned to the east or west) has its
// centre at infinity; its hour lines are not. Each row's crossings lie on
// the line through that hour's shadows, and the differences between the
// distances from the centre are the spans between the shadows along the
// hour line; each printed as by the plane that barely misses holding the
// style (at the pole, the wall just short of it), so the row is their
// limit and no rounding residue of the rounded pi picks a side.
TEST_F(CrossingsAtInfinityTest, RowsOfAPlaneThatHoldsTheStyle) {
    struct Case {
        const char *latitude, *declination, *inclination;
        // Planes turned a thousandth of a degree from it; a neighbour
        // that does not print the same column order is not its side.
        std::vector<std::array<const char*, 3>> neighbours;
    };
    const Case kCases[] = {
        {"90", "45", "0", {{"89.999", "45", "0"}}},
        {"90", "150", "0", {{"89.999", "150", "0"}}},
        {"90", "-30", "0", {{"89.999", "-30", "0"}}},
        {"90", "90", "0", {{"90", "89.999", "0"}, {"90", "90.001", "0"}}},
        {"45", "90", "0", {{"45", "89.999", "0"}, {"45", "90.001", "0"}}},
        {"45", "-90", "0", {{"45", "-89.999", "0"}, {"45", "-90.001", "0"}}},
        {"0", "90", "0", {{"0", "89.999", "0"}, {"0", "90.001", "0"}}},
        {"0", "-90", "0", {{"0", "-89.999", "0"}, {"0", "-90.001", "0"}}},
        {"0", "90", "30", {{"0", "89.999", "30"}, {"0", "90.001", "30"}}},
        {"45", "0", "45", {{"44.999", "0", "45"}, {"45.001", "0", "45"}}},
        {"30", "180", "-60", {{"29.999", "180", "-60"}, {"30.001", "180", "-60"}}},
    };
    const char* const kHours[] = {"07.00", "09.00", "10.00", "14.00", "15.00", "17.00"};
    // The first table of the last report: the day line of its first
    // distance column ("se" or "si") and its row of each hour.
    struct Table {
        std::string first;
        std::vector<std::vector<std::string>> rows;
        std::string PM, MS;
    };
    auto firstTable = [&](const std::array<const char*, 3>& p) {
        app.form2.unload();
        dial(p[0], p[1], p[2]);
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        hours("6", "18");
        chooseHourLines();
        Table table;
        std::vector<std::vector<std::string>> headers;
        for (const std::string& line : lines(app.form2)) {
            const std::vector<std::string> words = Words(line);
            if (std::find(words.begin(), words.end(), "se-si") != words.end()) {
                headers.push_back(words);
            }
        }
        // Each table has an Italian and a French header line.
        if (headers.size() >= 4) {
            const std::vector<std::string>& italian = headers[headers.size() - 4];
            const auto at = std::find(italian.begin(), italian.end(), "se-si");
            table.first = *(at - 2);
        }
        for (const char* hour : kHours) {
            const auto rows = rowsStarting(app.form2, hour);
            table.rows.push_back(rows.size() >= 2 ? rows[rows.size() - 2]
                                                  : std::vector<std::string>{});
        }
        const std::string centreLine = LastLineStarting(lines(app.form2), "CM = ");
        table.PM = WordAfter(centreLine, "PM = ");
        table.MS = WordAfter(centreLine, "MS = ");
        return table;
    };
    // A cell's value: "inf" is infinite.
    auto value = [](const std::string& cell) { return cell == "inf" ? kAtInfinity : Val(cell); };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.declination + " " + c.inclination);
        const DialPlane plane = PlaneOf(c.latitude, c.declination, c.inclination);
        const double styleAcross = Across(plane, PoleDirection(plane.phi));
        ASSERT_LT(std::fabs(styleAcross), 1e-9);
        const Table table = firstTable({c.latitude, c.declination, c.inclination});
        ASSERT_TRUE(table.first == "se" || table.first == "si") << table.first;
        // The neighbours on the side the columns' order takes.
        std::vector<Table> sides;
        for (const auto& n : c.neighbours) {
            Table side = firstTable(n);
            if (side.first == table.first) {
                sides.push_back(std::move(side));
            }
        }
        ASSERT_FALSE(sides.empty());
        // P the foot, M where the vertical through the centre meets the
        // equinoctial line, S on the substyle level with M: at infinity
        // with the centre unless the style's trace runs upright. (On the
        // equator a wall that misses the style has no M to print.)
        for (const Table& side : sides) {
            for (const auto& [exact, near] : {std::pair{table.PM, side.PM}, {table.MS, side.MS}}) {
                if (near.empty()) {
                    continue;
                }
                if (exact == "inf") {
                    EXPECT_GT(std::fabs(Val(near)), 1000) << near;
                } else {
                    EXPECT_NEAR(Val(exact), Val(near), 1e-3);
                }
            }
        }
        for (std::size_t h = 0; h < std::size(kHours); ++h) {
            SCOPED_TRACE(kHours[h]);
            const std::vector<std::string>& row = table.rows[h];
            ASSERT_EQ(row.size(), 12u);
            const double t = (Val(kHours[h]) - 12) * 15 * kRad;
            if (SunAlongPlane(plane, 0, t)) {
                // The suns of the hour run along the plane: so does their
                // line, at infinity.
                EXPECT_EQ(std::vector<std::string>(row.begin() + 4, row.end() - 1),
                          std::vector<std::string>(7, "inf"));
                EXPECT_EQ(row[1], "inf");
                continue;
            }
            // The shadows of the solstices and the equinox, the suns
            // behind the plane among them: the hour line runs through all.
            const PlanePoint a = ShadowPoint(plane, -kSolstice, t),
                             b = ShadowPoint(plane, kSolstice, t), e = ShadowPoint(plane, 0, t);
            const double dx = b.X - a.X, dy = b.Y - a.Y;
            if (std::fabs(dy) > 1e-6) {
                EXPECT_NEAR(value(row[1]), CutDown(a.X + (0.4 - a.Y) * dx / dy, 4), 1.1e-4);
            } else {
                EXPECT_EQ(row[1], "inf");
            }
            if (std::fabs(dx) > 1e-6) {
                EXPECT_NEAR(value(row[4]), CutDown(a.Y + (-0.5 - a.X) * dy / dx, 4), 1.1e-4);
            } else {
                EXPECT_EQ(row[4], "inf");
            }
            for (const int distance : {5, 6, 8}) {
                EXPECT_EQ(row[distance], "inf");
            }
            EXPECT_NEAR(std::fabs(value(row[7])), std::hypot(dx, dy), 1.1e-4);
            EXPECT_NEAR(std::fabs(value(row[9])), std::hypot(b.X - e.X, b.Y - e.Y), 1.1e-4);
            EXPECT_NEAR(std::fabs(value(row[10])), std::hypot(a.X - e.X, a.Y - e.Y), 1.1e-4);

            // Its limit: the neighbours print the same differences, signs
            // and all.
            for (const Table& side : sides) {
                const std::vector<std::string>& near = side.rows[h];
                ASSERT_EQ(near.size(), 12u);
                for (const int difference : {7, 9, 10}) {
                    EXPECT_NEAR(value(row[difference]), value(near[difference]), 3e-4)
                        << difference;
                }
            }
        }
    }
}

// Each printer twin (the print menu of a window that shows no report)
// prints the same "inf" as its window.
TEST_F(CrossingsAtInfinityTest, PrinterTwinsPrintTheSameInf) {
    struct Case {
        const char *latitude, *declination, *inclination;
        OptionButton* choice;  // none for "Dati"
        ReportWindow* window;
        MenuItem* print;
    };
    const Case kCases[] = {
        {"45", "90", "0", nullptr, &app.form1, &app.form1.menuFond},
        {"45", "0", "0", &f.OptIta, &app.form9, &app.form9.mnuStammpa},
        {"45", "0", "0", &f.OptBab, &app.form4, &app.form4.mnubabprint},
        {"45", "90", "30", &f.OptTEMP, &app.form3, &app.form3.mnustampat},
        {"0", "90", "30", &f.OptInter, &app.form6, &app.form6.mnu_Print},
        {"45", "90", "0", &f.OptInter, &app.form7, &app.form7.menustampa},
        {"23.445", "-45", "0", &f.Option1, &app.form8, &app.form8.menuprinta},
        {"90", "45", "0", &f.optHorae, &app.form2, &app.form2.mnuPrinta},
    };
    // The lines that print "inf", as words.
    auto infinite = [](const std::vector<std::string>& all) {
        std::vector<std::vector<std::string>> found;
        for (const std::string& line : all) {
            const std::vector<std::string> words = Words(line);
            if (std::find(words.begin(), words.end(), "inf") != words.end()) {
                found.push_back(words);
            }
        }
        return found;
    };
    int document = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.window->name());
        dial(c.latitude, c.declination, c.inclination);
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        hours("9", "14");
        type({{&f.txtMinus, "-1"}, {&f.txtMax, "-0.9"}});
        if (c.choice != nullptr) {
            c.choice->setValue(true);
        } else {
            pressDati();
        }
        const auto shown = infinite(lines(*c.window));
        ShowingNoReport(*c.window);
        c.print->userClick();
        const auto printed = infinite(printedLines(document++));
        ASSERT_FALSE(printed.empty());
        // The window showed earlier tables above the last.
        ASSERT_GE(shown.size(), printed.size());
        EXPECT_EQ(printed,
                  decltype(shown)(shown.end() - static_cast<std::ptrdiff_t>(printed.size()),
                                  shown.end()));
    }
}

}  // namespace
}  // namespace merivane::testing
