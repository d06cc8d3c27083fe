#include "locations/place_projection.h"

#include <cmath>

#include "app/session.h"
#include "geometry/hemisphere.h"
#include "locations/typed_number.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

PlaceDial ReadPlaceDial(Session& app) {
    const MDIForm1& f = app.mdiForm1;
    DatiQuadrante& d = app.dati;

    // The zenith distance of the plane's normal, degrees: 90 on a vertical
    // wall, exactly 0 on a horizontal plane, whose declination then counts
    // as 0 (its face looks at the zenith whichever way it is turned).
    const double zenithDistance = 90 - TypedNumber(f.txtInc);
    // A southern dial is drawn as its northern twin: the places go onto the
    // twin, their suns' declinations taken into it.
    const DialLatitude latitude = DialLatitudeOf(TypedNumber(f.txtLAT));
    d.LatitudineGradi = latitude.typed;
    d.LatitudineRad = latitude.drawn() * Pi / 180;
    d.DeclinazioneGradi = TypedNumber(f.txtDec);
    d.DeclinazioneRad = zenithDistance == 0 ? 0 : d.DeclinazioneGradi * Pi / 180;
    d.Ortostilo = TypedNumber(f.TxtStilo) * d.FattoreUnita;

    const double z = zenithDistance * Pi / 180;
    PlaceDial dial;
    dial.plane = {d.LatitudineRad, d.DeclinazioneRad, std::sin(z), std::cos(z), d.Ortostilo};
    dial.inversion = f.ck_inv.value() == CheckBox::kTicked ? -1 : 1;
    dial.hemisphere = latitude.hemisphere;
    return dial;
}

std::optional<PlanePoint> PlaceOnDial(const PlaceDial& dial, double hourAngle,
                                      double southLatitude) {
    const double t = hourAngle * Pi / 180;
    const double delta = dial.hemisphere * dial.inversion * southLatitude * Pi / 180;
    std::optional<TipShadow> shadow;
    Attempt([&] { shadow = ShadowOfTip(dial.plane, delta, t); });
    if (!shadow || !shadow->sunInFront()) {
        return std::nullopt;
    }
    return shadow->point;
}

}  // namespace merivane
