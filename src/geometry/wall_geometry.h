#pragma once
// The fixed quantities of a vertical wall as the universal vertical
// generator takes them: the polar style's height, the substyle's angle and
// hour angle, and the hour angles of a day during which the sun stands in
// front of the wall. Angles in radians unless a name says degrees: latitude
// north positive, wall declination D from the south, west positive.

namespace merivane {

// The polar style's height over the wall, arcsin(cos(phi) cos(D)): positive
// on a wall within 90 degrees of the south, negative beyond. The program's
// pi/2 where |cos(phi) cos(D)| is not below 1 (a south wall on the equator).
double WallStyleHeight(double phi, double D);

// The substyle's angle S on the wall, from the upward vertical through the
// foot towards the left: the dial centre lies at a / tan(style height) along
// (-sin S, cos S). Atn2(sin D, tan phi), in [0, 2 pi); on the equator, where
// the two-argument arctangent would fail, the quarter turn on the wall's
// side: pi/2 on a wall declining west, facing south or north, -pi/2 on one
// declining east (the limit 3 pi/2, whose cosine the rounded pi would leave
// as a residue of the other sign).
double WallSubstyleAngle(double phi, double D);

// The substyle's hour angle for the substyle angle S and the style height
// epsilon: atan(tan S / sin epsilon), turned by a half turn onto the side of
// S where their sines differ in sign. Throws RunTimeError where sin epsilon
// is 0 or the quotient overflows.
double WallSubstyleHourAngle(double S, double epsilon);

// The hour angles, degrees, during which the sun at declination d stands in
// front of the wall on its daily circle: centred on the substyle's hour
// angle. The sample at whole-degree hour angle H lies in it when
// floor(W1) < H < floor(W2). Empty when the circle never crosses the wall's
// plane and lies behind it; a whole turn when it lies wholly in front.
struct DayWindow {
    double W1 = 0;  // degrees
    double W2 = 0;  // degrees
    bool contains(double H) const;
    // H lies in the turn of hour angles centred on the window, from half a
    // turn before its middle (excluded) to half a turn after it: a line
    // sampled over two turns meets each hour angle there once, and the
    // window whole. Where the style lies in the wall's plane (sin epsilon
    // near 0) the window's ends come out on either side at random, but its
    // middle still stands at the substyle's hour angle.
    bool inTurn(double H) const;
};

// The window of the day of declination `dDegrees` (degrees) on a wall whose
// declination in degrees is `wallDegrees`, with the style height epsilon and
// the substyle's hour angle aos (radians). The half-width comes from the
// angle theta = arccos|sin d / cos epsilon| between the substyle and the day
// line's asymptotes (0 where the arccosine fails: the circle misses the
// plane). Throws RunTimeError where sin epsilon is 0.
DayWindow FrontWindow(double dDegrees, double wallDegrees, double epsilon, double aos);

}  // namespace merivane
