#include "engines/general/hour_systems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engines/general/hour_lines.h"
#include "engines/general/projection.h"
#include "engines/vertical/wall_sun.h"
#include "line_family_fixture.h"
#include "runtime/palette.h"
#include "runtime/sampling_step.h"
#include "support/plane_distance.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

struct System {
    const char* name;
    void (*routine)(const RunContext&);
    const char* layer;
    int colour;
};
const System kItalic{"Italic", OreItalicheDiretta, "Ita", 12};
const System kBabylonian{"Babylonian", OreBabilonicheDiretta, "Bab", 11};
const System kTemporary{"temporary", OreTemporarieDiretta, "Temp", 3};

class HourSystemsTest : public testing::LineFamilyTest {
protected:
    void hours(const std::string& first, const std::string& last, const std::string& fraction) {
        type({{&f.TxtInizio, first}, {&f.TxtFine, last}, {&f.TxtFraz, fraction}});
    }
    // Runs a routine and gives the lines it traced on its layer.
    std::vector<std::vector<Segment>> draw(const System& system) {
        const std::size_t from = nextLine();
        system.routine(app);
        return runsOn(system.layer, from);
    }
    // Where a traced line crosses the equinoctial line of the plane, the
    // line through the shadows of two equinox suns.
    std::optional<PlanePoint> equinoxCrossing(const std::vector<Segment>& run) const {
        const testing::DialPlane model{dati.LatitudineRad, dati.DeclinazioneRad,
                                       dati.InclinazioneRad, dati.Ortostilo};
        const PlanePoint a = testing::ShadowOfSun(model, 0, -0.5).point;
        const PlanePoint b = testing::ShadowOfSun(model, 0, 0.5).point;
        const auto side = [&](const PlanePoint& p) {
            return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
        };
        for (const Segment& s : run) {
            const double e0 = side({s.fromX, s.fromY});
            const double e1 = side({s.toX, s.toY});
            if (e0 * e1 <= 0 && e0 != e1) {
                const double k = e0 / (e0 - e1);
                return PlanePoint{s.fromX + k * (s.toX - s.fromX), s.fromY + k * (s.toY - s.fromY)};
            }
        }
        return std::nullopt;
    }
};

TEST_F(HourSystemsTest, ItalicAndBabylonianHoursMeetTheEquinoctialLineAtTheirEqualHour) {
    // At the equinox the sun rises at 6 and sets at 18: Italic hour h is the
    // equal hour h - 6, Babylonian hour h the equal hour h + 6. The line
    // crosses the equinoctial line where that sun casts its shadow, when it
    // lights the plane; where it stands behind the plane the line is cut
    // there. Six o'clock and six in the evening are left out: on a south wall
    // the sun then grazes the plane.
    struct PlaneCase {
        double latitude, declination, inclination;
    };
    struct HourCase {
        const System* system;
        int first, last;
        double toEqualHour;
    };
    const HourCase hourCases[] = {{&kItalic, 13, 23, -6}, {&kBabylonian, 1, 11, 6}};
    int lit = 0, unlit = 0;
    for (const PlaneCase& p :
         {PlaneCase{45, 0, 0}, PlaneCase{40, 20, 30}, PlaneCase{52, -35, 70}}) {
        for (const HourCase& c : hourCases) {
            SCOPED_TRACE(::testing::Message() << c.system->name << " at " << p.latitude << " "
                                              << p.declination << " " << p.inclination);
            plane(p.latitude, p.declination, p.inclination);
            admitEverything();
            const testing::DialPlane sky{dati.LatitudineRad, dati.DeclinazioneRad,
                                         dati.InclinazioneRad, dati.Ortostilo};
            for (int h = c.first; h <= c.last; ++h) {
                SCOPED_TRACE(h);
                hours(std::to_string(h), std::to_string(h), "1");
                const double t = (h + c.toEqualHour - 12) * 15 * Pi / 180;
                const bool lights = testing::ShadowOfSun(sky, 0, t).facing > 0;
                std::optional<PlanePoint> crossing;
                for (const auto& line : draw(*c.system)) {
                    if (const auto found = equinoxCrossing(line)) {
                        ASSERT_FALSE(crossing.has_value());
                        crossing = found;
                    }
                }
                ASSERT_EQ(crossing.has_value(), lights);
                (lights ? lit : unlit) += 1;
                if (!lights) {
                    continue;
                }
                const PlanePoint expected = ProiezioneSole(dati, 0, t);
                const double scale = 1 + std::fabs(expected.X) + std::fabs(expected.Y);
                EXPECT_NEAR(crossing->X, expected.X, 1e-6 * scale);
                EXPECT_NEAR(crossing->Y, expected.Y, 1e-6 * scale);
            }
        }
    }
    // Both occur.
    EXPECT_GT(lit, 0);
    EXPECT_GT(unlit, 0);
}

TEST_F(HourSystemsTest, TemporaryHourSixIsTheNoonLine) {
    plane(40, 20, 30);
    admitEverything();
    dati.FrazioneOra = 1;
    RetteOrarieDiretta(app, std::nullopt);
    std::vector<RecordLinea> noon;
    for (const RecordLinea& r : linesOn("hour")) {
        if (r.Color == QBColor(12)) {
            noon.push_back(r);
        }
    }
    hours("", "", "1");
    const auto lines = draw(kTemporary);
    ASSERT_EQ(lines.size(), 13u);  // hours 0 (sunrise) to 12 (sunset)
    const auto& six = lines[6];
    ASSERT_EQ(six.size(), noon.size());
    for (std::size_t k = 0; k < noon.size(); ++k) {
        ASSERT_EQ(six[k].toX, noon[k].X1);
        ASSERT_EQ(six[k].toY, -noon[k].Y1);
    }
}

TEST_F(HourSystemsTest, TheHourRangeAndFractionGiveTheLines) {
    admitEverything();
    struct Case {
        const System* system;
        const char* first;
        const char* last;
        const char* fraction;
        std::size_t lines;
    };
    const Case cases[] = {
        {&kItalic, "13", "23", "1", 11},
        {&kItalic, "13", "23", "2", 21},
        {&kItalic, "13", "23", "4", 41},
        // An hour fraction of 0 or none means whole hours.
        {&kItalic, "13", "23", "0", 11},
        {&kItalic, "13", "23", "", 11},
        // A negative fraction would run backwards: nothing.
        {&kItalic, "13", "23", "-1", 0},
        {&kBabylonian, "11", "1", "-1", 0},
        // A reversed range: nothing.
        {&kBabylonian, "11", "1", "1", 0},
        // An empty range is hour 0 alone: sunrise.
        {&kBabylonian, "", "", "1", 1},
        {&kBabylonian, "0", "11", "4", 45},
        // The temporary hours run from 0 to 12 whatever the range; in thirds
        // the repeated addition ends at 11 2/3.
        {&kTemporary, "11", "1", "1", 13},
        {&kTemporary, "", "", "2", 25},
        {&kTemporary, "", "", "3", 36},
        {&kTemporary, "", "", "-2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.system->name << " " << c.first << " to " << c.last
                                          << " by 1/" << c.fraction);
        hours(c.first, c.last, c.fraction);
        const auto lines = draw(*c.system);
        EXPECT_EQ(lines.size(), c.lines);
        for (const auto& line : lines) {
            EXPECT_LE(line.size(), 937u);  // 938 declinations at most
        }
    }
}

TEST_F(HourSystemsTest, ColoursAndLayers) {
    admitEverything();
    hours("1", "23", "1");
    for (const System* system : {&kItalic, &kBabylonian, &kTemporary}) {
        const std::size_t from = nextLine();
        system->routine(app);
        const std::vector<RecordLinea> drawn = linesOn(system->layer, from);
        ASSERT_FALSE(drawn.empty()) << system->name;
        for (const RecordLinea& r : drawn) {
            ASSERT_EQ(r.Color, QBColor(system->colour)) << system->name;
        }
    }
}

TEST_F(HourSystemsTest, SunriseAndSunsetComeFromTheLatitudeFirstEntered) {
    // With the first latitude 0 every day is twelve hours long, so the
    // Babylonian hour 3 is the equal hour 9 (hour angle -45) at every
    // declination, also while the projection draws for latitude 45. Shifted
    // by a longitude difference of 15 degrees it lies at -30.
    admitEverything();
    hours("3", "3", "1");
    for (double shift : {0.0, 15.0}) {
        SCOPED_TRACE(shift);
        transformedFrom(0, shift * Pi / 180);
        const auto babylonian = draw(kBabylonian);
        ASSERT_EQ(babylonian.size(), 1u);
        const PlanePoint expected =
            ProiezioneSole(dati, -23.445 * Pi / 180, (shift - 45) * Pi / 180);
        EXPECT_NEAR(babylonian[0][0].fromX, expected.X, 1e-12);
        EXPECT_NEAR(babylonian[0][0].fromY, expected.Y, 1e-12);
    }
    // The sun is up or down by its hour angle at the place, before the
    // shift: hour 12 is sunset there, drawn at 105 degrees on the plane;
    // hour 13 is past it.
    hours("12", "12", "1");
    EXPECT_FALSE(draw(kBabylonian).empty());
    hours("13", "13", "1");
    EXPECT_TRUE(draw(kBabylonian).empty());
}

TEST_F(HourSystemsTest, BeyondThePolarCirclesLinesEndWhereTheSunStopsRisingOrSetting) {
    // At 70 degrees the sun neither rises nor sets beyond declination 20. On
    // a horizontal plane every sun that is up lights it; the sun rising and
    // setting (hours 0 and 12) stands in its plane and casts no shadow on it.
    plane(70, 0, 90);
    admitEverything();
    hours("", "", "1");
    const auto lines = draw(kTemporary);
    ASSERT_EQ(lines.size(), 11u);
    for (const auto& line : lines) {
        EXPECT_GT(line.size(), 700u);
        EXPECT_LT(line.size(), 801u);  // 40 degrees in steps of 0.05
    }
}

TEST_F(HourSystemsTest, NoTypedRangeOrFractionCanHangTheLoop) {
    admitEverything();
    // A range past any hour that has a line: the lines are those of 0 to 24.
    hours("0", "24", "1");
    const std::size_t day = draw(kItalic).size();
    hours("0", "1e300", "1");
    EXPECT_EQ(draw(kItalic).size(), day);
    // Hours so large that a step does not move them: one pass, nothing drawn.
    hours("1e300", "1e301", "1");
    EXPECT_TRUE(draw(kBabylonian).empty());
    // A fraction of a billion: a line a minute, each sampling the year more
    // coarsely, and the call ends.
    type({{&f.txtX0, "1"}, {&f.txtX1, "0"}});  // a frame that holds nothing
    hours("0", "24", "1e9");
    const std::size_t fromCoarse = nextLine();
    OreTemporarieDiretta(app);
    EXPECT_TRUE(linesOn("Temp", fromCoarse).empty());
    // Boxes that hold no number open no run: nothing is drawn.
    admitEverything();
    for (const char* text : {"1e999", "-1e999"}) {
        const std::size_t from = nextLine();
        hours(text, "24", "1");
        EXPECT_THROW(draw(kItalic), PlaceRefused) << text;
        hours("0", "12", text);
        EXPECT_THROW(draw(kBabylonian), PlaceRefused) << text;
        EXPECT_EQ(nextLine(), from);
    }
    EXPECT_TRUE(storedOnlyRealSegments());
}

// However fine the hour fraction, the Italic family stores at most 200 000
// segments and at most a line a minute, and the tip's shadow of the sun at
// each whole hour of the range lies on exactly one line: that hour is drawn
// once. The fractions a user types keep their steps.
TEST_F(HourSystemsTest, AFineFractionDrawsEveryWholeHourOnceWithinTheFamilysSegments) {
    admitEverything();
    const testing::DialPlane sky{45 * Pi / 180, 0, 0, 1};  // the south wall of SetUp
    struct Case {
        const char* fraction;
        std::size_t lines;
        bool yearInSteps005;  // each line samples the year every 0.05 degrees
    };
    const Case cases[] = {
        {"2", 23, true},           {"12", 133, true},     {"60", 661, false},
        {"100000000", 661, false}, {"1e300", 661, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        hours("13", "24", c.fraction);
        const std::size_t from = nextLine();
        OreItalicheDiretta(app);
        const auto lines = runsOn("Ita", from);
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_LE(linesOn("Ita", from).size(), kMostItemsOfAFamily);
        if (c.yearInSteps005) {
            // Every sample's sun stands on a day of -23.445 + 0.05 k.
            std::size_t offTheSteps = 0;
            for (const auto& line : lines) {
                for (const Segment& s : line) {
                    const double delta =
                        testing::SunFromShadow(sky, {s.toX, s.toY}).declination * 180 / Pi;
                    const double k = (delta + 23.445) / 0.05;
                    offTheSteps += std::fabs(k - std::round(k)) > 1e-4;
                }
            }
            EXPECT_EQ(offTheSteps, 0u);
        }
        for (int hour = 13; hour <= 24; ++hour) {
            for (const double delta : {-20.0, 0.0, 20.0}) {
                const double d = delta * Pi / 180;
                const double H0 = testing::SunsetHourAngle(sky.phi, d);
                const double t = (hour - 24) * Pi / 12 + H0;  // hours since sunset
                const testing::ShadowModel cast = testing::ShadowOfSun(sky, d, t);
                const PlanePoint shadow = cast.point;
                if (t < -H0 || cast.facing <= 0 || std::hypot(shadow.X, shadow.Y) > 10) {
                    continue;  // before sunrise, behind the wall or nearly in its plane
                }
                const auto throughShadow = [&](const std::vector<Segment>& line) {
                    return std::any_of(line.begin(), line.end(), [&](const Segment& s) {
                        return testing::DistanceToSegment(shadow, {s.fromX, s.fromY},
                                                          {s.toX, s.toY}) < 1e-7;
                    });
                };
                EXPECT_EQ(std::count_if(lines.begin(), lines.end(), throughShadow), 1)
                    << "hour " << hour << " declination " << delta;
            }
        }
    }
}

TEST_F(HourSystemsTest, AtLatitudeZeroEveryDayIsTwelveHoursLong) {
    plane(0, 0, 0);
    admitEverything();
    hours("0", "12", "1");
    EXPECT_EQ(draw(kBabylonian).size(), 13u);
    hours("12", "24", "1");
    EXPECT_FALSE(draw(kItalic).empty());
    EXPECT_EQ(draw(kTemporary).size(), 13u);
    EXPECT_TRUE(storedOnlyRealSegments());
}

}  // namespace
}  // namespace merivane
