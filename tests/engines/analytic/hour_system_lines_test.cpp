#include "engines/analytic/hour_system_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analytic_fixture.h"
#include "engines/analytic/hour_line.h"
#include "geometry/sun_geometry.h"
#include "geometry/wall_geometry.h"
#include "support/sky_key_for_tests.h"

namespace merivane {
namespace {

using testing::DistanceFromLine;
using testing::kDegree;

constexpr double kSolstice = 23.445 * kDegree;

// The tip's shadows at hour h of a system on the two solstices.
struct SolsticeShadows {
    PlanePoint summer, winter;
};

SolsticeShadows OwnHourShadows(const testing::DialPlane& model, HourSystem system, double h) {
    auto at = [&](double delta) {
        const double H0 = *SemiDiurnalArc(model.phi, delta);
        const double t =
            system == HourSystem::Italic ? ItalicHourAngle(h, H0) : BabylonianHourAngle(h, H0);
        return testing::ShadowOfSun(model, delta, t).point;
    };
    return {at(kSolstice), at(-kSolstice)};
}

// The sky of a dial drawn as it stands at latitude phi (radians).
RealSky SkyAt(double phi) {
    RealSky sky;
    sky.latitude = phi;
    return sky;
}

TEST(OwnSystemSlope, TakesTheOtherTangentWhereTheUsualOneIsTheOtherSystems) {
    // Latitude 40, a wall declining 25 west: through the hour point of
    // t = -75 degrees the minus tangent is the Babylonian hour 1 and the plus
    // tangent the Italic hour 13, the other way round from most hour points.
    const double phi = 40 * kDegree, D = 25 * kDegree, a = 0.2;
    const AnalyticWall wall{FundamentalAnglesOf(phi, D), a};
    const SubstyleFrame frame(wall);
    const DayConic touching = ConicOfK(wall, std::pow(std::tan(phi), 2));
    const double k = HourLineOf(wall, wall.angles.substyleHourAngle - 75 * kDegree).k;
    const TangentSlopes slopes = TangentsFrom(touching, k);
    ASSERT_TRUE(slopes.minus && slopes.plus);
    const HourSystemDial dial{VerticalWall(phi, D, a), SkyAt(phi)};
    const testing::DialPlane model{phi, D, 0, a};

    struct Case {
        HourSystem system;
        double hour;
        std::optional<double> expected;
    };
    for (const Case& c : {Case{HourSystem::Italic, 13, slopes.plus},
                          Case{HourSystem::Babylonian, 1, slopes.minus}}) {
        const std::optional<double> m = OwnSystemSlope(c.system, slopes, frame, dial, -75, k);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(*m, *c.expected);
        // The line s = m (w - k) holds the system's solstice shadows.
        const PlanePoint near = frame.toWall({0, k}), far = frame.toWall({*m * (1 - k), 1});
        const SolsticeShadows shadows = OwnHourShadows(model, c.system, c.hour);
        EXPECT_LT(DistanceFromLine(shadows.summer, near, far), 1e-9);
        EXPECT_LT(DistanceFromLine(shadows.winter, near, far), 1e-9);
    }
}

// At an hour point near infinity the two tangents run nearly parallel, one
// the Italic hour 18, the other the Babylonian hour 6; the test of the
// shadows tells them apart there too. The walls facing east or west here
// keep the style height of the rounded pi, about -1.45e-10, which puts the
// hour point of t = 0 some 1e9 metres away.
TEST(OwnSystemSlope, TellsTheTangentsApartAtAnHourPointNearInfinity) {
    struct Wall {
        double latitude, declination;  // degrees
    };
    for (const Wall& w : {Wall{45, 90}, Wall{45, -90}, Wall{30, 90}, Wall{60, -90}}) {
        SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
        const double phi = w.latitude * kDegree, D = w.declination * kDegree, a = 0.1;
        FundamentalAngles angles;
        angles.substyleAngle = std::atan(std::sin(D) / std::tan(phi));
        angles.styleHeight = WallStyleHeight(phi, D);
        angles.substyleHourAngle =
            -std::atan(std::tan(angles.substyleAngle) / std::sin(angles.styleHeight));
        ASSERT_LT(std::fabs(angles.styleHeight), 1e-9);
        const AnalyticWall wall{angles, a};
        const SubstyleFrame frame(wall);
        const DayConic touching = TouchingConicOfK(wall, std::pow(std::tan(phi), 2));
        const double k = HourLineOf(wall, angles.substyleHourAngle).k;
        ASSERT_GT(std::fabs(k), 1e8);
        const TangentSlopes slopes = TangentsFrom(touching, k);
        const HourSystemDial dial{VerticalWall(phi, D, a), SkyAt(phi)};
        const testing::DialPlane model{phi, D, 0, a};
        struct Case {
            HourSystem system;
            double hour;
        };
        for (const Case& c : {Case{HourSystem::Italic, 18}, Case{HourSystem::Babylonian, 6}}) {
            const std::optional<double> m = OwnSystemSlope(c.system, slopes, frame, dial, 0, k);
            ASSERT_TRUE(m.has_value());
            // Two points of the line s = m (w - k) where it crosses the wall.
            const PlanePoint p1 = frame.toWall({*m * (-0.5 - k), -0.5});
            const PlanePoint p2 = frame.toWall({*m * (0.5 - k), 0.5});
            const SolsticeShadows shadows = OwnHourShadows(model, c.system, c.hour);
            EXPECT_LT(DistanceFromLine(shadows.summer, p1, p2), 1e-6) << c.hour;
            EXPECT_LT(DistanceFromLine(shadows.winter, p1, p2), 1e-6) << c.hour;
        }
    }
}

class HourSystemLinesTest : public testing::AnalyticDialTest {
protected:
    // How many hour-line dots (palette 15) lie on the line through the
    // shadows of the system's hour h on the two solstices.
    std::size_t dotsOnHour(HourSystem system, double h) const {
        return dotsOnHour(model(), system, h);
    }
    // The same on the plane `plane` the dial stands for.
    std::size_t dotsOnHour(const testing::DialPlane& plane, HourSystem system, double h) const {
        const SolsticeShadows s = OwnHourShadows(plane, system, h);
        std::size_t count = 0;
        for (const PlanePoint& p : pointsIn(15)) {
            count += DistanceFromLine(p, s.summer, s.winter) < 1e-9;
        }
        return count;
    }
};

TEST_F(HourSystemLinesTest, EachLineHoldsItsOwnHoursSolsticeShadows) {
    struct System {
        HourSystem system;
        CheckBox* box;
        double first;  // the hour of the hour point of t = -75 degrees
    };
    struct Wall {
        double latitude, declination;
    };
    // The walls where the usual tangent of some hour points is the other
    // system's (40, 25 west; 50, 30 east) and a wall facing south.
    for (const System& s : {System{HourSystem::Italic, &f.ck_Italiche, 13},
                            System{HourSystem::Babylonian, &f.ck_babiloniche, 1}}) {
        tick(*s.box);  // and the other system's box unticked
        for (const Wall& w : {Wall{40, 25}, Wall{45, 0}, Wall{50, -30}}) {
            SCOPED_TRACE(::testing::Message() << w.latitude << "/" << w.declination);
            plot.cmdPulisci_Click();
            wall(w.latitude, w.declination, "0.2");
            grafica();
            // The hour points of t = -75 to 75 degrees; those of +-90 lie
            // far off the sheet on a wall facing south.
            for (double h = s.first; h <= s.first + 10; ++h) {
                EXPECT_GT(dotsOnHour(s.system, h), 1000u) << "hour " << h;
            }
        }
    }
}

// However fine the density, the touching conic and the hour lines, one
// family, store at most 200 000 dots together, each hour still holding its
// line and the conic its share.
TEST_F(HourSystemLinesTest, AFineDensityKeepsEveryHourWithinTheFamilysDots) {
    struct System {
        HourSystem system;
        CheckBox* box;
        double first;  // the hour of the hour point of t = -75 degrees
    };
    for (const System& s : {System{HourSystem::Italic, &f.ck_Italiche, 13},
                            System{HourSystem::Babylonian, &f.ck_babiloniche, 1}}) {
        SCOPED_TRACE(s.first);
        tick(*s.box);  // and the other system's box unticked
        plot.cmdPulisci_Click();
        wall(45, 0, "0.2");
        f.txtDensity.setText("0.000000001");
        grafica();
        EXPECT_GT(pointsIn(5).size(), 10000u);
        EXPECT_LE(pointsIn(5).size() + pointsIn(10).size() + pointsIn(15).size(), 200000u);
        for (double h = s.first; h <= s.first + 10; ++h) {
            EXPECT_GT(dotsOnHour(s.system, h), 3000u) << "hour " << h;
        }
    }
}

// On a wall facing due east or west the hour point of t = 0, the equinox's
// noon, lies at infinity: the two tangents from it run parallel, and each
// box still draws its own, Italic 18 or Babylonian 6, not the other's.
TEST_F(HourSystemLinesTest, AtAnHourPointNearInfinityEachSystemKeepsItsTangent) {
    struct System {
        HourSystem system, other;
        CheckBox* box;
        double hour, otherHour;  // the two lines through the hour point of t = 0
    };
    struct Wall {
        double latitude, declination;
    };
    for (const System& s :
         {System{HourSystem::Italic, HourSystem::Babylonian, &f.ck_Italiche, 18, 6},
          System{HourSystem::Babylonian, HourSystem::Italic, &f.ck_babiloniche, 6, 18}}) {
        tick(*s.box);  // and the other system's box unticked
        for (const Wall& w :
             {Wall{45, 90}, Wall{45, -90}, Wall{30, 90}, Wall{52, -90}, Wall{60, 90}}) {
            SCOPED_TRACE(::testing::Message()
                         << s.hour << " at " << w.latitude << "/" << w.declination);
            plot.cmdPulisci_Click();
            wall(w.latitude, w.declination, "0.1");
            grafica();
            EXPECT_GT(dotsOnHour(s.system, s.hour), 1000u);
            EXPECT_LT(dotsOnHour(s.other, s.otherHour), 3u);
        }
    }
}

// On the equivalent wall of a horizontal plane each box draws the plane's
// own hours: its lines hold the shadows that the real sun casts on the
// horizontal plane at those hours on the solstices, and none holds the other
// system's (latitude 45, orthostyle 0.2; the hours whose lines cross most of
// the sheet).
TEST_F(HourSystemLinesTest, TheTransformedHorizontalPlaneHasItsOwnHours) {
    struct System {
        HourSystem system, other;
        CheckBox* box;
        double first, otherFirst;
    };
    const testing::DialPlane plane{45 * kDegree, 0, HalfPi, 0.2};
    for (const System& s :
         {System{HourSystem::Italic, HourSystem::Babylonian, &f.ck_Italiche, 13, 3},
          System{HourSystem::Babylonian, HourSystem::Italic, &f.ck_babiloniche, 3, 13}}) {
        SCOPED_TRACE(s.first);
        plot.cmdPulisci_Click();
        tick(*s.box);  // and the other system's box unticked
        transform("45", "0", "90", "0.2", "-10");
        ASSERT_EQ(Unsealed(dati.TrasformatoOrizzontale), 1);
        grafica();
        for (double h = 0; h <= 8; ++h) {
            EXPECT_GT(dotsOnHour(plane, s.system, s.first + h), 1000u) << "hour " << s.first + h;
            EXPECT_LT(dotsOnHour(plane, s.other, s.otherFirst + h), 3u)
                << "other hour " << s.otherFirst + h;
        }
    }
}

// A plane whose equivalent wall lies across the equator from its place is
// drawn as that wall's northern twin, which "Invert X" turns into the real
// plane: each box draws the real place's own hours of the day (Italic 12 to
// 24, Babylonian 0 to 12), every dot of its lines on the line through the
// shadows that the real sun casts on the plane as built at one of those
// hours on the solstices, none on a line of the night's hours. So does a
// southern place whose wall lies north, drawn as it stands.
TEST_F(HourSystemLinesTest, AWallAcrossTheEquatorDrawsTheRealPlacesHours) {
    struct Plane {
        const char *latitude, *declination, *inclination;
    };
    struct System {
        HourSystem system;
        CheckBox* box;
        double first;  // the day's hours run from first to first + 12
    };
    const Plane planes[] = {
        {"30", "180", "45"}, {"30", "150", "45"}, {"45", "0", "150"}, {"-30", "180", "45"}};
    for (const System& s : {System{HourSystem::Italic, &f.ck_Italiche, 12},
                            System{HourSystem::Babylonian, &f.ck_babiloniche, 0}}) {
        tick(*s.box);  // and the other system's box unticked
        for (const Plane& p : planes) {
            SCOPED_TRACE(::testing::Message() << p.latitude << "/" << p.declination << "/"
                                              << p.inclination << " " << s.box->name());
            plot.cmdPulisci_Click();
            transform(p.latitude, p.declination, p.inclination, "0.2", "-10");
            const std::size_t before = platform.msgBoxes().size();
            grafica();
            const bool mirrored = platform.msgBoxes().size() > before;
            const testing::DialPlane built = testing::BuiltPlane(
                {std::stod(p.latitude) * kDegree, std::stod(p.declination) * kDegree,
                 std::stod(p.inclination) * kDegree, 0.2});
            std::vector<PlanePoint> dots = pointsIn(15);
            for (PlanePoint& dot : dots) {
                dot.X = mirrored ? -dot.X : dot.X;
            }
            // Far out on the sheet, where the dots are formed from terms 50
            // orthostyles long, the rounded pi leaves 2e-9 m.
            auto onHour = [&](double h) {
                const SolsticeShadows hour = OwnHourShadows(built, s.system, h);
                return [hour](const PlanePoint& dot) {
                    return DistanceFromLine(dot, hour.summer, hour.winter) <
                           1e-9 * (1 + std::hypot(dot.X, dot.Y));
                };
            };
            auto dotsOn = [&](double h) {
                return std::count_if(dots.begin(), dots.end(), onHour(h));
            };
            for (double h = s.first + 1; h < s.first + 12; ++h) {
                EXPECT_GT(dotsOn(h), 100) << "hour " << h;
            }
            const auto onADayHour =
                std::count_if(dots.begin(), dots.end(), [&](const PlanePoint& dot) {
                    for (double h = s.first; h <= s.first + 12; ++h) {
                        if (onHour(h)(dot)) {
                            return true;
                        }
                    }
                    return false;
                });
            // The foot, marked in the same colour, lies on no hour line.
            EXPECT_EQ(static_cast<std::size_t>(onADayHour) + 1, dots.size());
            // The night's hours: the foot at most.
            for (double h = s.first + 13; h < s.first + 24; ++h) {
                EXPECT_LE(dotsOn(std::fmod(h, 24)), 1) << "hour " << std::fmod(h, 24);
            }
        }
        tick(*s.box, false);
    }
}

TEST_F(HourSystemLinesTest, TheTouchingConicHoldsTheDayCirclesOfTheFirstLatitude) {
    // A transformed dial: the wall typed at 45, the dial first entered at 40.
    tick(f.ck_Italiche);
    wall(45, 20, "0.2");
    dati.QuadranteTrasformato = 1;
    dati.TrasformazioneScritta = {TypedDegrees(45), 20, 0, 0};
    dati.LatitudineIniziale = 40 * kDegree;
    grafica();
    // The hours take the first latitude; the plane drawn stays the wall's.
    EXPECT_EQ(dati.LatitudineRad, 45 * kDegree);
    std::vector<PlanePoint> dots = pointsIn(5);
    const std::vector<PlanePoint> otherRoot = pointsIn(10);
    dots.insert(dots.end(), otherRoot.begin(), otherRoot.end());
    EXPECT_GT(dots.size(), 1000u);
    for (const PlanePoint& p : dots) {
        EXPECT_NEAR(std::fabs(testing::SunFromShadow(model(), p).declination), 50 * kDegree, 1e-7);
    }
}

TEST_F(HourSystemLinesTest, NothingAtAFirstLatitudeOf0OrWithoutADensity) {
    tick(f.ck_babiloniche);
    wall(0, 30);
    dati.LatitudineRad = 7;
    grafica();
    EXPECT_TRUE(pointsIn(5).empty());

    wall(45, 30);
    for (const char* density : {"0", "-1"}) {
        SCOPED_TRACE(density);
        plot.cmdPulisci_Click();
        f.txtDensity.setText(density);
        grafica();
        EXPECT_TRUE(pointsIn(5).empty());
        EXPECT_EQ(pointsIn(15).size(), 1u);  // the foot alone
    }
}

}  // namespace
}  // namespace merivane
