/*
 * Carries the wall between the run's dial state and the analytic model. AngoliFondamentali forms
 * the three angles from the snapshot's latitude and declination and stores them. WallOfRun and
 * ShadowWallOfRun read the wall back for later routines, so they see whatever the run has since
 * written into those fields.
 */
#include "engines/analytic/angoli_fondamentali.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

bool AngoliFondamentali(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    return Attempt([&] {
        StoreFundamentalAngles(d, FundamentalAnglesOf(d.LatitudineRad, d.DeclinazioneRad));
    });
}

void StoreFundamentalAngles(DatiQuadrante& dati, const FundamentalAngles& angles) {
    dati.AngoloSustilare = angles.substyleAngle;
    dati.ElevazioneStilo = angles.styleHeight;
    dati.AngoloOrarioSustilare = angles.substyleHourAngle;
}

AnalyticWall WallOfRun(const DatiQuadrante& dati) {
    // The brace order must match FundamentalAngles: substyle angle, style height, substyle hour
    // angle.
    return {{dati.AngoloSustilare, dati.ElevazioneStilo, dati.AngoloOrarioSustilare},
            dati.Ortostilo};
}

ShadowPlane ShadowWallOfRun(const DatiQuadrante& dati) {
    return VerticalWall(dati.LatitudineGradi.magnitude() * Pi / 180, dati.DeclinazioneRad,
                        dati.Ortostilo);
}

}  // namespace merivane
