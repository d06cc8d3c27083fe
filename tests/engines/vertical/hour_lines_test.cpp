#include "engines/vertical/hour_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/palette.h"
#include "vertical_fixture.h"
#include "wall_sun.h"

namespace merivane {
namespace {

class RetteOrariePianaTest : public testing::VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        wall(45, 0, 1);
    }
    // A frame beyond any point: every lit sample is kept.
    void admitEverything() { frame("-1e300", "1e300", "1e300", "-1e300"); }
    // The angle of the line from the centre through p, degrees from the
    // downward vertical towards +x, folded into [0, 180).
    double angleFromCentre(const PlanePoint& p) const {
        const double cx = -dati.Ortostilo * std::tan(dati.DeclinazioneRad);
        const double cy =
            dati.Ortostilo * std::tan(dati.LatitudineRad) / std::cos(dati.DeclinazioneRad);
        return fold(std::atan2(p.X - cx, cy - p.Y) / kDegree);
    }
    static double fold(double degrees) { return std::fmod(std::fmod(degrees, 180) + 180, 180); }
    // The gnomonic hour line of hour angle H (degrees) on the wall: tan theta
    // = cos(latitude) / (cos D cot H + sin D sin(latitude)).
    double hourLineAngle(double H) const {
        const double phi = dati.LatitudineRad, D = dati.DeclinazioneRad, t = H * kDegree;
        return fold(
            std::atan2(std::cos(phi) * std::sin(t),
                       std::cos(D) * std::cos(t) + std::sin(D) * std::sin(phi) * std::sin(t)) /
            kDegree);
    }
    static bool near(double a, double b) {
        return std::fabs(a - b) < 1e-6 || std::fabs(a - b) > 180 - 1e-6;
    }
};

// A line of one pass as the routine runs through them: its hour H (degrees,
// as the line is named and coloured) and the sun's hour angle t (radians).
struct PassLine {
    double H, t;
};

// The lines from first + 15 s to 180 + 15 s by `step` (degrees), moved by
// the zone correction (degrees).
std::vector<PassLine> PassLines(double first, double step, int s, double zone) {
    std::vector<PassLine> lines;
    for (double H = first + 15 * s; H <= 180 + 15 * s; H += step) {
        lines.push_back({H, (H - zone) * Pi / 180});
    }
    return lines;
}

double HourColourIndex(double H) {
    return H == 0 ? 12 : std::fabs(H) == 90 ? 9 : 7;
}

// Judges the strokes of one pass, taken in drawing order, by the sun model:
// each end is the shadow of a sun above the horizon and in front of the
// plane, within the solstices, at the hour angle of its line, the lines
// coming in the order of the pass; the stroke is in its line's colour. A
// sun below the horizon behind the wall projects like its antipode, half a
// turn of hours away, which breaks that order. Returns the hour H of each
// stroke's line.
// A drawn segment in dial coordinates (y upwards), the newer end first.
struct Stroke {
    PlanePoint newer, older;
    Rgb colour;
};

std::vector<double> JudgeStrokes(const testing::DialPlane& plane,
                                 const std::vector<Stroke>& strokes,
                                 const std::vector<PassLine>& lines, int (*colour)(double H)) {
    constexpr double kDegree = Pi / 180;
    std::vector<double> hours;
    std::size_t k = 0;
    for (const Stroke& stroke : strokes) {
        const testing::SunOnDial sun = testing::SunAtPoint(plane, stroke.newer);
        while (k < lines.size() &&
               std::fabs(std::remainder(sun.hourAngle - lines[k].t, 2 * M_PI)) > 1e-6) {
            ++k;
        }
        if (k == lines.size()) {
            ADD_FAILURE() << "a stroke from the sun at hour angle " << sun.hourAngle / kDegree
                          << " declination " << sun.declination / kDegree
                          << " lies on no line after the one before: (" << stroke.newer.X << ", "
                          << stroke.newer.Y << ")";
            return hours;
        }
        const PassLine& line = lines[k];
        EXPECT_EQ(stroke.colour, QBColor(colour(line.H))) << line.H;
        for (const PlanePoint& end : {stroke.newer, stroke.older}) {
            const testing::SunOnDial at = testing::SunAtPoint(plane, end);
            EXPECT_NEAR(std::remainder(at.hourAngle - line.t, 2 * M_PI), 0, 1e-6) << line.H;
            EXPECT_GE(at.altitude, -1e-9) << line.H;
            EXPECT_LE(std::fabs(at.declination), 23.45 * kDegree + 1e-6) << line.H;
            const testing::ShadowModel shadow = testing::ShadowOfSun(plane, at.declination, line.t);
            EXPECT_GE(shadow.facing, -1e-9) << line.H;
            EXPECT_LT(std::hypot(shadow.point.X - end.X, shadow.point.Y - end.Y), 1e-6)
                << line.H << " at " << end.X << ", " << end.Y;
        }
        hours.push_back(line.H);
    }
    return hours;
}

// Every stroke of the hour, half-hour and quarter-hour lines is cast by the
// sun of its line's hour, lighting the wall; the midnight line, whose suns
// below the horizon behind a south wall project onto the noon line, is never
// drawn, not even where the polar summer's midnight sun lights a north wall.
class HourLinesFromLitSunsTest : public testing::VerticalCurveTest {
protected:
    // The strokes of a layer from the line numbered `from` on, those of
    // palette colour `colour` only when one is given.
    std::vector<Stroke> strokesOn(const std::string& layer, std::size_t from,
                                  std::optional<int> colour = std::nullopt) const {
        std::vector<Stroke> found;
        for (const Segment& s : segmentsOn(layer, from)) {
            if (!colour || s.colour == QBColor(*colour)) {
                found.push_back({s.newer, s.older, s.colour});
            }
        }
        return found;
    }
};

TEST_F(HourLinesFromLitSunsTest, EveryStrokeIsTheShadowOfItsHoursSun) {
    struct Case {
        const char* name;
        const char *latitude, *declination, *longitude, *fraction;
        bool zoneTime;
        const char* transformedInclination;  // "" for a wall typed as such
        double zone;  // degrees of hour angle from the line's hour to the sun's
    };
    const Case cases[] = {
        {"south wall, local time", "45", "0", "-10", "1", false, "", 0},
        // The zone meridian 15 degrees east of Greenwich, 5 degrees east of
        // the place.
        {"south wall, zone time", "45", "0", "-10", "1", true, "", 5},
        {"wall declining east, quarters", "45", "-30", "5", "4", false, "", 0},
        {"north wall", "45", "180", "0", "2", false, "", 0},
        {"polar summer on a north-west wall", "70", "150", "0", "2", false, "", 0},
        // Drawn at the equivalent wall's place, the lines keep the local true
        // time of the real one.
        {"equivalent wall of an inclined plane", "50", "30", "0", "2", false, "45", 0},
        // Typed past half a turn, the plane is the one within it: 200 is -160.
        {"equivalent wall of a plane typed at 200", "45", "200", "0", "1", false, "45", 0},
    };
    frame("-1", "1", "1", "-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tick(f.ck_Etna, c.zoneTime);
        f.TxtFraz.setText(c.fraction);
        testing::DialPlane plane;
        if (*c.transformedInclination != 0) {
            transform(c.latitude, c.declination, c.transformedInclination, "0.1", c.longitude);
            plane = {std::stod(c.latitude) * kDegree, std::stod(c.declination) * kDegree,
                     std::stod(c.transformedInclination) * kDegree, 0.1};
        } else {
            type({{&f.txtLonG, c.longitude}});
            wall(std::stod(c.latitude), std::stod(c.declination), 0.1);
            plane = model();
        }
        LeggiDatiPiana(app);
        const std::size_t from = nextLine();
        RetteOrariePiana(app);

        const int s = dati.DeclinazioneRad < 0 ? -1 : 1;
        const std::vector<Stroke> hours = strokesOn("Astro", from);
        ASSERT_FALSE(hours.empty());
        std::vector<double> drawn = JudgeStrokes(plane, hours, PassLines(-180, 15, s, c.zone),
                                                 [](double H) { return int(HourColourIndex(H)); });
        const std::vector<double> halfHours =
            JudgeStrokes(plane, strokesOn("Line", from, 13), PassLines(-172.5, 15, s, c.zone),
                         [](double) { return 13; });
        const std::vector<double> quarterHours =
            JudgeStrokes(plane, strokesOn("Line", from, 4), PassLines(-172.5, 3.75, s, c.zone),
                         [](double) { return 4; });
        EXPECT_EQ(halfHours.empty(), std::string(c.fraction) == "1");
        EXPECT_EQ(quarterHours.empty(), std::string(c.fraction) != "4");
        drawn.insert(drawn.end(), quarterHours.begin(), quarterHours.end());
        for (const double H : drawn) {
            EXPECT_NE(std::fabs(std::remainder(H, 360)), 180);
        }
    }
}

// A south wall at latitude 45 is lit between the six o'clock lines, which
// no sun lights: 11 hour lines (-75 to 75), 12 half-hour lines (-82.5 to
// 82.5) and 47 quarter-hour lines (-86.25 to 86.25).
TEST_F(RetteOrariePianaTest, HoursHalvesAndQuartersByTheHourFraction) {
    struct Case {
        const char* fraction;
        std::size_t halves, quarters;
    };
    const Case cases[] = {
        {"1", 0, 0},
        {"2", 12, 0},
        {"3", 12, 0},
        {"4", 12, 47},
        // No parts of the hour: the hours alone, whatever the step before.
        {"0", 0, 0},
        {"-1", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        f.TxtFraz.setText("2");
        LeggiDatiPiana(app);  // a half-hour step left by the run before
        f.TxtFraz.setText(c.fraction);
        LeggiDatiPiana(app);
        admitEverything();
        const std::size_t from = nextLine();
        RetteOrariePiana(app);

        EXPECT_EQ(lineCount(segmentsOn("Astro", from)), 11u);
        std::vector<Segment> halves, quarters;
        for (const Segment& s : segmentsOn("Line", from)) {
            (s.colour == QBColor(13) ? halves : quarters).push_back(s);
        }
        EXPECT_EQ(lineCount(halves), c.halves);
        EXPECT_EQ(lineCount(quarters), c.quarters);
        for (const Segment& s : quarters) {
            EXPECT_EQ(s.colour, QBColor(4));
        }
    }
}

TEST_F(RetteOrariePianaTest, TheSamplesRunFromWinterToSummerSolstice) {
    admitEverything();
    RetteOrariePiana(app);
    // The noon line of a south wall: x = 0, the shadow of declination d at
    // -a cot(latitude - d), d = -23.45 + k for k = 0 to 46 and 23.45.
    std::vector<double> expected;
    for (int k = 0; k <= 46; ++k) {
        expected.push_back(-1 / std::tan(dati.LatitudineRad - (-23.45 + k) * kDegree));
    }
    expected.push_back(-1 / std::tan(dati.LatitudineRad - 23.45 * kDegree));
    std::vector<double> noon;
    for (const Segment& s : segmentsOn("Astro")) {
        if (s.colour == QBColor(12)) {
            EXPECT_EQ(s.newer.X, 0);
            noon.push_back(s.newer.Y);
        }
    }
    ASSERT_EQ(noon.size(), 47u);
    for (std::size_t k = 0; k < noon.size(); ++k) {
        EXPECT_NEAR(noon[k], expected[k + 1], 1e-9);  // the first sample starts the line
    }
}

// Every sample of an hour line lies on the straight line from the dial
// centre at the gnomonic angle of its hour; the angles at 15 and 30 degrees
// of hour angle are those of the independent formula.
TEST_F(RetteOrariePianaTest, EveryLineRunsThroughTheCentreAtItsHoursAngle) {
    struct Case {
        double declination;
        double at15, at30;  // degrees from the downward vertical
    };
    const Case cases[] = {{0, 10.7286, 22.2077}, {30, 11.1560, 20.8812}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declination);
        wall(45, c.declination, 1);
        EXPECT_NEAR(hourLineAngle(15), c.at15, 5e-5);
        EXPECT_NEAR(hourLineAngle(30), c.at30, 5e-5);
        const std::size_t from = nextLine();
        RetteOrariePiana(app);
        const std::vector<Segment> segments = segmentsOn("Astro", from);
        ASSERT_FALSE(segments.empty());
        std::set<int> hoursSeen;
        for (const Segment& s : segments) {
            const double theta = angleFromCentre(s.newer);
            EXPECT_TRUE(near(angleFromCentre(s.older), theta)) << theta;
            int found = 0;
            // H and H + 180 give one line: half a turn of hours.
            for (int H = -90; H < 90; H += 15) {
                if (near(theta, hourLineAngle(H))) {
                    hoursSeen.insert(H);
                    ++found;
                }
            }
            EXPECT_EQ(found, 1) << "no hour line at " << theta;
        }
        EXPECT_TRUE(hoursSeen.count(15) && hoursSeen.count(30));
    }
}

// The new end of every segment strictly inside the frame, both ends on the
// lit side of the horizon (y = 0 on a wall). Traced from winter to summer,
// the morning lines of an east wall enter the frame.
TEST_F(RetteOrariePianaTest, KeepsTheLitSideAndTheFrame) {
    f.TxtFraz.setText("4");
    wall(45, -90, 0.195);
    frame("-0.2", "0.2", "0.4", "-0.3");
    RetteOrariePiana(app);
    std::vector<Segment> all = segmentsOn("Astro");
    const std::vector<Segment> parts = segmentsOn("Line");
    all.insert(all.end(), parts.begin(), parts.end());
    ASSERT_GT(all.size(), 100u);
    bool olderOutside = false;
    for (const Segment& s : all) {
        EXPECT_TRUE(-0.2 < s.newer.X && s.newer.X < 0.2 && -0.3 < s.newer.Y && s.newer.Y < 0.4);
        EXPECT_LE(s.newer.Y, 0);
        EXPECT_LE(s.older.Y, 0);
        olderOutside = olderOutside || s.older.X <= -0.2 || s.older.X >= 0.2 || s.older.Y <= -0.3;
    }
    // Only the new end is tested: segments cross the frame by one step.
    EXPECT_TRUE(olderOutside);
}

TEST_F(RetteOrariePianaTest, TheZoneMeridianMovesEveryHour) {
    // At longitude 0 the zone meridian's noon is the local hour angle -15.
    f.txtLonG.setText("0");
    wall(45, 0, 1);
    tick(f.ck_Etna);
    RetteOrariePiana(app);
    bool seen = false;
    for (const Segment& s : segmentsOn("Astro")) {
        if (s.colour == QBColor(12)) {
            seen = true;
            EXPECT_TRUE(near(angleFromCentre(s.newer), hourLineAngle(-15)));
        }
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(dati.Longitudine, 0);
}

TEST_F(RetteOrariePianaTest, MillimetresScaleTheDrawingToMetres) {
    tick(f.ChCentimetro);
    wall(45, 0, 1000);  // a 1 m orthostyle typed in millimetres
    frame("-500", "600", "400", "-800");
    RetteOrariePiana(app);
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    const std::vector<Segment> mm = segmentsOn("Astro");
    tick(f.ChCentimetro, false);
    wall(45, 0, 1);
    frame("-0.5", "0.6", "0.4", "-0.8");
    const std::size_t from = nextLine();
    RetteOrariePiana(app);
    const std::vector<Segment> m = segmentsOn("Astro", from);
    ASSERT_EQ(mm.size(), m.size());
    for (std::size_t k = 0; k < m.size(); ++k) {
        EXPECT_NEAR(mm[k].newer.X, m[k].newer.X, 1e-12);
        EXPECT_NEAR(mm[k].newer.Y, m[k].newer.Y, 1e-12);
    }
}

// Latitude 23.45 at noon on the summer solstice: the sun at the zenith, no
// azimuth and no altitude. That sample is missing, so neither the segment to
// it nor the one from it is drawn; the rest of the noon line is.
TEST_F(RetteOrariePianaTest, ASampleThatCannotBeProjectedBreaksTheLine) {
    wall(23.45, 0, 1);
    admitEverything();
    RetteOrariePiana(app);
    std::vector<Segment> noon;
    for (const Segment& s : segmentsOn("Astro")) {
        if (s.colour == QBColor(12)) {
            noon.push_back(s);
        }
    }
    // 48 samples, the last missing: 46 segments, none from a stale point.
    EXPECT_EQ(noon.size(), 46u);
    for (const Segment& s : noon) {
        EXPECT_FALSE(s.newer == s.older);
    }
}

// The hours run from -180 + 15 s to 180 + 15 s, s the side the wall
// declines to: towards the afternoon on a wall declining west (-165 to 195),
// towards the morning on one declining east (-195 to 165). Where the sun of
// the hour at either end lights the wall, as at latitude 70 in summer on a
// wall facing north-west or north-east, that line is drawn first and again
// last.
TEST_F(HourLinesFromLitSunsTest, TheShiftTowardsTheWallsSide) {
    struct Case {
        double declination;
        int s;
        double first, last;
    };
    const Case cases[] = {{150, 1, -165, 195}, {-150, -1, -195, 165}};
    frame("-1", "1", "1", "-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declination);
        wall(70, c.declination, 0.1);
        const std::size_t from = nextLine();
        RetteOrariePiana(app);
        const std::vector<double> hours =
            JudgeStrokes(model(), strokesOn("Astro", from), PassLines(-180, 15, c.s, 0),
                         [](double H) { return int(HourColourIndex(H)); });
        ASSERT_FALSE(hours.empty());
        EXPECT_EQ(hours.front(), c.first);
        EXPECT_EQ(hours.back(), c.last);
    }
}

}  // namespace
}  // namespace merivane
