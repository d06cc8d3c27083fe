// The universal vertical generator through noon. On a wall facing the pole
// at a low latitude the summer sun crosses the meridian north of the zenith
// and lights the wall: its noon line and the hour-system lines that pass
// through noon (temporary 6, Italic 18, Babylonian 6) are drawn wherever that
// sun lights the wall. A day line runs on through noon, where its shadow
// crosses the vertical through the foot, with no gap longer than one
// sampling step. Every stroke is judged against the independent sun model.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engines/general/sky_judge.h"
#include "vertical_fixture.h"

namespace merivane::testing {
namespace {

// A wall as typed: latitude and declination, degrees.
struct Wall {
    double latitude, declination;
};

std::string Named(const Wall& wall) {
    return std::to_string(wall.latitude) + "/" + std::to_string(wall.declination);
}

class ThroughNoonTest : public VerticalCurveTest {
protected:
    void SetUp() override {
        VerticalCurveTest::SetUp();
        tick(f.ck_Etna, false);
        // Ten orthostyles each side of the foot.
        frame("-1", "1", "1", "-1");
        type({{&f.TxtStilo, "0.1"}, {&f.txtLonG, "0"}, {&f.TxtFraz, "1"}});
    }
    // Types the wall, draws it with the families ticked and gives the plane
    // and the number of the first line stored.
    std::size_t draw(const Wall& wall, std::initializer_list<CheckBox*> boxes) {
        type({{&f.txtLAT, number(wall.latitude)},
              {&f.txtDec, number(wall.declination)},
              {&f.txtInc, "0"}});
        for (CheckBox* box : boxes) {
            tick(*box);
        }
        const std::size_t from = nextLine();
        esegui();
        for (CheckBox* box : boxes) {
            tick(*box, false);
        }
        return from;
    }
    DialPlane plane(const Wall& wall) const {
        return {wall.latitude * kDegree, wall.declination * kDegree, 0, 0.1};
    }
    // The shadow of a sun that lights the wall inside 0.95 m of the foot.
    static std::optional<PlanePoint> LitInside(const DialPlane& wall, double delta, double t) {
        const ShadowModel shadow = ShadowOfSun(wall, delta, t);
        if (SunDirection(wall.phi, delta, t).u < 1e-6 || shadow.facing < 1e-6 ||
            std::fabs(shadow.point.X) >= 0.95 || std::fabs(shadow.point.Y) >= 0.95) {
            return std::nullopt;
        }
        return shadow.point;
    }
    // How many of the points the strokes of `layer` miss by more than 1e-6 m.
    int missed(const std::string& layer, std::size_t from,
               const std::vector<PlanePoint>& points) const {
        int count = 0;
        for (const PlanePoint& p : points) {
            bool through = false;
            for (const Segment& s : segmentsOn(layer, from)) {
                through = through || DistanceToSegment(p, s.newer, s.older) < kEndSlack;
            }
            count += through ? 0 : 1;
        }
        return count;
    }
};

// The noon line, and the hour-system lines that pass through noon, of walls
// facing the pole at low latitudes: every stroke is cast by a lit sun of its
// hour, and every lit sun of that hour inside the frame is on a stroke.
TEST_F(ThroughNoonTest, WallsFacingThePoleHaveTheirLitNoonLines) {
    // Each system with the hours the generator draws and the one through noon.
    struct System {
        CheckBox* box;
        const char* layer;
        HourSystem kind;
        double first, last, hour;
    };
    const System systems[] = {{&f.ckTemp, "Temp", HourSystem::Temporary, 0, 12, 6},
                              {&f.ck_Italiche, "Ita", HourSystem::Italic, 6, 24, 18},
                              {&f.ck_babiloniche, "Bab", HourSystem::Babylonian, 0, 18, 6}};
    const Wall walls[] = {{10, 180}, {0, 180}, {10, 135}, {5, -160}, {0, 150}};
    for (const Wall& wall : walls) {
        SCOPED_TRACE(Named(wall));
        const DialPlane model = plane(wall);
        std::size_t from = draw(wall, {&f.chkOreAstronomiche});
        std::vector<PlanePoint> noon;
        for (const Segment& s : segmentsOn("Astro", from)) {
            if (s.colour == QBColor(12)) {
                noon.push_back(s.newer);
                noon.push_back(s.older);
            }
        }
        // The lines run to the summer solstice at 23.45 degrees.
        EXPECT_EQ(CountUncast(model, HourLineSuns(model.phi, {0}, 23.4501 * kDegree), noon), 0);
        std::vector<PlanePoint> lit;
        for (double delta = -23; delta <= 23; delta += 0.5) {
            if (const std::optional<PlanePoint> p = LitInside(model, delta * kDegree, 0)) {
                lit.push_back(*p);
            }
        }
        EXPECT_FALSE(lit.empty());
        int missing = 0;
        for (const PlanePoint& p : lit) {
            bool through = false;
            for (std::size_t k = 0; k + 1 < noon.size(); k += 2) {
                through = through || DistanceToSegment(p, noon[k], noon[k + 1]) < kEndSlack;
            }
            missing += through ? 0 : 1;
        }
        EXPECT_EQ(missing, 0) << "lit noon suns off the noon line";

        for (const System& system : systems) {
            SCOPED_TRACE(system.layer);
            from = draw(wall, {system.box});
            const std::vector<PlanePoint> ends = StrokeEnds(lists(), system.layer, from);
            std::vector<double> hours;
            for (double h = system.first; h <= system.last; h += 1) {
                hours.push_back(h);
            }
            EXPECT_EQ(CountUncast(model, HourSystemSuns(model.phi, system.kind, hours), ends), 0);
            std::vector<PlanePoint> suns;
            for (double delta = -23; delta <= 23; delta += 0.5) {
                const double d = delta * kDegree;
                const double H0 = std::acos(-std::tan(model.phi) * std::tan(d));
                const double t = system.kind == HourSystem::Temporary ? (system.hour / 6 - 1) * H0
                                 : system.kind == HourSystem::Italic
                                     ? M_PI * system.hour / 12 + H0 - 2 * M_PI
                                     : M_PI * system.hour / 12 - H0;
                if (const std::optional<PlanePoint> p = LitInside(model, d, t)) {
                    suns.push_back(*p);
                }
            }
            EXPECT_EQ(missed(system.layer, from, suns), 0) << "lit suns off their line";
        }
    }
}

// Each day line runs through noon: wherever its sun lights the wall inside
// the frame, no gap between its strokes is longer than the sampling step of
// one degree of hour angle, on ordinary south walls, on walls declining east
// or west and on walls facing the pole, where the noon sun lies north of the
// zenith.
TEST_F(ThroughNoonTest, DayLinesRunOnThroughNoon) {
    struct DayLine {
        const char* layer;
        double declination;
    };
    const DayLine lines[] = {{"Solstizio dicembre", -23.445}, {"20 XI or 20 I", -20.005},
                             {"20 II or 20 X", -11.5},        {"20 IV or 20 VIII", 11.5},
                             {"20 V or 20 VII", 20},          {"Solstizio giugno", 23.45}};
    const Wall walls[] = {{10, -135}, {45, 0}, {45, -20}, {30, 40}, {10, 180}, {5, 160}};
    const double step = 1 * kDegree;
    for (const Wall& wall : walls) {
        SCOPED_TRACE(Named(wall));
        const DialPlane model = plane(wall);
        const std::size_t from = draw(wall, {&f.Ck_DayLightCurves});
        for (const DayLine& line : lines) {
            SCOPED_TRACE(line.layer);
            const double delta = line.declination * kDegree;
            const std::vector<PlanePoint> ends = StrokeEnds(lists(), line.layer, from);
            EXPECT_EQ(CountUncast(model, DayLineSuns(model.phi, delta), ends), 0);
            const auto covered = CoveredHourAngles(model, ends);
            double widest = 0;  // the longest gap found, radians
            for (double c = -180; c < 180; c += 0.05) {
                const double t = c * kDegree;
                if (LitInside(model, delta, t - step) && LitInside(model, delta, t) &&
                    LitInside(model, delta, t + step)) {
                    widest = std::max(widest, 2 * GapTo(covered, t));
                }
            }
            EXPECT_LE(widest, step + 1e-9) << "a gap of " << widest / kDegree << " degrees";
        }
    }
}

}  // namespace
}  // namespace merivane::testing
