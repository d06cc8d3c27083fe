#include "glyphs/hour_number_point.h"

#include <cmath>

#include "engines/geometry/lit_side.h"
#include "runtime/statement_guard.h"

namespace merivane {

std::optional<PlanePoint> HourNumberPoint(const ShadowPlane& plane, double unitFactor, double delta,
                                          double t) {
    TipShadow shadow;
    if (!Attempt([&] { shadow = ShadowOfTip(plane, delta, t); })) {
        return std::nullopt;
    }
    if (!LitSideOfPlane(plane).lights(shadow)) {
        return std::nullopt;
    }
    const PlanePoint p{shadow.point.X * unitFactor, shadow.point.Y * unitFactor};
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
        return std::nullopt;
    }
    return p;
}

}  // namespace merivane
