#include "reports/substyle_angles.h"

#include <cmath>

#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "reports/run_value.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/sign.h"

namespace merivane {

double SubstyleHourAngleOf(int s, double phi, double D, double i, double inclinationDegrees) {
    if (inclinationDegrees == 90) {
        return 0;
    }
    // A wall on the equator has its substyle on the horizon, a quarter turn
    // on the side it declines to; facing due south or north it lies in the
    // equator's plane and has none but noon's.
    if (phi == 0 && i == 0) {
        return IsResidue(std::sin(D), 1) ? 0.0 : Sgn(std::sin(D)) * HalfPi;
    }
    const double tangent =
        Div(s * std::sin(D), Checked(std::sin(phi) * std::cos(D) + std::cos(phi) * std::tan(i)));
    double tau = std::atan(tangent);
    // The plane's normal, seen on the equator, lies on the side of sin D while
    // the plane faces up, on the other side once it is turned face down.
    const int side = inclinationDegrees > 90 ? -Sgn(std::sin(D)) : Sgn(std::sin(D));
    if (Sgn(std::sin(tau)) != side) {
        tau = tau > 0 ? tau - Pi : tau + Pi;
    }
    return tau;
}

double SubstyleAngleOf(int s, double phi, double D, double i,
                       const std::optional<PlanePoint>& centre) {
    double sigma;
    if (phi == 0 && IsResidue(std::cos(D), 1) && !IsResidue(std::sin(i), 1)) {
        // An inclined plane on the equator facing due east or west holds the
        // polar style, and its centre lies at infinity. The planes just north
        // of it (phi > 0) have the style rising by phi sin i over the plane
        // and the substyle level, the centre running off on the side of
        // -sin D sin i: the limit of their angle, not the one the residue of
        // cos 90 degrees would choose.
        sigma = -Sgn(std::sin(D)) * Sgn(std::sin(i)) * HalfPi;
    } else if (phi == 0 && i == 0) {
        // A wall on the equator has its substyle on the horizon, towards the
        // centre where it has one; facing due south or north it lies in the
        // equator's plane, its centre at the foot.
        if (IsResidue(std::sin(D), 1)) {
            sigma = 0;
        } else {
            sigma = HalfPi * (centre && centre->X != 0 ? -Sgn(centre->X) : Sgn(D));
        }
    } else {
        // At the pole tan(latitude) is infinite (the rounded pi leaves it
        // at -4.9e9) and the slope 0, and the centre's abscissa is a residue
        // of cos 90 degrees: its side is the one the planes just short of the
        // pole give it, that of sin D over the style's height.
        const bool pole = IsResidue(std::cos(phi), 1);
        sigma = pole ? 0.0 : std::atan(s * SubstyleSlope(phi, D, i));
        if (centre && centre->Y < 0) {
            const double x = pole ? Sgn(std::sin(D)) * Sgn(StyleHeightSine(phi, D, i)) : centre->X;
            sigma = x <= 0 ? sigma + Pi : sigma - Pi;
        }
    }
    if (std::fabs(sigma) > Pi) {
        sigma = -Sgn(sigma) * std::fabs(TwoPi - std::fabs(sigma));
    }
    return SignOrOne(phi) < 0 ? -sigma : sigma;
}

}  // namespace merivane
