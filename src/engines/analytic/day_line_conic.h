#pragma once
// The day line of a declination d as a conic of the analytic model: the cone
// of the sun's rays at d, its apex at the tip of the orthostyle, cut by the
// wall. In the substyle frame (analytic_wall.h)
//     s^2 + Q s + P + R w^2 = 0,
// with K = 1 / tan^2 d, A = sin^2 SH - K cos^2 SH, P = (a / cos SH)^2 / A,
// Q = -2 a tan SH / A and R = 1 / A. Only tan^2 d enters, so one conic holds
// the day lines of d and -d: the two branches of a hyperbola (A < 0), or an
// ellipse (A > 0). Where A is 0 (a cone that holds the zenith, a day line at
// the latitude's declination) the conic is a parabola and is kept undivided,
//     A s^2 - 2 a tan SH s + (a / cos SH)^2 + w^2 = 0.
// Every user writes the curve as L s^2 + Q s + P + R w^2 = 0, L = 1 but for
// the parabola. Pure functions: no dial state, no canvas.

#include <optional>

#include "engines/analytic/analytic_wall.h"
#include "geometry/numerics.h"

namespace merivane {

struct DayConic {
    double K = 0;  // 1 / tan^2 d, or the K the caller gave
    double A = 0;  // exactly 0 for the parabola
    // The curve L s^2 + Q s + P + R w^2 = 0: L = 1 and P, Q, R divided by A,
    // or for the parabola L = 0, P = (a / cos SH)^2, Q = -2 a tan SH, R = 1.
    double L = 1;
    double P = 0;
    double Q = 0;
    double R = 0;
};

// The day-line conic of a given K; K = 0 shrinks to the dial centre. An A
// that is a rounding residue of its two terms counts as 0: the parabola.
// Throws RunTimeError when a coefficient overflows.
DayConic ConicOfK(const AnalyticWall& wall, double K);

// The conic that the Italic and Babylonian hour lines touch, K = tan^2 phi
// (the day circles of declination +-(90 - phi)), with A as computed: at a
// typed 45 degrees its A is the -4e-10 of the latitude the rounded pi gives,
// and the lines are drawn for that latitude as they always were. Throws
// RunTimeError when A is exactly 0 or a coefficient overflows.
DayConic TouchingConicOfK(const AnalyticWall& wall, double K);

// K = 1 / tan^2 d of the day lines of +-d (radians). Throws RunTimeError
// for d = 0, the equinoctial line, where it cannot be formed.
double KOfDeclination(double d);

// The conic of the day lines of +-d: ConicOfK of KOfDeclination(d), and
// throws where they throw.
DayConic ConicOfDeclination(const AnalyticWall& wall, double d);

// The coefficient of u^2 when the line s = s0 + u ds, w = w0 + u dw is put
// into the conic: L ds^2 + R dw^2. It is 0 where the line runs parallel to an
// asymptote or to the parabola's axis, and so where it is a rounding residue
// of the conic's size along the line, max(|L|, |R|) (ds^2 + dw^2): the line
// then meets the conic once, its other crossing being at infinity.
double SquareCoefficient(const DayConic& conic, double ds, double dw);

// The ordinates at which the vertical through abscissa x meets the conic,
// from qa = cos^2 SD + R sin^2 SD, qb = (2 s0 + Q) cos SD + 2 R w0 sin SD,
// qc = s0^2 + Q s0 + P + R w0^2 (s0, w0 the frame coordinates of the wall
// point (x, 0)), L multiplying s0^2 and the cos^2 SD: y1 = (-qb - sqrt) /
// (2 qa) first, then y2, unless another order is asked for. With qa > 0, y1
// is the lower point; one ordinate where qa is 0.
Roots OrdinatesAt(const SubstyleFrame& frame, const DayConic& conic, double x,
                  RootOrder order = RootOrder::MinusRootFirst);

// The abscissae at which the horizontal y = h meets the conic, from
// qa = sin^2 SD + R cos^2 SD, qb = -(2 s0 + Q) sin SD + 2 R w0 cos SD and the
// same qc (s0, w0 those of the wall point (0, h)): x1 = (-qb + sqrt) /
// (2 qa) first, then x2.
Roots AbscissaeAt(const SubstyleFrame& frame, const DayConic& conic, double h);

// The day line at latitude 0 in the wall frame, a form that also holds on a
// wall facing due south (D = 0), where the substyle frame runs off to
// infinity:
//     y^2 + (x cos D + a sin D)^2 = K (a cos D - x sin D)^2.
// Gives sqrt(rho), rho = K (a cos D - x sin D)^2 - (x cos D + a sin D)^2, so
// the day line passes through (x, +sqrt(rho)) and (x, -sqrt(rho)); empty
// where rho is negative (the vertical through x misses it) or not finite.
// D in radians, a the orthostyle.
std::optional<double> EquatorDayLineHeight(double K, double declination, double style, double x);

// Whether a wall at a typed latitude of 0 with a typed declination of 0 or
// +-180 degrees stands parallel to the equator (facing south or north): its
// day lines are circles of radius a / tan d about the foot, and the
// substyle frame runs off to infinity (c0 of the order of 1e9 a).
bool ParallelToEquator(double latitudeDegrees, double declinationDegrees);

// On such a wall, where the vertical x = at meets the day lines of K, and
// equally the horizontal y = at (the circles are symmetric about the foot):
// +h first, then -h (EquatorDayLineHeight); none where it misses them.
Roots EquatorCrossings(double K, double declination, double style, double at);

}  // namespace merivane
