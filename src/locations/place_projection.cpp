#include "locations/place_projection.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/first_dial.h"
#include "app/run_context.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

PlaceDial ReadPlaceDial(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;

    // The zenith distance of the plane's normal, degrees: 90 on a vertical
    // wall, exactly 0 on a horizontal plane, whose declination then counts
    // as 0 (its face looks at the zenith whichever way it is turned).
    const double zenithDistance = 90 - in.inclination.valueOr(0);
    // A dial drawn as its northern twin has the places on the twin, their
    // suns taken into it by the run's real sky.
    d.LatitudineGradi = in.latitude.readable() ? in.latitude.reading() : TypedLatitude();
    d.DeclinazioneGradi = in.declination.valueOr(0);
    d.DeclinazioneRad = d.DeclinazioneGradi * Pi / 180;
    TakeDrawnWall(run);
    if (zenithDistance == 0) {
        d.DeclinazioneRad = 0;
    }
    d.Ortostilo = in.orthostyle.valueOr(0);

    const double z = zenithDistance * Pi / 180;
    PlaceDial dial;
    dial.plane = {d.LatitudineRad, d.DeclinazioneRad, std::sin(z), std::cos(z),
                  d.Ortostilo * d.FattoreUnita};  // metres
    dial.inversion = in.inverted.ticked() ? -1 : 1;
    dial.sky = run.sky();
    return dial;
}

std::optional<PlanePoint> PlaceOnDial(const PlaceDial& dial, double hourAngle,
                                      double southLatitude) {
    const double t = dial.sky.drawnHourAngle(hourAngle * Pi / 180);
    const double delta = dial.sky.drawnDeclination(dial.inversion * southLatitude * Pi / 180);
    std::optional<TipShadow> shadow;
    Attempt([&] { shadow = ShadowOfTip(dial.plane, delta, t); });
    if (!shadow || !dial.sky.face().lights(*shadow)) {
        return std::nullopt;
    }
    return shadow->point;
}

}  // namespace merivane
