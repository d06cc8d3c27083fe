#include "geometry/azimuth_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::SunDirection;
using testing::Vec3;

constexpr double kDegree = Pi / 180;

// The sun's azimuth from the south, west positive, degrees, folded into
// (-90, 90]: an azimuth and its opposite are one direction on the ground.
double foldedAzimuth(const Vec3& sun) {
    double a = std::atan2(-sun.e, -sun.n) / kDegree;
    while (a > 90) {
        a -= 180;
    }
    while (a <= -90) {
        a += 180;
    }
    return a;
}

TEST(HourAngleAtAzimuth, TheSunStandsAlongTheAzimuth) {
    for (double latitude : {45.0, 20.0, -35.0}) {
        for (double azimuth : {-75.0, -30.0, 0.0, 45.0, 60.0}) {
            const double phi = latitude * kDegree;
            const double pivot = AzimuthPivot(phi, std::tan(azimuth * kDegree));
            for (double delta : {-23.0, 0.0, 12.0, 23.0}) {
                SCOPED_TRACE(::testing::Message() << latitude << ", " << azimuth << ", " << delta);
                const std::optional<double> t = HourAngleAtAzimuth(phi, pivot, delta * kDegree);
                if (!t) {
                    continue;  // never along it that day
                }
                EXPECT_NEAR(foldedAzimuth(SunDirection(phi, delta * kDegree, *t)), azimuth, 1e-7);
            }
        }
    }
    // At the equator the construction divides by tan(latitude): no hour.
    EXPECT_FALSE(HourAngleAtAzimuth(0, AzimuthPivot(0, 1), 0.1).has_value());
}

// At the equator the limit of the construction gives the hour; on a day the
// sun never stands along the azimuth there is none.
TEST(HourAngleAtAzimuthOnEquator, TheSunStandsAlongTheAzimuth) {
    std::size_t found = 0;
    for (double azimuth : {-75.0, -30.0, 0.0, 45.0, 60.0}) {
        for (double delta : {-23.0, -5.0, 0.0, 12.0, 23.0}) {
            SCOPED_TRACE(::testing::Message() << azimuth << ", " << delta);
            const std::optional<double> t =
                HourAngleAtAzimuthOnEquator(std::tan(azimuth * kDegree), delta * kDegree);
            if (std::fabs(std::tan(delta * kDegree) * std::tan(azimuth * kDegree)) >= 1) {
                EXPECT_FALSE(t.has_value());
                continue;
            }
            ASSERT_TRUE(t.has_value());
            ++found;
            if (delta != 0) {  // on the equinox the sun's azimuth is +-90 all day
                EXPECT_NEAR(foldedAzimuth(SunDirection(0, delta * kDegree, *t)), azimuth, 1e-7);
            }
        }
    }
    EXPECT_GT(found, 20u);
}

// The Qibla direction is the great circle's initial course from the dial's
// place to the Qibla place, read from the south, with the quadrant folded or
// resolved.
TEST(QiblaDirectionFrom, IsTheGreatCircleCourseToTheQiblaPlace) {
    struct Case {
        double latitude, longitude;  // degrees, west positive
        double q;                    // degrees, from the south, west positive
    };
    const double qLat = 21.42527, qLon = -39.81638;
    const Case cases[] = {
        {45.74805, -9.19, -56.0837969},
        {45, -9, -57.2273866},
    };
    for (const Case& c : cases) {
        const std::optional<QiblaDirection> d =
            QiblaDirectionFrom(c.latitude * kDegree, c.longitude, qLat, qLon);
        ASSERT_TRUE(d.has_value());
        EXPECT_NEAR(d->q, c.q, 1e-6) << c.latitude;
    }
    // Against the course from first principles over a set of places.
    for (double latitude : {50.0, 30.0, 10.0, -34.0, -10.0}) {
        for (double longitude : {-18.4, 0.0, 60.0, -120.0, 75.0}) {
            SCOPED_TRACE(::testing::Message() << latitude << ", " << longitude);
            const double phi = latitude * kDegree, phiQ = qLat * kDegree;
            const double eastward = (longitude - qLon) * kDegree;  // to the Qibla place
            const double fromNorth =
                std::atan2(std::sin(eastward) * std::cos(phiQ),
                           std::cos(phi) * std::sin(phiQ) -
                               std::sin(phi) * std::cos(phiQ) * std::cos(eastward));
            const Vec3 course{std::sin(fromNorth), std::cos(fromNorth), 0};
            const std::optional<QiblaDirection> d = QiblaDirectionFrom(phi, longitude, qLat, qLon);
            ASSERT_TRUE(d.has_value());
            EXPECT_NEAR(d->q, foldedAzimuth(course), 1e-7);
            // Resolved, the course itself, towards the Qibla place.
            const std::optional<double> resolved = QiblaCourseFrom(phi, longitude, qLat, qLon);
            ASSERT_TRUE(resolved.has_value());
            double turn = *resolved - (fromNorth / kDegree - 180);
            turn -= 360 * std::round(turn / 360);
            EXPECT_NEAR(turn, 0, 1e-7);
            EXPECT_NEAR(d->f, std::atan(std::sin(phi) * std::tan(d->q * kDegree)), 1e-9);
        }
    }
}

}  // namespace
}  // namespace merivane
