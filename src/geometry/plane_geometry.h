#pragma once
// The fixed quantities of a dial plane with its orthostyle: the height of the
// polar style, the dial centre, the substyle. Angles in radians: latitude
// north positive, wall declination from the south, west positive,
// inclination 0 for a vertical plane and pi/2 for a horizontal one.

#include "geometry/plane_point.h"

namespace merivane {

// The side a plane declines to: -1 for one declining east, +1 for one
// declining west or facing due south or north. The sign of sin D, whose
// residue at a typed 180 degrees (about -4e-10 with the rounded pi) counts
// as 0; a declination of 200 degrees declines east.
int DeclinationSide(double declination);

// sin(latitude) sin(i) - cos(latitude) cos(i) cos(D). Its magnitude is the
// sine of the polar style's height over the plane; it is negative for a
// vertical wall facing south and 0 when the style runs parallel to the plane.
double StyleHeightSine(double latitude, double declination, double inclination);

// The polar axis as a unit vector in the plane's frame: along x, along y and
// along the plane's normal (StyleHeightSine). The centre lies at infinity
// where the normal component is 0 (the style runs parallel to the plane);
// the equinoctial line, square to the style, where the other two are (the
// style stands square to the plane).
struct AxisInPlane {
    double x = 0, y = 0, normal = 0;
};
AxisInPlane PolarAxisInPlane(double latitude, double declination, double inclination);

// How the substyle, the polar axis's trace through the foot, and the
// equinoctial line square to it lie on the plane, each on the zero of a
// component of the axis (a residue of its unit length): the substyle
// upright and the equinoctial line level (no x component), the substyle
// level and the equinoctial line upright (no y component), and the
// equinoctial line at infinity (the style square to the plane).
struct SubstyleLie {
    bool upright = false;
    bool level = false;
    bool equinoctialAtInfinity = false;
};
SubstyleLie SubstyleLieOf(const AxisInPlane& axis);

// The polar style stands square to the plane, as the orthostyle does (a
// wall on the equator facing a pole, a level plane at a pole, a plane
// parallel to the equator): its trace on the plane, the substyle, is the one
// point of the foot, and no substyle line exists. Judged on the axis's
// components along the plane, a residue of its unit length (SubstyleLieOf).
bool SubstyleIsAPoint(double latitude, double declination, double inclination);

// The polar style runs parallel to the plane, so that the dial centre lies
// at infinity: StyleHeightSine is a residue of its unit size, as a typed 90
// degrees leaves it on a wall facing exactly west (about 1e-10 with the
// rounded pi, which would put the centre some 1e9 orthostyles away).
bool CentreAtInfinity(double latitude, double declination, double inclination);

// The dial centre, where the polar style through the tip meets the plane, in
// the unit of `style`. Throws RunTimeError when the style runs parallel to
// the plane (the centre is at infinity) or a coordinate overflows.
PlanePoint DialCentre(double latitude, double declination, double inclination, double style);

// tan of the substyle angle (from the y axis, positive towards -x):
// sin D / (tan(latitude) cos i + cos D sin i). Throws RunTimeError when the
// divisor is 0 (a vertical wall on the equator, for one) or overflows.
double SubstyleSlope(double latitude, double declination, double inclination);

// A vertical plane on the equator, upright or upside down (inclination 0 or
// +-180 degrees, whose sine the rounded pi leaves at a residue): the polar
// style lies level, so its substyle is horizontal whatever the declination.
bool VerticalPlaneOnTheEquator(double latitude, double inclination);

// The substyle's hour angle, radians in [0, 2 pi): the hour angle at which
// the sun stands in the plane through the polar style and the orthostyle. A
// vertical plane on the equator has its substyle horizontal, pi/2, whatever
// its declination. Throws RunTimeError where the two-argument arctangent
// fails (second argument exactly 0).
double SubstyleHourAngle(double latitude, double declination, double inclination);

}  // namespace merivane
