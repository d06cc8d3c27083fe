/*
 * Builds an hour line's coefficients from the wall's style height and orthostyle, and intersects
 * that line with a horizontal.
 */
#include "engines/analytic/hour_line.h"

#include <cmath>

#include "runtime/checked_math.h"

namespace merivane {

HourLine HourLineOf(const AnalyticWall& wall, double T) {
    const double sh = wall.angles.styleHeight;
    const double tanT = std::tan(T);
    // At T = 0 both coefficients are 0, giving w = 0, the substyle itself.
    return {Checked(std::sin(sh) * tanT), Checked(Div(wall.style, std::cos(sh)) * tanT)};
}

double AbscissaOnHourLine(const SubstyleFrame& frame, const HourLine& line, double y) {
    const double m = line.m;
    return Div(line.k - frame.c0() * m - y * (m * frame.cosSD() + frame.sinSD()),
               frame.cosSD() - m * frame.sinSD());
}

}  // namespace merivane
