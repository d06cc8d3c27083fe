// A transformed plane is drawn in its real sky, every family: the drawing of
// its equivalent vertical wall, mirrored with "Invert X" where the run says
// so, must be the real plane's dial, each stroke end, figure, dot and sign
// the tip's shadow of a real sun of its family that lights the real plane.
// The suns are judged with the independent model of support/sun_from_shadow.h
// on the plane as built (a dial typed south faces pi - D), so a drawing that
// holds a real sun at the wrong declination, or mirrors the wrong way, fails.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "runtime/number_reader.h"
#include "sky_fixture.h"
#include "support/figure_recorder.h"

namespace merivane::testing {
namespace {

// The longitude typed before "Trasforma", degrees west positive: the zone's
// mean noon stands at the real place's hour angle -(longitude + 15).
constexpr double kLongitude = -10;
constexpr double kZoneNoon = -(kLongitude + 15) * kDegree;

// Transformed planes ten orthostyles each side of the foot, at the longitude
// kLongitude.
class RealSkyTest : public SkyTest {
protected:
    void SetUp() override {
        SkyTest::SetUp();
        frame(1);
    }
    void transformDial(const Dial& dial) { SkyTest::transformDial(dial, kLongitude); }
    // The shadow of a real sun that lights the plane inside 0.95 m of the
    // foot each way.
    static std::optional<PlanePoint> LitInside(const DialPlane& plane, double delta, double t) {
        return SkyTest::LitInside(plane, delta, t, 0.95);
    }
    // Draws the transformed dial's analemma, day line of txtDelta and zodiac
    // with "Esegui" and judges every stroke end, dot and sign against the
    // real plane, the drawing mirrored as the run says. Returns whether the
    // run said to mirror it.
    bool eseguiJudgedInTheRealSky(const Dial& dial) {
        for (CheckBox* box : {&f.ck_Lemniscate, &f.Ck_DayLightCurves, &f.ckZodiac}) {
            tick(*box);
        }
        const std::size_t line = nextLine(), point = nextPoint();
        signs.clear();
        const bool mirrored = eseguiSaysMirror();
        untickEverything();
        const DialPlane built = Built(dial);
        std::vector<PlanePoint> analemma = StrokeEnds(lists(), "Analemma", line);
        const std::vector<PlanePoint> south = StrokeEnds(lists(), "Analemma Sud", line);
        analemma.insert(analemma.end(), south.begin(), south.end());
        const std::vector<PlanePoint> optional = StrokeEnds(lists(), "Delta opt", line);
        const std::vector<PlanePoint> dots = pointsIn(14, point);
        EXPECT_FALSE(analemma.empty() && optional.empty() && dots.empty());
        EXPECT_EQ(CountUncast(built, ListedSuns(built.phi, AnalemmaSuns(1, kZoneNoon)),
                              AsBuilt(analemma, mirrored)),
                  0);
        EXPECT_EQ(CountUncast(built, DayLineSuns(built.phi, 23.445 * 1.0001 * kDegree),
                              AsBuilt(optional, mirrored)),
                  0);
        EXPECT_EQ(CountUncast(built, BoundarySuns(built.phi, kZoneNoon), AsBuilt(dots, mirrored)),
                  0);
        EXPECT_EQ(CountUncast(built, SignSuns(built.phi, kZoneNoon), AsBuilt(signs, mirrored)), 0);
        return mirrored;
    }
};

// The Italic, Babylonian and temporary hours count from the real place's
// sunrise and sunset of the real sun, also where the drawing holds that sun
// at the opposite declination (the "InvertX" notice, or a southern dial whose
// equivalent wall lies north): every end is the shadow of a lit sun of its
// hour, and every hour whose sun lights the plane inside the frame is drawn.
TEST_F(RealSkyTest, TheHourSystemsCountFromTheRealSunrise) {
    const Dial dials[] = {{45, -60, 120}, {-45, 60, 120}, {-30, 120, 60}};
    struct System {
        CheckBox* box;
        HourSystem kind;
        const char* layer;
        double first, last;
    };
    const System systems[] = {{&f.ck_babiloniche, HourSystem::Babylonian, "Bab", 0, 12},
                              {&f.ckTemp, HourSystem::Temporary, "Temp", 0, 12},
                              {&f.ck_Italiche, HourSystem::Italic, "Ita", 12, 24}};
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        transformDial(dial);
        const DialPlane built = Built(dial);
        for (const System& system : systems) {
            SCOPED_TRACE(system.layer);
            const std::size_t from = nextLine();
            tick(*system.box);
            type({{&f.TxtInizio, Text(system.first)}, {&f.TxtFine, Text(system.last)}});
            const bool mirrored = eseguiSaysMirror();
            tick(*system.box, false);
            const std::vector<double> hours = Hours(system.first, system.last);
            const std::vector<PlanePoint> ends =
                AsBuilt(StrokeEnds(lists(), system.layer, from), mirrored);
            ASSERT_FALSE(ends.empty());
            EXPECT_EQ(CountUncast(built, HourSystemSuns(built.phi, system.kind, hours), ends), 0);
            int missing = 0;
            for (double h : hours) {
                for (double delta : {-15.0, -5.0, 5.0, 15.0}) {
                    const double d = delta * kDegree;
                    const double H0 = std::acos(-std::tan(built.phi) * std::tan(d));
                    const double t = system.kind == HourSystem::Italic
                                         ? M_PI * h / 12 + H0 - 2 * M_PI
                                     : system.kind == HourSystem::Babylonian ? M_PI * h / 12 - H0
                                                                             : (h / 6 - 1) * H0;
                    const std::optional<PlanePoint> p = LitInside(built, d, t);
                    missing += p && !DrawnThrough(ends, *p) ? 1 : 0;
                }
            }
            EXPECT_EQ(missing, 0) << "lit hours not drawn";
        }
    }
}

// "Numeri Romani" after a transformed dial's run puts a figure on every whole
// hour whose real sun on the day line of txtDelta lights the real plane
// inside the frame, and no figure for a sun that does not light it.
TEST_F(RealSkyTest, HourFiguresStandOnEveryLitHourOfTheRealSun) {
    const Dial dials[] = {{45, 30, 120}, {-60, -150, 120}, {-45, 90, 100}};
    std::vector<RecordedFigure> figures;
    RecordFigures(app, figures);
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        transformDial(dial);
        tick(f.chkOreAstronomiche);
        const bool mirrored = eseguiSaysMirror();
        tick(f.chkOreAstronomiche, false);
        figures.clear();
        f.ckRomani.userClick();
        const DialPlane built = Built(dial);
        const double delta = 23.445 * kDegree;  // txtDelta
        std::vector<bool> placed(13, false);
        int uncast = 0;
        for (const RecordedFigure& figure : figures) {
            const PlanePoint p{mirrored ? -figure.x : figure.x, figure.y};
            // The figure's hour: the one of its number whose shadow it is.
            bool cast = false;
            for (int k = 0; k <= 12; ++k) {
                const int H = -90 + 15 * k;
                const int n = 12 + H / 15 > 12 ? H / 15 : 12 + H / 15;
                const ShadowModel shadow = ShadowOfSun(built, delta, H * kDegree);
                if (n == figure.n && Distance(shadow.point, p) < kEndSlack) {
                    cast = shadow.facing > 0 && SunDirection(built.phi, delta, H * kDegree).u >= 0;
                    placed[k] = true;
                }
            }
            uncast += cast ? 0 : 1;
        }
        EXPECT_EQ(uncast, 0) << "figures whose sun does not light the plane";
        int missing = 0;
        for (int k = 0; k <= 12; ++k) {
            missing += LitInside(built, delta, (-90 + 15 * k) * kDegree) && !placed[k] ? 1 : 0;
        }
        EXPECT_EQ(missing, 0) << "lit hours without a figure";
    }
    EXPECT_FALSE(figures.empty());
}

// The zodiac of a transformed wall: every sign-boundary dot is the shadow of
// a lit real sun on its row, every sign the shadow of a lit sun near the
// zone's mean noon.
TEST_F(RealSkyTest, ZodiacDotsAndSignsComeFromLitRealSuns) {
    const Dial dials[] = {{89.5, 179.999, 120}, {-89.5, 150, 120}, {60, 0.001, 120}};
    std::size_t judged = 0;
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        transformDial(dial);
        tick(f.ckZodiac);
        signs.clear();
        const std::size_t from = nextPoint();
        const bool mirrored = eseguiSaysMirror();
        tick(f.ckZodiac, false);
        const DialPlane built = Built(dial);
        const std::vector<PlanePoint> dots = AsBuilt(pointsIn(14, from), mirrored);
        EXPECT_EQ(CountUncast(built, BoundarySuns(built.phi, kZoneNoon), dots), 0);
        EXPECT_EQ(CountUncast(built, SignSuns(built.phi, kZoneNoon), AsBuilt(signs, mirrored)), 0);
        judged += dots.size() + signs.size();
    }
    EXPECT_GT(judged, 0u);
}

// A wall within 5e-6 degrees of the equator shows latitude 0 in the box after
// "Trasforma", whichever side of it it lies on: the run still draws it in its
// hemisphere, so the analemma, the day line of txtDelta and the zodiac's dots
// and signs are those of the real sun, and the run says to mirror where the
// drawing holds that sun at the opposite declination. A wall typed 179.999
// draws as 179.9 and 180 do.
TEST_F(RealSkyTest, AWallNextToTheEquatorKeepsItsHemisphere) {
    const Dial dials[] = {{-45, 179.999, 45}, {-45, 179.99, 45}, {-45, -179.999, 45},
                          {-45, 180, 45},     {-45, 179.9, 45},  {45, 180, 45.000001},
                          {-45, 0, 135}};
    for (const Dial& dial : dials) {
        SCOPED_TRACE(Named(dial));
        transformDial(dial);
        eseguiJudgedInTheRealSky(dial);
    }
}

// The equator is northern. An inclined plane whose equivalent wall lies on
// the equator (which the rounded pi leaves up to a few 1e-8 degrees to
// either side) is drawn after "Trasforma" as a northern wall, with no word of
// "Invert X": the wall of a plane at latitude 0 facing east or west faces the
// same way; the wall of a plane parallel to the equator faces the celestial
// pole the plane faces, north (180) or south (0). A wall south of the equator
// by 1e-6 degrees stays southern, written as every southern wall is (its
// declination from the north). Either way the drawing is the real plane's.
TEST_F(RealSkyTest, AWallOnTheEquatorIsNorthern) {
    struct Case {
        Dial dial;
        const char* declination;  // as the box shows the wall's
        bool southern;
    };
    const Case cases[] = {
        {{0, 90, 30}, "90", false},           {{0, -90, 30}, "-90", false},
        {{0, 90, 15}, "90", false},           {{0, -90, 75}, "-90", false},
        {{30, 0, 150}, "180", false},         {{45, 0, 135}, "180", false},
        {{60, 0, 120}, "180", false},         {{-45, 180, 45}, "0", false},
        {{-30, 180, 30}, "0", false},         {{-60, 180, 60}, "0", false},
        {{45, 180, 45.000001}, "0", true},    {{30, 0, 150.000001}, "0", true},
        {{-45, 180, 44.999999}, "180", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Named(c.dial));
        transformDial(c.dial);
        EXPECT_EQ(f.txtLAT.text(), " 0");
        EXPECT_EQ(Val(f.txtDec.text()), Val(c.declination));
        EXPECT_EQ(eseguiJudgedInTheRealSky(c.dial), c.southern);
    }
}

}  // namespace
}  // namespace merivane::testing
