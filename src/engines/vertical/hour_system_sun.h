#pragma once
// Where the tip's shadow falls at one hour of an hour system counted from
// sunrise or sunset: what the hour-system lines and their numbers share.

#include <optional>

#include "geometry/plane_point.h"
#include "geometry/sun_days.h"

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

// The sun at hour N of the system on `day`, a day of the wall's real sky
// (RealSkyOfWall: the drawn declination with the sunrise and sunset of the
// real sun it stands for at the real place). The hour is taken on the real place's hour
// angle, which the drawing holds plus the difference of longitude. The point is the sun's
// azimuth and altitude at LatitudineRad on the wall of DeclinazioneRad, the
// azimuth put back by the wall-side rule at the drawn hour angle folded
// within half a turn, Ortostilo times FattoreUnita away, where that sun
// lights the plane (`side`: in front of it, on the lit side of its horizon).
HourSystemSun SunAtSystemHour(DatiQuadrante& dati, const RealSky& sky, const LitSide& side,
                              SystemHourAngle hourAngle, double N, const SunDay& day);

}  // namespace merivane
