#include "engines/vertical/hour_system_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engines/vertical/hour_system_numbers.h"
#include "runtime/palette.h"
#include "support/plane_distance.h"
#include "vertical_fixture.h"
#include "wall_sun.h"

namespace merivane {
namespace {

using testing::Distance;
using testing::DistanceToSegment;
using testing::SunAtPoint;
using testing::SunOnDial;
using testing::SunsetHourAngle;
using testing::VerticalDialTest;

// One member of the hour systems as a test sees it: the routine, its layer
// and colour, and the hour of its system at a hour angle.
struct Member {
    const char* layer;
    void (*routine)(const RunContext&);
    Rgb colour;
    double (*hourAt)(double t, double H0);
};

const Member kItalic{"Ita", OreItalichePiana, RGB(255, 128, 128), testing::ItalicHourAt};
const Member kBabylonian{"Bab", OreBabilonichePiana, QBColor(11), testing::BabylonianHourAt};
const Member kTemporary{"Temp", OreTemporariePiana, QBColor(6), testing::TemporaryHourAt};

// Latitude 45, a south wall, orthostyle 0.1 m, whole hours, the default
// density, the frame x0 -1, x1 1, y0 0.2, y1 -1.
class WallHourLinesTest : public VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        type({{&f.TxtFraz, "1"}, {&f.txtDensity, "0.005"}, {&f.txtLonG, "0"}});
        tick(f.ckFunzione, false);
        wall(45, 0, 0.1);
        frame("-1", "1", "0.2", "-1");
    }

    // The sun at a point of the wall, and the hour of the member's system
    // it stands at, H0 taken at LatitudineIniziale and the hour angle less
    // DifferenzaLongitudine.
    SunOnDial sunAt(PlanePoint p) const { return SunAtPoint(model(), p); }
    double hourAt(const Member& member, PlanePoint p) const {
        const SunOnDial sun = sunAt(p);
        return member.hourAt(sun.hourAngle - dati.DifferenzaLongitudine,
                             SunsetHourAngle(dati.LatitudineIniziale, sun.declination));
    }
    // The tip's shadow at hour angle t (radians) and declination d
    // (degrees), by the independent model.
    PlanePoint shadow(double d, double t) const {
        return testing::ShadowOfSun(model(), d * kDegree, t).point;
    }
    double sunset(double d) const { return SunsetHourAngle(dati.LatitudineRad, d * kDegree); }
};

// Every segment joins two samples of one hour line of its system, a
// declination step apart, both in front of the wall and not below the
// horizon, the newer inside the frame; each family in its colour and layer.
TEST_F(WallHourLinesTest, EverySegmentLiesOnAnHourOfItsSystem) {
    struct Case {
        const Member* member;
        const char* wallDeclination;
        const char* parts;
        double linesPerHour;
    };
    const Case cases[] = {
        {&kItalic, "0", "1", 1},       {&kBabylonian, "0", "1", 1},  {&kTemporary, "0", "1", 1},
        {&kItalic, "-40", "2", 2},     {&kBabylonian, "40", "4", 4}, {&kTemporary, "-40", "2", 2},
        {&kBabylonian, "-70", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.member->layer << " D " << c.wallDeclination << " TxtFraz " << c.parts);
        plot.Clear();
        type({{&f.txtDec, c.wallDeclination}, {&f.TxtFraz, c.parts}});
        LeggiDatiPiana(app);
        c.member->routine(app);
        const std::vector<Segment> segments = segmentsOn(c.member->layer);
        ASSERT_GT(segments.size(), 1000u);
        for (const Segment& s : segments) {
            ASSERT_EQ(s.colour, c.member->colour);
            ASSERT_TRUE(-1 < s.newer.X && s.newer.X < 1 && -1 < s.newer.Y && s.newer.Y < 0.2);
            const SunOnDial newer = sunAt(s.newer), older = sunAt(s.older);
            ASSERT_GE(newer.altitude, -1e-9);
            ASSERT_GE(older.altitude, -1e-9);
            ASSERT_NEAR(newer.declination - older.declination, 0.05 * kDegree, 1e-9);
            const double hour = hourAt(*c.member, s.newer);
            ASSERT_NEAR(hour * c.linesPerHour, std::round(hour * c.linesPerHour), 1e-6);
            ASSERT_NEAR(hourAt(*c.member, s.older), hour, 1e-6);
        }
        EXPECT_EQ(linesOn(c.member->layer).front().DrawWidth, 1);
    }
}

// The first samples at latitude 45 on a south wall (d = -23.44), and the
// last one of the Babylonian hour 8 (d = 23.41): the points the model puts
// there, where the drawn lines start and end.
TEST_F(WallHourLinesTest, TheFirstAndLastSamplesOfALine) {
    struct Case {
        const Member* member;
        double hour, declination;
        double x, y;  // mm
        bool olderEnd;
    };
    const double firstDeclination = -23.44, lastDeclination = -23.44 + 937 * 0.05;
    const Case cases[] = {
        {&kTemporary, 3, firstDeclination, -58.8, -32.3, true},
        {&kTemporary, 9, firstDeclination, 58.8, -32.3, true},
        {&kBabylonian, 3, firstDeclination, -33.9, -37.0, true},
        {&kBabylonian, 8, lastDeclination, 19.0, -253, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.member->layer << " " << c.hour);
        plot.Clear();
        c.member->routine(app);
        const double H0 = sunset(c.declination);
        double t = 0;
        if (c.member == &kTemporary) {
            t = (c.hour / 6 - 1) * H0;
        } else {
            t = c.hour * 15 * kDegree - H0;
        }
        const PlanePoint expected = shadow(c.declination, t);
        EXPECT_NEAR(expected.X * 1000, c.x, 0.05);
        EXPECT_NEAR(expected.Y * 1000, c.y, 0.5);
        const std::vector<Segment> segments = segmentsOn(c.member->layer);
        const bool found = std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
            return Distance(c.olderEnd ? s.older : s.newer, expected) < 1e-9;
        });
        EXPECT_TRUE(found);
    }
}

// The Italic hour 15 starts before sunrise (h about -3.8 degrees, the point
// 13.5 mm above the foot): no segment touches it.
TEST_F(WallHourLinesTest, ASampleBelowTheHorizonEndsNoSegment) {
    OreItalichePiana(app);
    const double d = -23.44;
    const PlanePoint early = shadow(d, 15 * 15 * kDegree + sunset(d) - 2 * Pi);
    EXPECT_NEAR(early.Y * 1000, 13.5, 0.05);
    for (const Segment& s : segmentsOn("Ita")) {
        ASSERT_GT(Distance(s.newer, early), 1e-6);
        ASSERT_GT(Distance(s.older, early), 1e-6);
    }
}

// At the equinox the sun sets at 6 o'clock: the temporary hour 3, the
// Babylonian hour 3 and the Italic hour 15 are all 9 o'clock, so the three
// lines cross the equinoctial line at the point of the hour angle -45.
TEST_F(WallHourLinesTest, ThreeSystemsMeetAtTheEquinox) {
    const PlanePoint nine = shadow(0, -45 * kDegree);
    struct Case {
        const Member* member;
        double hour;
    };
    for (const Case& c : {Case{&kTemporary, 3}, Case{&kBabylonian, 3}, Case{&kItalic, 15}}) {
        SCOPED_TRACE(c.member->layer);
        plot.Clear();
        c.member->routine(app);
        const std::vector<Segment> segments = segmentsOn(c.member->layer);
        ASSERT_FALSE(segments.empty());
        const auto nearest = std::min_element(segments.begin(), segments.end(),
                                              [&](const Segment& a, const Segment& b) {
                                                  return DistanceToSegment(nine, a.newer, a.older) <
                                                         DistanceToSegment(nine, b.newer, b.older);
                                              });
        EXPECT_LT(DistanceToSegment(nine, nearest->newer, nearest->older), 1e-6);
        EXPECT_NEAR(hourAt(*c.member, nearest->newer), c.hour, 1e-6);
    }
}

TEST_F(WallHourLinesTest, TheTemporaryNoonIsTheVerticalThroughTheFoot) {
    OreTemporariePiana(app);
    std::size_t onTheVertical = 0;
    for (const Segment& s : segmentsOn("Temp")) {
        onTheVertical += s.newer.X == 0 && s.older.X == 0;
    }
    // The whole line: 938 samples, all inside the frame.
    EXPECT_EQ(onTheVertical, 937u);
}

// The hours advance by repeated addition of 1/F, from sunrise to sunset:
// the last hour drawn is the last step before sunset (12 lies on the
// horizon), 11 2/3 with F = 3. A box that holds 0 gives whole hours.
TEST_F(WallHourLinesTest, TheLastHourOfTheTemporaryLines) {
    struct Case {
        const char* parts;
        double lastHour;
    };
    const Case cases[] = {{"1", 11}, {"0", 11}, {"2", 11.5}, {"3", 11 + 2.0 / 3}, {"4", 11.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        plot.Clear();
        f.TxtFraz.setText(c.parts);
        OreTemporariePiana(app);
        double lastDrawn = 0;
        for (const Segment& s : segmentsOn("Temp")) {
            lastDrawn = std::max(lastDrawn, hourAt(kTemporary, s.newer));
        }
        EXPECT_NEAR(lastDrawn, c.lastHour, 1e-6);
    }
}

TEST_F(WallHourLinesTest, ZeroPartsOfTheHourDrawWholeHours) {
    OreTemporariePiana(app);
    const std::vector<RecordLinea> wholeHours = linesOn("Temp");
    plot.Clear();
    f.TxtFraz.setText("0");
    OreTemporariePiana(app);
    EXPECT_EQ(linesOn("Temp"), wholeHours);
}

// With ckFunzione ticked the Italic lines stand half an hour later and the
// status line says so; the other systems do not read the box.
TEST_F(WallHourLinesTest, TheFunctionBoxShiftsTheItalicHoursByHalfAnHour) {
    tick(f.ckFunzione);
    OreItalichePiana(app);
    EXPECT_EQ(plot.p_mess.caption(), "Ore italiche da campanile");
    const std::vector<Segment> italic = segmentsOn("Ita");
    ASSERT_FALSE(italic.empty());
    for (const Segment& s : italic) {
        const double hour = hourAt(kItalic, s.newer);
        ASSERT_NEAR(hour - std::floor(hour), 0.5, 1e-6);
    }
    const std::size_t from = nextLine();
    OreBabilonichePiana(app);
    for (const Segment& s : segmentsOn("Bab", from)) {
        const double hour = hourAt(kBabylonian, s.newer);
        ASSERT_NEAR(hour, std::round(hour), 1e-6);
    }
}

// A dial first entered as horizontal has no Italic or Babylonian lines:
// their routines set the unit factor and stop. The temporary hours are drawn.
TEST_F(WallHourLinesTest, ADialFirstEnteredAsHorizontal) {
    dati.InclinazioneInizialeGradi = 90;
    dati.DeclinazioneSole = 7;
    tick(f.ChCentimetro);
    for (const Member* member : {&kItalic, &kBabylonian}) {
        member->routine(app);
        EXPECT_TRUE(linesOn(member->layer).empty()) << member->layer;
        EXPECT_EQ(dati.DeclinazioneSole, 7);
        EXPECT_EQ(dati.FattoreUnita, 0.001);
        dati.FattoreUnita = 1;
    }
    tick(f.ChCentimetro, false);
    OreTemporariePiana(app);
    EXPECT_FALSE(linesOn("Temp").empty());
}

// A sample behind the wall breaks its line: with a coarse density and a wide
// frame the next sample in front is not joined to a slot that an earlier
// line, or nothing, filled.
TEST_F(WallHourLinesTest, ASampleBehindTheWallBreaksTheLine) {
    struct Case {
        const Member* member;
        double latitude, wallDeclination;
    };
    const Case cases[] = {
        {&kBabylonian, 45, -60},
        {&kBabylonian, 60, -80},
        {&kItalic, 45, 80},
        {&kItalic, 60, 0},
    };
    frame("-100", "100", "100", "-100");
    f.txtDensity.setText("1");  // a sample every 10 degrees
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.member->layer << " " << c.latitude << " " << c.wallDeclination);
        plot.Clear();
        wall(c.latitude, c.wallDeclination, 0.1);
        c.member->routine(app);
        const std::vector<Segment> segments = segmentsOn(c.member->layer);
        ASSERT_GT(segments.size(), 10u);
        for (const Segment& s : segments) {
            ASSERT_NE(s.older, (PlanePoint{0, 0}));
            ASSERT_NEAR(sunAt(s.newer).declination - sunAt(s.older).declination, 10 * kDegree,
                        1e-9);
            ASSERT_NEAR(hourAt(*c.member, s.newer), hourAt(*c.member, s.older), 1e-6);
        }
    }
}

// On a wall facing nearly north the suns in front of it stand at azimuths
// on both sides of the north point, and a wall may be typed past half a turn
// (190 is the wall of -170): every pair of neighbouring samples whose suns
// light the wall (up and in front, by the model), the newer inside the
// frame, is drawn, the evening hours past the north point as the morning
// ones.
TEST_F(WallHourLinesTest, EveryLitStretchOfALineIsDrawn) {
    struct Case {
        const Member* member;
        double wallDeclination;  // degrees
    };
    const Case cases[] = {
        {&kBabylonian, 190}, {&kItalic, -200},   {&kTemporary, 200}, {&kBabylonian, -170},
        {&kItalic, 170},     {&kTemporary, 160}, {&kItalic, -135},
    };
    frame("-2", "2", "0.2", "-2");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.member->layer << " D " << c.wallDeclination);
        plot.Clear();
        wall(45, c.wallDeclination, 0.1);
        c.member->routine(app);
        std::map<long, std::size_t> drawn;  // segments by hour
        for (const Segment& s : segmentsOn(c.member->layer)) {
            ++drawn[std::lround(hourAt(*c.member, s.newer))];
        }
        // The hours between sunrise and sunset; those on the horizon itself
        // stand at the edge of the lit side.
        const bool italic = c.member == &kItalic, babylonian = c.member == &kBabylonian;
        const double first = italic ? 7 : 1, last = italic ? 23 : babylonian ? 17 : 11;
        std::map<long, std::size_t> expected;
        for (double N = first; N <= last; ++N) {
            bool olderLit = false;
            // The samples' declinations as the routine reaches them, degrees.
            for (double d = -23.44; d <= 23.44; d += 0.05) {
                const double H0 = sunset(d);
                const double t = italic       ? (N - 24) * Pi / 12 + H0
                                 : babylonian ? N * Pi / 12 - H0
                                              : (N / 6 - 1) * H0;
                const testing::ShadowModel shadow = testing::ShadowOfSun(model(), d * kDegree, t);
                const bool lit = shadow.facing > 0 && shadow.point.Y <= 0;
                const bool inside = std::fabs(shadow.point.X) < 2 && std::fabs(shadow.point.Y) < 2;
                expected[std::lround(N)] += olderLit && lit && inside;
                olderLit = lit;
            }
        }
        std::size_t drawnInAll = 0;
        for (auto& [hour, count] : expected) {
            EXPECT_EQ(drawn[hour], count) << "hour " << hour;
            drawnInAll += count;
        }
        EXPECT_GT(drawnInAll, 500u);
    }
}

// On a dial that stands for another (transformed into its equivalent
// vertical dial) the lines follow the sunrise of the dial entered and its
// difference of longitude, as the numbers do: each Babylonian line ends
// within one sample step of its number on the solstice day.
TEST_F(WallHourLinesTest, OnATransformedDialEachLineEndsAtItsNumber) {
    holdAsTransformed();
    dati.LatitudineIniziale = 40 * kDegree;
    dati.DifferenzaLongitudine = 0.1;
    OreBabilonichePiana(app);
    const std::size_t firstText = lists().ListaTesti.size();
    NumeriBabilonici(app);
    const std::vector<Segment> segments = segmentsOn("Bab");
    std::size_t checked = 0;
    for (std::size_t k = firstText; k < lists().ListaTesti.size(); ++k) {
        const RecordTesto& text = lists().ListaTesti[k];
        const PlanePoint number{text.X, -text.Y};
        const double hour = std::stod(text.Testo);
        SCOPED_TRACE(hour);
        // The line's end: its newest end at the largest declination.
        const Segment* last = nullptr;
        for (const Segment& s : segments) {
            if (std::fabs(hourAt(kBabylonian, s.newer) - hour) < 1e-6 &&
                (!last || sunAt(s.newer).declination > sunAt(last->newer).declination)) {
                last = &s;
            }
        }
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(sunAt(last->newer).declination, (-23.44 + 937 * 0.05) * kDegree, 1e-9);
        EXPECT_LT(Distance(number, last->newer), Distance(last->newer, last->older));
        ++checked;
    }
    EXPECT_GE(checked, 5u);
}

// On the equivalent wall of an inclined plane the lines reach the plane's
// own horizon, a tan i above the foot, not the foot's level: at latitude 50
// a plane declining 30 and inclined 45, orthostyle 0.1 m, has its horizon
// 0.1 m above the foot, and the Babylonian and temporary lines run up to
// it, and no further. Every end is the shadow of the real sun, up and in
// front of the real plane.
TEST_F(WallHourLinesTest, OnATransformedInclinedPlaneTheLinesReachItsHorizon) {
    transform("50", "30", "45", "0.1", "-15");
    LeggiDatiPiana(app);
    frame("-10", "10", "10", "-10");
    const testing::DialPlane plane{50 * kDegree, 30 * kDegree, 45 * kDegree, 0.1};
    const testing::PlaneAxes axes = testing::AxesOf(plane);
    for (const Member* member : {&kBabylonian, &kTemporary}) {
        SCOPED_TRACE(member->layer);
        plot.Clear();
        member->routine(app);
        const std::vector<Segment> segments = segmentsOn(member->layer);
        ASSERT_FALSE(segments.empty());
        double highest = -1;
        for (const Segment& s : segments) {
            for (PlanePoint p : {s.newer, s.older}) {
                highest = std::max(highest, p.Y);
                const SunOnDial sun = SunAtPoint(plane, p);
                ASSERT_GE(sun.altitude, -1e-9) << p.X << " " << p.Y;
                const testing::Vec3 rays =
                    testing::SunDirection(plane.phi, sun.declination, sun.hourAngle);
                ASSERT_GT(testing::Dot(rays, axes.normal), 0);
            }
        }
        EXPECT_LE(highest, 0.1 + 1e-12);
        EXPECT_GT(highest, 0.09);
    }
}

// The hour angles of a transformed dial take its difference of longitude,
// which carries the evening and morning hours past half a turn: both ends of
// every segment are the shadows of the real sun at one hour of its system
// (a whole hour, or a step of 1/TxtFraz), above the horizon and in front of
// the real plane, the line's ends included.
TEST_F(WallHourLinesTest, HourAnglesPastHalfATurnStandForTheSunOfThatHour) {
    struct Case {
        const char *latitude, *declination, *inclination, *longitude;
        const Member* member;
        const char* parts;
        double linesPerHour;
    };
    const Case kCases[] = {
        {"50", "30", "45", "0", &kItalic, "1", 1},
        {"50", "30", "45", "0", &kBabylonian, "1", 1},
        {"50", "30", "45", "0", &kTemporary, "1", 1},
        {"50", "30", "45", "-15", &kBabylonian, "2", 2},
        {"45", "20", "30", "-10", &kItalic, "1", 1},
        {"45", "20", "30", "-10", &kBabylonian, "1", 1},
        {"45", "20", "30", "-10", &kTemporary, "4", 4},
        {"40", "-35", "60", "5", &kItalic, "1", 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << "/" << c.declination << "/" << c.inclination << " lon "
                     << c.longitude << " " << c.member->layer << " TxtFraz " << c.parts);
        plot.Clear();
        f.TxtFraz.setText(c.parts);
        transform(c.latitude, c.declination, c.inclination, "0.1", c.longitude);
        LeggiDatiPiana(app);
        frame("-10", "10", "10", "-10");
        c.member->routine(app);
        const testing::DialPlane plane{std::stod(c.latitude) * kDegree,
                                       std::stod(c.declination) * kDegree,
                                       std::stod(c.inclination) * kDegree, 0.1};
        const testing::PlaneAxes axes = testing::AxesOf(plane);
        const std::vector<Segment> segments = segmentsOn(c.member->layer);
        ASSERT_GT(segments.size(), 1000u);
        for (const Segment& s : segments) {
            double hours[2];
            int end = 0;
            for (const PlanePoint p : {s.newer, s.older}) {
                const SunOnDial sun = SunAtPoint(plane, p);
                ASSERT_GE(sun.altitude, -1e-9) << p.X << " " << p.Y;
                const testing::Vec3 rays =
                    testing::SunDirection(plane.phi, sun.declination, sun.hourAngle);
                ASSERT_GT(testing::Dot(rays, axes.normal), 0) << p.X << " " << p.Y;
                const double hour =
                    c.member->hourAt(sun.hourAngle, SunsetHourAngle(plane.phi, sun.declination));
                ASSERT_NEAR(hour, std::round(hour * c.linesPerHour) / c.linesPerHour, 1e-6)
                    << p.X << " " << p.Y;
                hours[end++] = hour;
            }
            ASSERT_NEAR(hours[0], hours[1], 1e-6) << s.newer.X << " " << s.newer.Y;
        }
    }
}

// A step of 0 or less draws nothing and leaves the typed sun's declination
// alone.
TEST_F(WallHourLinesTest, NoStepNoLine) {
    struct Case {
        const char *parts, *density;
    };
    for (const Case& c : {Case{"-1", "0.005"}, Case{"1", "0"}, Case{"1", "-0.005"}}) {
        SCOPED_TRACE(::testing::Message() << c.parts << " " << c.density);
        type({{&f.TxtFraz, c.parts}, {&f.txtDensity, c.density}});
        LeggiDatiPiana(app);
        for (const Member* member : {&kItalic, &kBabylonian, &kTemporary}) {
            dati.DeclinazioneSole = 7;
            member->routine(app);
            EXPECT_TRUE(linesOn(member->layer).empty()) << member->layer;
            EXPECT_EQ(dati.DeclinazioneSole, 7);
        }
    }
}

// However fine the hour fraction, a family stores at most 200 000 segments,
// each on a whole minute of its system by the sun at both its ends, and every
// whole hour that whole hours draw is drawn again, once: one sweep of the
// year's declinations.
TEST_F(WallHourLinesTest, AFineFractionDrawsEveryWholeHourOnceWithinTheFamilysSegments) {
    for (const Member* member : {&kItalic, &kBabylonian, &kTemporary}) {
        SCOPED_TRACE(member->layer);
        plot.Clear();
        LeggiDatiPiana(app);
        member->routine(app);
        std::set<long> wholeHours;
        for (const Segment& s : segmentsOn(member->layer)) {
            wholeHours.insert(std::lround(hourAt(*member, s.newer)));
        }
        ASSERT_GE(wholeHours.size(), 10u);
        for (const char* parts : {"60", "100000000"}) {
            SCOPED_TRACE(parts);
            plot.Clear();
            type({{&f.TxtFraz, parts}});
            LeggiDatiPiana(app);
            member->routine(app);
            const std::vector<Segment> segments = segmentsOn(member->layer);
            EXPECT_LE(segments.size(), 200000u);
            // Sweeps of the year at each minute: a line's declinations grow.
            std::map<long, int> sweeps;
            std::map<long, double> lastDeclination;
            for (const Segment& s : segments) {
                const double hour = hourAt(*member, s.newer);
                const long minute = std::lround(hour * 60);
                ASSERT_NEAR(hour * 60, minute, 1e-4);
                ASSERT_NEAR(hourAt(*member, s.older), hour, 1e-6);
                const double declination = sunAt(s.newer).declination;
                const auto last = lastDeclination.find(minute);
                if (last == lastDeclination.end() || declination <= last->second) {
                    ++sweeps[minute];
                }
                lastDeclination[minute] = declination;
            }
            for (const long hour : wholeHours) {
                EXPECT_EQ(sweeps[hour * 60], 1) << hour;
            }
        }
        type({{&f.TxtFraz, "1"}});
    }
}

// The loops as typed, and the loops too fine for what a user can see: at
// most a line a minute, 60 000 samples a line and 200 000 segments in all.
TEST(BoundedHourSystemSteps, KeepTypedStepsAndWidenTheFinestOnes) {
    struct Case {
        double first, last, F, densita;
        std::size_t lines;
        double declinationStep;  // 0: widened
    };
    const Case cases[] = {
        {6, 24, 1, 0.005, 19, 0.05},
        {0, 12, 4, 0.005, 49, 0.05},
        {0, 18, 2, 0.001, 37, 0.01},
        {0, 12, 60, 0.005, 720, 0},  // the running sum passes 12 first
        {0, 12, 100000, 0.005, 721, 0},
        {0, 18, 1, 0.000000001, 19, 0},
        {6.5, 24.5, 100000000, 0.000000001, 1081, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.F << " " << c.densita);
        const HourSystemSteps steps = BoundedHourSystemSteps(c.first, c.last, c.F, c.densita);
        ASSERT_TRUE(steps.hours && steps.declination);
        std::size_t lines = 0;
        steps.hours->forEach([&](double) { ++lines; });
        EXPECT_EQ(lines, c.lines);
        if (c.declinationStep != 0) {
            EXPECT_DOUBLE_EQ(*steps.declination, c.declinationStep);
        }
        const double samples = std::floor(46.88 / *steps.declination) + 1;
        EXPECT_LE(samples, 60000);
        EXPECT_LE(static_cast<double>(lines) * (samples - 1), 200000);
    }
    for (double F : {0.0, -1.0, std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(BoundedHourSystemSteps(0, 12, F, 0.005).hours) << F;
    }
    EXPECT_FALSE(BoundedHourSystemSteps(0, 12, 1, 0).declination);
    EXPECT_FALSE(BoundedHourSystemSteps(0, 12, 1, -1).declination);
}

}  // namespace
}  // namespace merivane
