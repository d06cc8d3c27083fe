#pragma once
// The sun on a vertical wall through its azimuth and altitude: the universal
// vertical generator finds every point of its lines this way. Angles in
// radians: latitude north positive, wall declination D from the south, west
// positive, the sun's declination d north positive, its hour angle t 0 on the
// meridian and positive towards the west.

#include "geometry/plane_point.h"

namespace merivane {

// The arctangent of the azimuth gives A only up to a half turn; each line
// family chooses how it puts A back on the sun's side. Where a rule turns A,
// the sine of the hour angle and that of A differ in sign.
enum class QuadrantRule {
    WallSide,    // A - pi Sgn(A - D): hour lines, hour systems, equinoctial dots, analemma
    HalfTurn,    // A + pi: hour numbers on a day line
    HourSide,    // A + pi Sgn(t): day lines, equinoctial segments
    FullCircle,  // the two-argument arctangent in [0, 2 pi), no turn: substyle
};

// sin(phi) cos(t) - cos(phi) tan(d): the denominator of the azimuth's
// tangent, 0 where the sun stands due east or west.
double AzimuthDenominator(double phi, double d, double t);

// The sun's azimuth from the meridian, west positive, as the arctangent of
// sin t over the denominator, in (-pi/2, pi/2). Throws RunTimeError when the
// denominator is 0.
double MeridianAzimuth(double phi, double d, double t);

// A turned by the rule (FullCircle leaves it as it is).
double ApplyQuadrantRule(QuadrantRule rule, double A, double t, double D);

// The tip's shadow of a sun at azimuth A and altitude h on the wall of
// declination D, orthostyle a (typed unit) times the unit factor U: (U a
// tan(A - D), U (-a tan h) / cos(A - D)). Below the foot (Y < 0) while the
// sun is up and in front of the wall; a sun below the horizon behind the
// wall lands there too, through the antipodal direction. Throws RunTimeError
// when a coordinate overflows.
PlanePoint WallPoint(double A, double h, double D, double a, double U);

// The front test: the sun at azimuth A stands in front of the wall of
// declination D, |A - D| < pi/2 with A - D taken within one turn.
bool InFrontOfWall(double A, double D);

// One sun position seen from the wall: its azimuth after the rule, its
// altitude and the tip's shadow (metres when U turns the typed unit into
// them).
struct WallSun {
    double azimuth = 0;
    double altitude = 0;
    PlanePoint point;
};

// The sun at (d, t) on the wall of declination D at latitude phi, orthostyle
// a times U: the azimuth by MeridianAzimuth and the rule (Atn2 for
// FullCircle; due north, pi, for a sun on the meridian north of the zenith,
// which no rule turns), the altitude as the arcsine of its sine, then
// WallPoint.
// Throws RunTimeError where the azimuth or the altitude cannot be taken (the
// sun due east or west of the meridian's plane, or at the zenith or nadir)
// or the point overflows.
WallSun VerticalProjection(double phi, double D, double d, double t, double a, double U,
                           QuadrantRule rule);

}  // namespace merivane
