#include "declination/wall_declination.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "geometry/numerics.h"
#include "geometry/sun_geometry.h"
#include "runtime/angle_helpers.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// The sine of the altitude at which the sun's centre rises and sets: 50
// minutes of arc below the horizon (half the disc and the refraction).
constexpr double kSinRisingAltitude = -0.01454;

// Degrees, from the south north of the equator and from the north on the
// equator and south of it, west positive, -180 to 180.
double AzimuthDegrees(double azimuthFromSouth, double latitudeDegrees) {
    double azimuth = azimuthFromSouth * 180 / Pi;
    if (latitudeDegrees > 0) {
        if (azimuth > 180) {
            azimuth = azimuth - 360;
        }
    } else {
        azimuth = azimuth + 180;
        if (azimuth > 180) {
            azimuth = 360 - azimuth;
        }
    }
    return azimuth;
}

// The hour angle (radians) at which the sun's centre crosses the rising
// altitude; 0 when it stays below all day, pi when it stays above.
double HalfDayArc(double latitude, double declination) {
    const double numerator = kSinRisingAltitude - std::sin(declination) * std::sin(latitude);
    const double cosLatitude = std::cos(latitude);
    if (IsResidue(cosLatitude, 1)) {
        // At a pole the sun circles at the altitude of its declination, on
        // the hemisphere's side: up all day when sin(phi) sin(delta) is above
        // the rising altitude's sine, down otherwise. The residue that the
        // rounded pi leaves in cos 90 degrees must not pick the side.
        return numerator > 0 ? 0 : Pi;
    }
    const double c = numerator / (std::cos(declination) * cosLatitude);
    if (std::fabs(c) >= 1) {
        return c > 0 ? 0 : Pi;
    }
    return ArcCos(c);
}

bool AllFinite(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double x) { return std::isfinite(x); });
}

}  // namespace

double LongitudeTime(double longitude) {
    return -(4 * longitude) / 60;
}

double ZoneMeridian(double zone) {
    return zone * 15;
}

std::optional<DeclinationInput> NotFiniteInput(const DeclinationInputs& inputs,
                                               const SunAtInstant& sun) {
    const RisultatiEqTempo& r = sun.risultati;
    if (!AllFinite({sun.equationOfTime, sun.declination, r.GiornoGiuliano, r.MinutiEqTempo,
                    r.ResiduoEqTempo, r.AscensioneRettaOra, r.AscensioneRettaMinuti,
                    r.AscensioneRettaSecondi})) {
        return DeclinationInput::Instant;
    }
    if (!std::isfinite(LongitudeTime(inputs.longitude))) {
        return DeclinationInput::Longitude;
    }
    if (!std::isfinite(ZoneMeridian(inputs.zone))) {
        return DeclinationInput::Zone;
    }
    return std::nullopt;
}

double UniversalHours(const UtInstant& instant) {
    return instant.ore + instant.minuti / 60 + instant.secondi / 3600;
}

double SunAzimuthFromSouth(double hourAngle, double latitude, double declination) {
    const double y = std::sin(hourAngle);
    const double x =
        std::sin(latitude) * std::cos(hourAngle) - std::cos(latitude) * std::tan(declination);
    if (x == 0) {
        return y > 0 ? HalfPi : (y < 0 ? Pi + HalfPi : 0);
    }
    return Atn2(y, x);
}

double SunAltitude(double hourAngle, double latitude, double declination) {
    const double q = SunAltitudeSine(latitude, declination, hourAngle);
    if (std::fabs(q) >= 1) {
        return q > 0 ? HalfPi : -HalfPi;
    }
    return std::atan(q / std::sqrt(1 - q * q));
}

DeclinationSolution SolveWallDeclination(const DeclinationInputs& inputs, const SunAtInstant& sun) {
    DeclinationSolution s;
    const double phi = inputs.latitude * Pi / 180;
    const double delta = sun.declination;
    const double e = sun.equationOfTime;

    s.longitudeTime = LongitudeTime(inputs.longitude);
    s.solarTime = (UniversalHours(inputs.instant) + s.longitudeTime) + e / 60;
    if (s.solarTime > 24) {
        s.solarTime = s.solarTime - 24;
    }
    if (s.solarTime < 0) {
        s.solarTime = s.solarTime + 24;
    }
    s.hourAngle = (s.solarTime - 12) * 15;
    const double h = s.hourAngle * Pi / 180;

    s.azimuth = AzimuthDegrees(SunAzimuthFromSouth(h, phi, delta), inputs.latitude);
    s.altitude = SunAltitude(h, phi, delta) * 180 / Pi;
    // North of the equator the azimuth counts from the south, on the equator
    // and south of it from the north: the measured angle enters with the
    // sign that goes with that reckoning.
    const double angleSign = inputs.latitude > 0 ? 1 : -1;
    // The wall within half a turn: the sun's azimuth and the measured angle
    // may add up past it (217.5 west is the wall of 142.5 east).
    s.wallDeclination = FoldAngleDegrees(s.azimuth - inputs.angle * angleSign);

    s.noon = (12 - (s.longitudeTime + e / 60)) - inputs.zone;
    s.dayArc = HalfDayArc(phi, delta) * 24 / Pi;
    s.sunrise = s.noon - s.dayArc / 2;
    s.sunset = s.noon + s.dayArc / 2;
    return s;
}

bool SunCastsAShadow(const DeclinationSolution& solution) {
    return solution.altitude > 0;
}

}  // namespace merivane
