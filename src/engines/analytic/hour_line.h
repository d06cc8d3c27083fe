#pragma once
// An hour line of the analytic model: the straight line through the dial
// centre and the hour point, where the equinoctial sun's shadow falls at
// that hour. Pure functions: no dial state, no canvas.

#include "engines/analytic/analytic_wall.h"

namespace merivane {

// The hour line of T, the hour's angle from the substyle (radians: an hour
// angle plus the substyle hour of FundamentalAngles, less any zone
// correction). In the substyle frame it is w = k - m s:
// - k = (a / cos SH) tan T, the hour point's w on the equinoctial line
//   (s = 0);
// - m = sin SH tan T, so that w = 0 at the centre s = c0 + a / tan SH.
// T = 0 is the substyle itself. Only tan T enters, so T and T + pi give one
// line.
struct HourLine {
    double m = 0;
    double k = 0;
};

// Throws RunTimeError when a coefficient overflows.
HourLine HourLineOf(const AnalyticWall& wall, double T);

// The abscissa at which the hour line crosses the horizontal at ordinate y:
// x = (k - c0 m - y (m cos SD + sin SD)) / (cos SD - m sin SD). Throws
// RunTimeError when the line runs parallel to the x axis (the divisor is 0)
// or the abscissa overflows.
double AbscissaOnHourLine(const SubstyleFrame& frame, const HourLine& line, double y);

}  // namespace merivane
