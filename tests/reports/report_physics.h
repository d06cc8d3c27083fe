#pragma once
// What a report's numbers are in the sky, from the independent model of the
// tip's shadow (support/sun_from_shadow.h), and how to check them as read
// back from a report's text (support/report_text.h): a number printed with
// n decimals, rounded or cut, holds the physical value to those digits.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "runtime/number_reader.h"
#include "support/report_text.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {

inline constexpr double kDegree = M_PI / 180;
inline constexpr double kSolsticeDeclination = 23.445 * kDegree;  // radians

// A plane typed in degrees, orthostyle 1: a southern latitude as its
// northern twin, the dial the reports describe.
inline DialPlane TypedPlane(double latitude, double declination, double inclination) {
    return {std::fabs(latitude) * kDegree, declination * kDegree, inclination * kDegree, 1};
}

// A plane as typed: latitude, declination and inclination, degrees.
struct Typed {
    const char *latitude, *declination, *inclination;
};

inline std::string Name(const Typed& p) {
    return std::string(p.latitude) + " " + p.declination + " " + p.inclination;
}

// The plane the reports describe for one typed as `p`.
inline DialPlane PlaneOf(const Typed& p) {
    return TypedPlane(Val(p.latitude), Val(p.declination), Val(p.inclination));
}

// The dial centre, where the line through the tip along the polar axis
// meets the plane.
inline PlanePoint CentreOf(const DialPlane& plane) {
    return ShadowAlong(plane, PoleDirection(plane.phi)).point;
}

// The hour angle of a direction seen from the plane's place (radians,
// afternoon positive): the hour at which the sun stands in the half-plane
// of the meridian through it.
inline double HourAngleOf(const DialPlane& plane, const Vec3& v) {
    return std::atan2(-v.e, -std::sin(plane.phi) * v.n + std::cos(plane.phi) * v.u);
}

// The point where the line through a and b meets the line through c and d;
// none where they run parallel.
inline std::optional<PlanePoint> Meet(PlanePoint a, PlanePoint b, PlanePoint c, PlanePoint d) {
    const double rx = b.X - a.X, ry = b.Y - a.Y, sx = d.X - c.X, sy = d.Y - c.Y;
    const double across = rx * sy - ry * sx;
    if (std::fabs(across) < 1e-14 * std::hypot(rx, ry) * std::hypot(sx, sy)) {
        return std::nullopt;
    }
    const double k = ((c.X - a.X) * sy - (c.Y - a.Y) * sx) / across;
    return PlanePoint{a.X + k * rx, a.Y + k * ry};
}

inline double Distance(PlanePoint a, PlanePoint b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The signed distance along the hour line of hour angle t from the centre
// to the shadow of the sun at declination d: positive on the side where the
// shadows of the suns lighting the plane fall.
inline double ShadowLength(const DialPlane& plane, double d, double t) {
    const PlanePoint c = CentreOf(plane);
    const ShadowModel shadow = ShadowOfSun(plane, d, t);
    return (shadow.facing > 0 ? 1 : -1) * Distance(shadow.point, c);
}

// How a report printed a number of n decimals.
enum class Printed { Rounded, Cut };

// The number a report's text holds matches the physical value to its
// printed digits: rounded to them, or cut to them (towards minus infinity).
// `uncertainty` widens the match where the physical value itself is known
// only that closely.
inline void ExpectPrinted(const std::string& text, double physical, int decimals, Printed how,
                          const std::string& where, double uncertainty = 0) {
    SCOPED_TRACE(where);
    if (std::isinf(physical)) {
        EXPECT_EQ(text, "inf");
        return;
    }
    ASSERT_NE(text, "") << "no value where the physics gives " << physical;
    ASSERT_NE(text, "inf") << "inf where the physics gives " << physical;
    const double unit = std::pow(10.0, -decimals);
    const double printed = Val(text);
    // The physics in double precision, beside the program's ten-digit pi.
    const double slack = 1e-7 * (1 + std::fabs(physical)) + uncertainty;
    if (how == Printed::Rounded) {
        EXPECT_NEAR(printed, physical, unit / 2 + slack) << "printed " << text;
    } else {
        EXPECT_LE(printed, physical + slack) << "printed " << text;
        EXPECT_GT(printed + unit, physical - slack) << "printed " << text;
    }
}

// A number whose physical value is exact at the printed digits (a whole
// number, 0, a quarter turn) prints as that value, not a unit of its last
// digit beside it. `uncertainty` as ExpectPrinted takes it.
inline void ExpectPrintedExactly(const std::string& text, double physical, const std::string& where,
                                 double uncertainty = 0) {
    SCOPED_TRACE(where);
    ASSERT_NE(text, "") << "no value where the physics gives " << physical;
    EXPECT_NEAR(Val(text), physical, 1e-8 * (1 + std::fabs(physical)) + uncertainty)
        << "printed " << text;
}

// The same for an angle in degrees, which may print on either end of a
// turn (180 is -180), or of half a turn where it is the direction of a line
// (`period` 180).
inline void ExpectPrintedAngle(const std::string& text, double physical, int decimals,
                               const std::string& where, double period = 360) {
    const double turns = std::round((Val(text) - physical) / period);
    ExpectPrinted(text, physical + period * turns, decimals, Printed::Rounded, where);
}

}  // namespace merivane::testing
