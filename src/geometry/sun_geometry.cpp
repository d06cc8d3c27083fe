/*
 * Closed-form formulas for the sun's day at one place: the altitude sine, the semi-diurnal arc,
 * the hour angles of three hour systems, the solstice noon altitude, and the Asr altitude and hour
 * angle. The functions share no state. AsrHourAngle feeds AsrAltitude into HourAngleAtAltitude,
 * and the hour-system functions take the arc that SemiDiurnalArc returns.
 */
#include "geometry/sun_geometry.h"

#include <cmath>

#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

double SunAltitudeSine(double phi, double delta, double t) {
    return std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(t);
}

std::optional<double> SemiDiurnalArc(double phi, double delta) {
    const double x = -std::tan(phi) * std::tan(delta);
    // The negated test also rejects NaN. It treats |x| = 1, where the sun only touches the horizon
    // at noon or midnight, as a day without sunrise or sunset.
    if (!(std::fabs(x) < 1)) {
        return std::nullopt;
    }
    // HalfPi - atan(x / sqrt(1 - x^2)) is arccos x. For example, x = 0 (on the equator, or at an
    // equinox) gives pi/2, six hours either side of noon.
    return HalfPi - std::atan(x / std::sqrt(1 - x * x));
}

double ItalicHourAngle(double h, double H0) {
    // Hour 24 gives (2 pi + H0) - 2 pi = H0, the hour angle of sunset.
    return (Pi * h / 12 + H0) - TwoPi;
}

double BabylonianHourAngle(double h, double H0) {
    return Pi * h / 12 - H0;
}

double TemporaryHourAngle(double h, double H0) {
    return (h / 6 - 1) * H0;
}

double SolsticeNoonAltitude(double phi, Solstice solstice) {
    const double sign = solstice == Solstice::Summer ? 1 : -1;
    return ArcSin(std::sin(phi) * std::sin(sign * 23.445 * Pi / 180) +
                  std::cos(phi) * std::cos(sign * 23.45 * Pi / 180)) *
           180 / Pi;
}

double AsrAltitude(double phi, double delta) {
    return std::atan(1 / (1 + std::fabs(std::tan(phi - delta))));
}

std::optional<double> HourAngleAtAltitude(double phi, double delta, double h) {
    std::optional<double> t;
    Attempt([&] {
        // The cosine of the hour angle at which the sun stands at altitude h.
        const double w =
            Div(std::sin(h) - std::sin(phi) * std::sin(delta), std::cos(phi) * std::cos(delta));
        if (std::fabs(w) < 1) {
            t = HalfPi - std::atan(w / Sqr(1 - w * w));
        }
    });
    return t;
}

std::optional<double> AsrHourAngle(double phi, double delta) {
    return HourAngleAtAltitude(phi, delta, AsrAltitude(phi, delta));
}

}  // namespace merivane
