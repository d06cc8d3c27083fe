// However fine the density typed in the main window, each line family that
// it drives stores at most 200 000 items in one call, in every engine, and
// still draws every line a user asked for: each whole hour of an hour
// system, each day line, each almucantar. The families are drawn one at a
// time on a south wall at latitude 45, through the buttons a user presses.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engines/analytic/analytic_fixture.h"
#include "engines/general/curve_fixture.h"
#include "runtime/sampling_step.h"
#include "support/plane_distance.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

constexpr double kDegree = M_PI / 180;
constexpr double kStyle = 0.2;  // metres

enum class Engine { General, Universal, Analytic };

// The hour angle (radians) of hour h of a system on the equinox, when the
// sun rises and sets a quarter turn from the meridian.
double ItalicAtEquinox(double h) {
    return (h - 18) * M_PI / 12;
}
double BabylonianAtEquinox(double h) {
    return (h - 6) * M_PI / 12;
}
double TemporaryAtEquinox(double h) {
    return (h / 6 - 1) * M_PI / 2;
}

class FamilyCapTest : public CurveTest {
protected:
    void SetUp() override {
        CurveTest::SetUp();
        wideSheet();
        wideFrame();
        tick(f.ckAssi, false);
        type({{&f.txtLAT, "45"},
              {&f.txtDec, "0"},
              {&f.txtInc, "0"},
              {&f.txtLonG, "0"},
              {&f.TxtStilo, "0.2"},
              {&f.TxtFraz, "1"},
              {&f.txtDelta, "-5"}});
    }

    // Draws the one family of `box` (none: a family every run draws) at
    // `density` with the engine's button.
    void draw(Engine engine, CheckBox* box, const std::string& density) {
        plot.cmdPulisci_Click();
        untickEverything();
        tick(f.CkUNI, engine == Engine::Universal);
        if (box != nullptr) {
            tick(*box);
        }
        f.txtDensity.setText(density);
        if (engine == Engine::Analytic) {
            f.cmdEqui.click();
        } else {
            esegui();
        }
    }

    static DialPlane wall() { return {45 * kDegree, 0, 0, kStyle}; }

    // The stored points of the colours, in the plane's frame.
    std::vector<PlanePoint> points(std::initializer_list<int> colours) const {
        std::vector<PlanePoint> found;
        for (int colour : colours) {
            const std::vector<PlanePoint> some = pointsIn(colour);
            found.insert(found.end(), some.begin(), some.end());
        }
        return found;
    }
    std::size_t segments(const std::string& layer) const { return linesOn(layer).size(); }

    // Each whole hour from `first` to `last` has a stored segment through the
    // tip's shadow of its equinoctial sun.
    void expectHourSegments(const std::string& layer, double (*atEquinox)(double), int first,
                            int last) const {
        const std::vector<RecordLinea> lines = linesOn(layer);
        for (int h = first; h <= last; ++h) {
            const PlanePoint shadow = ShadowOfSun(wall(), 0, atEquinox(h)).point;
            const bool drawn = std::any_of(lines.begin(), lines.end(), [&](const RecordLinea& s) {
                return DistanceToSegment(shadow, {s.X1, -s.Y1}, {s.X2, -s.Y2}) < 1e-5;
            });
            EXPECT_TRUE(drawn) << layer << " hour " << h;
        }
    }

    // Each whole hour from `first` to `last` has many dots on the straight
    // line through the tip's shadows of its sun at declinations -10 and 10.
    void expectHourDots(double (*hourAngle)(double h, double H0), int first, int last) const {
        const std::vector<PlanePoint> dots = pointsIn(15);
        for (int h = first; h <= last; ++h) {
            const auto shadow = [&](double degrees) {
                const double d = degrees * kDegree;
                const double H0 = std::acos(-std::tan(wall().phi) * std::tan(d));
                return ShadowOfSun(wall(), d, hourAngle(h, H0)).point;
            };
            const PlanePoint a = shadow(-10), b = shadow(10);
            const auto onLine = std::count_if(dots.begin(), dots.end(), [&](const PlanePoint& p) {
                return DistanceFromLine(p, a, b) < 1e-7;
            });
            EXPECT_GT(onLine, 1000) << "hour " << h;
        }
    }

    // Many points, each the shadow of a sun at +-degrees; the foot of the
    // orthostyle, which the analytic engine's style construction marks in
    // palette 15, aside.
    static void expectDayLine(std::vector<PlanePoint> dots, double degrees) {
        std::erase(dots, PlanePoint{0, 0});
        EXPECT_GT(dots.size(), 1000u) << degrees;
        for (const PlanePoint& p : dots) {
            const double found = SunFromShadow(wall(), p).declination / kDegree;
            ASSERT_NEAR(std::fabs(found), degrees, 1e-6) << p.X << ", " << p.Y;
        }
    }

    // Many points on each almucantar, 10 to 60 degrees, and on no other.
    static void expectAlmucantars(const std::vector<PlanePoint>& dots) {
        std::map<long, std::size_t> perAltitude;
        for (const PlanePoint& p : dots) {
            ++perAltitude[std::lround(SunFromShadow(wall(), p).altitude / kDegree)];
        }
        EXPECT_EQ(perAltitude.size(), 6u);
        for (long h = 10; h <= 60; h += 10) {
            EXPECT_GT(perAltitude[h], 1000u) << h;
        }
    }
};

// The analytic engine's hour functions of the sky model.
double Italic(double h, double H0) {
    return (h - 24) * M_PI / 12 + H0;
}
double Babylonian(double h, double H0) {
    return h * M_PI / 12 - H0;
}

TEST_F(FamilyCapTest, EachFamilyStoresAtMostItsItemsAndDrawsEveryLine) {
    struct Family {
        const char* name;
        Engine engine;
        CheckBox* box;  // none: the engine draws the family whenever it runs
        std::function<std::size_t()> items;
        std::function<void()> expectDrawn;
    };
    const std::vector<Family> families = {
        {"almucantars", Engine::General, &f.ckAlt, [&] { return points({4}).size(); },
         [&] { expectAlmucantars(points({4})); }},
        {"almucantars", Engine::Universal, &f.ckAlt, [&] { return points({4}).size(); },
         [&] { expectAlmucantars(points({4})); }},
        {"equinoctial dots", Engine::Universal, &f.ck_Equinoziale,
         [&] { return points({9}).size(); }, [&] { expectDayLine(points({9}), 0); }},
        {"substyle dots", Engine::Universal, &f.ck_Sustilare, [&] { return points({9}).size(); },
         [&] {
             const std::vector<PlanePoint> dots = points({9});
             EXPECT_GT(dots.size(), 1000u);
             for (const PlanePoint& p : dots) {
                 ASSERT_NEAR(p.X, 0, 1e-9);  // the substyle of a south wall
             }
         }},
        {"Italic hours", Engine::Universal, &f.ck_Italiche, [&] { return segments("Ita"); },
         [&] { expectHourSegments("Ita", ItalicAtEquinox, 13, 23); }},
        {"Babylonian hours", Engine::Universal, &f.ck_babiloniche, [&] { return segments("Bab"); },
         [&] { expectHourSegments("Bab", BabylonianAtEquinox, 1, 11); }},
        {"temporary hours", Engine::Universal, &f.ckTemp, [&] { return segments("Temp"); },
         [&] { expectHourSegments("Temp", TemporaryAtEquinox, 1, 11); }},
        {"day lines", Engine::Analytic, &f.Ck_DayLightCurves,
         [&] {
             return points({15, 14, 13}).size();
         },
         [&] {
             expectDayLine(pointsIn(15), 23.45);
             expectDayLine(pointsIn(14), 20);
             expectDayLine(pointsIn(13), 11.5);
         }},
        {"typed day line", Engine::Analytic, nullptr, [&] { return points({9}).size(); },
         [&] { expectDayLine(pointsIn(9), 5); }},
        {"Italic hours", Engine::Analytic, &f.ck_Italiche,
         [&] {
             return points({5, 10, 15}).size();
         },
         [&] { expectHourDots(Italic, 13, 23); }},
        {"Babylonian hours", Engine::Analytic, &f.ck_babiloniche,
         [&] {
             return points({5, 10, 15}).size();
         },
         [&] { expectHourDots(Babylonian, 1, 11); }},
    };
    for (const Family& family : families) {
        for (const char* density : {"0.001", "0.00001", "0.000000001", "1e-300"}) {
            SCOPED_TRACE(::testing::Message()
                         << family.name << " engine " << static_cast<int>(family.engine)
                         << " density " << density);
            draw(family.engine, family.box, density);
            EXPECT_LE(static_cast<double>(family.items()), kMostItemsOfAFamily);
            family.expectDrawn();
        }
    }
}

}  // namespace
}  // namespace merivane::testing
