#pragma once
// The sun along a direction on the horizon: the hour angle at which it stands
// at a given azimuth on a day, and the direction of the Qibla place seen from
// the dial's place. Azimuths are counted from the south, positive towards the
// west; angles in radians unless a name says degrees.

#include <optional>

namespace merivane {

// The pivot B of an azimuth A at latitude phi, from tan A: tan B =
// sin(phi) tan A. The sun stands at azimuth A (or A +- 180 degrees) at the
// hour angles t with sin(B - t) = tan(delta) sin(B) / tan(phi).
double AzimuthPivot(double phi, double tanAzimuth);

// The hour angle B - arcsin(tan(delta) sin(B) / tan(phi)) at which the sun of
// declination delta stands along the azimuth of pivot B. Empty when it never
// does on that day, and at latitude 0, where the construction divides by
// tan(phi).
std::optional<double> HourAngleAtAzimuth(double phi, double pivot, double delta);

// The same hour angle at the equator, where the pivot is 0 and the quotient
// above takes its limit tan(A): -arcsin(tan(delta) tan A), from tan A. Empty
// when the sun never stands along that azimuth on that day.
std::optional<double> HourAngleAtAzimuthOnEquator(double tanAzimuth, double delta);

// The Qibla direction seen from the dial's place.
struct QiblaDirection {
    // Degrees from the south, west positive, between -90 and 90: the
    // quadrant is not resolved, so q and q +- 180 are both readings of it.
    double q = 0;
    // The azimuth pivot of q (radians), which fixes the curve's hour angles.
    double f = 0;
};

// From the dial's latitude phi (radians, signed) and longitude (degrees, west
// positive) to the Qibla place's latitude and longitude (degrees, west
// positive). Empty when the direction is undefined: the quotient that gives
// tan q fails (the dial's place on the Qibla place's meridian at its
// latitude, say) or a value overflows.
std::optional<QiblaDirection> QiblaDirectionFrom(double phi, double longitude, double qiblaLatitude,
                                                 double qiblaLongitude);

// The same direction with its quadrant resolved: the great circle's initial
// course towards the Qibla place, degrees from the south, west positive, in
// (-180, 180]. Empty where the course is undefined (the Qibla place itself
// or its antipode).
std::optional<double> QiblaCourseFrom(double phi, double longitude, double qiblaLatitude,
                                      double qiblaLongitude);

}  // namespace merivane
