#include "engines/vertical/hour_system_sun.h"

#include "app/dati_quadrante.h"
#include "geometry/numerics.h"
#include "geometry/sun_geometry.h"
#include "geometry/vertical_projection.h"
#include "engines/vertical/wall_lines.h"

namespace merivane {

HourSystemSun SunAtSystemHour(DatiQuadrante& dati, SystemHourAngle hourAngle, double N,
                              double delta) {
    HourSystemSun sun;
    const std::optional<double> H0 = SemiDiurnalArc(dati.LatitudineIniziale, delta);
    if (!H0) {
        return sun;
    }
    sun.hourExists = true;
    const double t = hourAngle(N, *H0) + dati.DifferenzaLongitudine;
    dati.AngoloOrarioNumero = t;
    // The quadrant rule reads the sign of the hour angle: the sun of an hour
    // carried past half a turn is that of the same hour within it.
    const std::optional<WallSun> onWall =
        ProjectOnWall(dati, delta, FoldAngle(t), QuadrantRule::RawSign);
    if (onWall && InFrontOfWall(onWall->azimuth, dati.DeclinazioneRad)) {
        sun.point = onWall->point;
    }
    return sun;
}

}  // namespace merivane
