/*
 * Describes a dial plane and casts the gnomon tip's shadow onto it. InclinedPlane sets z = pi/2 -
 * inclination, so inclination 0 gives sinZ 1 and cosZ 0, the same as VerticalWall. ShadowOfTip
 * projects the sun at declination d and hour angle t: X and Y are style times nx and ny over den.
 */
#include "engines/geometry/shadow_point.h"

#include <cmath>

#include "runtime/checked_math.h"
#include "runtime/constants.h"

namespace merivane {

ShadowPlane InclinedPlane(double latitude, double declination, double inclination, double style) {
    const double z = HalfPi - inclination;
    return {latitude, declination, std::sin(z), std::cos(z), style};
}

ShadowPlane VerticalWall(double latitude, double declination, double style) {
    return {latitude, declination, 1, 0, style};
}

TipShadow ShadowOfTip(const ShadowPlane& plane, double d, double t) {
    const double sinPhi = std::sin(plane.latitude), cosPhi = std::cos(plane.latitude);
    const double sinD = std::sin(plane.declination), cosD = std::cos(plane.declination);
    const double sinZ = plane.sinZ, cosZ = plane.cosZ;
    const double sinT = std::sin(t), cosT = std::cos(t);
    const double tanDelta = std::tan(d);
    const double a = plane.style;

    // With cosZ = sin i and sinZ = cos i, K equals StyleHeightSine. It weights tan(delta) in den.
    const double K = sinPhi * cosZ - cosPhi * sinZ * cosD;
    const double den =
        sinD * sinZ * sinT + (cosPhi * cosZ + sinPhi * sinZ * cosD) * cosT + K * tanDelta;
    const double nx = cosD * sinT - (sinPhi * cosT - cosPhi * tanDelta) * sinD;
    const double ny = cosZ * sinD * sinT - (cosPhi * sinZ - sinPhi * cosZ * cosD) * cosT -
                      (sinPhi * sinZ + cosPhi * cosZ * cosD) * tanDelta;

    TipShadow shadow;
    // A throw from Checked or Div leaves the function without a result, so no half-filled shadow
    // reaches the caller.
    shadow.point.X = Checked(Div(Checked(a * nx), den));
    shadow.point.Y = Checked(Div(Checked(a * ny), den));
    // den is kept beside the point for callers to test its sign.
    shadow.denominator = den;
    shadow.cosDeclination = std::cos(d);
    return shadow;
}

}  // namespace merivane
