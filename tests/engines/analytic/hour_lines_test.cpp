#include "engines/analytic/hour_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analytic_fixture.h"
#include "runtime/palette.h"

namespace merivane {
namespace {

using testing::DistanceFromLine;
using testing::kDegree;

class OreAstronomicheAnaliticaTest : public testing::AnalyticDialTest {
protected:
    void SetUp() override {
        AnalyticDialTest::SetUp();
        tick(f.chkOreAstronomiche);
        f.TxtFraz.setText("1");
    }
    std::vector<RecordLinea> linesIn(int colour) const {
        std::vector<RecordLinea> found;
        for (const RecordLinea& line : hourLines()) {
            if (line.Color == QBColor(colour)) {
                found.push_back(line);
            }
        }
        return found;
    }
    // Line k of the hour lines stands at the hour angle H = -90 + 15 k /
    // linesPerHour degrees: it holds the tip's shadow of the sun at that hour.
    void expectEachLineAtItsHour(double linesPerHour) const {
        const std::vector<RecordLinea> lines = hourLines();
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const double hour = -90 + 15 * k / linesPerHour;  // degrees
            const PlanePoint top{lines[k].X1, -lines[k].Y1}, bottom{lines[k].X2, -lines[k].Y2};
            for (double delta : {-20.0, 0.0, 20.0}) {
                const auto shadow = testing::ShadowOfSun(model(), delta * kDegree, hour * kDegree);
                if (std::hypot(shadow.point.X, shadow.point.Y) > 10) {
                    continue;  // the sun nearly in the wall's plane
                }
                ASSERT_LT(DistanceFromLine(shadow.point, top, bottom), 1e-7)
                    << "H " << hour << " d " << delta;
            }
        }
    }
};

TEST_F(OreAstronomicheAnaliticaTest, OneLineEachHourHalfOrQuarterBetweenSixAndSix) {
    struct Case {
        const char* fraction;
        std::size_t lines;
    };
    for (const Case& c : {Case{"1", 13}, Case{"2", 25}, Case{"4", 49}}) {
        SCOPED_TRACE(c.fraction);
        plot.cmdPulisci_Click();
        f.TxtFraz.setText(c.fraction);
        grafica();
        const std::vector<RecordLinea> lines = hourLines();
        ASSERT_EQ(lines.size(), c.lines);
        // Noon in palette 12, the vertical through the centre (0, 1).
        const RecordLinea& noon = lines[lines.size() / 2];
        EXPECT_EQ(noon, (RecordLinea{"L", 0, -2, 0, 2, QBColor(12), 1, "Ore_astro"}));
        EXPECT_EQ(linesIn(12).size(), 1u);
    }
    // Three o'clock (fraction 4: the 37th line) from 2 m above the foot to 2
    // m below it.
    const RecordLinea three = hourLines()[36];
    EXPECT_NEAR(three.X1, -0.707107, 5e-7);
    EXPECT_EQ(three.Y1, -2);
    EXPECT_NEAR(three.X2, 2.121320, 5e-7);
    EXPECT_EQ(three.Y2, 2);
    EXPECT_EQ(three.Color, QBColor(15));
}

TEST_F(OreAstronomicheAnaliticaTest, EachLineHoldsTheTipsShadowAtItsHour) {
    struct Wall {
        double latitude, declination;
    };
    for (const Wall& w : {Wall{45, 30}, Wall{38, -55}, Wall{50, 130}, Wall{42, -160}}) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        plot.cmdPulisci_Click();
        wall(w.latitude, w.declination, "0.3");
        grafica();
        ASSERT_EQ(hourLines().size(), 13u);
        expectEachLineAtItsHour(1);
    }
}

// The six o'clock lines of a wall facing south run through the centre
// parallel to the horizon, to ends about 6e9 m away: the DXF holds them cut
// to the sheet, every end within the header's extents.
TEST_F(OreAstronomicheAnaliticaTest, TheDxfHoldsTheSixOClockLinesCutToTheSheet) {
    grafica();
    platform.queueInputBox("six");
    plot.cmdDxf.userClick();
    std::vector<std::string> lines;
    const std::string file = platform.readFile("six.dxf");
    for (std::size_t at = 0, eol; (eol = file.find("\r\n", at)) != std::string::npos;
         at = eol + 2) {
        lines.push_back(file.substr(at, eol - at));
    }
    // The value after group code `code` at or after line `from`.
    auto after = [&](std::size_t from, const char* code) {
        while (from + 1 < lines.size() && lines[from] != code) {
            ++from;
        }
        return std::stod(lines.at(from + 1));
    };
    const double maxX = after(0, " 10 "), maxY = after(0, " 20 ");
    const std::size_t extmin = std::find(lines.begin(), lines.end(), "$EXTMIN") - lines.begin();
    const double minX = after(extmin, " 10 "), minY = after(extmin, " 20 ");
    // The 15 m sheet with the origin at 7.5 m from its left, 4.5 m from its top.
    EXPECT_DOUBLE_EQ(minX, -7500);
    EXPECT_DOUBLE_EQ(maxX, 7500);
    EXPECT_NEAR(minY, -10500, 0.01);  // the height over 3.33333
    EXPECT_NEAR(maxY, 4500, 0.01);
    int hourLines = 0, throughTheCentre = 0;
    for (std::size_t k = 0; k + 3 < lines.size(); ++k) {
        if (lines[k] != "LINE" || lines[k + 2] != "Ore_astro") {
            continue;
        }
        ++hourLines;
        const double x1 = after(k, " 10 "), y1 = after(k, " 20 ");
        const double x2 = after(k, " 11 "), y2 = after(k, " 21 ");
        for (const double x : {x1, x2}) {
            EXPECT_GE(x, minX);
            EXPECT_LE(x, maxX);
        }
        for (const double y : {y1, y2}) {
            EXPECT_GE(y, minY);
            EXPECT_LE(y, maxY);
        }
        // The centre lies 1 m above the foot (a tan 45 degrees).
        throughTheCentre += std::fabs(y1 - 1000) < 1e-3 && std::fabs(y2 - 1000) < 1e-3 &&
                            std::fabs(x2 - x1) == 15000;
    }
    EXPECT_EQ(hourLines, 13);
    EXPECT_EQ(throughTheCentre, 2);
}

TEST_F(OreAstronomicheAnaliticaTest, TheZoneTimeTurnsEveryLineByTheLongitude) {
    tick(f.ck_Etna);
    type({{&f.txtLonG, "-10"}});
    grafica();
    // At 12:00 of the zone meridian 15 degrees east the sun stands 5 degrees
    // east of the meridian of longitude 10 east.
    const std::vector<RecordLinea> noon = linesIn(12);
    ASSERT_EQ(noon.size(), 1u);
    const PlanePoint top{noon[0].X1, -noon[0].Y1}, bottom{noon[0].X2, -noon[0].Y2};
    for (double delta : {-20.0, 20.0}) {
        const auto shadow = testing::ShadowOfSun(model(), delta * kDegree, -5 * kDegree);
        EXPECT_LT(DistanceFromLine(shadow.point, top, bottom), 1e-7);
    }
    EXPECT_NE(noon[0].X1, noon[0].X2);
}

TEST_F(OreAstronomicheAnaliticaTest, APolarDialAtTheEquatorAddsItsSegmentsInsideTheFrame) {
    // The default frame: x0 -0.5, x1 0.6, y0 0.4, y1 -0.8.
    wall(0, 90);
    grafica();
    std::vector<RecordLinea> segments = linesIn(14);
    // H -30, -15, 0, 15, 30: the segment at 45 lies 1 m below the foot.
    ASSERT_EQ(segments.size(), 5u);
    const double xR = std::tan(23.45 * kDegree) / std::cos(30 * kDegree);
    for (const std::size_t k : {0u, 4u}) {
        EXPECT_NEAR(segments[k].X1, xR, 1e-9);
        EXPECT_NEAR(segments[k].X2, -xR, 1e-9);
        EXPECT_NEAR(segments[k].X1, 0.500880, 5e-7);
        EXPECT_NEAR(segments[k].Y1, 0.577350, 5e-7);
        EXPECT_EQ(segments[k].Y1, segments[k].Y2);
    }
    EXPECT_EQ(segments[1], segments[3]);  // H and -H: one segment, drawn twice
    EXPECT_EQ(segments[2].Y1, 0);

    // The substyle's segment lies at ordinate 0 whatever the orthostyle,
    // though the radicand of its ordinate comes out a hair below 0.
    plot.cmdPulisci_Click();
    wall(0, -90, ".195");
    grafica();
    segments = linesIn(14);
    ASSERT_EQ(segments.size(), 11u);  // a shorter style: every hour fits the frame
    EXPECT_EQ(segments[5].Y1, 0);
    EXPECT_EQ(segments[5].Y2, 0);

    // Only exactly 90 degrees.
    plot.cmdPulisci_Click();
    wall(0, 89.9);
    grafica();
    EXPECT_TRUE(linesIn(14).empty());
}

TEST_F(OreAstronomicheAnaliticaTest, AnHourFractionOfZeroOrBelowDrawsNoHourLines) {
    for (const char* fraction : {"0", "", "-2"}) {
        SCOPED_TRACE(fraction);
        plot.cmdPulisci_Click();
        f.TxtFraz.setText(fraction);
        grafica();
        EXPECT_TRUE(hourLines().empty());
        EXPECT_EQ(plainLines(4).size(), 1u);  // the run went on: the noon line
    }
}

// However fine the hour fraction, the lines stand at most a minute apart
// (a quarter of a degree of hour angle), each holding the tip's shadow of
// the sun at its hour: every whole hour is drawn, once.
TEST_F(OreAstronomicheAnaliticaTest, AFineFractionDrawsALineAMinuteAtMost) {
    struct Case {
        const char* fraction;
        std::size_t lines;
    };
    for (const Case& c : {Case{"12", 145}, Case{"60", 721}, Case{"60.5", 721},
                          Case{"99999999999", 721}, Case{"1e15", 721}, Case{"1e300", 721}}) {
        SCOPED_TRACE(c.fraction);
        plot.cmdPulisci_Click();
        wall(45, 30, "0.3");
        f.TxtFraz.setText(c.fraction);
        grafica();
        ASSERT_EQ(hourLines().size(), c.lines);
        expectEachLineAtItsHour((c.lines - 1) / 12.0);
    }
}

// The polar dial's segments between the solstice lines follow the same
// minutes: at most one each minute from -75 to 75 degrees.
TEST_F(OreAstronomicheAnaliticaTest, APolarDialsSegmentsStandAMinuteApartAtMost) {
    wall(0, 90, ".195");
    f.TxtFraz.setText("1e15");
    grafica();
    const std::vector<RecordLinea> segments = linesIn(14);
    EXPECT_GT(segments.size(), 60u);
    EXPECT_LE(segments.size(), 601u);
}

}  // namespace
}  // namespace merivane
