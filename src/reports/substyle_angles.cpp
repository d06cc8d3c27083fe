#include "reports/substyle_angles.h"

#include <cmath>
#include <numbers>

#include "app/dati_quadrante.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "reports/report_output.h"
#include "reports/run_value.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/sign.h"

namespace merivane {

double SubstyleTime::hourAngle() const {
    return (hours - 12) * Pi / 12;
}

std::optional<SubstyleTime> SubstyleTimeOf(double phi, double D, double i) {
    // The plane's normal seen on the celestial sphere: its components
    // towards the west across the meridian and towards the meridian's upper
    // half, as the sun's at hour angle t are sin t and cos t. A component
    // that is a residue beside the normal's unit length is the 0 the rounded
    // pi leaves it short of, at a typed 90 or 180 degrees or where its terms
    // cancel.
    if (SubstyleIsAPoint(phi, D, i)) {
        return std::nullopt;  // the normal is the polar axis
    }
    auto orZero = [](double component) { return IsResidue(component, 1) ? 0.0 : component; };
    const double west = orZero(std::cos(i) * std::sin(D));
    const double upper =
        orZero(std::cos(i) * std::sin(phi) * std::cos(D) + std::sin(i) * std::cos(phi));
    // The arctangent gives the hour angle in true radians: it is turned into
    // hours with the true pi, which keeps the last printed digit of the
    // seconds.
    SubstyleTime time;
    time.hours = TimeAtWholeSecond(12 + std::atan2(west, upper) * 12 / std::numbers::pi);
    if (time.hours >= 24) {
        time.hours -= 24;
    }
    return time;
}

std::optional<SubstyleTime> SubstyleTimeOfDial(const DatiQuadrante& dati) {
    return SubstyleTimeOf(dati.LatitudineIniziale, dati.DeclinazioneIniziale,
                          dati.InclinazioneIniziale);
}

bool NoSubstyleOfDial(const DatiQuadrante& dati) {
    return SubstyleIsAPoint(dati.LatitudineIniziale, dati.DeclinazioneIniziale,
                            dati.InclinazioneIniziale);
}

double SubstyleAngleOf(double phi, double D, double i, const std::optional<PlanePoint>& centre) {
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
        sigma = pole ? 0.0 : std::atan(SubstyleSlope(phi, D, i));
        if (centre && centre->Y < 0) {
            const double x = pole ? Sgn(std::sin(D)) * Sgn(StyleHeightSine(phi, D, i)) : centre->X;
            sigma = x <= 0 ? sigma + Pi : sigma - Pi;
        }
    }
    if (std::fabs(sigma) > Pi) {
        sigma = -Sgn(sigma) * std::fabs(TwoPi - std::fabs(sigma));
    }
    return sigma;
}

}  // namespace merivane
