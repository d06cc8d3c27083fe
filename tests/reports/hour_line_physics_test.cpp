// What the hour-line reports' numbers mean, checked against the shadow of
// the orthostyle's tip: every row's hour line holds that hour's shadows, the
// shadow lengths are the distances from the dial centre to the day-line
// points, and the equinoctial line and the substyle lie where the shadows
// put them; and the spherical-trigonometry table follows the tangent laws
// of the horizontal dial and of the south wall.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "geometry/shadow_point.h"
#include "hour_line_fixture.h"
#include "reports/hour_line_geometry.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/sign.h"
#include "runtime/statement_guard.h"

namespace merivane::testing {
namespace {

constexpr double kDeg = Pi / 180;
constexpr double kSolstice = 23.445 * kDeg;

// The tip's shadow, none when the sun lies in the plane.
std::optional<TipShadow> ShadowAt(const ShadowPlane& plane, double delta, double H) {
    std::optional<TipShadow> shadow;
    Attempt([&] { shadow = ShadowOfTip(plane, delta, H); });
    return shadow;
}

// A shadow a table can use: the sun lights the plane's face and the point
// lies within a hundred orthostyles, not lost towards infinity where the sun
// grazes the plane.
bool Usable(const std::optional<TipShadow>& shadow) {
    return shadow && shadow->sunInFront() && std::hypot(shadow->point.X, shadow->point.Y) < 100;
}

// What one hour of a table gives: the hour line through the centre and the
// distances along it to the day lines of +delta ("se"), -delta ("si") and 0.
struct HourOfTable {
    PlanePoint centre;
    HourLineSlope line;
    double se = 0, si = 0, ce = 0;
};

// The shadows of the hour angle H (radians, afternoon positive) at +delta,
// -delta and the equinox lie on the hour line, at the distances the table
// gives them from the centre (in absolute value when `absolute`).
void ExpectShadowsOnTheHourLine(const ShadowPlane& plane, double H, const HourOfTable& row,
                                bool absolute) {
    const std::pair<double, double> declinations[] = {
        {kSolstice, row.se}, {-kSolstice, row.si}, {0, row.ce}};
    for (const auto& [delta, distance] : declinations) {
        SCOPED_TRACE("declination " + std::to_string(delta / kDeg));
        const std::optional<TipShadow> shadow = ShadowAt(plane, delta, H);
        if (!Usable(shadow)) {
            continue;
        }
        const double dx = shadow->point.X - row.centre.X;
        const double dy = shadow->point.Y - row.centre.Y;
        const double fromCentre = std::hypot(dx, dy);
        // The rounded pi leaves about 1e-10 in the angles; a grazing ray
        // magnifies it with the square of the distance.
        const double scale = (1 + fromCentre) * (1 + fromCentre);
        // x - Cx = (y - Cy) N / M
        EXPECT_NEAR(dx * row.line.M - dy * row.line.N, 0,
                    1e-9 * scale * (std::fabs(row.line.M) + std::fabs(row.line.N)));
        EXPECT_NEAR(absolute ? std::fabs(distance) : distance, fromCentre, 1e-9 * scale);
    }
}

struct Plane {
    double latitude, declination, inclination;  // degrees
};

std::string Name(const Plane& p) {
    return std::to_string(p.latitude) + " " + std::to_string(p.declination) + " " +
           std::to_string(p.inclination);
}

// Planes declining east and west, past 90 degrees, facing north, leaning
// back past the pole (a horizontal one among them), leaning forward so far
// that the polar style points down the plane, and on the equator. Each
// sun that lights the plane checks its row: the rows of hours whose angle
// from the substyle's passes a quarter turn (45 120 20 at 0, 1 and 12 h)
// or three quarters (45 -150 40 from 12 h on), of planes facing north
// (45 180 30 at 0 to 6 h and 19 to 23 h), of planes leaning past the pole
// facing south (45 0 60, and the horizontal plane, whose morning lines lie
// west of noon), and of planes whose polar axis points down the plane
// (45 30 -60, 45 0 -60, 0 -45 -45).
TEST(HourLinePhysics, InclinedPlanesRowsHoldTheirHoursShadows) {
    const Plane planes[] = {
        {45, -30, 20},  {45, 30, 20},   {45, 120, 20},  {45, -150, 40}, {60, 170, 10},
        {45, 180, 30},  {45, -180, 30}, {45, 30, -20},  {45, 30, -60},  {45, 0, -60},
        {45, 10, -80},  {30, -60, -40}, {20, 100, -50}, {45, 0, 30},    {45, 0, 60},
        {45, 0, 90},    {45, 60, 70},   {70, -45, 85},  {45, 90, 30},   {45, -90, -30},
        {0, 30, 20},    {0, 0, 30},     {0, -45, -45},  {0, 180, 30},   {45, 180, 60},
        {45, 180, -60}, {45, 170, -60},
    };
    for (const Plane& p : planes) {
        SCOPED_TRACE(Name(p));
        const double phi = std::fabs(p.latitude) * kDeg, D = p.declination * kDeg,
                     i = p.inclination * kDeg;
        const InclinedHourLines g = InclinedHourLineGeometry(phi, D, i, 1);
        ASSERT_TRUE(g.epsilon && g.p && g.centreX && g.centreY && g.wallLatitude &&
                    g.wallDeclination && g.longitudeDifference && g.substyleHourAngle);
        const ShadowPlane plane = InclinedPlane(phi, D, i, 1);
        for (int hour = 0; hour < 24; ++hour) {
            SCOPED_TRACE(hour);
            const double H = (hour - 12) * 15 * kDeg;
            // The wall's hour angle, morning positive, in local time.
            const double T = -H - *g.longitudeDifference;
            const double beta = StyleHourLineAngle(std::tan(*g.epsilon), T + *g.substyleHourAngle);
            const ShadowLengths lengths = ShadowLengthsAlong(*g.p, beta, kSolstice, -1);
            const HourOfTable row{{*g.centreX, *g.centreY},
                                  WallHourLine(*g.wallLatitude, *g.wallDeclination, T),
                                  lengths.first,
                                  lengths.second,
                                  lengths.equinox};
            ExpectShadowsOnTheHourLine(plane, H, row, false);
        }
    }
}

TEST(HourLinePhysics, InclinedPlanesEquinoctialLineAndSubstyle) {
    const Plane planes[] = {{45, 30, 20}, {45, 120, 20}, {45, -150, 40}, {45, 30, -60},
                            {45, 0, 60},  {45, 180, 30}, {0, 30, 20},    {70, -45, 85}};
    for (const Plane& p : planes) {
        SCOPED_TRACE(Name(p));
        const double phi = p.latitude * kDeg, D = p.declination * kDeg, i = p.inclination * kDeg;
        const InclinedHourLines g = InclinedHourLineGeometry(phi, D, i, 1);
        const double sigma = *g.sigma, e = *g.epsilon;
        // P, where the equinoctial line meets the substyle, and the line's
        // slope tan sigma; the substyle runs from the foot through C.
        const PlanePoint P{std::tan(e) * std::sin(sigma), -std::tan(e) * std::cos(sigma)};
        EXPECT_NEAR(*g.centreX * std::cos(sigma) + *g.centreY * std::sin(sigma), 0, 1e-12);
        EXPECT_NEAR(P.X * std::cos(sigma) + P.Y * std::sin(sigma), 0, 1e-12);
        // M, on the vertical through C.
        EXPECT_NEAR(*g.yM, P.Y + (*g.centreX - P.X) * std::tan(sigma),
                    1e-9 * (1 + std::fabs(*g.yM)));
        for (int hour = 0; hour < 24; ++hour) {
            const std::optional<TipShadow> shadow =
                ShadowAt(InclinedPlane(phi, D, i, 1), 0, (hour - 12) * 15 * kDeg);
            if (Usable(shadow)) {
                const double d = 1 + std::hypot(shadow->point.X, shadow->point.Y);
                EXPECT_NEAR(shadow->point.Y, P.Y + (shadow->point.X - P.X) * std::tan(sigma),
                            1e-9 * d * d)
                    << hour;
            }
        }
    }
}

TEST(HourLinePhysics, VerticalWallsRowsHoldTheirHoursShadows) {
    const std::pair<double, double> walls[] = {{45, 0},    {45, 30},  {45, -30},  {45, 120},
                                               {45, -150}, {30, 100}, {60, -170}, {10, 45},
                                               {89, 20},   {45, 180}, {-45, 30}};
    for (const auto& [latitude, declination] : walls) {
        SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(declination));
        const double phi = std::fabs(latitude) * kDeg, D = declination * kDeg;
        const WallHourLines g = VerticalHourLineGeometry(phi, D, 1);
        const ShadowPlane wall = VerticalWall(phi, D, 1);
        for (int hour = 0; hour < 24; ++hour) {
            SCOPED_TRACE(hour);
            const double H = (hour - 12) * 15 * kDeg;
            const double T = -H;
            const double beta = StyleHourLineAngle(*g.tanEpsilon, T + *g.substyleHourAngle);
            const ShadowLengths lengths = ShadowLengthsAlong(*g.p, beta, kSolstice, -1);
            ExpectShadowsOnTheHourLine(wall, H,
                                       {{*g.centreX, *g.centreY},
                                        WallHourLine(phi, D, T),
                                        lengths.first,
                                        lengths.second,
                                        lengths.equinox},
                                       false);
        }
    }
}

// On the equator the first distance is the June line's and the second the
// December line's, on walls declining east and west, facing south and
// north: each positive where its sun lights the wall.
TEST(HourLinePhysics, EquatorWallsRowsHoldTheirHoursShadows) {
    for (const double declination :
         {30.0, -30.0, 60.0, -60.0, 120.0, -120.0, 150.0, -150.0, 180.0, -180.0}) {
        SCOPED_TRACE(declination);
        const double D = declination * kDeg;
        const EquatorWallHourLines g = EquatorWallGeometry(D, 1);
        const ShadowPlane wall = VerticalWall(0, D, 1);
        for (int hour = 0; hour < 24; ++hour) {
            SCOPED_TRACE(hour);
            const double H = (hour - 12) * 15 * kDeg;
            const double T = -H;
            const double beta = EquatorStyleHourLineAngle(D, T);
            const ShadowLengths lengths =
                ShadowLengthsAlong(*g.styleLength, beta, kSolstice, g.frontPole);
            ExpectShadowsOnTheHourLine(wall, H,
                                       {{*g.centreX, *g.centreY},
                                        WallHourLine(0, D, T),
                                        lengths.first,
                                        lengths.second,
                                        lengths.equinox},
                                       false);
        }
    }
}

// The angle at the centre between the style and the hour line: the
// arctangent of tan eps / cos h, carried past the quarter turn towards the
// style's side, and an hour angle a whole turn on counted as the same.
TEST(HourLinePhysics, StyleHourLineAngleTurnsOnWithTheHour) {
    struct Case {
        double elevation, h, beta;  // degrees
    };
    const Case cases[] = {
        {30, 0, 30},          {30, 60, 49.1066},     {30, 120, 130.8934},
        {30, -120, 130.8934}, {-30, 120, -130.8934}, {30, 180, 150},
        {30, 300, 49.1066},   {-30, -300, -49.1066}, {30, 240, 130.8934},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.elevation) + " " + std::to_string(c.h));
        EXPECT_NEAR(StyleHourLineAngle(std::tan(c.elevation * kDeg), c.h * kDeg) / kDeg, c.beta,
                    1e-4);
    }
}

// The spherical-trigonometry table, read back as printed: on a horizontal
// plane X / (Y + a cot phi) = sin phi tan H, on a wall facing south
// X / (a tan phi - Y) = cos phi tan H, for every row of every block.
class SphericalTablePhysics : public HourLineTest {};

TEST_F(SphericalTablePhysics, TangentLawsOfTheHorizontalDialAndTheSouthWall) {
    const double a = 100;
    for (const char* inclination : {"90", "0"}) {
        SCOPED_TRACE(inclination);
        dial("45", "0", inclination, "100");
        hours("7", "17", "2");
        dayLine("5");
        chooseIntercepts();
        const bool horizontal = inclination == std::string("90");
        const double phi = 45 * kDeg;
        int checked = 0;
        for (const std::string& line : lines(app.form6)) {
            if (line.find("delta =") == std::string::npos) {
                continue;
            }
            const double H = Val(line.substr(14, 14)) * kDeg;
            for (const std::size_t column : {28u, 56u}) {
                const double X = Val(line.substr(column, 14));
                const double Y = Val(line.substr(column + 14, 14));
                // Four decimals of a coordinate of up to a few hundred.
                const double tolerance = 2e-4 * (1 + std::fabs(X)) / (1 + std::fabs(Y));
                if (horizontal) {
                    EXPECT_NEAR(X / (Y + a / std::tan(phi)), std::sin(phi) * std::tan(H), tolerance)
                        << line;
                } else {
                    EXPECT_NEAR(X / (a * std::tan(phi) - Y), std::cos(phi) * std::tan(H), tolerance)
                        << line;
                }
                ++checked;
            }
        }
        EXPECT_EQ(checked, 5 * 21 * 2);
    }
}

}  // namespace
}  // namespace merivane::testing
