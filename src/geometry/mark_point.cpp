#include "geometry/mark_point.h"

#include <cmath>

namespace merivane {

std::optional<PlanePoint> MarkPoint(const ShadowPlane& plane, const LitSide& side,
                                    double unitFactor, double delta, double t) {
    // A sun in the plane (the noon sun on a wall facing due west at the
    // equator) casts its shadow at infinity.
    if (RaysAlongPlane(plane, delta, t)) {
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
