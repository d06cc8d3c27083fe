#include "engines/analytic/day_line_conic.h"

#include <cmath>

#include "runtime/checked_math.h"

namespace merivane {

namespace {

// Where the line through the frame point `base` along the frame direction
// (ds, dw) per unit of the wall's length meets the conic: the quadratic in
// that length.
Roots CrossingsAlong(const DayConic& c, SubstylePoint base, double ds, double dw, RootOrder order) {
    const double qa = ds * ds + c.R * (dw * dw);
    const double qb = (2 * base.s + c.Q) * ds + 2 * c.R * base.w * dw;
    const double qc = base.s * base.s + c.Q * base.s + c.P + c.R * (base.w * base.w);
    return SolveQuadratic(qa, qb, qc, order);
}

}  // namespace

DayConic ConicOfK(const AnalyticWall& wall, double K) {
    const double sh = wall.angles.styleHeight;
    const double a = wall.style;
    const double cosSH = std::cos(sh);
    DayConic c;
    c.K = K;
    c.A = Checked(std::sin(sh) * std::sin(sh) - K * (cosSH * cosSH));
    const double aOverCos = Div(a, cosSH);
    c.P = Div(aOverCos * aOverCos, c.A);
    c.Q = Div(-2 * a * std::tan(sh), c.A);
    c.R = Div(1, c.A);
    return c;
}

double KOfDeclination(double d) {
    const double tanD = std::tan(d);
    return Div(1, Checked(tanD * tanD));
}

DayConic ConicOfDeclination(const AnalyticWall& wall, double d) {
    return ConicOfK(wall, KOfDeclination(d));
}

Roots OrdinatesAt(const SubstyleFrame& frame, const DayConic& conic, double x, RootOrder order) {
    const SubstylePoint base{frame.c0() - x * frame.sinSD(), x * frame.cosSD()};
    return CrossingsAlong(conic, base, frame.cosSD(), frame.sinSD(), order);
}

Roots AbscissaeAt(const SubstyleFrame& frame, const DayConic& conic, double h) {
    const SubstylePoint base{frame.c0() + h * frame.cosSD(), h * frame.sinSD()};
    return CrossingsAlong(conic, base, -frame.sinSD(), frame.cosSD(), RootOrder::PlusRootFirst);
}

std::optional<double> EquatorDayLineHeight(double K, double declination, double style, double x) {
    const double cosD = std::cos(declination), sinD = std::sin(declination);
    const double along = style * cosD - x * sinD;
    const double across = x * cosD + style * sinD;
    const double rho = K * (along * along) - across * across;
    if (!(rho >= 0) || !std::isfinite(rho)) {
        return std::nullopt;
    }
    return std::sqrt(rho);
}

}  // namespace merivane
