#pragma once
// Where a shadow can fall: only a sun that stands above the horizon and in
// front of the plane casts the tip's shadow on it. The figures drawn from
// chosen suns (analemmas, zodiac signs, the noon line) keep only such points.
// Angles in radians.

#include <optional>

#include "geometry/plane_point.h"
#include "geometry/shadow_point.h"

namespace merivane {

// The rule of one dial, whose plane may be the equivalent vertical wall that
// stands for an inclined or horizontal plane.
struct LitSide {
    // The horizon line's ordinate on the dial, in the unit of the shadow's
    // point: the shadow of a sun in front of the plane falls on its lit side
    // exactly while the sun is not below the horizon. a tan i on a plane of
    // inclination i other than horizontal, and on the equivalent wall that
    // stands for it; none where every sun in front of the plane is above the
    // horizon (a horizontal plane).
    std::optional<double> horizon;
    // -1 on the equivalent wall of a horizontal plane, which holds each real
    // sun at the opposite declination: the real sun stands in front of the
    // plane exactly while the sun drawn for it stands behind the wall.
    int mirror = 1;
    // The lit side of the horizon line: at or below it while the plane's top
    // is tipped less than a quarter turn from the vertical, where the plane's
    // y axis climbs; at or above it on a plane leaning past the horizontal
    // (or hanging over the viewer past it), where y descends.
    bool litAboveHorizon = false;

    // The real sun whose shadow falls at the shadow's point lights the
    // plane there. `shadow` is that of the sun the drawing holds on its
    // wall (RealSky::drawnDeclination).
    bool lights(const TipShadow& shadow) const;
    // A point at ordinate Y lies on the lit side of the horizon line, or on
    // it; every point does where the plane has none.
    bool litOrdinate(double Y) const;
};

// The lit side of a plane of inclination i (radians: 0 vertical, pi/2
// horizontal facing up, past it leaning on towards facing down at pi; the
// top tipped towards the viewer below 0) with its orthostyle `style`: its
// horizon line style tan i, lit below it or above it as cos i is positive or
// negative. A horizontal plane facing up (the program's pi/2) has no horizon
// line: every sun in front of it is up. Empty for one facing the ground
// (-pi/2), which no sun above the horizon lights, and where the horizon's
// ordinate overflows.
std::optional<LitSide> LitSideOfPlane(double inclination, double style);

// The tip's shadow of the sun that the drawing holds at declination d and
// hour angle t (radians), where the real sun it stands for lights the plane;
// none where it does not, or where the shadow cannot be computed.
std::optional<PlanePoint> LitShadowPoint(const ShadowPlane& plane, const LitSide& side, double d,
                                         double t);
// The same with the plane's terms taken once (a run projects many suns).
std::optional<PlanePoint> LitShadowPoint(const PlaneTerms& plane, const LitSide& side, double d,
                                         double t);

// Where the lit part of an hour line ends, walked from one declination to
// another.
struct LitEnd {
    // The last lit point: the far sun's own shadow, or the shadow of the sun
    // that rises or sets on the way, on the horizon line.
    std::optional<PlanePoint> point;
    // Where there is no such point because the sun passes into the plane on
    // the way: the unit direction in which the shadows run off to infinity.
    std::optional<PlanePoint> runsOff;
};

// Walks the hour line of hour angle t from the sun at declination `from`,
// whose shadow lights the plane (side.lights), towards the sun at
// declination `to`, both shadows on the dial's wall and both declinations
// within a quarter turn of the equator.
// Along an hour circle the side of the plane and the side of the horizon
// change sign once each, linearly in tan(d), so the lit part is one stretch.
// Throws RunTimeError where a shadow on the way cannot be computed.
LitEnd LitEndOfHourLine(const ShadowPlane& plane, const LitSide& side, double t, double from,
                        double to);

}  // namespace merivane
