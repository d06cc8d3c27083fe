#pragma once
// Where the tip's shadow falls at one hour of an hour system counted from
// sunrise or sunset: what the hour-system lines and their numbers share.

#include <optional>

#include "geometry/plane_point.h"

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

// The sun at hour N of the system on the day of declination delta (radians).
// The semi-diurnal arc is taken at LatitudineIniziale and the hour angle
// moved by DifferenzaLongitudine, so that a transformed dial keeps the
// sunrise and sunset of the dial entered; the hour angle is written into
// AngoloOrarioNumero. The sun's azimuth and altitude are those at
// LatitudineRad on the wall of DeclinazioneRad, the azimuth put back by the
// raw-sign rule, the point Ortostilo times FattoreUnita away.
HourSystemSun SunAtSystemHour(DatiQuadrante& dati, SystemHourAngle hourAngle, double N,
                              double delta);

}  // namespace merivane
