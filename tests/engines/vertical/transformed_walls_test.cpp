// The universal vertical generator on a transformed plane: "Trasforma" turns
// an inclined plane into its equivalent vertical wall, which "Meridiane
// Universali" draws point by point; every family it draws must come from
// the real place's suns that light the real plane (above its horizon a tan i,
// in front of its face) and cover every lit part of its line. Every stroke
// end, dot, figure and number is judged on the plane as built against the
// independent sun model.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engines/general/sky_fixture.h"
#include "support/figure_recorder.h"

namespace merivane::testing {
namespace {

// The vertical generator's day lines by their layers, each with its sun's
// declination (radians): the drawing holds the real sun at its own
// declination, the wall being northern.
const std::pair<const char*, double> kDayLines[] = {
    {"Solstizio dicembre", -23.445 * kDegree}, {"20 XI or 20 I", -20.005 * kDegree},
    {"20 II or 20 X", -11.5 * kDegree},        {"20 IV or 20 VIII", 11.5 * kDegree},
    {"20 V or 20 VII", 20 * kDegree},          {"Solstizio giugno", 23.45 * kDegree},
    {"Diurna opzionale", 23.445 * kDegree}};

// The analemma's suns as the vertical generator samples them: from early
// January (mean longitude -80 degrees) a whole turn and 80 degrees on,
// every tenth of a day, at 12:00 mean time of the zone whose noon stands
// at the hour angle zoneNoon (radians).
std::vector<Equatorial> AnalemmaSunsOfTheWall(double zoneNoon) {
    std::vector<Equatorial> suns;
    for (double N = -80; N <= 360; N += (360 / 365.2422) * 0.1) {
        const SunOfTheYear sun = AnalemmaSun(N);
        suns.push_back({sun.declination, sun.equationOfTime + zoneNoon});
    }
    return suns;
}

// The hour angle (radians) of hour h of a system at latitude phi on the day
// of declination delta; none where the sun neither rises nor sets.
std::optional<double> SystemHourAngle(HourSystem system, double h, double phi, double delta) {
    const double x = -std::tan(phi) * std::tan(delta);
    if (!(std::fabs(x) < 1)) {
        return std::nullopt;
    }
    const double H0 = std::acos(x);
    switch (system) {
        case HourSystem::Italic:
            return M_PI * h / 12 + H0 - 2 * M_PI;
        case HourSystem::Babylonian:
            return M_PI * h / 12 - H0;
        case HourSystem::Temporary:
            break;
    }
    return (h / 6 - 1) * H0;
}

// Where a run's items start.
struct From {
    std::size_t line, point, text, order;
};

class TransformedWallTest : public SkyTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        SkyTest::SetUp();
        tick(f.CkUNI);
        frame(1);
        RecordFigures(app, figures);
    }

    From next() const {
        return {nextLine(), nextPoint(), lists().ListaTesti.size(), lists().ListaOrdine.size()};
    }

    // Draws the transformed dial with `boxes` ticked; false when the run
    // drew it with the general generator (an equivalent wall south of the
    // equator).
    bool drawWith(std::initializer_list<CheckBox*> boxes) {
        for (CheckBox* box : boxes) {
            tick(*box);
        }
        const bool mirrored = eseguiSaysMirror();
        untickEverything();
        tick(f.ckFunzione, false);
        tick(f.ckRomani, false);
        return !mirrored;
    }

    // The numbers of the stored lines that are strokes of a drawn figure.
    std::vector<bool> figureStrokes() const {
        std::vector<bool> inFigure(lists().ListaLinee.size(), false);
        std::size_t line = 0;
        std::size_t glyph = 0;
        const std::vector<RecordGlyph>& glyphs = lists().Glyphs;
        for (std::size_t k = 0; k < lists().ListaOrdine.size(); ++k) {
            if (lists().ListaOrdine[k] != "L") {
                continue;
            }
            ++line;
            while (glyph < glyphs.size() && glyphs[glyph].End <= k) {
                ++glyph;
            }
            if (glyph < glyphs.size() && glyphs[glyph].First <= k && line < inFigure.size()) {
                inFigure[line] = true;
            }
        }
        return inFigure;
    }
    // The anchors of the figures drawn from the draw-order entry `from` on
    // (metres, y up).
    std::vector<PlanePoint> figureAnchors(std::size_t from) const {
        std::vector<PlanePoint> anchors;
        for (const RecordGlyph& glyph : lists().Glyphs) {
            if (glyph.First >= from) {
                anchors.push_back({glyph.AnchorX, -glyph.AnchorY});
            }
        }
        return anchors;
    }

    // The stored lines of the "Line" layer in `colour`, other than figures'
    // strokes: those that span the sheet (the horizon and reference lines)
    // or the others.
    std::vector<PlanePoint> plainLines(std::size_t from, int colour, bool spanning) const {
        std::vector<PlanePoint> ends;
        const std::vector<bool> inFigure = figureStrokes();
        for (std::size_t k = from; k < lists().ListaLinee.size(); ++k) {
            const RecordLinea& r = lists().ListaLinee[k];
            const bool spans = std::hypot(r.X1 - r.X2, r.Y1 - r.Y2) >= 10;
            if (r.Layer == "Line" && r.Color == QBColor(colour) && spans == spanning &&
                !inFigure[k]) {
                ends.push_back({r.X1, -r.Y1});
                ends.push_back({r.X2, -r.Y2});
            }
        }
        return ends;
    }

    // The numbers written as texts from the text numbered `from` on: those
    // that read as a whole number, other than the reference lines' labels
    // (a unit from the foot on an axis).
    std::vector<std::pair<int, PlanePoint>> numbers(std::size_t from, std::size_t until) const {
        std::vector<std::pair<int, PlanePoint>> found;
        for (std::size_t k = from; k < until; ++k) {
            const RecordTesto& t = lists().ListaTesti[k];
            const std::size_t first = t.Testo.find_first_not_of(' ');
            if (first == std::string::npos) {
                continue;
            }
            const std::string word =
                t.Testo.substr(first, t.Testo.find_last_not_of(' ') - first + 1);
            if (word.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            const bool label =
                (t.X == 0 && std::fabs(t.Y) == 1) || (t.Y == 0 && std::fabs(t.X) == 1);
            if (!label) {
                found.push_back({std::stoi(word), {t.X, -t.Y}});
            }
        }
        return found;
    }
    static std::vector<PlanePoint> Places(const std::vector<std::pair<int, PlanePoint>>& numbers) {
        std::vector<PlanePoint> places;
        for (const auto& [n, p] : numbers) {
            places.push_back(p);
        }
        return places;
    }

    // Expects every end to be cast by a lit sun of the family.
    void judge(const DialPlane& plane, const std::string& family, const SunNamer& name,
               const std::vector<PlanePoint>& ends) {
        EXPECT_EQ(CountUncast(plane, name, ends), 0) << family;
    }
    // Expects a stroke of `ends` to pass through the lit point p.
    static void expectThrough(const std::string& family, const std::vector<PlanePoint>& ends,
                              PlanePoint p, const std::string& what, double slack = kEndSlack) {
        bool through = false;
        for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
            through = through || DistanceToSegment(p, ends[k], ends[k + 1]) < slack;
        }
        EXPECT_TRUE(through) << family << " " << what;
    }

    // The sun lights the plane inside the frame of ten orthostyles, and so
    // do the suns a sampling step each way.
    static bool LitAround(const DialPlane& plane, double delta, double t, double dDelta,
                          double dt) {
        return LitInside(plane, delta - dDelta, t - dt, 0.95) && LitInside(plane, delta, t, 0.95) &&
               LitInside(plane, delta + dDelta, t + dt, 0.95);
    }

    // Transforms the dial, draws every family with this generator and
    // judges each stroke end, dot, figure, number and sign against the real
    // plane as built, the drawing mirrored where `mirrored` says the run
    // asked for "Invert X", and that every lit part is drawn. False where the
    // general generator drew the dial (an equivalent wall south of the
    // equator), which its own sweep judges.
    bool everyFamilyJudged(const Dial& dial, bool mirrored) {
        plot.Clear();
        signs.clear();
        transformDial(dial);
        // A level plane's typed declination counts for nothing: its dial is
        // that of declination 0.
        const DialPlane built =
            Built(dial.inclination == 90 ? Dial{dial.latitude, 0, 90, dial.orthostyle} : dial);
        const double phi = built.phi;
        const double inclination = dial.inclination;

        // Hours, day lines, equinoctial, Babylonian and temporary hours,
        // the Babylonian numbers and the horizon; then the figures.
        const From first = next();
        if (!drawWith({&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale,
                       &f.ck_babiloniche, &f.ckTemp, &f.ck_Orizzonte}) &&
            !mirrored) {
            return false;  // the general generator's own sweep judges it
        }
        figures.clear();
        f.ckRomani.userClick();
        tick(f.ckRomani, false);
        // Italic hours and their numbers.
        const From italic = next();
        drawWith({&f.ck_Italiche});
        // Temporary numbers, analemma, zodiac and the zone's noon line.
        const From third = next();
        drawWith({&f.ckTemp, &f.ck_Lemniscate, &f.ckFunzione, &f.ckZodiac});

        const auto strokes = [&](const std::string& layer, const From& from) {
            return AsBuilt(StrokeEnds(lists(), layer, from.line), mirrored);
        };
        // The hour lines run to 23.45 degrees of declination.
        const SunNamer hours = HourLineSuns(phi, HourAngles(-180, 180, 15), 23.4501 * kDegree);
        judge(built, "hours", hours, strokes("Astro", first));
        for (const auto& [layer, delta] : kDayLines) {
            judge(built, layer, DayLineSuns(phi, delta), strokes(layer, first));
        }
        judge(built, "equinox", DayLineSuns(phi, 0), strokes("21 III or 23 IX Eq", first));
        judge(built, "equinox dots", DayLineSuns(phi, 0),
              AsBuilt(PointsOfColour(lists(), 9, first.point), mirrored));
        judge(built, "Babylonian", HourSystemSuns(phi, HourSystem::Babylonian, Hours(0, 18)),
              strokes("Bab", first));
        judge(built, "temporary", HourSystemSuns(phi, HourSystem::Temporary, Hours(0, 12)),
              strokes("Temp", first));
        judge(built, "Italic", HourSystemSuns(phi, HourSystem::Italic, Hours(6, 24)),
              strokes("Ita", italic));
        judge(built, "Babylonian numbers",
              HourSystemSuns(phi, HourSystem::Babylonian, Hours(0, 15)),
              AsBuilt(Places(numbers(first.text, italic.text)), mirrored));
        judge(built, "Italic numbers", HourSystemSuns(phi, HourSystem::Italic, Hours(11, 23)),
              AsBuilt(Places(numbers(italic.text, third.text)), mirrored));
        judge(built, "temporary numbers", HourSystemSuns(phi, HourSystem::Temporary, Hours(1, 11)),
              AsBuilt(Places(numbers(third.text, lists().ListaTesti.size())), mirrored));
        std::vector<PlanePoint> placed;
        for (const RecordedFigure& figure : figures) {
            if (std::fabs(figure.x) < 1 && std::fabs(figure.y) < 1) {
                placed.push_back({mirrored ? -figure.x : figure.x, figure.y});
            }
        }
        judge(built, "figures", FigureSuns(phi, 23.445 * kDegree, HourAngles(-90, 90, 15)), placed);
        const double zoneNoon = -15 * kDegree;
        const std::vector<Equatorial> analemmaSuns = AnalemmaSunsOfTheWall(zoneNoon);
        judge(built, "analemma", ListedSuns(phi, analemmaSuns), strokes("Lemniscata", third));
        judge(built, "zodiac marks", BoundarySuns(phi, zoneNoon),
              AsBuilt(plainLines(third.line, 14, false), mirrored));
        judge(built, "zodiac signs", SignSuns(phi, zoneNoon),
              AsBuilt(figureAnchors(third.order), mirrored));
        judge(built, "zone noon line", HourLineSuns(phi, {0}),
              AsBuilt(plainLines(third.line, 12, false), mirrored));

        // The horizon line stands at the real plane's horizon; a level
        // plane's lies at infinity.
        if (inclination != 90) {
            const double horizon = dial.orthostyle * std::tan(inclination * kDegree);
            for (int colour : {2, 14}) {
                const std::vector<PlanePoint> lines = plainLines(first.line, colour, true);
                for (const PlanePoint& end : lines) {
                    EXPECT_NEAR(end.Y, horizon, 1e-9) << "horizon " << colour;
                }
                EXPECT_FALSE(lines.empty()) << "horizon " << colour;
            }
        }

        // Every lit part: the hour lines between their samples a degree
        // of declination apart, the day lines between hour angles a
        // degree apart, the hour systems' lines every 0.05 degree.
        const std::vector<PlanePoint> hourEnds = strokes("Astro", first);
        for (double t : HourAngles(-165, 165, 15)) {
            for (double delta : {-20.0, -10.0, 0.0, 10.0, 20.0}) {
                const double d = delta * kDegree;
                if (LitAround(built, d, t, 1.1 * kDegree, 0)) {
                    expectThrough("hours", hourEnds, *LitInside(built, d, t, 0.95),
                                  Text(t / kDegree) + " " + Text(delta));
                }
            }
        }
        const double step = 1 * kDegree;
        for (const auto& [layer, delta] : kDayLines) {
            const auto covered = CoveredHourAngles(built, strokes(layer, first));
            for (double c = -180; c < 180; c += 0.25) {
                const double t = c * kDegree;
                if (LitAround(built, delta, t, 0, 1.1 * step)) {
                    EXPECT_LT(GapTo(covered, t), 1e-6) << layer << " hour angle " << c;
                }
            }
        }
        struct System {
            const char* name;
            HourSystem kind;
            std::vector<double> hours;
            std::vector<PlanePoint> ends;
        };
        const System systems[] = {
            {"Babylonian", HourSystem::Babylonian, Hours(0, 18), strokes("Bab", first)},
            {"temporary", HourSystem::Temporary, Hours(0, 12), strokes("Temp", first)},
            {"Italic", HourSystem::Italic, Hours(6, 24), strokes("Ita", italic)}};
        for (const System& system : systems) {
            // A dial first entered as horizontal has no Italic or
            // Babylonian lines.
            if (inclination == 90 && system.kind != HourSystem::Temporary) {
                EXPECT_TRUE(system.ends.empty()) << system.name;
                continue;
            }
            for (double h : system.hours) {
                for (double delta : {-15.0, 0.0, 10.0, 20.0}) {
                    const auto at = [&](double dd) {
                        const double d = (delta + dd) * kDegree;
                        const std::optional<double> t = SystemHourAngle(system.kind, h, phi, d);
                        return t ? LitInside(built, d, *t, 0.95) : std::nullopt;
                    };
                    // The chords of a declination step stand off the
                    // curve by some micrometres where the hours crowd
                    // towards a polar day.
                    if (at(-0.1) && at(0) && at(0.1)) {
                        expectThrough(system.name, system.ends, *at(0),
                                      "hour " + Text(h) + " " + Text(delta), 5e-5);
                    }
                }
            }
        }
        const std::vector<Equatorial>& suns = analemmaSuns;
        const std::vector<PlanePoint> analemma = strokes("Lemniscata", third);
        for (std::size_t k = 10; k + 10 < suns.size(); k += 50) {
            const auto lit = [&](std::size_t n) {
                return LitInside(built, suns[n].delta, suns[n].t, 0.95);
            };
            if (lit(k - 10) && lit(k) && lit(k + 10)) {
                // The chords of a day's step stand off the curve by some
                // micrometres.
                expectThrough("analemma", analemma, *lit(k), "day " + Text(k / 10.0), 5e-5);
            }
        }
        for (double t : HourAngles(-90, 90, 15)) {
            if (const auto p = LitInside(built, 23.445 * kDegree, t, 0.95)) {
                bool set = false;
                for (const PlanePoint& q : placed) {
                    set = set || Distance(*p, q) < kEndSlack;
                }
                EXPECT_TRUE(set) << "figure at " << t / kDegree;
            }
        }
        return true;
    }

    std::vector<RecordedFigure> figures;
};

TEST_P(TransformedWallTest, EveryFamilyComesFromTheLitRealSkyAndCoversIt) {
    const double latitude = GetParam();
    int drawnByThisGenerator = 0;
    for (double wall : {0, 30, 45, 90, 135, 180, -45, -90, -135}) {
        for (double inclination : {10, 45, 120, -45}) {
            const Dial dial{latitude, wall, inclination};
            SCOPED_TRACE(Named(dial));
            drawnByThisGenerator += everyFamilyJudged(dial, false) ? 1 : 0;
        }
    }
    EXPECT_GT(drawnByThisGenerator, 0);
}

// A level plane turned into its equivalent wall (at the colatitude, facing
// the pole) is drawn by this generator at every latitude, the wall holding
// each real sun at the opposite declination, lit from behind; a southern
// place's as the wall of its northern twin, which "Invert X" turns into the
// real plane. Every family, figure and number is the real plane's, and each
// day line is named by its real sun.
TEST_P(TransformedWallTest, ALevelPlaneDrawsEveryFamilyFromItsRealSky) {
    const double latitude = GetParam();
    if (latitude == 0) {
        return;  // the equator's level plane has its wall at the pole
    }
    for (double declination : {0, 120}) {
        const Dial dial{latitude, declination, 90};
        SCOPED_TRACE(Named(dial));
        EXPECT_TRUE(everyFamilyJudged(dial, latitude < 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Latitudes, TransformedWallTest,
                         ::testing::Values(-66.6, -45, -30, 0, 23.4, 45, 50, 66.6));

}  // namespace
}  // namespace merivane::testing
