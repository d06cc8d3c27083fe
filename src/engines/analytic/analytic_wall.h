#pragma once
// The analytic model of a vertical wall: three angles that place the polar
// style relative to the wall, the offset c0 of the equinoctial line, the
// dial centre and the two frames in which the analytic engine and the
// day-line and analytic-geometry tables find their points. Pure functions of
// their arguments: no dial state, no canvas.
//
// Angles are radians; lengths come in the unit of the orthostyle a, and so
// does every point.
//
// The wall frame (PlanePoint): origin at the foot G of the orthostyle, x
// horizontal and to the right of a viewer facing the wall, y up.
//
// The substyle frame (s, w): the wall's (x, y) axes turned counter-clockwise
// by the substyle angle SD, with its origin where the equinoctial line
// crosses the substyle:
//     s = c0 - x sin SD + y cos SD   along the substyle, growing towards the
//                                    dial centre;
//     w = x cos SD + y sin SD        across it.
// Landmarks: the substyle w = 0; the foot s = c0; the dial centre
// s = c0 + a / tan SH; the equinoctial line s = 0.

#include "geometry/plane_point.h"

namespace merivane {

struct FundamentalAngles {
    // SD: the substyle's angle from the wall's vertical, positive for a wall
    // declining west (the centre then lies up and to the left of the foot).
    double substyleAngle = 0;
    // SH: the polar style's elevation above the wall, negative for a wall
    // turned more than 90 degrees away from the south.
    double styleHeight = 0;
    // The hour of the substyle as the engine counts it: -arctan(tan SD / sin
    // SH), within +-pi/2, the opposite sign of an hour angle counted
    // positive west (so -39.23 degrees at latitude 45 on a wall declining 30
    // west). The engine adds it to an hour angle to get T, the hour's angle
    // from the substyle, and uses T through tan T, so on a wall facing north
    // its half-turn from the physical substyle hour is of no account.
    // SubstyleHourAngle (engines/geometry) gives the physical hour angle in
    // [0, 2 pi) instead.
    double substyleHourAngle = 0;
};

// The fundamental angles of a vertical wall at latitude |phi| (radians; 0
// selects the equator's form) and wall declination D (radians, west
// positive), with the program's pi:
// - latitude 0: SD = s pi/2, SH = pi/2 - |D| (D taken within half a turn),
//   substyle hour s pi/2, s the side the wall declines to (DeclinationSide:
//   -1 east, +1 west, south or north). The hour takes the side of D,
//   opposite to the limit of the general form as phi tends to 0; both
//   describe one hour plane.
// - otherwise: SD = arctan(sin D / tan phi); SH = ArcSin(cos phi cos D), the
//   vertical wall's style height (WallStyleHeight, engines/geometry, which
//   gives pi/2 where the arcsine cannot be formed); substyle hour
//   -arctan(tan SD / sin SH). At D = +-90 degrees cos D, about -2.05e-10
//   with the program's pi, is taken as the 0 it stands for: SH = 0 (the
//   style lies in the wall) and the substyle hour s pi/2, s the wall's side.
// Throws RunTimeError where a quotient fails or overflows (a latitude so
// small that sin D / tan phi overflows).
FundamentalAngles FundamentalAnglesOf(double latitude, double declination);

// A wall's fundamental angles with the length a of its orthostyle.
struct AnalyticWall {
    FundamentalAngles angles;
    double style = 0;  // a
};

// c0 = a tan SH: the distance from the foot to the equinoctial line along
// the substyle, on the side away from the centre. Throws RunTimeError on
// overflow.
double EquinoctialOffset(const AnalyticWall& wall);

// a / tan SH: the signed distance from the foot to the dial centre along the
// substyle (negative when SH is). Throws RunTimeError when SH is 0 (the
// style parallel to the wall: no centre) or on overflow.
double CentreDistance(const AnalyticWall& wall);

// The dial centre, where the hour lines meet: (-r sin SD, r cos SD) with r
// the centre distance. DialCentre (engines/geometry) gives the same point
// from the latitude and declination; this one is the landmark of the
// substyle frame, formed from SD and SH, so it follows the frame when the
// noon line sets SD to 0 on a wall facing due north. Throws as
// CentreDistance does.
PlanePoint CentreOf(const AnalyticWall& wall);

// A point in the substyle frame.
struct SubstylePoint {
    double s = 0;  // along the substyle, 0 on the equinoctial line
    double w = 0;  // across the substyle
};

// The substyle frame of a wall: SD and c0, with the sine and cosine of SD
// formed once.
class SubstyleFrame {
public:
    // Throws as EquinoctialOffset does.
    explicit SubstyleFrame(const AnalyticWall& wall);

    SubstylePoint fromWall(PlanePoint p) const;
    // x = w cos SD - (s - c0) sin SD, y = w sin SD + (s - c0) cos SD.
    PlanePoint toWall(SubstylePoint p) const;

    double c0() const { return c0_; }
    double sinSD() const { return sinSD_; }
    double cosSD() const { return cosSD_; }

private:
    double c0_;
    double sinSD_;
    double cosSD_;
};

// The ordinate of the equinoctial line (s = 0) at abscissa x:
// (x sin SD - c0) / cos SD. Throws RunTimeError when the line is vertical
// (cos SD = 0) or on overflow.
double EquinoctialOrdinate(const SubstyleFrame& frame, double x);

}  // namespace merivane
