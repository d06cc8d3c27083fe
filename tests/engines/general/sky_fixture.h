#pragma once
// The general generator's dials as the lit-rule tests type, transform and
// draw them, and how a drawing is laid on the plane as built so that the
// independent sun model of sky_judge.h can judge it: a drawing the run tells
// the maker to mirror with "Invert X" is mirrored first.

#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_context.h"
#include "curve_fixture.h"
#include "glyphs/zodiac_placement.h"
#include "sky_judge.h"

namespace merivane::testing {

// A dial as typed: degrees, the orthostyle in metres.
struct Dial {
    double latitude, declination, inclination;
    double orthostyle = 0.1;
};

inline std::string Text(double value) {
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

// "latitude/declination/inclination", to name a case.
inline std::string Named(const Dial& dial) {
    return Text(dial.latitude) + "/" + Text(dial.declination) + "/" + Text(dial.inclination);
}

// The hour angles (radians) from `first` to `last` degrees in steps of `step`.
inline std::vector<double> HourAngles(double first, double last, double step) {
    std::vector<double> angles;
    for (double T = first; T <= last + 1e-9; T += step) {
        angles.push_back(T * kDegree);
    }
    return angles;
}

inline std::vector<double> Hours(double first, double last) {
    std::vector<double> hours;
    for (double h = first; h <= last; h += 1) {
        hours.push_back(h);
    }
    return hours;
}

class SkyTest : public CurveTest {
protected:
    void SetUp() override {
        CurveTest::SetUp();
        untickEverything();
        tick(f.ck_Etna, false);
        tick(f.ck_Orizzonte, false);
        wideSheet();
        frame(10);
        type({{&f.TxtFraz, "1"}});
        // The zodiac's signs are taken where they are anchored, not drawn:
        // the boundary dots are then the only yellow points.
        app.services.ZodiacoDiretta = [this](const RunContext& session) {
            ZodiacoDiretta(session, [this](const RunContext&, ZodiacSignRoutine, double x, double y,
                                           double, double) {
                signs.push_back({x, y});
            });
        };
    }
    // The frame of the chosen lines `half` metres each side of the foot.
    void frame(double half) {
        type({{&f.txtX0, Text(-half)},
              {&f.txtX1, Text(half)},
              {&f.txtY0, Text(half)},
              {&f.txtY1, Text(-half)}});
    }
    // Types the dial, in local true time at the longitude given (degrees,
    // west positive).
    void typeDial(const Dial& dial, double longitude = 0) {
        tick(f.ck_Etna, false);
        type({{&f.txtLAT, Text(dial.latitude)},
              {&f.txtDec, Text(dial.declination)},
              {&f.txtInc, Text(dial.inclination)},
              {&f.TxtStilo, Text(dial.orthostyle)},
              {&f.txtLonG, Text(longitude)}});
    }
    // Types the dial and turns it into its equivalent vertical wall.
    void transformDial(const Dial& dial, double longitude = 0) {
        typeDial(dial, longitude);
        f.cmdTrasforma.click();
        ASSERT_EQ(dati.QuadranteTrasformato, 1);
    }
    // Draws with "Esegui"; true when the run tells the maker to mirror the
    // drawing with "Invert X".
    bool eseguiSaysMirror() {
        const std::size_t before = platform.calls().size();
        esegui();
        for (std::size_t k = before; k < platform.calls().size(); ++k) {
            if (platform.calls()[k] == "msgBox:A grafico ottenuto usare il tasto Inverti X") {
                return true;
            }
        }
        return false;
    }
    // The plane the generator draws: a southern dial as its northern twin, a
    // horizontal plane with the declination 0 the generator gives it.
    static DialPlane Drawn(const Dial& dial) {
        const bool horizontal = std::fabs(dial.inclination) == 90;
        return {std::fabs(dial.latitude) * kDegree, horizontal ? 0 : dial.declination * kDegree,
                dial.inclination * kDegree, dial.orthostyle};
    }
    // The real plane as built: a dial typed south faces pi - D.
    static DialPlane Built(const Dial& dial) {
        return BuiltPlane({dial.latitude * kDegree, dial.declination * kDegree,
                           dial.inclination * kDegree, dial.orthostyle});
    }
    // Drawn points where they stand on the plane as built, once the drawing
    // is mirrored as the run said.
    static std::vector<PlanePoint> AsBuilt(std::vector<PlanePoint> points, bool mirrored) {
        for (PlanePoint& p : points) {
            p.X = mirrored ? -p.X : p.X;
        }
        return points;
    }
    // Ticks one family, draws the dial and gives the number of the first line
    // and point it stored.
    struct Stored {
        std::size_t line, point;
    };
    Stored run(CheckBox& family, const char* first = nullptr, const char* last = nullptr) {
        const Stored from{nextLine(), nextPoint()};
        tick(family);
        if (first) {
            type({{&f.TxtInizio, first}, {&f.TxtFine, last}});
        }
        esegui();
        tick(family, false);
        return from;
    }
    // Types the dial, draws it with one family and gives the plane drawn and
    // where its items start.
    struct Drawing {
        DialPlane plane;
        Stored from;
    };
    Drawing draw(const Dial& dial, CheckBox& family) {
        typeDial(dial);
        const Stored from = run(family);
        return {Drawn(dial), from};
    }
    // Whether some stroke (`ends` in pairs, as StrokeEnds gives them) passes
    // within 1e-6 m of p.
    static bool DrawnThrough(const std::vector<PlanePoint>& ends, PlanePoint p) {
        for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
            if (DistanceToSegment(p, ends[k], ends[k + 1]) < kEndSlack) {
                return true;
            }
        }
        return false;
    }
    // Whether some stored segment of `layer` from `from` on passes within
    // 1e-6 m of p.
    bool drawnThrough(const std::string& layer, std::size_t from, PlanePoint p) const {
        return DrawnThrough(StrokeEnds(lists(), layer, from), p);
    }
    // The sun lights the plane and its shadow falls inside a frame `inside`
    // metres each side of the foot.
    static std::optional<PlanePoint> LitInside(const DialPlane& plane, double delta, double t,
                                               double inside) {
        const ShadowModel shadow = ShadowOfSun(plane, delta, t);
        const bool up = SunDirection(plane.phi, delta, t).u > 1e-6;
        if (!up || shadow.facing < 1e-6 || std::fabs(shadow.point.X) >= inside ||
            std::fabs(shadow.point.Y) >= inside) {
            return std::nullopt;
        }
        return shadow.point;
    }

    // The anchors of the zodiac signs placed since the list was last cleared
    // (metres, y up, as drawn).
    std::vector<PlanePoint> signs;
};

}  // namespace merivane::testing
