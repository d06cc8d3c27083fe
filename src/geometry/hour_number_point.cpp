#include "geometry/hour_number_point.h"

#include <cmath>

namespace merivane {

std::optional<PlanePoint> HourNumberPoint(const ShadowPlane& plane, const LitSide& side,
                                          double unitFactor, double delta, double t) {
    // A sun in the plane (the noon sun on a wall facing due west at the
    // equator) casts its shadow at infinity, which the rounded pi would
    // leave some 1e9 orthostyles away.
    if (RaysAlongPlane(plane, side.mirror * delta, t)) {
        return std::nullopt;
    }
    const std::optional<PlanePoint> shadow = LitShadowPoint(plane, side, delta, t);
    if (!shadow) {
        return std::nullopt;
    }
    const PlanePoint p{shadow->X * unitFactor, shadow->Y * unitFactor};
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
        return std::nullopt;
    }
    return p;
}

}  // namespace merivane
