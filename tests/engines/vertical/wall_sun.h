#pragma once
// The sun a point of a vertical dial stands for, by the independent sun
// model: its declination and hour angle, and the hour of each hour system
// the point lies on.

#include <cmath>

#include "geometry/plane_point.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {

// The sun whose rays put the tip's shadow at p (radians): declination, hour
// angle (west positive) and altitude.
struct SunOnDial {
    double declination = 0, hourAngle = 0, altitude = 0;
};

inline SunOnDial SunAtPoint(const DialPlane& plane, PlanePoint p) {
    const SunPosition sun = SunFromShadow(plane, p);
    // Back to the frame east, north, up, then to the equator's frame.
    const double up = std::sin(sun.altitude);
    const double north = -std::cos(sun.altitude) * std::cos(sun.azimuth);
    const double meridian = std::cos(plane.phi) * up - std::sin(plane.phi) * north;
    return {sun.declination, std::atan2(-sun.east, meridian), sun.altitude};
}

// The hour angle of sunset at latitude phi for the sun at declination d,
// radians.
inline double SunsetHourAngle(double phi, double d) {
    return std::acos(-std::tan(phi) * std::tan(d));
}

// The hour of each system at hour angle t (radians) on a day whose sunset
// hour angle is H0: Italic hours since the previous sunset, Babylonian hours
// since sunrise, temporary twelfths of the day since sunrise.
inline double ItalicHourAt(double t, double H0) {
    return (t - H0) * 12 / std::acos(-1.0) + 24;
}
inline double BabylonianHourAt(double t, double H0) {
    return (t + H0) * 12 / std::acos(-1.0);
}
inline double TemporaryHourAt(double t, double H0) {
    return 6 * (t / H0 + 1);
}

}  // namespace merivane::testing
