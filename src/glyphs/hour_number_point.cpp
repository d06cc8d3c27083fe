/*
 * Turns the tip's lit shadow point into drawing units by the unit factor, giving nothing when that
 * shadow is missing or either scaled coordinate is not finite.
 */
#include "glyphs/hour_number_point.h"

#include <cmath>

namespace merivane {

std::optional<PlanePoint> HourNumberPoint(const ShadowPlane& plane, const LitSide& side,
                                          double unitFactor, double delta, double t) {
    const std::optional<PlanePoint> shadow = LitShadowPoint(plane, side, delta, t);
    if (!shadow) {
        return std::nullopt;
    }
    const PlanePoint p{shadow->X * unitFactor, shadow->Y * unitFactor};
    // Scaling can overflow a far shadow to infinity; such a point is dropped here.
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
        return std::nullopt;
    }
    return p;
}

}  // namespace merivane
