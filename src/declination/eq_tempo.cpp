#include "declination/eq_tempo.h"

#include <cmath>

#include "runtime/angle_helpers.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

// Julian day 2415020.0: 1900 January 0.5, the epoch of the mean elements.
constexpr double kEpoch1900 = 2415020.0;
constexpr double kDaysPerCentury = 36525;

double Sign(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// The day of the month with the fraction of the day, the day moved once when
// the time of day lies beyond 24 h or below 0 h. The fraction is the time's
// share of the day rounded to five decimals (13:00:00 gives .54167).
double DayWithFraction(const UtInstant& instant) {
    double hours = instant.ore + instant.minuti / 60 + instant.secondi / 3600;
    double day = instant.giorno;
    if (hours > 24) {
        hours = hours - 24;
        day = day + 1;
    }
    if (hours < 0) {
        hours = hours + 24;
        day = day - 1;
    }
    return day + Val(Format(hours / 24, ".00000"));
}

}  // namespace

double GiornoGiulianoDi(const UtInstant& instant) {
    const double day = DayWithFraction(instant);
    const double year = instant.anno;
    const double month = instant.mese;
    const double y = month > 2 ? year : year - 1;
    const double m = month > 2 ? month : month + 12;
    const double centuries = std::floor(y / 100);
    double calendarCorrection = 2 - centuries + std::floor(centuries / 4);
    // Before 1582 October 15 the Julian calendar holds.
    if ((10000 * year + 100 * month + day) / 100 < 158210.15) {
        calendarCorrection = 0;
    }
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + calendarCorrection +
           day - 1524.5;
}

double EqTempo(const UtInstant& instant, RisultatiEqTempo& risultati, double& declinazioneSole) {
    const double jd = GiornoGiulianoDi(instant);
    risultati.GiornoGiuliano = jd;
    const double t = (jd - kEpoch1900) / kDaysPerCentury;  // Julian centuries
    const double t2 = t * t;
    const double t3 = t2 * t;

    // Mean obliquity of the ecliptic, degrees then radians.
    const double obliquityDegrees = 23.452294 - 0.0130125 * t - 0.00000164 * t2 + 0.000000503 * t3;
    const double obliquity = obliquityDegrees * Pi / 180;
    const double halfTan = std::tan(obliquity / 2);
    const double w = halfTan * halfTan;

    // Mean longitude and mean anomaly (degrees, then radians; the longitude
    // is not reduced to one turn here) and the eccentricity of the orbit.
    double meanLongitude = 279.69668 + 36000.76892 * t + 0.0003025 * t2;
    double meanAnomaly = 358.47583 + 35999.04975 * t - 0.000150 * t2 - 0.0000033 * t3;
    const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
    meanLongitude = meanLongitude * Pi / 180;
    meanAnomaly = meanAnomaly * Pi / 180;

    // Equation of time: an angle in radians, then minutes of time.
    double eq = w * std::sin(2 * meanLongitude) - 2 * e * std::sin(meanAnomaly) +
                4 * e * w * std::sin(meanAnomaly) * std::cos(2 * meanLongitude) -
                0.5 * w * w * std::sin(4 * meanLongitude) -
                1.25 * e * e * std::sin(2 * meanAnomaly);
    eq = eq * 180 / Pi * 4;
    risultati.MinutiEqTempo = Sign(eq) * std::floor(std::fabs(eq));
    risultati.ResiduoEqTempo = eq - risultati.MinutiEqTempo;

    // Equation of the centre and geometric true longitude, degrees; the
    // longitude can end up to about 2 degrees beyond 360.
    const double centre = (1.919460 - 0.004789 * t - 0.000014 * t2) * std::sin(meanAnomaly) +
                          (0.020094 - 0.000100 * t) * std::sin(2 * meanAnomaly) +
                          0.000293 * std::sin(3 * meanAnomaly);
    meanLongitude = meanLongitude * 180 / Pi;
    meanLongitude = meanLongitude - 360 * std::floor(meanLongitude / 360);
    const double trueLongitudeDegrees = meanLongitude + centre;

    const double s = std::sin(obliquity) * std::sin(trueLongitudeDegrees * Pi / 180);
    declinazioneSole = std::atan(s / std::sqrt(1 - s * s));

    // Right ascension by the series of the reduction to the equator, with
    // k = -tan^2(obliquity / 2); hours, not reduced to 0 to 24.
    const double lambda = trueLongitudeDegrees * Pi / 180;
    const double k = (std::cos(obliquity) - 1) / (std::cos(obliquity) + 1);
    const double alpha = lambda + k * std::sin(2 * lambda) + k * k * std::sin(4 * lambda) / 2 +
                         k * k * k * std::sin(6 * lambda) / 3 +
                         k * k * k * k * std::sin(8 * lambda) / 4;
    const Sexagesimal rightAscension = SplitSexagesimal(alpha * 12 / Pi);
    risultati.AscensioneRettaOra = rightAscension.whole;
    risultati.AscensioneRettaMinuti = rightAscension.minutes;
    risultati.AscensioneRettaSecondi = rightAscension.seconds;
    return eq;
}

}  // namespace merivane
