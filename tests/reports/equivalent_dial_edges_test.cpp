// The equivalent-dial report ("Dati" after "Trasforma") against the sky:
// the wall it prints carries the plane's dial, its hours are where the
// plane's hour lines run level and upright, and a southern dial keeps the
// signs of its latitudes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hour_line_fixture.h"
#include "report_physics.h"
#include "runtime/number_reader.h"

namespace merivane::testing {
namespace {

// The plane as built: a southern dial on the plane its northern twin is
// mirrored from.
DialPlane Built(const Typed& p) {
    return BuiltPlane(
        {Val(p.latitude) * kDegree, Val(p.declination) * kDegree, Val(p.inclination) * kDegree, 1});
}

class EquivalentDialEdges : public HourLineTest {
protected:
    std::vector<std::string> transformAndReport(const Typed& p) {
        dial(p.latitude, p.declination, p.inclination);
        trasforma();
        pressDati();
        return lines(app.form10);
    }
    static double After(const std::vector<std::string>& report, const std::string& label) {
        return Val(WordAfter(LineWith(report, label), label));
    }
};

// The two numbers of a cut line, after its label.
std::vector<double> CutValues(const std::string& line, const std::string& label) {
    std::istringstream in(line.substr(label.size()));
    std::vector<double> values;
    for (std::string word; in >> word;) {
        if (word != "m") {
            values.push_back(Val(word));
        }
    }
    return values;
}

// The report's solstice cuts against the plane's sky: the abscissae where
// the solstice lines meet the plane's horizon are the shadows of the
// solstice suns rising and setting, and the ordinates where they meet x = 0
// the shadows that cross that line.
void ExpectSolsticeCutsOf(const std::vector<std::string>& report, const DialPlane& plane) {
    const std::string horizonLabel = "Ascisse delle intersezioni dei solstizi con l'orizzonte ";
    const std::string horizon = LineWith(report, horizonLabel);
    const double H0 = std::acos(-std::tan(plane.phi) * std::tan(kSolsticeDeclination));
    if (std::isfinite(H0) && plane.phi < 80 * kDegree) {
        std::vector<double> physical = {ShadowPoint(plane, kSolsticeDeclination, H0).X,
                                        ShadowPoint(plane, kSolsticeDeclination, -H0).X};
        std::vector<double> printed = CutValues(horizon, horizonLabel);
        ASSERT_EQ(printed.size(), 2u) << horizon;
        std::sort(physical.begin(), physical.end());
        std::sort(printed.begin(), printed.end());
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(printed[k], physical[k], 0.5e-6 + 1e-7) << horizon;
        }
    }
    const std::string crossLabel = "Ordinate delle intersezioni dei solstizi con la retta x = 0 ";
    const std::string cross = LineWith(report, crossLabel);
    std::vector<double> physical = DayLineOrdinatesAt(plane, kSolsticeDeclination, 0);
    std::vector<double> printed = CutValues(cross, crossLabel);
    ASSERT_EQ(printed.size(), physical.size()) << cross;
    std::sort(printed.begin(), printed.end());
    for (std::size_t k = 0; k < printed.size(); ++k) {
        EXPECT_NEAR(printed[k], physical[k], 0.5e-5 + 1e-7) << cross;
    }
}

// A plane facing due south that reclines past the vertical (its top past
// the zenith, face to the north) has as its wall the one the planes a
// little east and west of south have: the wall the report prints carries
// the plane's shadows (the twin of a wall south of the equator mirrored,
// its day lines exchanged), its solstice lines meet the plane's horizon
// where the solstice suns rise and set, and the line x = 0 where their
// shadows cross it; "Trasforma" writes the same declination.
TEST_F(EquivalentDialEdges, PlaneRecliningPastTheVerticalFacingSouth) {
    for (const Typed& p :
         {Typed{"45", "0", "150"}, Typed{"60", "0", "150"}, Typed{"89.5", "0", "150"},
          Typed{"45", "0", "180"}, Typed{"-45", "0", "150"}}) {
        SCOPED_TRACE(Name(p));
        const std::vector<std::string> report = transformAndReport(p);
        const double hemisphere = Val(p.latitude) < 0 ? -1 : 1;
        const double phi1 = hemisphere * After(report, "latitudine f1 = ") * kDegree;
        const std::string wallDeclination =
            WordAfter(LineWith(report, "declinazione d1 = "), "declinazione d1 = ");
        ASSERT_NE(wallDeclination, "");
        EXPECT_EQ(Val(f.txtDec.text()), Val(wallDeclination));
        const double deltaLambda =
            After(report, "differenza in longitudine delta lambda per ora vera locale = ") *
            kDegree;

        const DialPlane plane = TypedPlane(Val(p.latitude), 0, Val(p.inclination));
        const DialPlane wall{std::fabs(phi1), Val(wallDeclination) * kDegree, 0, 1};
        const double mirror = phi1 < 0 ? -1 : 1;
        for (const double delta : {-0.3, 0.0, 0.2}) {
            for (const double t : {-1.0, -0.2, 0.6}) {
                const PlanePoint onPlane = ShadowPoint(plane, delta, t);
                const PlanePoint onWall = ShadowPoint(wall, mirror * delta, t + deltaLambda);
                if (std::hypot(onPlane.X, onPlane.Y) > 20) {
                    continue;
                }
                EXPECT_NEAR(mirror * onWall.X, onPlane.X, 1e-3) << delta << " " << t;
                EXPECT_NEAR(onWall.Y, onPlane.Y, 1e-3) << delta << " " << t;
            }
        }

        ExpectSolsticeCutsOf(report, plane);
    }
}

// A plane parallel to the equator has as its wall one on the equator facing
// the celestial pole the plane faces, south (0) or north (180): the style
// stands square to it and the solstice lines are one circle about the foot,
// which the report cuts with the plane's horizon and with x = 0 whichever
// pole the wall faces.
TEST_F(EquivalentDialEdges, AWallOnTheEquatorFacingAPoleCutsItsSolsticeCircle) {
    struct Case {
        Typed plane;
        const char* wallDeclination;
    };
    const Case cases[] = {
        {{"30", "0", "-30"}, "0"},   {{"45", "0", "-45"}, "0"},    {{"30", "0", "150"}, "180"},
        {{"45", "0", "135"}, "180"}, {{"30", "180", "30"}, "180"}, {{"60", "180", "60"}, "180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane));
        const std::vector<std::string> report = transformAndReport(c.plane);
        EXPECT_EQ(After(report, "latitudine f1 = "), 0);
        EXPECT_EQ(After(report, "declinazione d1 = "), Val(c.wallDeclination));
        ExpectSolsticeCutsOf(report, TypedPlane(Val(c.plane.latitude), Val(c.plane.declination),
                                                Val(c.plane.inclination)));
    }
}

// "ora orizzontale": the hour whose line runs level on the plane (either of
// the two, 12 h apart, that the line stands for); "ora verticale": the hour
// whose line runs upright, the noon of the wall as drawn, when the sun
// stands on the meridian of the wall's zenith (the plane's line of greatest
// slope, upwards; downwards where the wall lies south of the equator and is
// drawn as its northern twin turned over).
TEST_F(EquivalentDialEdges, HoursOfTheLevelAndTheUprightHourLines) {
    for (const Typed& p :
         {Typed{"45", "0", "30"}, Typed{"89.5", "45", "30"}, Typed{"45", "45", "150"},
          Typed{"-45", "0", "30"}, Typed{"30", "-60", "20"}, Typed{"-60", "30", "150"}}) {
        SCOPED_TRACE(Name(p));
        const std::vector<std::string> report = transformAndReport(p);
        const DialPlane plane = TypedPlane(Val(p.latitude), Val(p.declination), Val(p.inclination));
        const PlaneAxes axes = AxesOf(plane);
        const Vec3 pole = PoleDirection(plane.phi);
        // The hour line of hour angle t runs along the plane's normal
        // crossed with the hour plane's, the pole's and the equinox sun's.
        auto along = [&](double t) {
            const Vec3 s = SunDirection(plane.phi, 0, t);
            const Vec3 m{pole.n * s.u - pole.u * s.n, pole.u * s.e - pole.e * s.u,
                         pole.e * s.n - pole.n * s.e};
            const Vec3& n = axes.normal;
            return Vec3{n.n * m.u - n.u * m.n, n.u * m.e - n.e * m.u, n.e * m.n - n.n * m.e};
        };
        // The hour (0 to 24) of the pair t, t + 12 h whose line is level
        // (the component along y vanishes), by halving the sign change.
        auto levelHour = [&] {
            double low = -M_PI / 2 - 0.1, high = M_PI / 2 - 0.1;
            auto across = [&](double t) { return Dot(along(t), axes.y); };
            for (int k = 0; k < 200; ++k) {
                const double middle = (low + high) / 2;
                ((across(middle) < 0) == (across(low) < 0) ? low : high) = middle;
            }
            return 12 + low / kDegree / 15;
        };
        const double printedLevel = Val(WordAfter(LineWith(report, "ora orizzontale:"), ":"));
        const double level = levelHour();
        EXPECT_NEAR(std::remainder(printedLevel - level, 12), 0, 2e-5) << level;

        const Vec3 up = Dot(axes.y, pole) < 0 ? Vec3{-axes.y.e, -axes.y.n, -axes.y.u} : axes.y;
        const double upright = 12 + HourAngleOf(plane, up) / kDegree / 15;
        const std::string line = LineWith(report, "ora verticale:");
        const double printedUpright = Val(WordAfter(line, "ora verticale:"));
        EXPECT_NEAR(std::remainder(printedUpright - upright, 24), 0, 2e-5) << line;
    }
}

// A southern dial keeps its signs: the wall's latitude as "Trasforma" wrote
// it in the latitude box, the plane's as typed.
TEST_F(EquivalentDialEdges, SouthernDialPrintsItsSignedLatitudes) {
    for (const Typed& p : {Typed{"-45", "45", "30"}, Typed{"-30", "-20", "60"},
                           Typed{"-45", "0", "150"}, Typed{"45", "45", "30"}}) {
        SCOPED_TRACE(Name(p));
        const std::vector<std::string> report = transformAndReport(p);
        const DialPlane built = Built(p);
        const double phi1 = std::asin(Dot(AxesOf(built).y, PoleDirection(built.phi)));
        ExpectPrinted(WordAfter(LineWith(report, "latitudine f1 = "), "latitudine f1 = "),
                      phi1 / kDegree, 5, Printed::Rounded, "f1");
        EXPECT_EQ(Val(WordAfter(LineWith(report, "latitudine f1 = "), "latitudine f1 = ")),
                  Val(f.txtLAT.text()));
        ExpectPrinted(WordAfter(LineWith(report, "latitudine fO = "), "latitudine fO = "),
                      Val(p.latitude), 5, Printed::Rounded, "fO");
    }
}

}  // namespace
}  // namespace merivane::testing
