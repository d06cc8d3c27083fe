#pragma once
// Vertical walls typed in degrees for the analytic engine's tests: the wall
// as the engine takes it, and the same wall for the independent model of
// the tip's shadow (support/sun_from_shadow.h).

#include "engines/analytic/analytic_wall.h"
#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {

// A vertical wall: latitude and declination (from the south, west
// positive), degrees.
struct Wall {
    double latitude, declination;
};

// The walls of the physical checks: facing south, declining west and east,
// turned past 90 degrees, at several latitudes.
inline constexpr Wall kCheckedWalls[] = {{45, 0},  {45, 30},  {30, -50},
                                         {52, 75}, {45, 120}, {40, -150}};

// The wall's fundamental angles with orthostyle `style`; degrees taken with
// the program's pi, as the engine takes the typed ones.
inline AnalyticWall AnalyticWallAt(const Wall& w, double style) {
    return {FundamentalAnglesOf(w.latitude * (Pi / 180), w.declination * (Pi / 180)), style};
}

// The same wall for the shadow model.
inline DialPlane ModelOf(const Wall& w, double style) {
    return {w.latitude * (Pi / 180), w.declination * (Pi / 180), 0, style};
}

}  // namespace merivane::testing
