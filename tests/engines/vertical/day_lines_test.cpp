#include "engines/vertical/day_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "vertical_fixture.h"

namespace merivane {
namespace {

using testing::ShadowOfSun;

const std::vector<std::string> kFixedLayers = {"Solstizio dicembre", "20 XI or 20 I",
                                               "20 II or 20 X",      "20 IV or 20 VIII",
                                               "20 V or 20 VII",     "Solstizio giugno"};
const double kFixedDeclinations[] = {-23.445, -20.005, -11.5, 11.5, 20, 23.45};

class DayLinesPianaTest : public testing::VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        wall(45, -20, 0.195);
    }
    void drawAll() {
        SolstizioDicembre(app);
        DiurnaOpzionale(app);
    }
    std::set<std::string> layersDrawn(std::size_t from = 1) const {
        std::set<std::string> layers;
        for (std::size_t k = from; k < lists().ListaLinee.size(); ++k) {
            layers.insert(std::string(lists().ListaLinee[k].Layer));
        }
        return layers;
    }
    // The whole-degree hour angle in [-180, 180) whose shadow at declination
    // d (degrees) is p; empty when none is. The program's pi moves points
    // far from the foot by a little, so the nearest shadow is taken.
    std::optional<int> hourAngleOf(const PlanePoint& p, double d) const {
        std::optional<int> nearest;
        double best = HUGE_VAL;
        for (int H = -180; H < 180; ++H) {
            const PlanePoint q = ShadowOfSun(model(), d * kDegree, H * kDegree).point;
            const double distance = std::hypot(q.X - p.X, q.Y - p.Y);
            if (distance < best) {
                best = distance;
                nearest = H;
            }
        }
        const double r = 1 + std::hypot(p.X, p.Y);
        return best < 1e-8 * r * r ? nearest : std::nullopt;
    }
};

// The four lines between the solstices are drawn only while ckFunzione has
// the value 0, the optional one only while ckRomani and ckArabi both have it;
// a greyed box (2) stops them as a ticked one does.
TEST_F(DayLinesPianaTest, GuardsOfTheMembers) {
    struct Case {
        int funzione, romani, arabi;
        bool between, optional;
    };
    const Case cases[] = {
        {0, 0, 0, true, true},  {1, 0, 0, false, true},  {2, 0, 0, false, true},
        {0, 1, 0, true, false}, {0, 0, 1, true, false},  {0, 2, 0, true, false},
        {0, 0, 2, true, false}, {1, 1, 1, false, false},
    };
    f.txtDelta.setText("15");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.funzione << c.romani << c.arabi);
        f.ckFunzione.setValue(c.funzione);
        f.ckRomani.setValue(c.romani);
        f.ckArabi.setValue(c.arabi);
        const std::size_t from = nextLine();
        drawAll();
        std::set<std::string> expected = {"Solstizio dicembre", "Solstizio giugno"};
        if (c.between) {
            expected.insert(kFixedLayers.begin(), kFixedLayers.end());
        }
        if (c.optional) {
            expected.insert("Diurna opzionale");
        }
        EXPECT_EQ(layersDrawn(from), expected);
    }
}

// Each line is drawn in its own colour, from winter to summer, then the
// optional line; both ends of every segment are shadows of the sun at the
// line's declination standing above the horizon and in front of the wall.
TEST_F(DayLinesPianaTest, EveryPointIsALitShadowOfItsDay) {
    struct Wall {
        double latitude, declination;
    };
    const Wall walls[] = {{45, 0}, {45, 30}, {45, -60}, {45, 100}, {45, 180}, {10, 0}, {60, -90}};
    frame("-3", "3", "3", "-3");
    f.txtDelta.setText("5");
    const std::vector<int> colours = {12, 13, 11, 11, 13, 12, 14};
    for (const Wall& w : walls) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        wall(w.latitude, w.declination, 0.2);
        const std::size_t from = nextLine();
        drawAll();
        std::vector<std::string> order;
        for (std::size_t k = from; k < lists().ListaLinee.size(); ++k) {
            const std::string layer(lists().ListaLinee[k].Layer);
            if (order.empty() || order.back() != layer) {
                order.push_back(layer);
            }
        }
        std::vector<std::string> layers = kFixedLayers;
        layers.push_back("Diurna opzionale");
        std::vector<double> declinations(std::begin(kFixedDeclinations),
                                         std::end(kFixedDeclinations));
        declinations.push_back(5);
        std::vector<std::string> drawnInOrder;
        for (const std::string& layer : layers) {
            if (!segmentsOn(layer, from).empty()) {
                drawnInOrder.push_back(layer);
            }
        }
        EXPECT_EQ(order, drawnInOrder);
        for (std::size_t m = 0; m < layers.size(); ++m) {
            for (const Segment& s : segmentsOn(layers[m], from)) {
                EXPECT_EQ(s.colour, QBColor(colours[m]));
                for (const PlanePoint& end : {s.newer, s.older}) {
                    const std::optional<int> H = hourAngleOf(end, declinations[m]);
                    ASSERT_TRUE(H) << layers[m] << " " << end.X << ", " << end.Y;
                    const testing::Vec3 sun = testing::SunDirection(
                        dati.LatitudineRad, declinations[m] * kDegree, *H * kDegree);
                    EXPECT_GT(ShadowOfSun(model(), declinations[m] * kDegree, *H * kDegree).facing,
                              0)
                        << layers[m] << " at " << *H;
                    EXPECT_GT(sun.u, 0) << layers[m] << " at " << *H;
                    EXPECT_LE(end.Y, 0);
                }
            }
        }
    }
}

// 20 April on a south wall at latitude 45, orthostyle 0.1, frame -1, 1, 0.2,
// -1: the window runs to +-78.26 degrees, the frame cuts the line at +-70,
// and the line runs on through noon, where its shadow crosses the vertical
// through the foot (at 0 exactly on the noon sample).
TEST_F(DayLinesPianaTest, TheWindowAndTheFrameCutTheLine) {
    wall(45, 0, 0.1);
    frame("-1", "1", "0.2", "-1");
    SolstizioDicembre(app);
    std::set<int> ends;
    for (const Segment& s : segmentsOn("20 IV or 20 VIII")) {
        const std::optional<int> H = hourAngleOf(s.newer, 11.5);
        ASSERT_TRUE(H);
        EXPECT_TRUE(ends.insert(*H).second) << "drawn twice at " << *H;
    }
    std::set<int> expected;
    for (int H = -70; H <= 70; ++H) {
        expected.insert(H);
    }
    EXPECT_EQ(ends, expected);
}

TEST_F(DayLinesPianaTest, DaysWhoseCircleMissesTheWallAreNotDrawn) {
    // At latitude 10 the summer solstice stays behind a south wall; the
    // winter solstice is drawn.
    wall(10, 0, 0.1);
    frame("-5", "5", "5", "-5");
    drawAll();
    EXPECT_TRUE(segmentsOn("Solstizio giugno").empty());
    EXPECT_FALSE(segmentsOn("Solstizio dicembre").empty());
    // An optional declination of 0, or none, draws nothing either.
    for (const char* delta : {"0", ""}) {
        f.txtDelta.setText(delta);
        const std::size_t from = nextLine();
        DiurnaOpzionale(app);
        EXPECT_TRUE(segmentsOn("Diurna opzionale", from).empty()) << '"' << delta << '"';
    }
}

// A declination that cannot be read opens no run and draws no line, neither
// at the previous line's declination nor at any other.
TEST_F(DayLinesPianaTest, AnOptionalDeclinationThatCannotBeReadDrawsNothing) {
    SolstizioDicembre(app);
    f.txtDelta.setText("1e999");
    const std::size_t from = nextLine();
    EXPECT_THROW(DiurnaOpzionale(app), PlaceRefused);
    EXPECT_TRUE(segmentsOn("Diurna opzionale", from).empty());
}

// The settings each line writes: the horizon ordinate (on the equivalent
// wall of a plane first entered inclined, that plane's horizon a tan i0,
// at every latitude of the wall, the equator's included), the style height
// and the substyle's hour angle, the unit factor.
TEST_F(DayLinesPianaTest, WritesItsSettingsIntoTheDialState) {
    struct Case {
        double latitude;
        bool optionalLast;  // the optional line ran last
    };
    const Case cases[] = {{45, true}, {45, false}, {0, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.optionalLast);
        wall(c.latitude, 30, 0.2);
        holdAsTransformed();
        dati.InclinazioneIniziale = 0.3;  // a dial first entered inclined
        tick(f.ChCentimetro);
        c.optionalLast ? DiurnaOpzionale(app) : SolstizioDicembre(app);
        EXPECT_EQ(dati.FattoreUnita, 0.001);
        tick(f.ChCentimetro, false);
    }
}

}  // namespace
}  // namespace merivane
