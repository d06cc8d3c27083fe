// The general generator draws a stroke only where the tip's shadow of the sun
// its line names falls: that sun above the horizon and in front of the
// plane's lit face, on every plane, those leaning past the horizontal and
// the transformed ones in their real sky included; and each line over every
// lit part it has. Every stroke end is judged against the independent sun
// model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "curve_fixture.h"
#include "engines/general/analemma.h"
#include "geometry/azimuth_geometry.h"
#include "runtime/constants.h"
#include "sky_judge.h"

namespace merivane::testing {
namespace {

// A dial as typed: degrees, the orthostyle in metres.
struct Dial {
    double latitude, declination, inclination;
    double orthostyle = 0.1;
};

// "latitude/declination/inclination", to name a case.
std::string Named(const Dial& dial) {
    std::ostringstream out;
    out << dial.latitude << "/" << dial.declination << "/" << dial.inclination;
    return out.str();
}

std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The hour angles (radians) from `first` to `last` degrees in steps of `step`.
std::vector<double> HourAngles(double first, double last, double step) {
    std::vector<double> angles;
    for (double T = first; T <= last + 1e-9; T += step) {
        angles.push_back(T * kDegree);
    }
    return angles;
}

std::vector<double> Hours(double first, double last) {
    std::vector<double> hours;
    for (double h = first; h <= last; h += 1) {
        hours.push_back(h);
    }
    return hours;
}

// The azimuth lines from -90 to 90 degrees every 15, each with its other
// half across the zenith: one vertical plane through the tip.
std::vector<double> AzimuthLines() {
    std::vector<double> azimuths;
    for (double A = -90; A <= 90; A += 15) {
        azimuths.push_back(A * kDegree);
        azimuths.push_back((A + 180) * kDegree);
    }
    return azimuths;
}

// The day lines a run draws: layer and the declination (radians) the
// drawn dial traces it at. A southern dial is drawn as its northern twin,
// whose fixed lines keep their declinations and are named by the real sun's.
std::vector<std::pair<std::string, double>> DayLines(double latitude) {
    const bool south = latitude < 0;
    return {{south ? "delta 23.445°" : "delta -23.445°", -23.445 * kDegree},
            {south ? "delta 20°" : "delta -20°", -20.001 * kDegree},
            {south ? "delta -20°" : "delta 20°", 20.001 * kDegree},
            {south ? "delta 11.5°" : "delta -11.5°", -11.501 * kDegree},
            {south ? "delta -11.5°" : "delta 11.5°", 11.501 * kDegree},
            {"Delta opt", (south ? -1 : 1) * 23.445 * 1.0001 * kDegree}};
}

// The suns of the analemma drawn at longitude 0, every tenth of a day of
// the year, the declination mirrored on a southern dial: 12:00 mean time of
// the zone meridian 15 degrees east.
std::vector<Equatorial> AnalemmaSuns(double latitude) {
    std::vector<Equatorial> suns;
    for (double N = -80; N <= 280; N += (360 / 365.2422) * 0.1) {
        const SunOfTheYear sun = AnalemmaSun(N);
        suns.push_back(
            {(latitude < 0 ? -1 : 1) * sun.declination, sun.equationOfTime - 15 * kDegree});
    }
    return suns;
}

class LitStrokesTest : public CurveTest {
protected:
    void SetUp() override {
        CurveTest::SetUp();
        untickEverything();
        tick(f.ck_Etna, false);
        tick(f.ck_Orizzonte, false);
        wideSheet();
        frame(10);
        type({{&f.TxtFraz, "1"}});
    }
    // The frame of the chosen lines `half` metres each side of the foot.
    void frame(double half) {
        type({{&f.txtX0, Text(-half)},
              {&f.txtX1, Text(half)},
              {&f.txtY0, Text(half)},
              {&f.txtY1, Text(-half)}});
    }
    void typeDial(const Dial& dial) {
        tick(f.ck_Etna, false);
        type({{&f.txtLAT, Text(dial.latitude)},
              {&f.txtDec, Text(dial.declination)},
              {&f.txtInc, Text(dial.inclination)},
              {&f.TxtStilo, Text(dial.orthostyle)},
              {&f.txtLonG, "0"}});
    }
    // The plane the generator draws: a southern dial as its northern twin, a
    // horizontal plane with the declination 0 the generator gives it.
    static DialPlane Drawn(const Dial& dial) {
        const bool horizontal = std::fabs(dial.inclination) == 90;
        return {std::fabs(dial.latitude) * kDegree, horizontal ? 0 : dial.declination * kDegree,
                dial.inclination * kDegree, dial.orthostyle};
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
    // Whether some stored segment of `layer` from `from` on passes within
    // 1e-6 m of p.
    bool drawnThrough(const std::string& layer, std::size_t from, PlanePoint p) const {
        for (const RecordLinea& r : linesOn(layer, from)) {
            if (DistanceToSegment(p, {r.X1, -r.Y1}, {r.X2, -r.Y2}) < kEndSlack) {
                return true;
            }
        }
        return false;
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
};

// Babylonian hour 0 is sunrise and Italic hour 24 sunset: their lines lie on
// the horizon, on the half the rising or setting sun casts them on while it
// stands in front of the wall, none from the suns that set or rise behind it.
// The samples of the sun on the horizon are drawn, whichever side of the
// horizon line rounding puts their shadow on.
TEST_F(LitStrokesTest, TheSunriseAndSunsetLinesLieWhereTheRisingAndSettingSunCastsThem) {
    struct Case {
        Dial dial;
        CheckBox* system;
        HourSystem kind;
        const char* hour;
    };
    const Case cases[] = {
        {{45, 0, 0}, &f.ck_babiloniche, HourSystem::Babylonian, "0"},
        {{45, 0, 0}, &f.ck_Italiche, HourSystem::Italic, "24"},
        {{45, -20, 0}, &f.ck_babiloniche, HourSystem::Babylonian, "0"},
        {{45, 30, 0}, &f.ck_Italiche, HourSystem::Italic, "24"},
        {{52, 0, 40}, &f.ck_babiloniche, HourSystem::Babylonian, "0"},
    };
    for (const Case& c : cases) {
        const bool italic = c.kind == HourSystem::Italic;
        SCOPED_TRACE(::testing::Message()
                     << (italic ? "Italic " : "Babylonian ") << c.hour << " at " << Named(c.dial));
        typeDial(c.dial);
        const Stored from = run(*c.system, c.hour, c.hour);
        const std::string layer = italic ? "Ita" : "Bab";
        const DialPlane plane = Drawn(c.dial);
        const std::vector<PlanePoint> ends = StrokeEnds(lists(), layer, from.line);
        ASSERT_FALSE(ends.empty());
        EXPECT_EQ(CountUncast(plane, HourSystemSuns(plane.phi, c.kind, {std::stod(c.hour)}), ends),
                  0);
        // The winter suns rise and set in front of these planes: their
        // shadows are on the line.
        for (double delta : {-20.0, -10.0, -5.0}) {
            const double d = delta * kDegree;
            const double H0 = std::acos(-std::tan(plane.phi) * std::tan(d));
            const ShadowModel shadow = ShadowOfSun(plane, d, italic ? H0 : -H0);
            ASSERT_GT(shadow.facing, 0);
            EXPECT_TRUE(drawnThrough(layer, from.line, shadow.point)) << delta;
        }
    }
}

// After "Trasforma" the plane is drawn as the equivalent vertical wall, whose
// hour angles are shifted by the longitude difference; the hours counted from
// sunrise and sunset are still those of the real place. Every drawn end is
// the shadow of a lit sun of its hour on the real plane, and every hour of
// the range whose sun lights the plane is drawn. The frame stays within ten
// orthostyles of the foot, where the five decimals the transformation writes
// keep the equivalent wall within 1e-6 m of the real plane.
TEST_F(LitStrokesTest, TheHourSystemsOfATransformedPlaneAreThoseOfTheRealSky) {
    struct Case {
        Dial dial;
        CheckBox* system;
        HourSystem kind;
        double first, last;
    };
    const Case cases[] = {
        {{50, 30, 45}, &f.ck_Italiche, HourSystem::Italic, 13, 24},
        {{50, 30, 45}, &f.ck_babiloniche, HourSystem::Babylonian, 0, 12},
        {{40, -50, 60}, &f.ck_Italiche, HourSystem::Italic, 13, 24},
    };
    frame(1);
    for (const Case& c : cases) {
        const bool italic = c.kind == HourSystem::Italic;
        SCOPED_TRACE(::testing::Message()
                     << (italic ? "Italic at " : "Babylonian at ") << Named(c.dial));
        typeDial(c.dial);
        f.cmdTrasforma.click();
        ASSERT_EQ(dati.QuadranteTrasformato, 1);
        const Stored from = run(*c.system, Text(c.first).c_str(), Text(c.last).c_str());
        const std::string layer = italic ? "Ita" : "Bab";
        const DialPlane real = Drawn(c.dial);
        const std::vector<double> hours = Hours(c.first, c.last);
        EXPECT_EQ(CountUncast(real, HourSystemSuns(real.phi, c.kind, hours),
                              StrokeEnds(lists(), layer, from.line)),
                  0);
        for (double h : hours) {
            for (double delta : {-15.0, 0.0, 10.0, 20.0}) {
                const double d = delta * kDegree;
                const double H0 = std::acos(-std::tan(real.phi) * std::tan(d));
                const double t = italic ? M_PI * h / 12 + H0 - 2 * M_PI : M_PI * h / 12 - H0;
                if (std::optional<PlanePoint> p = LitInside(real, d, t, 0.95)) {
                    EXPECT_TRUE(drawnThrough(layer, from.line, *p))
                        << "hour " << h << " declination " << delta;
                }
            }
        }
    }
}

// Each day line takes the branch of its curve that its own sun casts, on
// every plane, and runs over the whole lit arc of its day: no gap longer
// than the sampling step of 0.1 degree of hour angle wherever the sun lights
// the plane inside the frame (test points every 0.02 degree).
TEST_F(LitStrokesTest, DayLinesRunOverTheWholeLitArcOfTheirOwnSun) {
    const Dial dials[] = {
        {45, 180, 45},   // a roof facing north: no winter line
        {0, -180, 0},    // at the equator, facing north
        {66.6, -60, 0},  // lit from an hour angle of -147 degrees
        {45, 0, 120},    // leaning past the horizontal
        {45, 0, 180},    // upside down, facing north
        {-66.6, 30, 0},  // a southern dial, drawn as its twin
        {89.5, 0, 0},    // the midnight sun
        {23.4, 135, 90},
    };
    const double step = 0.1 * kDegree;
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        const auto [plane, from] = draw(dial, f.Ck_DayLightCurves);
        for (const auto& [layer, delta] : DayLines(dial.latitude)) {
            SCOPED_TRACE(layer);
            const std::vector<PlanePoint> ends = StrokeEnds(lists(), layer, from.line);
            EXPECT_EQ(CountUncast(plane, DayLineSuns(plane.phi, delta), ends), 0);
            const auto covered = CoveredHourAngles(plane, ends);
            for (double c = -180; c < 180; c += 0.02) {
                const double t = c * kDegree;
                if (LitInside(plane, delta, t - step, 9.9) && LitInside(plane, delta, t, 9.9) &&
                    LitInside(plane, delta, t + step, 9.9)) {
                    ASSERT_LE(GapTo(covered, t), step + 1e-9) << "hour angle " << c;
                }
            }
        }
    }
}

// The analemma is drawn from the noon suns that light the plane, and from
// every one of them: nothing on a wall the noon sun never reaches, the
// summer half on a roof facing north.
TEST_F(LitStrokesTest, TheAnalemmaIsDrawnFromTheNoonSunsThatLightThePlane) {
    const Dial dials[] = {
        {-45, 180, 0},  {45, 180, 45}, {45, 0, 120},   {45, 0, 180},
        {66.6, 180, 0}, {89.5, 0, 0},  {-66.6, 0, 90}, {45, -20, 0},
    };
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        const auto [plane, from] = draw(dial, f.ck_Lemniscate);
        const std::string layer = dial.latitude < 0 ? "Analemma Sud" : "Analemma";
        const std::vector<Equatorial> suns = AnalemmaSuns(dial.latitude);
        EXPECT_EQ(
            CountUncast(plane, ListedSuns(plane.phi, suns), StrokeEnds(lists(), layer, from.line)),
            0);
        for (std::size_t k = 1; k + 1 < suns.size(); k += 50) {
            const auto lit = [&](std::size_t n) {
                return LitInside(plane, suns[n].delta, suns[n].t, 9.9);
            };
            if (lit(k - 1) && lit(k) && lit(k + 1)) {
                EXPECT_TRUE(drawnThrough(layer, from.line, *lit(k))) << "day " << k / 10;
            }
        }
    }
}

// The hour lines end where their sun sets or leaves the plane: none runs on
// past the centre from suns below the horizon (the noon line at 89.5
// degrees, the 7 and 17 o'clock lines of a horizontal dial), on horizontal,
// inclined and vertical planes of both hemispheres; and each is drawn
// wherever its sun lights the plane.
TEST_F(LitStrokesTest, HourLinesAreDrawnFromTheSunsThatLightThePlane) {
    const Dial dials[] = {
        {89.5, 0, 90},  {45, 0, 90},  {-50, -30, 20}, {66.6, 0, 0},
        {-89.5, 45, 0}, {89.5, 0, 0}, {45, -20, 0},   {10, 100, 60},
    };
    type({{&f.TxtFraz, "4"}});
    struct Pass {
        const char* layer;
        std::vector<double> hourAngles;
    };
    const Pass passes[] = {{"hour", HourAngles(-90, 90, 15)},
                           {"half", HourAngles(-97.5, 97.5, 15)},
                           {"quarter", HourAngles(-97.5, 97.5, 3.75)}};
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        const auto [plane, from] = draw(dial, f.chkOreAstronomiche);
        for (const Pass& pass : passes) {
            SCOPED_TRACE(pass.layer);
            EXPECT_EQ(CountUncast(plane, HourLineSuns(plane.phi, pass.hourAngles),
                                  StrokeEnds(lists(), pass.layer, from.line)),
                      0);
        }
        for (double t : passes[0].hourAngles) {
            for (double delta : {-20.0, -10.0, 0.0, 10.0, 20.0}) {
                if (std::optional<PlanePoint> p = LitInside(plane, delta * kDegree, t, 9.9)) {
                    EXPECT_TRUE(drawnThrough("hour", from.line, *p)) << t / kDegree << " " << delta;
                }
            }
        }
    }
}

// The azimuth lines, the almucantars and the Qibla points of planes leaning
// past the horizontal, upside down or horizontal come from suns above the
// horizon and in front of the plane.
TEST_F(LitStrokesTest, AzimuthAlmucantarAndQiblaPointsComeFromSunsThatLightThePlane) {
    const Dial dials[] = {
        {23.4, 0, 120}, {45, 30, 150}, {45, 0, 180}, {45, 0, 90}, {60, -40, 100}, {45, -20, 0},
    };
    std::size_t judged = 0;
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        typeDial(dial);
        tick(f.CkQibla);
        tick(f.ckAlt);
        const Stored from = run(f.ckAz);
        tick(f.CkQibla, false);
        tick(f.ckAlt, false);
        const DialPlane plane = Drawn(dial);
        const std::vector<PlanePoint> azimuth = PointsOfColour(lists(), 6, from.point);
        EXPECT_EQ(CountUncast(plane, AzimuthSuns(AzimuthLines()), azimuth), 0);
        const std::vector<PlanePoint> almucantars = PointsOfColour(lists(), 4, from.point);
        EXPECT_EQ(CountUncast(plane, AltitudeSuns(AlmucantarAltitudes()), almucantars), 0);
        const std::optional<QiblaDirection> qibla =
            QiblaDirectionFrom(plane.phi, 0, 21.42527, -39.81638);
        ASSERT_TRUE(qibla.has_value());
        const std::vector<PlanePoint> points = PointsOfColour(lists(), 10, from.point);
        EXPECT_EQ(CountUncast(plane, AzimuthSuns({qibla->q * kDegree, (qibla->q + 180) * kDegree}),
                              points),
                  0);
        judged += azimuth.size() + almucantars.size() + points.size();
    }
    EXPECT_GT(judged, 0u);
}

// A plane leaning past the horizontal, transformed into its equivalent
// vertical wall, is drawn on its lit side: every hour-line end is the shadow
// of a sun above its real horizon a tan i (above that line on the plane) and
// in front of it, and every hour whose sun lights it is drawn. The frame
// stays within ten orthostyles of the foot, where the five decimals the
// transformation writes keep the equivalent wall within 1e-6 m of the real
// plane.
TEST_F(LitStrokesTest, ATransformedPlanePastTheHorizontalIsDrawnOnItsLitSide) {
    const Dial dials[] = {{45, 30, 120}, {50, 30, 100}, {30, 20, 110}, {50, 30, 45}};
    frame(1);
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        typeDial(dial);
        f.cmdTrasforma.click();
        ASSERT_EQ(dati.QuadranteTrasformato, 1);
        const Stored from = run(f.chkOreAstronomiche);
        const DialPlane real = Drawn(dial);
        const std::vector<double> hourAngles = HourAngles(-90, 90, 15);
        const std::vector<PlanePoint> ends = StrokeEnds(lists(), "hour", from.line);
        EXPECT_EQ(CountUncast(real, HourLineSuns(real.phi, hourAngles), ends), 0);
        for (double t : hourAngles) {
            for (double delta : {-20.0, -10.0, 0.0, 10.0, 20.0}) {
                if (std::optional<PlanePoint> p = LitInside(real, delta * kDegree, t, 0.95)) {
                    EXPECT_TRUE(drawnThrough("hour", from.line, *p)) << t / kDegree << " " << delta;
                }
            }
        }
    }
}

// Every family of the general generator on planes facing every way, from
// vertical past the horizontal to upside down, at latitudes from the
// southern polar circle to 89.5 north: no stroke end and no point comes from
// a sun below the horizon or behind the plane. Whole hours, the hour systems
// over the whole day (0 to 24). One latitude a test.
class EveryFamilyTest : public LitStrokesTest, public ::testing::WithParamInterface<double> {};

TEST_P(EveryFamilyTest, NoFamilyDrawsFromASunThatDoesNotLightThePlane) {
    const double latitude = GetParam();
    const double walls[] = {0, 45, 90, 135, 180};
    const double inclinations[] = {0, 45, 90, 120, 180};
    std::size_t judged = 0;
    for (double wall : walls) {
        for (double inclination : inclinations) {
            const Dial dial{latitude, wall, inclination};
            SCOPED_TRACE(Named(dial));
            plot.Clear();
            typeDial(dial);
            const DialPlane plane = Drawn(dial);
            const double phi = plane.phi;
            // Everything but the Italic hours, which clear the Babylonian and
            // temporary boxes, then those.
            for (CheckBox* box :
                 {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_babiloniche,
                  &f.ckTemp, &f.ck_Lemniscate, &f.ckAz, &f.ckAlt, &f.CkQibla, &f.ckAsr}) {
                tick(*box);
            }
            type({{&f.TxtInizio, "0"}, {&f.TxtFine, "24"}});
            const Stored first{nextLine(), nextPoint()};
            esegui();
            const Stored second = run(f.ck_Italiche, "0", "24");
            untickEverything();

            const auto judge = [&](const std::string& family, const SunNamer& name,
                                   const std::vector<PlanePoint>& ends) {
                EXPECT_EQ(CountUncast(plane, name, ends), 0) << family;
                judged += ends.size();
            };
            const auto strokes = [&](const std::string& layer) {
                return StrokeEnds(lists(), layer, first.line);
            };
            judge("hours", HourLineSuns(phi, HourAngles(-90, 90, 15)), strokes("hour"));
            for (const auto& [layer, delta] : DayLines(latitude)) {
                judge(layer, DayLineSuns(phi, delta), strokes(layer));
            }
            judge("equinox", DayLineSuns(phi, 0), strokes("equinox"));
            judge("Babylonian", HourSystemSuns(phi, HourSystem::Babylonian, Hours(0, 24)),
                  strokes("Bab"));
            judge("temporary", HourSystemSuns(phi, HourSystem::Temporary, Hours(0, 12)),
                  strokes("Temp"));
            judge("analemma", ListedSuns(phi, AnalemmaSuns(latitude)),
                  strokes(latitude < 0 ? "Analemma Sud" : "Analemma"));
            judge("azimuth", AzimuthSuns(AzimuthLines()), PointsOfColour(lists(), 6, first.point));
            judge("Asr", AsrSuns(phi), PointsOfColour(lists(), 7, first.point));
            judge("almucantars", AltitudeSuns(AlmucantarAltitudes()),
                  PointsOfColour(lists(), 4, first.point));
            // A southern dial's Qibla curve is drawn for the mirror images of
            // both places, so that "Invert X" puts it on the true course.
            const double qiblaLatitude = (latitude < 0 ? -1 : 1) * 21.42527;
            if (const auto qibla = QiblaDirectionFrom(phi, 0, qiblaLatitude, -39.81638)) {
                judge("Qibla", AzimuthSuns({qibla->q * kDegree, (qibla->q + 180) * kDegree}),
                      PointsOfColour(lists(), 10, first.point));
            }
            judge("Italic", HourSystemSuns(phi, HourSystem::Italic, Hours(0, 24)),
                  StrokeEnds(lists(), "Ita", second.line));
        }
    }
    EXPECT_GT(judged, 0u);
}

INSTANTIATE_TEST_SUITE_P(Latitudes, EveryFamilyTest,
                         ::testing::Values(-66.6, -45, 0, 23.4, 45, 66.6, 89.5));

}  // namespace
}  // namespace merivane::testing
