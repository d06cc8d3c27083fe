/*
 * Gives the tip's shadow of a sun position on the dial state's plane in metres. Both projections
 * get the plane's terms from dati.projectionPlane, given latitude, declination, inclination and
 * orthostyle, and take the shadow in the typed unit before scaling it by FattoreUnita.
 * ProiezioneSole returns any shadow and throws on failure. LitProiezioneSole returns only lit
 * shadows, empty otherwise. LitSideOfDial leaves the lit-side test to the run's sky.
 */
#include "engines/general/projection.h"

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "geometry/lit_side.h"
#include "geometry/shadow_point.h"
#include "runtime/checked_math.h"
#include "runtime/statement_guard.h"

namespace merivane {

PlanePoint ProiezioneSole(const DatiQuadrante& dati, double d, double t) {
    const PlaneTerms& plane = dati.projectionPlane.of(dati.LatitudineRad, dati.DeclinazioneRad,
                                                      dati.InclinazioneRad, dati.Ortostilo);
    const PlanePoint p = ShadowOfTip(plane, d, t).point;  // typed unit
    // Checked throws when a scaled coordinate overflows, so no infinite point reaches a caller.
    return {Checked(p.X * dati.FattoreUnita), Checked(p.Y * dati.FattoreUnita)};
}

std::optional<PlanePoint> LitProiezioneSole(const DatiQuadrante& dati, const LitSide& side,
                                            double d, double t) {
    const PlaneTerms& plane = dati.projectionPlane.of(dati.LatitudineRad, dati.DeclinazioneRad,
                                                      dati.InclinazioneRad, dati.Ortostilo);
    // Empty when the sun does not light the plane by `side`; then no scaling is attempted.
    const std::optional<PlanePoint> p = LitShadowPoint(plane, side, d, t);  // typed unit
    std::optional<PlanePoint> metres;
    if (p) {
        // An overflowing product makes Checked throw inside Attempt, leaving metres empty: the
        // caller sees a missing sample, not an error.
        Attempt([&] {
            metres =
                PlanePoint{Checked(p->X * dati.FattoreUnita), Checked(p->Y * dati.FattoreUnita)};
        });
    }
    return metres;
}

std::optional<LitSide> LitSideOfDial(const RunContext& run) {
    return run.sky().litSide(run.dati.InclinazioneRad, run.dati.Ortostilo);
}

}  // namespace merivane
