#pragma once
// Where a mark that stands for one sun position goes on a plane: the shadow
// of the orthostyle's tip, where that sun lights the plane and the shadow
// has a place. The hour figures of both placements and the zodiac's signs
// and boundary dots take it from here.

#include <optional>

#include "geometry/lit_side.h"
#include "geometry/plane_point.h"
#include "geometry/shadow_point.h"

namespace merivane {

// Where the mark of the sun the drawing holds at declination delta and hour
// angle t (radians) stands: its LitShadowPoint, the orthostyle times
// unitFactor. Nothing where the real
// sun does not light the plane there (below the horizon, behind the plane or
// in it), nothing where its rays run along the plane (RaysAlongPlane: the
// point lies at infinity, which the rounded pi would leave some 1e9
// orthostyles away) and nothing where the point is not finite.
std::optional<PlanePoint> MarkPoint(const ShadowPlane& plane, const LitSide& side,
                                    double unitFactor, double delta, double t);

}  // namespace merivane
