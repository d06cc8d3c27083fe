// The substyle as each engine draws it ("Sustilare" ticked): the trace of
// the polar style on the plane, the line through the foot along the style's
// component in the plane. Where the polar style stands square to the plane
// (it is the orthostyle) that component is nought and the substyle is the
// foot alone: no engine draws a substyle line or dot there.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/sun_from_shadow.h"
#include "vertical_fixture.h"

namespace merivane {
namespace {

using testing::DialPlane;

enum class Engine { Universal, General, Analytic };

const char* NameOf(Engine engine) {
    switch (engine) {
        case Engine::Universal:
            return "universal";
        case Engine::General:
            return "general";
        case Engine::Analytic:
            return "analytic";
    }
    return "";
}

class SubstyleLinesTest : public testing::VerticalCurveTest {
protected:
    // The plane typed (degrees), turned into its wall by "Trasforma" when
    // asked, then drawn by the engine with only the substyle ticked.
    void draw(Engine engine, const std::string& latitude, const std::string& declination,
              const std::string& inclination, bool transformed) {
        untickEverything();
        tick(f.CkUNI, false);
        type({{&f.txtLAT, latitude},
              {&f.txtDec, declination},
              {&f.txtInc, inclination},
              {&f.TxtStilo, "0.1"},
              {&f.txtLonG, "0"}});
        if (transformed) {
            f.cmdTrasforma.click();
            ASSERT_EQ(dati.QuadranteTrasformato, 1);
        }
        tick(f.CkUNI, engine == Engine::Universal);
        tick(f.ck_Sustilare);
        plot.Clear();
        if (engine == Engine::Analytic) {
            f.cmdEqui.click();
        } else {
            esegui();
        }
    }
    // What the engine drew of the substyle, as points of the plane (y up):
    // the universal generator's light blue dots, the analytic engine's
    // yellow ones, both ends of the general generator's segments.
    std::vector<PlanePoint> substyle(Engine engine) const {
        if (engine == Engine::Universal) {
            return dots(9);
        }
        if (engine == Engine::Analytic) {
            return dots(14);
        }
        std::vector<PlanePoint> ends;
        for (const Segment& s : segmentsOn("substyle hour")) {
            ends.push_back(s.newer);
            ends.push_back(s.older);
        }
        return ends;
    }
};

// The examples of walls on the equator facing a pole after "Trasforma" and
// typed, level planes at the poles and a plane parallel to the equator
// typed for the general generator: no substyle drawn. Beside them walls and
// planes whose style leans however little to the plane, in both
// hemispheres, facing every side: a substyle drawn, every point of it on the
// trace of the polar style.
TEST_F(SubstyleLinesTest, NoSubstyleWhereTheStyleIsTheOrthostyle) {
    struct Case {
        Engine engine;
        const char *latitude, *declination, *inclination;
        bool transformed;
        bool substyle;
    };
    const Case cases[] = {
        {Engine::Universal, "30", "0", "150", true, false},
        {Engine::Universal, "45", "0", "135", true, false},
        {Engine::Universal, "-45", "180", "45", true, false},
        {Engine::Universal, "0", "0", "0", false, false},
        {Engine::Universal, "0", "180", "0", false, false},
        {Engine::General, "45", "0", "135", false, false},
        {Engine::General, "-45", "180", "45", true, false},
        {Engine::General, "0", "180", "0", false, false},
        {Engine::General, "90", "0", "90", false, false},  // the poles, level
        {Engine::General, "-90", "0", "90", false, false},
        {Engine::Analytic, "0", "0", "0", false, false},
        {Engine::Analytic, "0", "180", "0", false, false},
        // A substyle line.
        {Engine::Universal, "0", "30", "0", false, true},
        {Engine::Universal, "0", "-150", "0", false, true},
        {Engine::Universal, "0.0001", "0", "0", false, true},
        {Engine::Universal, "45", "30", "0", false, true},
        {Engine::Universal, "89", "-120", "0", false, true},
        {Engine::General, "45", "0", "134", false, true},
        {Engine::General, "-40", "25", "30", false, true},
        {Engine::General, "89", "0", "90", false, true},
        {Engine::General, "0", "-90", "0", false, true},
        {Engine::Analytic, "0", "30", "0", false, true},
        {Engine::Analytic, "-35", "150", "0", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << NameOf(c.engine) << " " << c.latitude << "/" << c.declination << "/"
                     << c.inclination << (c.transformed ? " transformed" : ""));
        draw(c.engine, c.latitude, c.declination, c.inclination, c.transformed);
        const std::vector<PlanePoint> points = substyle(c.engine);
        if (!c.substyle) {
            EXPECT_TRUE(points.empty()) << points.size() << " points, the first at "
                                        << points.front().X << ", " << points.front().Y;
            continue;
        }
        ASSERT_FALSE(points.empty());
        // The plane drawn (a southern dial as its northern twin), and the
        // polar style's component along it.
        const double i = c.engine == Engine::General ? dati.InclinazioneRad : 0;
        const double D = std::stod(c.inclination) == 90 ? 0 : dati.DeclinazioneRad;
        const DialPlane plane{dati.LatitudineRad, D, i, 0.1};
        const testing::PlaneAxes axes = testing::AxesOf(plane);
        const testing::Vec3 pole = testing::PoleDirection(plane.phi);
        const double along = std::hypot(testing::Dot(pole, axes.x), testing::Dot(pole, axes.y));
        const double ux = testing::Dot(pole, axes.x) / along;
        const double uy = testing::Dot(pole, axes.y) / along;
        for (const PlanePoint& p : points) {
            EXPECT_NEAR(p.X * uy - p.Y * ux, 0, 1e-8 * (1 + std::hypot(p.X, p.Y)))
                << p.X << ", " << p.Y;
        }
    }
}

}  // namespace
}  // namespace merivane
