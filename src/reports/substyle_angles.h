#pragma once
// The substyle of a plane as the dial-data reports give it: its hour angle
// and its angle from the vertical, each in -pi..pi. Radians throughout;
// latitude north positive, wall declination west positive, inclination 0 for
// a vertical plane. s is the sign the report gives the latitude (-1 for a
// southern latitude typed and not yet made positive, else 1).

#include <optional>

#include "geometry/plane_point.h"

namespace merivane {

// The hour angle of the substyle: the angle whose tangent is
// s sin D / (sin phi cos D + cos phi tan i), on the side of the meridian the
// plane's face looks to (the side of sin D, the other one for a plane turned
// face down past 90 degrees). 0 for a horizontal plane (inclination exactly
// 90 degrees, given in degrees as typed). Throws RunTimeError where the
// tangent cannot be formed.
double SubstyleHourAngleOf(int s, double phi, double D, double i, double inclinationDegrees);

// The angle of the substyle from the vertical: the arctangent of
// s tan(substyle slope), turned by half a turn towards the dial centre when
// the centre (the report's, in the report's signs) lies below the foot,
// brought back into -pi..pi and mirrored for a southern latitude. A
// vertical wall on the equator has it horizontal: pi/2 on the side of the
// centre (of D where the centre is not given), 0 facing due south or north.
// Throws RunTimeError where the slope cannot be formed.
double SubstyleAngleOf(int s, double phi, double D, double i,
                       const std::optional<PlanePoint>& centre);

}  // namespace merivane
