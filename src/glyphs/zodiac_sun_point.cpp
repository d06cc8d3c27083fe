/*
 * Finds where the sun's tip shadow falls on the dial state's vertical wall. ZodiacSunPoint keeps
 * WallShadow's point without testing the sun's side, LitZodiacSunPoint keeps it only where the sun
 * lights the plane, and ZoneHourAngle gives the hour angles.
 */
#include "glyphs/zodiac_sun_point.h"

#include "app/dati_quadrante.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/mark_point.h"
#include "geometry/shadow_point.h"
#include "runtime/constants.h"

namespace merivane {

std::optional<PlanePoint> ZodiacSunPoint(const DatiQuadrante& dati, double style, double d,
                                         double t) {
    if (const std::optional<TipShadow> shadow = WallShadow(dati, style, d, t)) {
        return shadow->point;
    }
    return std::nullopt;
}

std::optional<PlanePoint> LitZodiacSunPoint(const DatiQuadrante& dati, double style, double d,
                                            double t, const LitSide& side) {
    return MarkPoint(VerticalWall(dati.LatitudineRad, dati.DeclinazioneRad, style), side, 1, d, t);
}

double ZoneHourAngle(double minutes, double correction) {
    // A minute of time is a quarter degree: 60 minutes gives 15 degrees, about 0.2618 radians,
    // before the correction is taken off.
    return minutes / 60 * 15 * Pi / 180 - correction;
}

}  // namespace merivane
