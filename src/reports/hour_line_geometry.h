#pragma once
// The geometry the hour-line reports tabulate: where an hour line crosses
// chosen lines of the dial plane, and how far along it from the dial centre
// the day lines lie (the shadow lengths of the polar style). Angles in
// radians, lengths in the unit of the orthostyle; points in the dial plane,
// origin at the foot of the orthostyle, x to the right, y up.
//
// Every hour line runs through the centre C, where the polar style meets the
// plane. The style leaves C at its elevation eps over the plane; the sun of
// declination d lights the tip along a ray at 90 degrees + d from the style,
// so the shadow lies along the hour line at p cos d / cos(beta + d) from C,
// p being the style's length from C to the tip and beta the angle at C
// between the style and the hour line.

#include "geometry/numerics.h"
#include "geometry/plane_point.h"
#include "reports/run_value.h"

namespace merivane {

// The tangent of the polar style's elevation over the plane (radians,
// within a quarter turn of 0): infinite on the elevation's side where the
// style stands square to the plane, whose tangent the rounded pi would leave
// finite and of the other sign (tan 1.570796327 is -4.9e9), putting the
// centre 2e-10 from the foot.
double TanOfElevation(double elevation);

// The polar style lies in the plane (it meets the plane at infinity): the
// sine of its elevation is 0 but for the rounding of the program's pi, which
// leaves cos 90 degrees at about 2e-10.
bool StyleInPlane(double sinElevation);

// The dial centre lies so far from the foot (beyond 1e4 orthostyles, on a
// plane that nearly holds the polar style) that the crossings formed from it
// lose their digits: the hour lines are then taken through their suns'
// shadows, as on a plane that holds the style.
bool CentreTooFar(const PlanePoint& centre, double style);

// The wall's hour angle (degrees, noon 0) of an hour line that is the
// meridian line through the centre, upright on the wall (noon or midnight):
// it meets no chosen vertical line. And of one that runs at six o'clock,
// level on a wall on the equator: it meets no chosen horizontal line. Tested
// in degrees, where the hour angles are exact.
bool IsMeridianHourAngle(double wallHourDegrees);
bool IsSixOClockHourAngle(double wallHourDegrees);

// The hour line of a vertical wall at latitude phi and declination D (west
// positive) for the wall's hour angle T (morning positive): through the
// centre C with x - Cx = (y - Cy) N / M. Both are 0 on a wall facing due
// east or west at noon, when the sun stands in the wall's plane: that hour
// line lies at infinity.
struct HourLineSlope {
    double N = 0;  // cos phi tan T
    double M = 0;  // cos D - sin D sin phi tan T, cos D taken as 0 at D = +-90
    bool atInfinity() const { return N == 0 && M == 0; }
};
HourLineSlope WallHourLine(double phi, double D, double T);

// Where the hour line through `centre` meets the line y = yL, or x = xL;
// kAtInfinity when it runs parallel to that line. Throws RunTimeError when
// the result overflows.
double AbscissaAt(const PlanePoint& centre, const HourLineSlope& line, double yL);
double OrdinateAt(const PlanePoint& centre, const HourLineSlope& line, double xL);

// The angle beta at the centre between the polar style and the hour line
// whose hour angle, counted from the substyle's, is h: atan(tan eps / cos
// h), carried on past the quarter turn where cos h is negative. It is
// carried towards the side of the style (the sign of tan eps), so that the
// first distance below stays the one to the day line of +delta when the
// hour line passes the perpendicular to the substyle and a sun of that day
// line still lights the plane; and it is tested on cos h, so that an hour
// angle a whole turn away from the substyle's counts as the substyle's.
// An infinite tan eps (a style square to the plane) gives the quarter turn
// on its side. Throws RunTimeError where cos h is 0.
double StyleHourLineAngle(double tanElevation, double h);

// The signed distances along the hour line from C to the day lines of
// declination +-delta and to the equinoctial line: first p cos d / cos(beta
// - s d), second p cos d / cos(beta + s d), equinox p / cos beta, each
// kAtInfinity where its cosine is 0. With s = -1 the first is the distance
// to the day line of +delta.
struct ShadowLengths {
    double first = 0, second = 0, equinox = 0;
};
ShadowLengths ShadowLengthsAlong(double p, double beta, double delta, int s);

// The lengths along an hour line that lies at infinity.
inline ShadowLengths AllAtInfinity() {
    return {kAtInfinity, kAtInfinity, kAtInfinity};
}

// The differences between the three lengths: first - second, first -
// equinox and second - equinox.
struct LengthDifferences {
    double firstSecond = 0, firstEquinox = 0, secondEquinox = 0;
};

// The differences between the lengths ShadowLengthsAlong(|a / sin eps|,
// beta, delta, s) gives on a plane that holds the polar style, where every
// length is at infinity with the centre: their limit as the elevation eps
// of the style goes to 0 on the side `styleSide` (the sign eps takes, which
// puts the centre at one end of the hour lines or the other). Every hour
// line then runs along the style, and the tip's shadows of the day lines of
// +-delta lie on it a tan delta / |c| from the equinox's, one on either
// side, c being the cosine between the equinox sun's rays of the hour and
// the plane's normal (`equinoxAcross`): the same whether the suns light the
// plane's face or its back (when the lengths change sign together).
// kAtInfinity where c is 0 and the hour line lies at infinity.
LengthDifferences DifferencesAlongTheStyle(double a, double equinoxAcross, double delta, int s,
                                           int styleSide);

// An inclined plane (latitude phi, declination D, inclination i, orthostyle
// a) as the hour-line report of an inclined plane reads it: its style and
// centre, and the vertical wall that carries the same dial (WallOfPlane), at
// latitude phi', declination D' and longitude difference dLambda, whose hour
// lines the report tabulates. A quantity that cannot be computed is left
// empty.
struct InclinedHourLines {
    RunValue epsilon;     // elevation of the polar style over the plane
    RunValue tanEpsilon;  // its tangent, infinite where the style stands square to the plane
    RunValue sigma;       // substyle angle from the vertical
    RunValue p;           // length of the polar style, from the centre to the tip
    RunValue wallLatitude, longitudeDifference, wallDeclination;
    RunValue substyleHourAngle;  // on the wall, afternoon positive
    RunValue centreX, centreY;
    RunValue CG, CP, CM, MS;  // distances from the centre to G, P and M, and M to S
    RunValue yM;              // ordinate of M, where the vertical through C meets the equinoctial
};
InclinedHourLines InclinedHourLineGeometry(double phi, double D, double i, double a);

// A vertical wall (latitude phi not 0, declination D, orthostyle a), as the
// vertical-wall hour-line report reads it.
struct WallHourLines {
    RunValue sigma;    // substyle angle from the vertical
    RunValue epsilon;  // elevation of the polar style, negative past +-90 degrees
    RunValue tanEpsilon, p, substyleHourAngle;
    RunValue centreX, centreY, CG, CP, CM, MS, yM;
};
WallHourLines VerticalHourLineGeometry(double phi, double D, double a);

// A vertical wall on the equator with declination D (radians, not 0) and
// orthostyle a: its polar style is level, its substyle on the horizon
// (sigma, the substyle's hour angle too, a quarter turn on the side of D)
// and its equinoctial line upright.
struct EquatorWallHourLines {
    RunValue epsilon;  // the arcsine of cos D, a little below 0 at +-90 degrees
    int side = 1;      // the sign of D
    // The pole the style points to from the wall's face: +1 the north pole
    // (a wall facing north of east and west), -1 the south pole.
    int frontPole = -1;
    RunValue P;            // a / sin(epsilon): the polar style's length, signed
    RunValue styleLength;  // its length from the centre to the tip, |P|
    RunValue centreX, centreY, CG, CP;
};
EquatorWallHourLines EquatorWallGeometry(double D, double a);

// The angle at the centre of such a wall between the polar style, towards
// its tip, and the half of the hour line on which the tip's shadows fall, for
// the wall's hour angle T (radians, morning positive): between 0 and pi.
// With it ShadowLengthsAlong(styleLength, beta, delta, frontPole) gives first
// the distance to the day line of +delta, then to that of -delta, each
// positive where its sun lights the wall.
double EquatorStyleHourLineAngle(double D, double T);

}  // namespace merivane
