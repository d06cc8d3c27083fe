#pragma once
// Where the tip's shadow falls at one hour of an hour system counted from
// sunrise or sunset: what the hour-system lines and their numbers share.

#include <optional>

#include "geometry/plane_point.h"

namespace merivane {

struct DatiQuadrante;
struct LitSide;
struct RealSky;

// The hour angle (radians) at hour N of a system on a day whose semi-diurnal
// arc is H0 (radians): ItalicHourAngle, BabylonianHourAngle or
// TemporaryHourAngle.
using SystemHourAngle = double (*)(double N, double H0);

struct HourSystemSun {
    // False when the real sun neither rises nor sets that day at the real
    // place: the system has no such hour.
    bool hourExists = false;
    // The tip's shadow (metres, y up); none when the real sun is below the
    // horizon or behind the plane, or the point cannot be computed.
    std::optional<PlanePoint> point;
};

// The sun at hour N of the system on the day of the sun the drawing holds at
// declination delta (radians). The hours are those of the real place (`sky`):
// the semi-diurnal arc of the real sun there (on the equivalent wall of a
// horizontal plane, side.mirror -1, the real sun of the opposite
// declination), the hour and the sun's being up taken on the real place's
// hour angle, which the drawing holds plus the difference of longitude (that
// sum, unfolded, is written into AngoloOrarioNumero). The point is the sun's
// azimuth and altitude at LatitudineRad on the wall of DeclinazioneRad, the
// azimuth put back by the wall-side rule at the drawn hour angle folded
// within half a turn, Ortostilo times FattoreUnita away,
// where that sun stands in front of the plane (`side`); the horizon is told
// by the sunrise and sunset themselves, so that the hours at sunrise and
// sunset lie on it whichever side rounding puts their shadows.
HourSystemSun SunAtSystemHour(DatiQuadrante& dati, const RealSky& sky, const LitSide& side,
                              SystemHourAngle hourAngle, double N, double delta);

}  // namespace merivane
