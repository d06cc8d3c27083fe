#pragma once
// What a report's numbers are in the sky, from the independent model of the
// tip's shadow (support/sun_from_shadow.h), and how to read them back from
// a report's text: a number printed with n decimals, rounded or cut, holds
// the physical value to those digits.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/number_reader.h"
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

// The dial centre, where the line through the tip along the polar axis
// meets the plane.
inline PlanePoint CentreOf(const DialPlane& plane) {
    return ShadowAlong(plane, PoleDirection(plane.phi)).point;
}

// The tip's shadow of the sun at declination d and hour angle t (radians,
// afternoon positive): where the line through the tip along its rays meets
// the plane, also for a sun behind it.
inline PlanePoint ShadowPoint(const DialPlane& plane, double d, double t) {
    return ShadowOfSun(plane, d, t).point;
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
inline void ExpectPrinted(const std::string& text, double physical, int decimals, Printed how,
                          const std::string& where) {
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
    const double slack = 1e-7 * (1 + std::fabs(physical));
    if (how == Printed::Rounded) {
        EXPECT_NEAR(printed, physical, unit / 2 + slack) << "printed " << text;
    } else {
        EXPECT_LE(printed, physical + slack) << "printed " << text;
        EXPECT_GT(printed + unit, physical - slack) << "printed " << text;
    }
}

// A number whose physical value is exact at the printed digits (a whole
// number, 0, a quarter turn) prints as that value, not a unit of its last
// digit beside it.
inline void ExpectPrintedExactly(const std::string& text, double physical,
                                 const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_NE(text, "") << "no value where the physics gives " << physical;
    EXPECT_NEAR(Val(text), physical, 1e-8 * (1 + std::fabs(physical))) << "printed " << text;
}

// The same for an angle in degrees, which may print on either end of a
// turn (180 is -180), or of half a turn where it is the direction of a line
// (`period` 180).
inline void ExpectPrintedAngle(const std::string& text, double physical, int decimals,
                               const std::string& where, double period = 360) {
    const double turns = std::round((Val(text) - physical) / period);
    ExpectPrinted(text, physical + period * turns, decimals, Printed::Rounded, where);
}

// The word that follows `label` in a line, "" where there is none.
inline std::string WordAfter(const std::string& line, const std::string& label) {
    const std::size_t at = line.find(label);
    if (at == std::string::npos) {
        return "";
    }
    std::istringstream rest(line.substr(at + label.size()));
    std::string word;
    rest >> word;
    return word;
}

// The first line of `lines` that holds `label`, "" where none does.
inline std::string LineWith(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        if (line.find(label) != std::string::npos) {
            return line;
        }
    }
    return "";
}

// The text of a table row's cell in print zone `zone` (14 columns each, 0
// first), its blanks cut.
inline std::string ZoneCell(const std::string& row, std::size_t zone) {
    const std::size_t start = zone * 14;
    if (start >= row.size()) {
        return "";
    }
    const std::string cell = row.substr(start, 14);
    const std::size_t first = cell.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

// The print zone a heading names: the zone its word begins in.
inline std::size_t ZoneOfHeading(const std::string& heading, const std::string& word) {
    std::istringstream in(heading);
    std::size_t position = 0;
    for (std::string found; in >> found;) {
        position = heading.find(found, position);
        if (found == word) {
            return position / 14;
        }
        position += found.size();
    }
    return std::numeric_limits<std::size_t>::max();
}

}  // namespace merivane::testing
