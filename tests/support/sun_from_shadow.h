#pragma once
// The sun and the tip's shadow as vectors, independent of how the program
// computes them: the tests check what the dials' curves mean with it.
//
// The frame is east, north, up. A vertical plane faces the azimuth D (from
// the south, west positive); x runs to the right of a viewer facing the dial
// and y up; inclining the plane by i tips its top away from the viewer. The
// orthostyle stands on the face, its tip at `orthostyle` along the normal.

#include <cmath>
#include <vector>

#include "geometry/plane_point.h"

namespace merivane::testing {

// A dial plane: latitude, wall declination (from the south, west positive)
// and inclination (0 vertical, pi/2 horizontal), radians; the orthostyle in
// metres.
struct DialPlane {
    double phi = 0, D = 0, i = 0;
    double orthostyle = 1;
};

struct Vec3 {
    double e = 0, n = 0, u = 0;  // east, north, up
};

inline double Dot(const Vec3& a, const Vec3& b) {
    return a.e * b.e + a.n * b.n + a.u * b.u;
}

// The plane's axes x, y and its normal (the side the orthostyle stands on).
struct PlaneAxes {
    Vec3 x, y, normal;
};

inline PlaneAxes AxesOf(const DialPlane& plane) {
    const Vec3 facing{-std::sin(plane.D), -std::cos(plane.D), 0};
    const double ci = std::cos(plane.i), si = std::sin(plane.i);
    return {{std::cos(plane.D), -std::sin(plane.D), 0},
            {-si * facing.e, -si * facing.n, ci},
            {ci * facing.e, ci * facing.n, si}};
}

// The unit vector towards the sun at declination delta and hour angle t
// (radians, t positive towards the west) at latitude phi.
inline Vec3 SunDirection(double phi, double delta, double t) {
    return {-std::cos(delta) * std::sin(t),
            std::cos(phi) * std::sin(delta) - std::sin(phi) * std::cos(delta) * std::cos(t),
            std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(t)};
}

// The direction of the celestial pole the polar style points to.
inline Vec3 PoleDirection(double phi) {
    return {0, std::cos(phi), std::sin(phi)};
}

// Where the line through the tip along `direction` meets the plane, in plane
// coordinates (metres): P = a n - a s / (s . n). `facing` is s . n, positive
// when the direction points out of the plane's face.
struct ShadowModel {
    PlanePoint point;
    double facing = 0;
};

inline ShadowModel ShadowAlong(const DialPlane& plane, const Vec3& s) {
    const PlaneAxes axes = AxesOf(plane);
    const double sn = Dot(s, axes.normal);
    const double a = plane.orthostyle;
    const Vec3 p{a * axes.normal.e - a * s.e / sn, a * axes.normal.n - a * s.n / sn,
                 a * axes.normal.u - a * s.u / sn};
    return {{Dot(p, axes.x), Dot(p, axes.y)}, sn};
}

// The tip's shadow of the sun at declination delta and hour angle t.
inline ShadowModel ShadowOfSun(const DialPlane& plane, double delta, double t) {
    return ShadowAlong(plane, SunDirection(plane.phi, delta, t));
}

// The tip's shadow of the sun at declination d and hour angle t (radians,
// afternoon positive): where the line through the tip along its rays meets
// the plane, also for a sun behind it.
inline PlanePoint ShadowPoint(const DialPlane& plane, double d, double t) {
    return ShadowOfSun(plane, d, t).point;
}

// The cosine between a direction and the plane's normal: 0 for a ray that
// runs along the plane.
inline double Across(const DialPlane& plane, const Vec3& direction) {
    return Dot(direction, AxesOf(plane).normal);
}

// Whether the sun at declination d and hour angle t (radians, afternoon
// positive) sends its rays along the plane.
inline bool SunAlongPlane(const DialPlane& plane, double d, double t) {
    return std::fabs(Across(plane, SunDirection(plane.phi, d, t))) < 1e-9;
}

// The sun as seen from a point where the tip's shadow falls (sun in front of
// the plane), radians: altitude, declination and azimuth (from the south,
// west positive). `east` is the east component of the sun's direction.
struct SunPosition {
    double altitude = 0, declination = 0, azimuth = 0, east = 0;
};

// The unit vector from p through the tip: towards the sun whose shadow falls
// at p, a sun in front of the plane.
inline Vec3 SunSeenFrom(const DialPlane& plane, PlanePoint p) {
    const PlaneAxes axes = AxesOf(plane);
    const Vec3& x = axes.x;
    const Vec3& y = axes.y;
    const Vec3& n = axes.normal;

    const double vx = -p.X, vy = -p.Y, vn = plane.orthostyle;
    const double length = std::sqrt(vx * vx + vy * vy + vn * vn);
    return {(vx * x.e + vy * y.e + vn * n.e) / length, (vx * x.n + vy * y.n + vn * n.n) / length,
            (vx * x.u + vy * y.u + vn * n.u) / length};
}

inline SunPosition SunFromShadow(const DialPlane& plane, PlanePoint p) {
    const Vec3 s = SunSeenFrom(plane, p);
    SunPosition sun;
    sun.altitude = std::asin(s.u);
    sun.declination = std::asin(s.n * std::cos(plane.phi) + s.u * std::sin(plane.phi));
    sun.azimuth = std::atan2(-s.e, -s.n);
    sun.east = s.e;
    return sun;
}

// The ordinates y at which the vertical line through abscissa x meets the
// day lines of +-delta: the points (x, y) whose ray through the tip makes
// the declination delta or -delta, found by scanning the ray's angle and
// halving each bracket of a sign change. Lowest first; a touching point is
// missed.
inline std::vector<double> DayLineOrdinatesAt(const DialPlane& plane, double delta, double x) {
    const double r = std::hypot(x, plane.orthostyle);
    const double sinDelta = std::sin(delta);
    auto miss = [&](double theta) {
        const double sd = std::sin(SunFromShadow(plane, {x, r * std::tan(theta)}).declination);
        return sd * sd - sinDelta * sinDelta;
    };
    constexpr int kSteps = 20000;
    const double quarter = std::acos(-1.0) / 2;
    auto angle = [&](int k) { return quarter * (2.0 * (k + 0.5) / kSteps - 1); };
    std::vector<double> ordinates;
    for (int k = 1; k < kSteps; ++k) {
        double low = angle(k - 1), high = angle(k);
        if ((miss(low) < 0) == (miss(high) < 0)) {
            continue;
        }
        for (int halving = 0; halving < 100; ++halving) {
            const double middle = (low + high) / 2;
            ((miss(middle) < 0) == (miss(low) < 0) ? low : high) = middle;
        }
        ordinates.push_back(r * std::tan((low + high) / 2));
    }
    return ordinates;
}

// A southern dial (phi < 0) is drawn as the northern dial of |phi| with the
// same declination and inclination; "Invert X" turns the drawing into the dial
// as built, on the plane facing pi - D (the drawn south wall is a wall facing
// north). A northern dial is built as drawn.
inline DialPlane BuiltPlane(const DialPlane& typed) {
    if (typed.phi >= 0) {
        return typed;
    }
    return {typed.phi, M_PI - typed.D, typed.i, typed.orthostyle};
}

// Where the drawing, before "Invert X", holds the point p of the dial as
// built.
inline PlanePoint AsDrawn(const DialPlane& typed, PlanePoint p) {
    return typed.phi < 0 ? PlanePoint{-p.X, p.Y} : p;
}

}  // namespace merivane::testing
