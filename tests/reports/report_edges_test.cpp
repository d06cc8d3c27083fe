// The hour-line reports at and near the edges of the geometry, read back as
// printed against the tip's shadow: a plane whose centre lies too far off
// for its digits, planes at the pole, planes turned upside down and planes
// on the equator facing due east or west. And every such edge prints what
// the planes a thousandth of a degree beside it print.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "hour_line_fixture.h"
#include "hour_line_rows.h"
#include "report_physics.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"

namespace merivane::testing {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The numbers of a report line and its text with them taken out.
struct LineNumbers {
    std::string skeleton;
    std::vector<std::string> numbers;
};

LineNumbers NumbersOf(const std::string& line) {
    static const std::regex number(R"(-?\d*\.?\d+(?:E[-+]\d+)?|inf)");
    LineNumbers out;
    std::size_t last = 0;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
         it != std::sregex_iterator(); ++it) {
        out.skeleton += line.substr(last, it->position() - last) + "#";
        out.numbers.push_back(it->str());
        last = it->position() + it->length();
    }
    out.skeleton += line.substr(last);
    // Blanks pad the numbers to their print zones.
    out.skeleton.erase(std::remove(out.skeleton.begin(), out.skeleton.end(), ' '),
                       out.skeleton.end());
    return out;
}

// A unit of the last digit a number is printed to.
double LastDigit(const std::string& text) {
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 1 : std::pow(10.0, -double(text.size() - point - 1));
}

class ReportEdges : public HourLineTest {
protected:
    std::vector<std::string> hourLineReport(const Typed& p) {
        dial(p.latitude, p.declination, p.inclination);
        chosenLines("0.5", "-0.7", "0.6", "-0.8");
        crossings("0.6", "-0.3", "-0.5", "-0.8");
        hours("0", "24");
        dayLine("23.445");
        app.form2.unload();
        chooseHourLines();
        return lines(app.form2);
    }
};

// Near a plane that holds the polar style the centre lies more than 10^4
// orthostyles off: the crossings come from the suns' shadows and keep their
// digits. An inclined plane facing north-north-west, a south face leaning
// back nearly onto the style, and walls facing nearly due west.
TEST_F(ReportEdges, CrossingsKeepTheirDigitsWhereTheCentreIsFar) {
    for (const Typed& p : {Typed{"60", "179.9", "150"}, Typed{"45", "0", "44.995"},
                           Typed{"30", "89.995", "0"}, Typed{"50", "-89.995", "0"}}) {
        SCOPED_TRACE(Name(p));
        // The plane and its hours as the program takes them, with its
        // ten-digit pi: far off, a crossing moves with the square of its
        // distance.
        const DialPlane plane{Val(p.latitude) * Pi / 180, Val(p.declination) * Pi / 180,
                              Val(p.inclination) * Pi / 180, 1};
        ASSERT_GT(std::hypot(CentreOf(plane).X, CentreOf(plane).Y), 1e4);
        const HourTable table = FirstTable(hourLineReport(p));
        for (const std::string& row : table.rows) {
            const std::vector<std::string> words = Words(row);
            const double t = (Val(words[0]) - 12) * 15 * Pi / 180;
            const PlanePoint a = ShadowPoint(plane, 20 * kDegree, t);
            const PlanePoint b = ShadowPoint(plane, -20 * kDegree, t);
            const std::optional<PlanePoint> atY0 = Meet(a, b, {0, kY0}, {1, kY0});
            const std::optional<PlanePoint> atX0 = Meet(a, b, {kX0, 0}, {kX0, 1});
            if (atY0 && std::fabs(atY0->X) < 1e3) {
                ExpectPrinted(words[1], atY0->X, 4, Printed::Cut, row);
            }
            if (atX0 && std::fabs(atX0->Y) < 1e3) {
                ExpectPrinted(words[4], atX0->Y, 4, Printed::Cut, row);
            }
        }
    }
}

// At the pole every row is the sky's: the hour lines, not mirrored, and the
// distances along them. The report of the equivalent dial prints the wall's
// declination and its cuts with the line x = 0.
TEST_F(ReportEdges, PlanesAtThePole) {
    for (const Typed& p :
         {Typed{"90", "45", "30"}, Typed{"90", "-120", "60"}, Typed{"90", "0", "30"}}) {
        SCOPED_TRACE(Name(p));
        ExpectRowsOfTheSky(PlaneOf(p), hourLineReport(p));
    }
    for (const Typed& p :
         {Typed{"90", "45", "30"}, Typed{"-90", "45", "30"}, Typed{"90", "-120", "60"}}) {
        SCOPED_TRACE(Name(p));
        dial(p.latitude, p.declination, p.inclination);
        trasforma();
        pressDati();
        const std::vector<std::string> report = lines(app.form10);
        const double wallLatitude = Val(WordAfter(LineWith(report, "latitudine f1 = "), "= "));
        const std::string wallDeclination =
            WordAfter(LineWith(report, "declinazione d1 = "), "= ");
        ASSERT_NE(wallDeclination, "");
        const double deltaLambda =
            Val(WordAfter(LineWith(report, "delta lambda per ora vera locale = "), "= ")) * kDegree;
        // The wall printed carries the plane's shadows.
        const DialPlane plane = PlaneOf(p);
        const DialPlane wall{std::fabs(wallLatitude) * kDegree, Val(wallDeclination) * kDegree, 0,
                             1};
        for (const double t : {-1.0, 0.3, 1.1}) {
            const PlanePoint onPlane = ShadowPoint(plane, 0.2, t);
            const PlanePoint onWall = ShadowPoint(wall, 0.2, t + deltaLambda);
            if (std::hypot(onPlane.X, onPlane.Y) < 20) {
                EXPECT_NEAR(onWall.X, onPlane.X, 1e-3) << t;
                EXPECT_NEAR(onWall.Y, onPlane.Y, 1e-3) << t;
            }
        }
        const std::string label = "Ordinate delle intersezioni dei solstizi con la retta x = 0 ";
        const std::string cut = LineWith(report, label);
        ASSERT_NE(cut, "");
        std::vector<double> physical = DayLineOrdinatesAt(plane, kSolsticeDeclination, 0);
        std::vector<double> printed;
        std::istringstream values(cut.substr(label.size()));
        for (std::string word; values >> word;) {
            if (word != "m") {
                printed.push_back(Val(word));
            }
        }
        std::sort(printed.begin(), printed.end());
        ASSERT_EQ(printed.size(), physical.size()) << cut;
        for (std::size_t k = 0; k < printed.size(); ++k) {
            EXPECT_NEAR(printed[k], physical[k], 0.6e-5) << cut;
        }
    }
}

// A plane turned upside down (inclination exactly 180 degrees) is the wall
// of the opposite face: its rows are the sky's as those of 179.9 are.
TEST_F(ReportEdges, PlanesTurnedUpsideDown) {
    for (const Typed& p :
         {Typed{"45", "30", "180"}, Typed{"60", "-120", "180"}, Typed{"20", "0", "180"}}) {
        SCOPED_TRACE(Name(p));
        ExpectRowsOfTheSky(PlaneOf(p), hourLineReport(p));
    }
}

// On the equator a plane facing due east or west holds the polar style
// level: its equinoctial line stands upright through the foot (0 at every
// chosen horizontal line, none at a vertical one), its substyle lies level
// through the foot (0 at every chosen vertical line, none at a horizontal
// one), the substyle's angle is the quarter turn, and every row is the
// sky's.
TEST_F(ReportEdges, EquatorPlanesFacingEastOrWest) {
    for (const Typed& p :
         {Typed{"0", "90", "30"}, Typed{"0", "-90", "30"}, Typed{"0", "90", "150"}}) {
        SCOPED_TRACE(Name(p));
        crossings("0.6", "0", "-0.5", "-0.8");
        const std::vector<std::string> report = hourLineReport(p);
        ExpectRowsOfTheSky(PlaneOf(p), report);

        const DialPlane plane = PlaneOf(p);
        const PlaneAxes axes = AxesOf(plane);
        const Vec3 pole = PoleDirection(plane.phi);
        const PlanePoint e1 = ShadowPoint(plane, 0, -0.4), e2 = ShadowPoint(plane, 0, 0.4);
        const PlanePoint s1{0, 0}, s2{Dot(pole, axes.x), Dot(pole, axes.y)};
        // Where a line (through a and b) crosses x = xL (its ordinate) or
        // y = yL (its abscissa); none where it runs parallel.
        auto crossing = [](PlanePoint a, PlanePoint b, bool atX, double value) {
            const std::optional<PlanePoint> p =
                atX ? Meet(a, b, {value, 0}, {value, 1}) : Meet(a, b, {0, value}, {1, value});
            return p ? (atX ? p->Y : p->X) : kInfinity;
        };
        struct Block {
            const char* label;
            PlanePoint a, b;
            bool atX;
            double value;
        };
        const Block blocks[] = {
            {"Ascissa retta equinoziale a scelta x0 =", e1, e2, true, 0.5},
            {"Ordinata retta equin.ale a scelta y0 =", e1, e2, false, -0.7},
            {"Ascissa retta equinoziale a scelta x2 =", e1, e2, true, 0.6},
            {"Ordinata retta equin.ale a scelta y2 =", e1, e2, false, 0},
            {"Ascissa retta sustilare a scelta x0 =", s1, s2, true, 0.5},
            {"Ordinata retta sust.re a scelta y0 =", s1, s2, false, -0.7},
            {"Ascissa retta sustilare a scelta x3 =", s1, s2, true, -0.5},
            {"Ordinata retta sust.re a scelta y3 =", s1, s2, false, -0.8},
        };
        for (const Block& block : blocks) {
            const std::string line = LineWith(report, block.label);
            const std::string label = block.atX ? "Ordinata relativa y =" : "Ascissa relativa x =";
            const double physical = crossing(block.a, block.b, block.atX, block.value);
            const std::string printed = WordAfter(line, label);
            if (std::isinf(physical)) {
                EXPECT_EQ(printed, "inf") << line;
            } else {
                ExpectPrintedExactly(printed, physical, line);
            }
        }
        const std::string sigma = LineWith(report, "sigma =");
        ASSERT_NE(sigma, "");
        ExpectPrintedAngle(NumbersOf(sigma).numbers.at(1), std::atan2(-s2.X, s2.Y) / kDegree, 5,
                           sigma, 180);
    }
}

// "Dati" of an inclined plane on the equator facing due east or west, which
// holds the polar style: its substyle is level, pointing to the side where
// the centre of the planes just north of it runs off to infinity (the
// style rises over them by the latitude times sin i), so its angle is the
// one those planes print in the limit, in the report's two lines that give
// it.
TEST_F(ReportEdges, DialDataOfEquatorPlanesFacingEastOrWest) {
    struct Case {
        Typed plane;
        const char* angle;  // degrees, as printed
    };
    const Case cases[] = {
        {{"0", "90", "150"}, "-90.00000"}, {{"0", "-90", "150"}, "90.00000"},
        {{"0", "90", "-30"}, "90.00000"},  {{"0", "-90", "-150"}, "-90.00000"},
        {{"0", "90", "30"}, "-90.00000"},
    };
    auto printed = [this](const Typed& p) {
        dial(p.latitude, p.declination, p.inclination);
        pressDati();
        const std::vector<std::string> report = lines(app.form1);
        const std::string sigma = LineWith(report, "sigma = ");
        return std::pair{WordAfter(LineWith(report, "Angolo sustilare "), "Angolo sustilare "),
                         WordAfter(sigma, "rad   ; ")};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane));
        const auto [angle, sigma] = printed(c.plane);
        EXPECT_EQ(angle, c.angle);
        EXPECT_EQ(sigma, c.angle);
        const std::string beside =
            printed({"0.001", c.plane.declination, c.plane.inclination}).first;
        EXPECT_NEAR(Val(beside), Val(c.angle), 0.002) << beside;
    }
}

// A plane on an edge prints what the planes beside it print: every line they
// print, and every number where theirs are finite and change smoothly (the
// value at the edge read off the line through the two, to their printed
// digits), "inf" where both print "inf".
TEST_F(ReportEdges, EdgesPrintWhatTheirNeighboursPrint) {
    enum class Report { HourLines, EquivalentDial };
    struct Edge {
        const char* what;
        Report report;
        Typed edge, first, second;
        double firstOffset, secondOffset;  // degrees from the edge
    };
    // clang-format off
    const Edge edges[] = {
        // Its centre runs off along the style's upright trace as the plane
        // leans either way; turned off its meridian, the trace turns too and
        // M runs off with the centre.
        {"a plane that holds the style", Report::HourLines,
         {"60", "180", "150"}, {"60", "180", "149.999"}, {"60", "180", "150.001"}, -0.001, 0.001},
        {"a plane facing south reclined past the vertical", Report::EquivalentDial,
         {"45", "0", "150"}, {"45", "0.001", "150"}, {"45", "-0.001", "150"}, 0.001, -0.001},
        {"the same in the south", Report::EquivalentDial,
         {"-45", "0", "150"}, {"-45", "0.001", "150"}, {"-45", "-0.001", "150"}, 0.001, -0.001},
        // Only one side of the pole is a latitude.
        {"the pole", Report::HourLines,
         {"90", "45", "30"}, {"89.999", "45", "30"}, {"89.998", "45", "30"}, -0.001, -0.002},
        {"the pole, equivalent dial", Report::EquivalentDial,
         {"90", "45", "30"}, {"89.999", "45", "30"}, {"89.998", "45", "30"}, -0.001, -0.002},
        {"the south pole, equivalent dial", Report::EquivalentDial,
         {"-90", "45", "30"}, {"-89.999", "45", "30"}, {"-89.998", "45", "30"}, -0.001, -0.002},
        {"upside down", Report::HourLines,
         {"45", "30", "180"}, {"45", "30", "179.999"}, {"45", "30", "180.001"}, -0.001, 0.001},
        {"upside down, equivalent dial", Report::EquivalentDial,
         {"45", "30", "180"}, {"45", "30", "179.999"}, {"45", "30", "180.001"}, -0.001, 0.001},
        // Two edges meet here: a plane beside it faces a little off west, or
        // stands a little off the equator. The centre runs off at a height
        // that depends on which (a tan i, or -a / tan i) and prints "inf";
        // every value that both give alike is checked.
        {"the equator facing west", Report::HourLines,
         {"0", "90", "30"}, {"0", "89.999", "30"}, {"0.001", "90", "30"}, -0.001, 0.001},
        {"the equator facing east, face down", Report::HourLines,
         {"0", "-90", "150"}, {"0", "-89.999", "150"}, {"0.001", "-90", "150"}, -0.001, 0.001},
    };
    // clang-format on
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        auto print = [&](const Typed& p) {
            if (e.report == Report::HourLines) {
                return hourLineReport(p);
            }
            dial(p.latitude, p.declination, p.inclination);
            trasforma();
            pressDati();
            return lines(app.form10);
        };
        const std::vector<std::string> edge = print(e.edge);
        const std::vector<std::string> first = print(e.first);
        const std::vector<std::string> second = print(e.second);
        ASSERT_EQ(edge.size(), first.size());
        ASSERT_EQ(edge.size(), second.size());
        for (std::size_t k = 0; k < edge.size(); ++k) {
            const LineNumbers at = NumbersOf(edge[k]), a = NumbersOf(first[k]),
                              b = NumbersOf(second[k]);
            if (a.skeleton != b.skeleton || edge[k].find("Merivane") != std::string::npos) {
                continue;
            }
            ASSERT_EQ(at.skeleton, a.skeleton) << edge[k] << "\n" << first[k];
            const bool time = edge[k].find("ORA VERA SUSTILARE") != std::string::npos;
            for (std::size_t n = 0; n < a.numbers.size(); ++n) {
                if (time && n >= 1 && n <= 3) {
                    continue;  // hours, minutes and seconds of the value before them
                }
                const std::string& x = a.numbers[n];
                const std::string& y = b.numbers[n];
                if (x == "inf" && y == "inf") {
                    EXPECT_EQ(at.numbers[n], "inf") << edge[k];
                    continue;
                }
                if (x == "inf" || y == "inf") {
                    continue;
                }
                const double unit = std::max(LastDigit(x), LastDigit(y));
                const double vx = Val(x), vy = Val(y);
                // Finite beside the edge and changing smoothly there.
                if (std::fabs(vx) > 1e3 || std::fabs(vx - vy) > 50 * unit + 1e-9) {
                    continue;
                }
                const double expected =
                    (vx * e.secondOffset - vy * e.firstOffset) / (e.secondOffset - e.firstOffset);
                // To the printed digits, and within twice what the two
                // beside it differ by: they may stand on two edges' sides,
                // the line through them then no straight one.
                ASSERT_NE(at.numbers[n], "inf") << edge[k] << "\n" << first[k];
                EXPECT_NEAR(Val(at.numbers[n]), expected, 3 * unit + 2 * std::fabs(vx - vy))
                    << edge[k] << "\n"
                    << first[k] << "\n"
                    << second[k];
            }
        }
    }
}

}  // namespace
}  // namespace merivane::testing
