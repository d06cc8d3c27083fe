#include "engines/vertical/hour_system_sun.h"

#include "app/dati_quadrante.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/lit_side.h"
#include "geometry/numerics.h"
#include "geometry/real_sky.h"
#include "geometry/vertical_projection.h"

namespace merivane {

HourSystemSun SunAtSystemHour(DatiQuadrante& dati, const RealSky& sky, const LitSide& side,
                              SystemHourAngle hourAngle, double N, const SunDay& day) {
    HourSystemSun sun;
    if (!day.H0) {
        return sun;
    }
    sun.hourExists = true;
    const double atPlace = FoldAngle(hourAngle(N, *day.H0));
    // Within half a turn the signs of the hour angle and of its sine agree,
    // but for the half turn itself, the program's pi, whose sine is
    // negative: there the sine tells the sun's side (midnight on a wall of a
    // plane half a turn of longitude away).
    const double t = sky.drawnHourAngle(atPlace);
    const std::optional<WallSun> onWall = ProjectOnWall(dati, day.delta, t, QuadrantRule::WallSide);
    const std::optional<TipShadow> shadow =
        WallShadow(dati, dati.Ortostilo * dati.FattoreUnita, day.delta, t);
    if (onWall && shadow && side.lights(*shadow)) {
        sun.point = onWall->point;
    }
    return sun;
}

}  // namespace merivane
