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
#include <string>
#include <utility>
#include <vector>

#include "geometry/azimuth_geometry.h"
#include "geometry/sun_geometry.h"
#include "runtime/constants.h"
#include "sky_fixture.h"
#include "support/figure_recorder.h"

namespace merivane::testing {
namespace {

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

using LitStrokesTest = SkyTest;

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
        const std::vector<Equatorial> suns =
            AnalemmaSuns(dial.latitude < 0 ? -1 : 1, -15 * kDegree);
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

// A plane facing the ground (an inclination below 0) draws its Asr points,
// its azimuth, almucantar and Qibla points and its hour lines only from suns
// that light it: none at all where it faces straight down, and every Asr
// point whose sun lights it where it leans less.
TEST_F(LitStrokesTest, APlaneFacingTheGroundDrawsOnlyFromSunsThatLightIt) {
    const Dial dials[] = {{45, 0, -90},   {45, 0, -120},  {45, 0, -180},  {-45, 30, -90},
                          {-45, 30, -60}, {30, -45, -30}, {-20, 150, -10}};
    std::size_t judged = 0;
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        typeDial(dial);
        for (CheckBox* box : {&f.chkOreAstronomiche, &f.CkQibla, &f.ckAlt, &f.ckAsr}) {
            tick(*box);
        }
        const Stored from = run(f.ckAz);
        untickEverything();
        const DialPlane plane = Drawn(dial);
        const std::vector<PlanePoint> asr = PointsOfColour(lists(), 7, from.point);
        EXPECT_EQ(CountUncast(plane, AsrSuns(plane.phi), asr), 0);
        EXPECT_EQ(
            CountUncast(plane, AzimuthSuns(AzimuthLines()), PointsOfColour(lists(), 6, from.point)),
            0);
        EXPECT_EQ(CountUncast(plane, AltitudeSuns(AlmucantarAltitudes()),
                              PointsOfColour(lists(), 4, from.point)),
                  0);
        const double qiblaLatitude = (dial.latitude < 0 ? -1 : 1) * 21.42527;
        if (const auto qibla = QiblaDirectionFrom(plane.phi, 0, qiblaLatitude, -39.81638)) {
            EXPECT_EQ(
                CountUncast(plane, AzimuthSuns({qibla->q * kDegree, (qibla->q + 180) * kDegree}),
                            PointsOfColour(lists(), 10, from.point)),
                0);
        }
        EXPECT_EQ(CountUncast(plane, HourLineSuns(plane.phi, HourAngles(-90, 90, 15)),
                              StrokeEnds(lists(), "hour", from.line)),
                  0);
        // Every day's Asr sun that lights the plane within 7.4 m of the foot
        // (the sheet keeps points to 7.5 m) has its point (the days the curve
        // samples, every 0.05 degree).
        int missing = 0;
        for (double delta = -23.445; delta <= 23.445; delta += 0.05) {
            const double d = delta * kDegree;
            const std::optional<double> t = AsrHourAngle(plane.phi, d);
            const std::optional<PlanePoint> p = t ? LitInside(plane, d, *t, 7.4) : std::nullopt;
            bool set = false;
            for (const PlanePoint& q : asr) {
                set = set || (p && Distance(*p, q) < kEndSlack);
            }
            missing += p && !set ? 1 : 0;
        }
        EXPECT_EQ(missing, 0) << "lit Asr suns without their point";
        judged += asr.size();
    }
    EXPECT_GT(judged, 0u);
}

// Every family of the general generator on planes facing every way, from
// vertical past the horizontal to upside down, and facing the ground, at
// latitudes from the southern polar circle to 89.5 north, plain and after
// "Trasforma" (inclinations 10, 45 and 120, drawn as their equivalent walls):
// no stroke end and no point comes from a sun below the horizon or behind the
// plane, the walls' hour figures and zodiac included. Whole hours, the hour
// systems over the whole day (0 to 24). One latitude a test.
class EveryFamilyTest : public LitStrokesTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        LitStrokesTest::SetUp();
        RecordFigures(app, figures);
    }
    // Counts the ends no lit sun of the family casts on `plane`.
    void judge(const DialPlane& plane, const std::string& family, const SunNamer& name,
               const std::vector<PlanePoint>& ends) {
        EXPECT_EQ(CountUncast(plane, name, ends), 0) << family;
        judged += ends.size();
    }
    // "Numeri Romani" after the run: the figures on the day line of txtDelta
    // (the real sun's 23.445 degrees) within `within` metres of the foot, the
    // zodiac's dots and signs, judged on the plane as built, where a drawing
    // the run said to mirror is mirrored.
    void judgeFiguresAndZodiac(const DialPlane& built, bool mirrored, std::size_t fromPoint,
                               double within) {
        figures.clear();
        f.ckRomani.userClick();
        std::vector<PlanePoint> placed;
        for (const RecordedFigure& figure : figures) {
            if (std::fabs(figure.x) < within && std::fabs(figure.y) < within) {
                placed.push_back({figure.x, figure.y});
            }
        }
        judge(built, "figures", FigureSuns(built.phi, 23.445 * kDegree, HourAngles(-90, 90, 15)),
              AsBuilt(placed, mirrored));
        const double zoneNoon = -15 * kDegree;
        judge(built, "zodiac dots", BoundarySuns(built.phi, zoneNoon),
              AsBuilt(PointsOfColour(lists(), 14, fromPoint), mirrored));
        judge(built, "zodiac signs", SignSuns(built.phi, zoneNoon), AsBuilt(signs, mirrored));
    }

    // Each wall of the sweep at each inclination of `inclinations`, typed
    // afresh on a clear drawing (`transformed`: turned into its equivalent
    // wall), drawn with `boxes` and the hour systems over the whole day, then
    // the Italic hours, which clear the Babylonian and temporary boxes, in a
    // run of their own; `judgeDial` judges what each drawing holds.
    struct EveryFamily {
        Stored first, italic;
        bool mirrored;
    };
    template <class JudgeDial>
    void sweep(std::initializer_list<double> inclinations, bool transformed,
               std::initializer_list<CheckBox*> boxes, JudgeDial judgeDial) {
        for (double wall : {0, 45, 90, 135, 180}) {
            for (double inclination : inclinations) {
                const Dial dial{GetParam(), wall, inclination};
                SCOPED_TRACE(Named(dial));
                plot.Clear();
                signs.clear();
                if (transformed) {
                    transformDial(dial);
                } else {
                    typeDial(dial);
                }
                for (CheckBox* box : boxes) {
                    tick(*box);
                }
                type({{&f.TxtInizio, "0"}, {&f.TxtFine, "24"}});
                EveryFamily drawn{{nextLine(), nextPoint()}, {}, false};
                drawn.mirrored = eseguiSaysMirror();
                drawn.italic = run(f.ck_Italiche, "0", "24");
                untickEverything();
                judgeDial(dial, drawn);
            }
        }
        EXPECT_GT(judged, 0u);
    }

    std::vector<RecordedFigure> figures;
    std::size_t judged = 0;
};

TEST_P(EveryFamilyTest, NoFamilyDrawsFromASunThatDoesNotLightThePlane) {
    const double latitude = GetParam();
    const auto judgeDial = [&](const Dial& dial, const EveryFamily& drawn) {
        const DialPlane plane = Drawn(dial);
        const double phi = plane.phi;
        const auto strokes = [&](const std::string& layer) {
            return StrokeEnds(lists(), layer, drawn.first.line);
        };
        judge(plane, "hours", HourLineSuns(phi, HourAngles(-90, 90, 15)), strokes("hour"));
        for (const auto& [layer, delta] : DayLines(latitude)) {
            judge(plane, layer, DayLineSuns(phi, delta), strokes(layer));
        }
        judge(plane, "equinox", DayLineSuns(phi, 0), strokes("equinox"));
        judge(plane, "Babylonian", HourSystemSuns(phi, HourSystem::Babylonian, Hours(0, 24)),
              strokes("Bab"));
        judge(plane, "temporary", HourSystemSuns(phi, HourSystem::Temporary, Hours(0, 12)),
              strokes("Temp"));
        judge(plane, "analemma",
              ListedSuns(phi, AnalemmaSuns(latitude < 0 ? -1 : 1, -15 * kDegree)),
              strokes(latitude < 0 ? "Analemma Sud" : "Analemma"));
        judge(plane, "azimuth", AzimuthSuns(AzimuthLines()),
              PointsOfColour(lists(), 6, drawn.first.point));
        judge(plane, "Asr", AsrSuns(phi), PointsOfColour(lists(), 7, drawn.first.point));
        judge(plane, "almucantars", AltitudeSuns(AlmucantarAltitudes()),
              PointsOfColour(lists(), 4, drawn.first.point));
        // A southern dial's Qibla curve is drawn for the mirror images of both
        // places, so that "Invert X" puts it on the true course.
        const double qiblaLatitude = (latitude < 0 ? -1 : 1) * 21.42527;
        if (const auto qibla = QiblaDirectionFrom(phi, 0, qiblaLatitude, -39.81638)) {
            judge(plane, "Qibla", AzimuthSuns({qibla->q * kDegree, (qibla->q + 180) * kDegree}),
                  PointsOfColour(lists(), 10, drawn.first.point));
        }
        judge(plane, "Italic", HourSystemSuns(phi, HourSystem::Italic, Hours(0, 24)),
              StrokeEnds(lists(), "Ita", drawn.italic.line));
        if (dial.inclination == 0) {
            judgeFiguresAndZodiac(Built(dial), drawn.mirrored, drawn.first.point, HUGE_VAL);
        }
    };
    sweep({0, 45, 90, 120, 180, -45, -90, -120}, false,
          {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_babiloniche,
           &f.ckTemp, &f.ck_Lemniscate, &f.ckAz, &f.ckAlt, &f.CkQibla, &f.ckAsr, &f.ckZodiac},
          judgeDial);
}

// The day lines of a transformed plane by their layers, each named by its
// real sun's declination (radians), whichever declination the drawing holds
// it at.
const std::pair<const char*, double> kRealDayLines[] = {
    {"delta -23.445°", -23.445 * kDegree},   {"delta 23.445°", 23.445 * kDegree},
    {"delta -20°", -20.001 * kDegree},       {"delta 20°", 20.001 * kDegree},
    {"delta -11.5°", -11.501 * kDegree},     {"delta 11.5°", 11.501 * kDegree},
    {"Delta opt", 23.445 * 1.0001 * kDegree}};

// The same after "Trasforma". The frame stays within ten orthostyles of the
// foot, and so do the figures judged: the numerals stand on the wall the run
// leaves in the dial state, whose latitude and declination it reads back from
// the boxes' five decimals, some 1e-7 of the orthostyle off the real plane,
// which the judge's 1e-6 m would see far out. The latitude 89.5 is left out:
// there the sunrise of a day moves by a hundred times its declination's
// error, so the judge cannot name the hour-system sun of a segment's far end
// on an equivalent wall that stands for the plane to the last digits.
class TransformedFamilyTest : public EveryFamilyTest {};

TEST_P(TransformedFamilyTest, NoFamilyOfATransformedPlaneDrawsFromASunThatDoesNotLightIt) {
    frame(1);
    const auto judgeDial = [&](const Dial& dial, const EveryFamily& drawn) {
        const DialPlane built = Built(dial);
        const double phi = built.phi;
        const auto strokes = [&](const std::string& layer, std::size_t from) {
            return AsBuilt(StrokeEnds(lists(), layer, from), drawn.mirrored);
        };
        const std::size_t first = drawn.first.line;
        judge(built, "hours", HourLineSuns(phi, HourAngles(-90, 90, 15)), strokes("hour", first));
        for (const auto& [layer, delta] : kRealDayLines) {
            judge(built, layer, DayLineSuns(phi, delta), strokes(layer, first));
        }
        judge(built, "equinox", DayLineSuns(phi, 0), strokes("equinox", first));
        judge(built, "Babylonian", HourSystemSuns(phi, HourSystem::Babylonian, Hours(0, 24)),
              strokes("Bab", first));
        judge(built, "temporary", HourSystemSuns(phi, HourSystem::Temporary, Hours(0, 12)),
              strokes("Temp", first));
        for (const char* layer : {"Analemma", "Analemma Sud"}) {
            judge(built, layer, ListedSuns(phi, AnalemmaSuns(1, -15 * kDegree)),
                  strokes(layer, first));
        }
        judge(built, "Italic", HourSystemSuns(phi, HourSystem::Italic, Hours(0, 24)),
              strokes("Ita", drawn.italic.line));
        judgeFiguresAndZodiac(built, drawn.mirrored, drawn.first.point, 1);
    };
    sweep({10, 45, 120}, true,
          {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_babiloniche,
           &f.ckTemp, &f.ck_Lemniscate, &f.ckZodiac},
          judgeDial);
}

INSTANTIATE_TEST_SUITE_P(Latitudes, EveryFamilyTest,
                         ::testing::Values(-66.6, -45, 0, 23.4, 45, 66.6, 89.5));
INSTANTIATE_TEST_SUITE_P(Latitudes, TransformedFamilyTest,
                         ::testing::Values(-66.6, -45, 0, 23.4, 45, 66.6));

}  // namespace
}  // namespace merivane::testing
