#include "engines/vertical/hour_system_sun.h"

#include "app/dati_quadrante.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/numerics.h"
#include "geometry/vertical_projection.h"

namespace merivane {

SunDay SystemDay(const DatiQuadrante& dati, double delta) {
    return SunDayAt(dati.LatitudineIniziale, delta);
}

HourSystemSun SunAtSystemHour(DatiQuadrante& dati, SystemHourAngle hourAngle, double N,
                              const SunDay& day) {
    HourSystemSun sun;
    if (!day.H0) {
        return sun;
    }
    sun.hourExists = true;
    const double t = hourAngle(N, *day.H0) + dati.DifferenzaLongitudine;
    dati.AngoloOrarioNumero = t;
    // The quadrant rule reads the sign of the hour angle: the sun of an hour
    // carried past half a turn is that of the same hour within it.
    const std::optional<WallSun> onWall =
        ProjectOnWall(dati, day.delta, FoldAngle(t), QuadrantRule::RawSign);
    if (onWall && InFrontOfWall(onWall->azimuth, dati.DeclinazioneRad)) {
        sun.point = onWall->point;
    }
    return sun;
}

}  // namespace merivane
