#pragma once
// Recovers the sun's position from a point of a dial plane: the direction from
// the point to the orthostyle's tip, turned into the horizon's frame. The
// tests check what the general generator's curves mean with it, independently
// of how the curves were computed.

#include <cmath>

#include "engines/general/projection.h"

namespace merivane::testing {

// A dial plane: latitude, wall declination (from the south, west positive)
// and inclination (0 vertical, pi/2 horizontal), radians; the orthostyle in
// metres.
struct DialPlane {
    double phi = 0, D = 0, i = 0;
    double orthostyle = 1;
};

// The sun as seen from a point where the tip's shadow falls (sun in front of
// the plane), radians: altitude, declination and azimuth (from the south,
// west positive). `east` is the east component of the sun's direction.
struct SunPosition {
    double altitude = 0, declination = 0, azimuth = 0, east = 0;
};

inline SunPosition SunFromShadow(const DialPlane& plane, PlanePoint p) {
    // East, north, up: the plane's axes and its normal. A vertical plane faces
    // the azimuth D; x runs to the right of a viewer facing the dial and y
    // up; inclining the plane by i tips its top away from the viewer.
    struct V {
        double e, n, u;
    };
    const V n0{-std::sin(plane.D), -std::cos(plane.D), 0};
    const V x{std::cos(plane.D), -std::sin(plane.D), 0};
    const double ci = std::cos(plane.i), si = std::sin(plane.i);
    const V y{-si * n0.e, -si * n0.n, ci};
    const V n{ci * n0.e, ci * n0.n, si};

    const double vx = -p.X, vy = -p.Y, vn = plane.orthostyle;
    const double length = std::sqrt(vx * vx + vy * vy + vn * vn);
    const V s{(vx * x.e + vy * y.e + vn * n.e) / length, (vx * x.n + vy * y.n + vn * n.n) / length,
              (vx * x.u + vy * y.u + vn * n.u) / length};

    SunPosition sun;
    sun.altitude = std::asin(s.u);
    sun.declination = std::asin(s.n * std::cos(plane.phi) + s.u * std::sin(plane.phi));
    sun.azimuth = std::atan2(-s.e, -s.n);
    sun.east = s.e;
    return sun;
}

}  // namespace merivane::testing
