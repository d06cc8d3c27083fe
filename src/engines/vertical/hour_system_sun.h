#pragma once
// Where the tip's shadow falls at one hour of an hour system counted from
// sunrise or sunset: what the hour-system lines and their numbers share.

#include <optional>

#include "geometry/plane_point.h"
#include "geometry/sun_days.h"

namespace merivane {

struct DatiQuadrante;

// The hour angle (radians) at hour N of a system on a day whose semi-diurnal
// arc is H0 (radians): ItalicHourAngle, BabylonianHourAngle or
// TemporaryHourAngle.
using SystemHourAngle = double (*)(double N, double H0);

struct HourSystemSun {
    // False when the sun neither rises nor sets that day at the latitude of
    // the dial as first entered: the system has no such hour.
    bool hourExists = false;
    // The tip's shadow (metres, y up); none when the sun stands behind the
    // wall or the point cannot be computed.
    std::optional<PlanePoint> point;
};

// The day of declination delta (radians) whose sunrise and sunset count the
// hours: those of the dial as first entered (LatitudineIniziale), so that a
// transformed dial keeps the sunrise and sunset of the dial entered.
SunDay SystemDay(const DatiQuadrante& dati, double delta);

// The sun at hour N of the system on `day` (SystemDay). The hour angle is
// moved by DifferenzaLongitudine and written into AngoloOrarioNumero. The
// sun's azimuth and altitude are those at LatitudineRad on the wall of
// DeclinazioneRad, the azimuth put back by the raw-sign rule, the point
// Ortostilo times FattoreUnita away.
HourSystemSun SunAtSystemHour(DatiQuadrante& dati, SystemHourAngle hourAngle, double N,
                              const SunDay& day);

}  // namespace merivane
