#include "engines/analytic/day_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "analytic_fixture.h"

namespace merivane {
namespace {

using testing::kDegree;

class DayLinesAnaliticaTest : public testing::AnalyticDialTest {
protected:
    // The dots of a palette colour but the foot of the orthostyle, which the
    // style construction marks in palette 15.
    std::vector<PlanePoint> dotsIn(int colour, std::size_t from = 1) const {
        std::vector<PlanePoint> dots = pointsIn(colour, from);
        std::erase(dots, PlanePoint{0, 0});
        return dots;
    }
    // Every dot's ray through the tip makes the declination +-degrees.
    void expectDeclination(const std::vector<PlanePoint>& dots, double degrees) const {
        for (const PlanePoint& p : dots) {
            const double declination = testing::SunFromShadow(model(), p).declination;
            EXPECT_NEAR(std::fabs(declination), degrees * kDegree, 1e-7) << p.X << ", " << p.Y;
        }
    }
    static std::set<double> abscissae(const std::vector<PlanePoint>& dots) {
        std::set<double> xs;
        for (const PlanePoint& p : dots) {
            xs.insert(p.X);
        }
        return xs;
    }
};

TEST_F(DayLinesAnaliticaTest, EachDotLiesOnTheDayLineOfItsDeclination) {
    struct Wall {
        double latitude, declination;
    };
    tick(f.Ck_DayLightCurves);
    f.txtDelta.setText("-5");
    for (const Wall& w :
         {Wall{45, 0}, Wall{45, 30}, Wall{35, -60}, Wall{50, 120}, Wall{0, 30}, Wall{0, -70}}) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        plot.cmdPulisci_Click();
        wall(w.latitude, w.declination, "0.2");
        grafica();
        const bool equator = w.latitude == 0;
        struct Line {
            int colour, colourAtEquator;
            double degrees;
        };
        for (const Line& line :
             {Line{15, 2, 23.45}, Line{14, 3, 20}, Line{13, 4, 11.5}, Line{9, 9, 5}}) {
            const std::vector<PlanePoint> dots =
                dotsIn(equator ? line.colourAtEquator : line.colour);
            EXPECT_GT(dots.size(), 100u) << line.degrees;
            expectDeclination(dots, line.degrees);
        }
    }
}

// Within a millionth of a degree: the dots of a day line lie on it.
constexpr double kOnDeclination = 1e-6 * kDegree;

TEST_F(DayLinesAnaliticaTest, TheDayLineThroughTheZenithKeepsItsFiniteRoots) {
    // Latitude = declination: the cone holds the zenith, so the vertical
    // through every x meets the conic once at a finite point, the other
    // crossing lying at infinity.
    struct Case {
        double latitude, declination;
        const char* delta;  // txtDelta
        bool everyLine;     // Ck_DayLightCurves
        int colour;
        double degrees;
    };
    const Case kCases[] = {
        {23.445, 10, "23.445", false, 9, 23.445},
        {23.45, 0, "5", true, 15, 23.45},
        {15, 0, "15", false, 9, 15},
        {20, 0, "5", true, 14, 20},
        {20, 15, "5", true, 14, 20},
        {23.445, 180, "-23.445", false, 9, 23.445},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << "/" << c.declination);
        plot.cmdPulisci_Click();
        wall(c.latitude, c.declination, "0.2");
        f.txtDelta.setText(c.delta);
        tick(f.Ck_DayLightCurves, c.everyLine);
        grafica();
        const std::vector<PlanePoint> dots = dotsIn(c.colour);
        // One dot at each of the 400 abscissae but those where the line
        // runs off the sheet.
        EXPECT_GT(dots.size(), 250u);
        EXPECT_LE(abscissae(dots).size(), 400u);
        for (const PlanePoint& p : dots) {
            const double declination = testing::SunFromShadow(model(), p).declination;
            EXPECT_NEAR(std::fabs(declination), c.degrees * kDegree, kOnDeclination)
                << p.X << ", " << p.Y;
        }
    }
}

TEST_F(DayLinesAnaliticaTest, EveryDotLiesOnItsDeclinationWhateverThePlaceAndWall) {
    tick(f.Ck_DayLightCurves);
    f.txtDelta.setText("-8");
    struct Line {
        int colour, colourAtEquator;
        double degrees;
    };
    const Line kLines[] = {{15, 2, 23.45}, {14, 3, 20}, {13, 4, 11.5}, {9, 9, 8}};
    // A southern dial is drawn as its northern twin, the built dial mirrored.
    for (const double latitude : {0.0, 15.0, 20.0, 23.445, 45.0, 66.5, 90.0, -23.445, -66.5}) {
        for (const double declination : {0.0, 45.0, -45.0, 90.0, -90.0, 180.0}) {
            SCOPED_TRACE(::testing::Message() << latitude << "/" << declination);
            plot.cmdPulisci_Click();
            wall(latitude, declination, "0.2");
            grafica();
            const testing::DialPlane typed{latitude * kDegree, declination * kDegree, 0, 0.2};
            const testing::DialPlane built = testing::BuiltPlane(typed);
            for (const Line& line : kLines) {
                for (const PlanePoint& p :
                     dotsIn(latitude == 0 ? line.colourAtEquator : line.colour)) {
                    const double declination =
                        testing::SunFromShadow(built, testing::AsDrawn(typed, p)).declination;
                    ASSERT_NEAR(std::fabs(declination), line.degrees * kDegree, kOnDeclination)
                        << line.degrees << " at " << p.X << ", " << p.Y;
                }
            }
        }
    }
}

// txtDelta is the sun's true declination. On a southern dial the conic of
// the typed line holds both branches: once "Invert X" has made the drawing
// the dial as built, every abscissa has its dot on the true declination
// (the twin's line of -delta) and one on the mirrored day.
TEST_F(DayLinesAnaliticaTest, TheTypedLineOfASouthernDialHoldsTheTrueDeclination) {
    struct Case {
        double latitude, declination;
        const char* delta;
    };
    const Case kCases[] = {
        {-34, 0, "20"},   {-34, 0, "-10"}, {-34, 30, "20"},
        {-34, 30, "-10"}, {-40, 0, "-10"}, {-40, 30, "20"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << "/" << c.declination << " delta " << c.delta);
        plot.cmdPulisci_Click();
        wall(c.latitude, c.declination, "0.2");
        f.txtDelta.setText(c.delta);
        grafica();
        const double trueDeclination = std::stod(c.delta) * kDegree;
        const testing::DialPlane typed{c.latitude * kDegree, c.declination * kDegree, 0, 0.2};
        const testing::DialPlane built = testing::BuiltPlane(typed);
        std::set<double> onTheTrueDay, onTheMirroredDay;
        for (const PlanePoint& p : dotsIn(9)) {
            const double declination =
                testing::SunFromShadow(built, testing::AsDrawn(typed, p)).declination;
            if (std::fabs(declination - trueDeclination) < kOnDeclination) {
                onTheTrueDay.insert(p.X);
            } else {
                ASSERT_NEAR(declination, -trueDeclination, kOnDeclination) << p.X << ", " << p.Y;
                onTheMirroredDay.insert(p.X);
            }
        }
        EXPECT_EQ(onTheTrueDay.size(), 400u);
        EXPECT_EQ(onTheMirroredDay.size(), 400u);
    }
}

TEST_F(DayLinesAnaliticaTest, SamplesTheAbscissaInStepsOfTheDensity) {
    // A south wall at 45: every vertical meets both branches of the 23.45
    // degree hyperbola, lower point first.
    tick(f.Ck_DayLightCurves);
    grafica();
    const std::vector<PlanePoint> solstices = dotsIn(15);
    ASSERT_EQ(solstices.size(), 800u);
    const std::set<double> xs = abscissae(solstices);
    EXPECT_EQ(xs.size(), 400u);
    EXPECT_EQ(*xs.begin(), -1);
    EXPECT_NEAR(*xs.rbegin(), 0.995, 1e-12);
    EXPECT_LT(solstices[0].Y, solstices[1].Y);
    // At x = 0 (the 201st sample) the noon points of both solstices.
    EXPECT_NEAR(solstices[400].X, 0, 1e-12);
    EXPECT_NEAR(solstices[400].Y, -std::tan((45 + 23.45) * kDegree), 5e-9);
    EXPECT_NEAR(solstices[401].Y, -std::tan((45 - 23.45) * kDegree), 5e-9);
}

TEST_F(DayLinesAnaliticaTest, TheTypedDeclinationAndItsMirrorGiveOneCurve) {
    tick(f.Ck_DayLightCurves);
    f.txtDelta.setText("23.45");
    grafica();
    EXPECT_EQ(dotsIn(9), dotsIn(15));

    f.txtDelta.setText("-20");
    const std::size_t from = nextPoint();
    grafica();
    EXPECT_EQ(dotsIn(9, from), dotsIn(14, from));
}

TEST_F(DayLinesAnaliticaTest, AtTheEquatorAWallFacingSouthHasCirclesAboutTheFoot) {
    wall(0, 0, "0.5");
    tick(f.Ck_DayLightCurves);
    grafica();
    struct Line {
        int colour;
        double degrees;
    };
    for (const Line& line : {Line{2, 23.45}, Line{3, 20}, Line{4, 11.5}}) {
        const std::vector<PlanePoint> dots = dotsIn(line.colour);
        const double radius = 0.5 / std::tan(line.degrees * kDegree);
        // Radii beyond 1 m: every vertical sampled from -1 to 1 m meets the
        // circle, 4001 samples in steps of 0.0005 m whatever the density.
        ASSERT_EQ(dots.size(), 2 * 4001u);
        for (const PlanePoint& p : dots) {
            EXPECT_NEAR(std::hypot(p.X, p.Y), radius, 1e-9);
        }
        // The upper dot of each pair first, in steps of 0.0005 m.
        EXPECT_GT(dots[0].Y, 0);
        EXPECT_EQ(dots[1].Y, -dots[0].Y);
        EXPECT_EQ(abscissae(dots).size(), dots.size() / 2);
    }
}

TEST_F(DayLinesAnaliticaTest, WithoutTheBoxOnlyTheTypedDeclinationIsDrawn) {
    f.txtDelta.setText("10");
    grafica();
    EXPECT_GT(dotsIn(9).size(), 0u);
    EXPECT_TRUE(dotsIn(15).empty());
    EXPECT_TRUE(dotsIn(14).empty());
    EXPECT_TRUE(dotsIn(13).empty());
}

// A txtDelta that holds no number is refused: no typed day line, neither on
// the last snapshot's declination nor on the day where the general
// generator's hour lines ended their sweep of the year.
TEST_F(DayLinesAnaliticaTest, AnUnreadableDeclinationDrawsNothing) {
    f.txtDelta.setText("10");
    tick(f.chkOreAstronomiche);
    esegui();
    tick(f.chkOreAstronomiche, false);
    f.txtDelta.setText("1e999");
    plot.cmdPulisci_Click();
    grafica();
    EXPECT_TRUE(dotsIn(9).empty());
}

TEST_F(DayLinesAnaliticaTest, AZeroOrEmptyDeclinationDrawsNoOptionalLine) {
    for (const char* typed : {"0", ""}) {
        SCOPED_TRACE(typed);
        plot.cmdPulisci_Click();
        f.txtDelta.setText(typed);
        grafica();
        EXPECT_TRUE(dotsIn(9).empty());
    }
}

TEST_F(DayLinesAnaliticaTest, ADensityOfZeroDrawsNothing) {
    tick(f.Ck_DayLightCurves);
    for (const char* density : {"0", "", "-0.01"}) {
        SCOPED_TRACE(density);
        plot.cmdPulisci_Click();
        f.txtDensity.setText(density);
        grafica();
        EXPECT_TRUE(dotsIn(15).empty());
        EXPECT_TRUE(dotsIn(9).empty());
    }
}

// However fine the density, a call stores at most 200 000 dots: the three
// day lines of the box share them, the typed day line has them alone, and
// every line is still drawn whole, its abscissae evenly spaced from -1 m.
TEST_F(DayLinesAnaliticaTest, AFineDensityDrawsEveryDayLineWithinTheFamilysDots) {
    tick(f.Ck_DayLightCurves);
    f.txtDelta.setText("-5");
    struct Family {
        std::vector<std::pair<int, double>> lines;  // palette colour, declination
    };
    const Family families[] = {{{{15, 23.45}, {14, 20}, {13, 11.5}}}, {{{9, 5}}}};
    for (const char* density : {"0.000000001", "1e-300"}) {
        SCOPED_TRACE(density);
        plot.cmdPulisci_Click();
        f.txtDensity.setText(density);
        grafica();
        for (const Family& family : families) {
            std::size_t dots = 0;
            for (const auto& [colour, degrees] : family.lines) {
                SCOPED_TRACE(degrees);
                const std::vector<PlanePoint> line = dotsIn(colour);
                dots += line.size();
                EXPECT_GT(line.size(), 20000u);
                expectDeclination(line, degrees);
                const std::set<double> xs = abscissae(line);
                EXPECT_EQ(*xs.begin(), -1);
                EXPECT_GT(*xs.rbegin(), 0.9999);
                const double step = *std::next(xs.begin()) - *xs.begin();
                for (auto x = xs.begin(); std::next(x) != xs.end(); ++x) {
                    ASSERT_NEAR(*std::next(x) - *x, step, 1e-9);
                }
            }
            EXPECT_LE(dots, 200000u);
        }
    }
}

}  // namespace
}  // namespace merivane
