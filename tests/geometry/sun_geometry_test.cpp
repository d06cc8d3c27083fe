#include "geometry/sun_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::SunDirection;

constexpr double kDegree = Pi / 180;
constexpr double kHour = 15 * kDegree;  // of hour angle

double altitudeOf(double phi, double delta, double t) {
    return std::asin(SunDirection(phi, delta, t).u);
}

TEST(SemiDiurnalArc, IsTheHourAngleOfSunset) {
    for (double latitude : {0.0, 23.0, 45.0, 60.0, -40.0}) {
        for (double delta : {-23.44, -10.0, 0.0, 15.0, 23.44}) {
            SCOPED_TRACE(::testing::Message() << latitude << ", " << delta);
            const std::optional<double> H0 = SemiDiurnalArc(latitude * kDegree, delta * kDegree);
            ASSERT_TRUE(H0.has_value());
            EXPECT_NEAR(altitudeOf(latitude * kDegree, delta * kDegree, *H0), 0, 1e-9);
            EXPECT_GT(*H0, 0);
            EXPECT_LT(*H0, Pi);
        }
    }
    // Beyond the polar circle the sun of a solstice neither rises nor sets.
    EXPECT_FALSE(SemiDiurnalArc(70 * kDegree, 23.44 * kDegree).has_value());
    EXPECT_FALSE(SemiDiurnalArc(70 * kDegree, -23.44 * kDegree).has_value());
}

// Italic hour h is h hours after the previous sunset, Babylonian hour h
// after sunrise, temporary hour h the h-th twelfth of the day from sunrise.
TEST(HourSystems, EachHourIsCountedFromItsSunriseOrSunset) {
    const double phi = 40 * kDegree;
    for (double delta : {-20.0, 0.0, 20.0}) {
        const double H0 = *SemiDiurnalArc(phi, delta * kDegree);
        const double d = delta * kDegree;
        SCOPED_TRACE(delta);
        // Italic hour 13: the sun set 13 hours before, in the west.
        const double italic = ItalicHourAngle(13, H0);
        EXPECT_NEAR(altitudeOf(phi, d, italic - 13 * kHour), 0, 1e-9);
        EXPECT_GT(std::sin(italic - 13 * kHour), 0);
        // Babylonian hour 3: the sun rose 3 hours before, in the east.
        const double babylonian = BabylonianHourAngle(3, H0);
        EXPECT_NEAR(altitudeOf(phi, d, babylonian - 3 * kHour), 0, 1e-9);
        EXPECT_LT(std::sin(babylonian - 3 * kHour), 0);
        // Temporary hours 0, 6 and 12: sunrise, noon, sunset; hour 3 a
        // quarter of the day after sunrise.
        EXPECT_NEAR(TemporaryHourAngle(0, H0), -H0, 1e-15);
        EXPECT_NEAR(TemporaryHourAngle(6, H0), 0, 1e-15);
        EXPECT_NEAR(TemporaryHourAngle(12, H0), H0, 1e-15);
        EXPECT_NEAR(TemporaryHourAngle(3, H0) + H0, 2 * H0 / 4, 1e-12);
    }
}

// The altitudes as the dial's data print them, cut to five decimals.
TEST(SolsticeNoonAltitude, TakesTheSineAt23445AndTheCosineAt2345) {
    struct Case {
        double latitude;  // degrees
        Solstice solstice;
        double altitude;  // degrees
    };
    const Case cases[] = {
        {45, Solstice::Summer, 68.44117},
        {45, Solstice::Winter, 21.55348},
        {23.445, Solstice::Summer, 89.54265},
    };
    for (const Case& c : cases) {
        const double altitude = SolsticeNoonAltitude(c.latitude * kDegree, c.solstice);
        EXPECT_GE(altitude, c.altitude) << c.latitude;
        EXPECT_LT(altitude, c.altitude + 1e-5) << c.latitude;
    }
}

// A vertical rod's shadow at Asr is its length plus its noon shadow, also
// when the sun passes north of the zenith at noon.
TEST(Asr, TheShadowIsTheRodPlusItsNoonShadow) {
    struct Case {
        double latitude, declination;  // degrees
        double altitude;               // degrees
    };
    const Case cases[] = {
        {45, 0, 26.56505},
        {45, 23.45, 35.63627},
        {0, 0, 45},
        {10, -23.45, 31.05554},
        // The sun north of the zenith: the noon shadow is added, not taken
        // away (which would give 52.73453).
        {10, 23.45, 38.90356},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << ", " << c.declination);
        const double phi = c.latitude * kDegree, delta = c.declination * kDegree;
        const double h = AsrAltitude(phi, delta);
        EXPECT_NEAR(h / kDegree, c.altitude, 5e-6);
        const double noon = altitudeOf(phi, delta, 0);
        EXPECT_NEAR(1 / std::tan(h), 1 + 1 / std::tan(noon), 1e-9);
        // In the afternoon the sun stands at that altitude at the hour angle.
        const std::optional<double> t = AsrHourAngle(phi, delta);
        ASSERT_TRUE(t.has_value());
        EXPECT_GT(*t, 0);
        EXPECT_LT(*t, Pi);
        EXPECT_NEAR(altitudeOf(phi, delta, *t), h, 1e-9);
    }
    // Near the pole in winter the sun never climbs to the Asr altitude.
    EXPECT_FALSE(AsrHourAngle(80 * kDegree, -20 * kDegree).has_value());
}

}  // namespace
}  // namespace merivane
