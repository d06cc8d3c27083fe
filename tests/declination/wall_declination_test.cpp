// The sun's azimuth and altitude where their formulas reach a division by
// zero or a square root of zero, and the direction word of a wall that faces
// due south.

#include "declination/wall_declination.h"

#include <gtest/gtest.h>

#include <string>

#include "declination/sun_report.h"
#include "runtime/constants.h"

namespace merivane {
namespace {

std::string Untranslated(const std::string& text) {
    return text;
}

TEST(SunAzimuth, ASunDueEastOrWestOfTheZeroDivisorIsAt90Or270Degrees) {
    // On the equator with the sun on the equator the second argument,
    // sin(phi) cos(H) - cos(phi) tan(delta), is exactly 0.
    struct Case {
        double hourAngle;  // radians
        double azimuth;    // radians from the south, west positive
    };
    const Case cases[] = {
        {1.0, HalfPi},        // afternoon: west
        {-1.0, Pi + HalfPi},  // morning: east
        {0.0, 0.0},           // atan2(0, 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hourAngle);
        EXPECT_EQ(SunAzimuthFromSouth(c.hourAngle, 0, 0), c.azimuth);
    }
    // Away from the zero divisor it is the two-argument arctangent.
    EXPECT_NEAR(SunAzimuthFromSouth(1.0, 45 * Pi / 180, 0), 1.14460, 0.00001);
}

TEST(SunAltitude, ASunAtTheZenithOrNadirIsAtPlusOrMinus90Degrees) {
    EXPECT_EQ(SunAltitude(0, 0, 0), HalfPi);
    EXPECT_EQ(SunAltitude(Pi, 0, 0), -HalfPi);
    EXPECT_EQ(SunAltitude(0, 0.4, 0.4), HalfPi);
    EXPECT_NEAR(SunAltitude(0, 45 * Pi / 180, 0), 45 * Pi / 180, 1e-9);
}

TEST(SolveWallDeclination, TheSunDueWestOrEastOnTheEquatorIsReportedAt90OrMinus90) {
    struct Case {
        double hours;      // universal time on the meridian of Greenwich
        double azimuth;    // degrees, from the north on the equator
        const char* line;  // the report's first line
    };
    const Case cases[] = {
        {15, 90, "Azimut del Sole:  90.0000"},
        {9, -90, "Azimut del Sole:  -90.0000"},
        {12, 180, "Azimut del Sole:  180.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        DeclinationInputs inputs;
        inputs.instant = UtInstant{2013, 3, 20, c.hours, 0, 0};
        SunAtInstant sun;  // on the equator, E = 0
        const DeclinationSolution solution = SolveWallDeclination(inputs, sun);
        EXPECT_NEAR(solution.azimuth, c.azimuth, 1e-9);
        const std::string report = SunReport(inputs, sun, solution, Untranslated, '.', "\r\n");
        EXPECT_TRUE(report.starts_with(std::string(c.line) + "\r\n")) << report;
        EXPECT_NE(report.find("Altezza del Sole: "), std::string::npos);
    }
    // At noon the sun stands at the zenith.
    DeclinationInputs noon;
    noon.instant = UtInstant{2013, 3, 20, 12, 0, 0};
    EXPECT_EQ(SolveWallDeclination(noon, SunAtInstant{}).altitude, 90);
}

TEST(SolveWallDeclination, AWallOfDeclinationZeroIsWest) {
    DeclinationInputs inputs;
    inputs.latitude = 45.5;
    inputs.instant = UtInstant{2013, 7, 10, 10, 0, 0};
    SunAtInstant sun;
    sun.declination = 22 * Pi / 180;
    inputs.angle = SolveWallDeclination(inputs, sun).azimuth;
    const DeclinationSolution solution = SolveWallDeclination(inputs, sun);
    ASSERT_EQ(solution.wallDeclination, 0);
    const std::string report = SunReport(inputs, sun, solution, Untranslated, '.', "\r\n");
    EXPECT_NE(report.find("Declinazione del quadrante solare: 0.0000    West\r\n"),
              std::string::npos)
        << report;
}

}  // namespace
}  // namespace merivane
