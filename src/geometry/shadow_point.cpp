/*
 * Projects the sun through the orthostyle's tip onto a dial plane. A ShadowPlane is reduced to
 * PlaneTerms, which RayOfSun combines with a declination and hour angle into a ray; ShadowOfTip
 * divides it by its across component, while LineThroughRays crosses two rays into the plane
 * through the tip and reads its trace on the dial. Residue tests decide infinity, upright and
 * level.
 */
#include "geometry/shadow_point.h"

#include <cmath>

#include "geometry/numerics.h"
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

PlaneTerms TermsOf(const ShadowPlane& plane) {
    return {std::sin(plane.latitude),
            std::cos(plane.latitude),
            std::sin(plane.declination),
            std::cos(plane.declination),
            plane.sinZ,
            plane.cosZ,
            plane.style};
}

const PlaneTerms& InclinedPlaneTerms::of(double latitude, double declination, double inclination,
                                         double style) {
    // taken_ guards the first call, whose zero fields could match real arguments; a NaN argument
    // never compares equal, so it recomputes every time.
    if (!taken_ || latitude != latitude_ || declination != declination_ ||
        inclination != inclination_ || style != style_) {
        terms_ = TermsOf(InclinedPlane(latitude, declination, inclination, style));
        latitude_ = latitude;
        declination_ = declination;
        inclination_ = inclination;
        style_ = style;
        taken_ = true;
    }
    return terms_;
}

TipRay RayOfSun(const ShadowPlane& plane, double d, double t) {
    return RayOfSun(TermsOf(plane), d, t);
}

TipRay RayOfSun(const PlaneTerms& plane, double d, double t) {
    const double sinPhi = plane.sinPhi, cosPhi = plane.cosPhi;
    const double sinD = plane.sinD, cosD = plane.cosD;
    const double sinZ = plane.sinZ, cosZ = plane.cosZ;
    const double sinT = std::sin(t), cosT = std::cos(t);
    const double tanDelta = std::tan(d);

    // K is StyleHeightSine with sin i = cos z and cos i = sin z: the part of across that the
    // declination's tangent scales.
    const double K = sinPhi * cosZ - cosPhi * sinZ * cosD;
    TipRay ray;
    // On a south wall (D 0, sinZ 1, cosZ 0) at noon on an equinox, across is sin phi, 0.707 at
    // latitude 45 degrees, and y is -0.707, so the shadow falls a below the foot.
    ray.across = sinD * sinZ * sinT + (cosPhi * cosZ + sinPhi * sinZ * cosD) * cosT + K * tanDelta;
    ray.x = cosD * sinT - (sinPhi * cosT - cosPhi * tanDelta) * sinD;
    ray.y = cosZ * sinD * sinT - (cosPhi * sinZ - sinPhi * cosZ * cosD) * cosT -
            (sinPhi * sinZ + cosPhi * cosZ * cosD) * tanDelta;
    return ray;
}

bool TipRay::alongPlane() const {
    // Judged beside the whole ray's length, so an across of 1e-10 beside a length of 1 counts as
    // along the plane.
    return IsResidue(across, std::hypot(x, y, across));
}

LineOnPlane LineThroughRays(const TipRay& first, const TipRay& second) {
    // The normal of the plane of the two rays, each taken from the tip
    // towards its shadow: the line's points (X, Y) satisfy
    // nx X + ny Y = a nz.
    const double fz = -first.across, sz = -second.across;
    const double nx = first.y * sz - fz * second.y;
    const double ny = fz * second.x - first.x * sz;
    const double nz = first.x * second.y - first.y * second.x;
    const double size = std::hypot(nx, ny, nz);
    return {
        IsResidue(std::hypot(nx, ny), size), IsResidue(ny, size), IsResidue(nx, size), nx, ny, nz};
}

double LineAbscissaAt(const LineOnPlane& line, double style, double yL) {
    if (line.atInfinity || line.level) {
        return kAtInfinity;
    }
    // Solves nx X + ny Y = a nz for X at Y = yL.
    return Checked((style * line.nz - line.ny * yL) / line.nx);
}

double LineOrdinateAt(const LineOnPlane& line, double style, double xL) {
    if (line.atInfinity || line.upright) {
        return kAtInfinity;
    }
    return Checked((style * line.nz - line.nx * xL) / line.ny);
}

LineOnPlane HourLineOnPlane(const ShadowPlane& plane, double t) {
    // Two suns a quarter turn apart on the hour circle.
    constexpr double kEighthTurn = Pi / 4;
    // Both suns lie on hour circle t, declinations plus and minus 45 degrees, so their rays span
    // the hour plane through the tip, with tangents of plus and minus 1.
    return LineThroughRays(RayOfSun(plane, -kEighthTurn, t), RayOfSun(plane, kEighthTurn, t));
}

TipShadow ShadowOfTip(const ShadowPlane& plane, double d, double t) {
    return ShadowOfTip(TermsOf(plane), d, t);
}

TipShadow ShadowOfTip(const PlaneTerms& plane, double d, double t) {
    const TipRay ray = RayOfSun(plane, d, t);
    const double a = plane.style;
    TipShadow shadow;
    // The product is checked before the division, which the header says throws on a zero across; a
    // sun behind the plane still gives a point.
    shadow.point.X = Checked(Div(Checked(a * ray.x), ray.across));
    shadow.point.Y = Checked(Div(Checked(a * ray.y), ray.across));
    shadow.denominator = ray.across;
    // Kept because the ray was divided by cos d: sunInFront multiplies by it to recover the sign
    // of the dot product.
    shadow.cosDeclination = std::cos(d);
    return shadow;
}

bool RaysAlongPlane(const ShadowPlane& plane, double d, double t) {
    return RayOfSun(plane, d, t).alongPlane();
}

}  // namespace merivane
