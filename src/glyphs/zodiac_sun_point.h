#pragma once
// Where the zodiac's sun positions fall on the dial: the tip's shadow on the
// vertical wall of the dial state, at hour angles counted in minutes of time
// from the mean noon of the time zone (the meridian 15 degrees east).

#include <optional>

#include "geometry/lit_side.h"
#include "geometry/plane_point.h"

namespace merivane {

struct DatiQuadrante;

// The tip's shadow of the sun at declination d and hour angle t (radians; t
// positive towards the west) on an exactly vertical wall at LatitudineRad,
// declining DeclinazioneRad, orthostyle `style` (metres; the point comes in
// metres, y up). The sun's side of the wall is not tested. Empty where there is no point: the rays
// run along the wall (the sun at the zenith or in the wall's plane) or a coordinate is not finite.
std::optional<PlanePoint> ZodiacSunPoint(const DatiQuadrante& dati, double style, double d,
                                         double t);

// The same point, of the sun the drawing holds at d, only where the real sun
// it stands for lights the plane (`side`) and the point has a place
// (MarkPoint: none at infinity).
std::optional<PlanePoint> LitZodiacSunPoint(const DatiQuadrante& dati, double style, double d,
                                            double t, const LitSide& side);

// The hour angle (radians) `minutes` of mean time after 12:00 of the zone,
// whose noon stands at the hour angle -correction: a minute of time is a
// quarter of a degree.
double ZoneHourAngle(double minutes, double correction);

}  // namespace merivane
