/*
 * Builds the day-line conic of a vertical wall, then cuts it with the horizontal line y = h or
 * with x = 0. Each cut substitutes the line into the conic through sigma's sine and cosine and
 * passes the resulting qa, qb and qc to Roots.
 */
#include "reports/day_line_conic.h"

#include <cmath>

#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// The roots of qa z^2 + qb z + qc = 0, the one with + sqrt first; none when
// the discriminant is negative or qa is 0.
ConicCut Roots(double qa, double qb, double qc) {
    ConicCut cut;
    // The discriminant is stored even when it is negative, so callers can report it.
    cut.discriminant = Checked(qb * qb - 4 * qa * qc);
    if (cut.discriminant >= 0) {
        // first is assigned last, so if any square root or division fails, both roots stay empty.
        Attempt([&] {
            const double root = Sqr(cut.discriminant);
            const double first = Div(-qb + root, 2 * qa);
            cut.second = Div(-qb - root, 2 * qa);
            cut.first = first;
        });
    }
    return cut;
}

}  // namespace

DayLineConic DayLineConicOf(double a, double epsilon, double delta) {
    const double tanDelta = std::tan(delta * RadiansPerDegree);
    // k is 1/tan^2 delta; for example, delta = 45 gives k = 1.
    const double k = Div(1, tanDelta * tanDelta);
    // m is 0 for the parabola: epsilon = 45 degrees with delta = 45 gives 0.5 - 1 * 0.5 = 0, which
    // the divisions below reject.
    const double m = Checked(std::pow(std::sin(epsilon), 2) - k * std::pow(std::cos(epsilon), 2));
    DayLineConic conic;
    conic.c0 = Div(std::pow(Div(a, std::cos(epsilon)), 2), m);
    conic.c1 = Div(-2 * a * std::tan(epsilon), m);
    conic.c2 = Div(1, m);
    return conic;
}

ConicCut CutAtOrdinate(const DayLineConic& conic, double sigma, double Y0, double h) {
    const double s = std::sin(sigma), c = std::cos(sigma);
    const double qa = s * s + conic.c2 * c * c;
    const double qb = -2 * Y0 * s - 2 * h * s * c + 2 * conic.c2 * h * c * s - conic.c1 * s;
    const double qc = Y0 * Y0 + h * h * c * c + 2 * Y0 * h * c + conic.c2 * h * h * s * s +
                      conic.c1 * Y0 + conic.c1 * h * c + conic.c0;
    return Roots(Checked(qa), Checked(qb), Checked(qc));
}

ConicCut CutAtAbscissaZero(const DayLineConic& conic, double sigma, double Y0) {
    const double s = std::sin(sigma), c = std::cos(sigma);
    const double qa = c * c + conic.c2 * s * s;
    const double qb = c * (2 * Y0 + conic.c1);
    const double qc = Y0 * Y0 + conic.c1 * Y0 + conic.c0;
    return Roots(Checked(qa), Checked(qb), Checked(qc));
}

}  // namespace merivane
