#include "glyphs/hour_number_point.h"

#include <cmath>

#include "engines/geometry/sun_geometry.h"
#include "runtime/statement_guard.h"

namespace merivane {

std::optional<PlanePoint> HourNumberPoint(const ShadowPlane& plane, double unitFactor, double delta,
                                          double t) {
    if (!(SunAltitudeSine(plane.latitude, delta, t) > 0)) {
        return std::nullopt;
    }
    TipShadow shadow;
    if (!Attempt([&] { shadow = ShadowOfTip(plane, delta, t); })) {
        return std::nullopt;
    }
    // The denominator is the sun's direction dotted with the normal over
    // cos(delta): a day line typed at 90 degrees lies just past the pole in
    // the program's pi, where that cosine is negative.
    if (!(shadow.denominator * std::cos(delta) > 0)) {
        return std::nullopt;
    }
    const PlanePoint p{shadow.point.X * unitFactor, shadow.point.Y * unitFactor};
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
        return std::nullopt;
    }
    return p;
}

}  // namespace merivane
