#include "glyphs/zodiac_sun_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/dati_quadrante.h"
#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::ShadowOfSun;

constexpr double kDegree = Pi / 180;

DatiQuadrante WallAt(double latitude, double declination) {
    DatiQuadrante d;
    d.LatitudineRad = latitude * kDegree;
    d.DeclinazioneRad = declination * kDegree;
    return d;
}

// Latitudes to 60 degrees either side, walls declining up to 80 degrees either
// way, the sun's declination up to 28 degrees either side, hour angles whose
// sine is not 0, morning and afternoon.
constexpr double kLatitudes[] = {-60, -33, 0, 12, 45, 60};
constexpr double kWalls[] = {-80, -35, 0, 20, 80};
constexpr double kSuns[] = {-28, -11.5, 0, 20, 28};
constexpr double kHourAngles[] = {-2.1, -0.9, -0.05, 0.3, 1.4};  // radians

TEST(ZodiacSunPoint, IsTheTipsShadowOnTheVerticalWall) {
    const double L = 0.1;  // metres
    for (double latitude : kLatitudes) {
        for (double wall : kWalls) {
            const DatiQuadrante d = WallAt(latitude, wall);
            const DialPlane plane{d.LatitudineRad, d.DeclinazioneRad, 0, L};
            for (double sun : kSuns) {
                for (double t : kHourAngles) {
                    SCOPED_TRACE(::testing::Message() << "latitude " << latitude << ", wall "
                                                      << wall << ", sun " << sun << ", t " << t);
                    const auto model = ShadowOfSun(plane, sun * kDegree, t);
                    const std::optional<PlanePoint> p = ZodiacSunPoint(d, L, sun * kDegree, t);
                    if (model.facing == 0) {
                        // At latitude 0 the equinox's sun runs in a south
                        // wall's plane.
                        EXPECT_FALSE(p.has_value());
                        continue;
                    }
                    ASSERT_TRUE(p.has_value());
                    // Near the wall's plane the point runs far out: compare
                    // relative to its size.
                    const double size = std::max(1.0, std::hypot(model.point.X, model.point.Y));
                    EXPECT_NEAR(p->X, model.point.X, 1e-12 * size);
                    EXPECT_NEAR(p->Y, model.point.Y, 1e-12 * size);
                }
            }
        }
    }
}

// The equinox's day line of a vertical wall is the straight line
// Y sin(phi) = X cos(phi) sin(D) - L cos(phi) cos(D).
TEST(ZodiacSunPoint, TheEquinoxPointsLieOnTheEquinoctialLine) {
    const double L = 0.25;
    for (double latitude : kLatitudes) {
        for (double wall : kWalls) {
            const DatiQuadrante d = WallAt(latitude, wall);
            const double phi = d.LatitudineRad, D = d.DeclinazioneRad;
            for (double t : kHourAngles) {
                SCOPED_TRACE(::testing::Message()
                             << "latitude " << latitude << ", wall " << wall << ", t " << t);
                const std::optional<PlanePoint> p = ZodiacSunPoint(d, L, 0, t);
                if (latitude == 0 && wall == 0) {
                    EXPECT_FALSE(p.has_value());  // the sun in the wall's plane
                    continue;
                }
                ASSERT_TRUE(p.has_value());
                const double size = std::max(1.0, std::hypot(p->X, p->Y));
                EXPECT_NEAR(p->Y * std::sin(phi),
                            p->X * std::cos(phi) * std::sin(D) - L * std::cos(phi) * std::cos(D),
                            1e-12 * size);
            }
        }
    }
}

// A sun whose rays run along the wall has no point, nor has one whose point
// cannot be held in a double.
TEST(ZodiacSunPoint, NoPointWhereTheShadowHasNone) {
    struct Case {
        const char* what;
        double latitude, wall, sun, t, style;
    };
    const Case cases[] = {
        {"sun at the zenith, south wall", 26, 0, 26, 0, 0.1},
        {"sun at the zenith, on the equator", 0, 0, 0, 0, 0.1},
        {"a point past the largest double", 45, 0, 28, 0.3, std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(
            ZodiacSunPoint(WallAt(c.latitude, c.wall), c.style, c.sun * kDegree, c.t).has_value());
    }
}

TEST(ZoneHourAngle, AMinuteOfTimeIsAQuarterDegreeFromTheZonesNoon) {
    struct Case {
        double minutes, correction, hourAngle;  // radians
    };
    const Case cases[] = {
        {0, 0, 0},
        {-10.98, 0, -10.98 / 4 * kDegree},
        {14.7, 0.25, 14.7 / 4 * kDegree - 0.25},
        {60, -15 * kDegree, 30 * kDegree},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ZoneHourAngle(c.minutes, c.correction), c.hourAngle, 1e-15) << c.minutes;
    }
}

}  // namespace
}  // namespace merivane
