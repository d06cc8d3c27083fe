#pragma once
// Where an hour number stands on a wall: the shadow of the orthostyle's tip
// at that hour on the chosen day line. Both placements of hour numbers (the
// main window's numeral boxes and the vertical generator's) take it from
// here.

#include <optional>

#include "geometry/lit_side.h"
#include "geometry/plane_point.h"
#include "geometry/shadow_point.h"

namespace merivane {

// Where the figure of the sun at declination delta and hour angle t
// (radians) stands: its LitShadowPoint (on the equivalent wall of a
// horizontal plane the real sun's shadow), the orthostyle times unitFactor
// (metres, y up). Nothing where the real sun does not light the plane there
// (below the horizon, behind the plane or in it), nothing where its rays run
// along the plane (RaysAlongPlane: the point lies at infinity) and nothing
// where the point is not finite.
std::optional<PlanePoint> HourNumberPoint(const ShadowPlane& plane, const LitSide& side,
                                          double unitFactor, double delta, double t);

}  // namespace merivane
