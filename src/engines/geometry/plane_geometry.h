#pragma once
// The fixed quantities of a dial plane with its orthostyle: the height of the
// polar style, the dial centre, the substyle. Angles in radians: latitude
// north positive, wall declination from the south, west positive,
// inclination 0 for a vertical plane and pi/2 for a horizontal one.

#include "engines/geometry/plane_point.h"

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

// The dial centre, where the polar style through the tip meets the plane, in
// the unit of `style`. Throws RunTimeError when the style runs parallel to
// the plane (the centre is at infinity) or a coordinate overflows.
PlanePoint DialCentre(double latitude, double declination, double inclination, double style);

// tan of the substyle angle (from the x axis): sin D / (tan(latitude) cos i +
// cos D sin i). Throws RunTimeError when the divisor is 0 (a vertical wall on
// the equator, for one) or overflows.
double SubstyleSlope(double latitude, double declination, double inclination);

// The substyle's hour angle, radians in [0, 2 pi): the hour angle at which
// the sun stands in the plane through the polar style and the orthostyle. A
// vertical plane on the equator has its substyle horizontal, pi/2, whatever
// its declination. Throws RunTimeError where the two-argument arctangent
// fails (second argument exactly 0).
double SubstyleHourAngle(double latitude, double declination, double inclination);

}  // namespace merivane
