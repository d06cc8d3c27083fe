/*
 * Builds the day-line conic of a declination in the substyle frame and intersects it with wall
 * verticals and horizontals. Every crossing comes from one quadratic in the line's length, which
 * CrossingsAlong forms and SolveQuadratic solves. SquareCoefficient flushes a near-zero leading
 * term so a line parallel to an asymptote gets one root. A wall parallel to the equator has no
 * usable substyle frame, so it uses a separate wall-frame form.
 */
#include "engines/analytic/day_line_conic.h"

#include <algorithm>
#include <cmath>

#include "runtime/checked_math.h"

namespace merivane {

namespace {

// Where the line through the frame point `base` along the frame direction
// (ds, dw) per unit of the wall's length meets the conic: the quadratic in
// that length.
Roots CrossingsAlong(const DayConic& c, SubstylePoint base, double ds, double dw, RootOrder order) {
    // Putting s = base.s + u ds, w = base.w + u dw into the curve: this is the term in u, and qc
    // is the curve's value at the base point.
    const double qb = (2 * c.L * base.s + c.Q) * ds + 2 * c.R * base.w * dw;
    const double qc = c.L * (base.s * base.s) + c.Q * base.s + c.P + c.R * (base.w * base.w);
    return SolveQuadratic(SquareCoefficient(c, ds, dw), qb, qc, order);
}

// The conic of K; where A is a residue of its terms and `parabola` is set,
// the undivided parabola.
DayConic BuildConic(const AnalyticWall& wall, double K, bool parabola) {
    const double sh = wall.angles.styleHeight;
    const double a = wall.style;
    const double cosSH = std::cos(sh);
    DayConic c;
    c.K = K;
    const double sin2 = std::sin(sh) * std::sin(sh), cos2 = K * (cosSH * cosSH);
    c.A = Checked(sin2 - cos2);
    const double aOverCos = Div(a, cosSH);
    // A is compared with its larger term, so at SH = 45 degrees and K = 1 both terms are 0.5 and a
    // rounding-sized A makes the parabola.
    if (parabola && IsResidue(c.A, std::max(sin2, std::fabs(cos2)))) {
        c.A = 0;
        c.L = 0;
        c.P = Checked(aOverCos * aOverCos);
        c.Q = Checked(-2 * a * std::tan(sh));
        c.R = 1;
        return c;
    }
    // Dividing by A makes L = 1; Div throws for an A of exactly 0, which only the touching conic
    // can reach.
    c.P = Div(aOverCos * aOverCos, c.A);
    c.Q = Div(-2 * a * std::tan(sh), c.A);
    c.R = Div(1, c.A);
    return c;
}

}  // namespace

DayConic ConicOfK(const AnalyticWall& wall, double K) {
    return BuildConic(wall, K, true);
}

DayConic TouchingConicOfK(const AnalyticWall& wall, double K) {
    return BuildConic(wall, K, false);
}

double KOfDeclination(double d) {
    const double tanD = std::tan(d);
    // At d = 45 degrees tan d = 1, so K = 1; at d = 0, tan d is 0 and Div throws.
    return Div(1, Checked(tanD * tanD));
}

DayConic ConicOfDeclination(const AnalyticWall& wall, double d) {
    return ConicOfK(wall, KOfDeclination(d));
}

double SquareCoefficient(const DayConic& c, double ds, double dw) {
    const double qa = c.L * (ds * ds) + c.R * (dw * dw);
    const double size = std::max(std::fabs(c.L), std::fabs(c.R)) * (ds * ds + dw * dw);
    // Flushing the residue to 0 makes the quadratic linear, so the solver gives the single finite
    // crossing.
    return IsResidue(qa, size) ? 0.0 : qa;
}

Roots OrdinatesAt(const SubstyleFrame& frame, const DayConic& conic, double x, RootOrder order) {
    // The frame coordinates of the wall point (x, 0); the direction (cos SD, sin SD) is the wall's
    // y axis in the frame, so the length u is the ordinate y.
    const SubstylePoint base{frame.c0() - x * frame.sinSD(), x * frame.cosSD()};
    return CrossingsAlong(conic, base, frame.cosSD(), frame.sinSD(), order);
}

Roots AbscissaeAt(const SubstyleFrame& frame, const DayConic& conic, double h) {
    // The wall point (0, h) in the frame; the direction (-sin SD, cos SD) is the wall's x axis, so
    // u is x.
    const SubstylePoint base{frame.c0() + h * frame.cosSD(), h * frame.sinSD()};
    return CrossingsAlong(conic, base, -frame.sinSD(), frame.cosSD(), RootOrder::PlusRootFirst);
}

std::optional<double> EquatorDayLineHeight(double K, double declination, double style, double x) {
    const double cosD = std::cos(declination), sinD = std::sin(declination);
    const double along = style * cosD - x * sinD;
    const double across = x * cosD + style * sinD;
    const double rho = K * (along * along) - across * across;
    // Written as !(rho >= 0) so a NaN rho is rejected too.
    if (!(rho >= 0) || !std::isfinite(rho)) {
        return std::nullopt;
    }
    return std::sqrt(rho);
}

bool ParallelToEquator(double latitudeDegrees, double declinationDegrees) {
    return latitudeDegrees == 0 &&
           (declinationDegrees == 0 || std::fabs(declinationDegrees) == 180);
}

Roots EquatorCrossings(double K, double declination, double style, double at) {
    Roots roots;
    if (const std::optional<double> h = EquatorDayLineHeight(K, declination, style, at)) {
        roots.count = 2;
        roots.value = {*h, -*h};
        // This is the discriminant of y^2 - h^2 = 0, matching what SolveQuadratic reports for a
        // leading coefficient of 1.
        roots.discriminant = 4 * *h * *h;
    }
    return roots;
}

}  // namespace merivane
