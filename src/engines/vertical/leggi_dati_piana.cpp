#include "engines/vertical/leggi_dati_piana.h"

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/first_dial.h"
#include "app/run_context.h"
#include "geometry/numerics.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

void LeggiDatiPiana(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    const DialInputs& in = run.in();

    Attempt([&] { d.LatitudineGradi = in.latitude.reading(); });
    Attempt([&] { d.DeclinazioneGradi = in.declination.value(); });
    Attempt([&] { d.DeclinazioneRad = Checked(d.DeclinazioneGradi * Pi / 180); });
    Attempt([&] { d.InclinazioneGradi = in.inclination.value(); });
    Attempt([&] { d.InclinazioneRad = Checked(in.inclination.value() * Pi / 180); });
    Attempt([&] { d.LongitudineDigitata = in.longitude.value(); });
    // The generator draws only walls on or north of the equator, as they
    // stand: the zone meridian lies 15 degrees east of Greenwich, so the
    // place (west positive) lies 15 + longitude degrees west of it.
    Attempt([&] { d.CorrezioneFuso = Checked((15 + in.longitude.value()) * Pi / 180); });
    Attempt([&] { d.DeclinazioneDigitata = in.declination.value(); });
    // The wall typed past half a turn is drawn as the same wall within it;
    // the typed value stays for the data block.
    d.DeclinazioneDecimale = WallDeclinationDegrees(d.DeclinazioneDigitata);
    Attempt([&] { d.DeclinazioneRad = Checked(d.DeclinazioneDecimale * Pi / 180); });
    Attempt([&] { d.PassoOrario = Div(15, in.hourFraction.value()); });
    Attempt([&] { d.Densita = in.dotSpacing.value(); });
    Attempt([&] { d.Ortostilo = in.orthostyle.value(); });
    KeepFirstDial(run, DrawnLatitude::AsTyped);
}

}  // namespace merivane
