/*
 * Fills DatiQuadrante from the run's boxes, one contained step per field. It then hands the dial
 * just read to KeepFirstDial and derives the zone longitude.
 */
#include "app/leggi_dati.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/first_dial.h"
#include "app/run_context.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

void LeggiDati(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    const DialInputs& in = run.in();

    Attempt([&] { d.LatitudineGradi = in.latitude.reading(); });
    Attempt([&] { d.DeclinazioneGradi = in.declination.value(); });
    Attempt([&] { d.Longitudine = in.longitude.value(); });
    // Keeps the typed value for first_dial's comparisons, because the transformation later sets
    // Longitudine to the equivalent wall's.
    Attempt([&] { d.LongitudineDigitata = d.Longitudine; });
    Attempt([&] { d.DeclinazioneRad = d.DeclinazioneGradi * Pi / 180; });
    Attempt([&] { d.Ortostilo = in.orthostyle.value(); });
    Attempt([&] { d.RettaX0 = in.frameX0.value(); });
    Attempt([&] { d.RettaY0 = in.frameY0.value(); });
    Attempt([&] { d.RettaX1 = in.frameX1.value(); });
    Attempt([&] { d.RettaY1 = in.frameY1.value(); });
    Attempt([&] { d.X2Equinoziale = in.equinoctialX2.value(); });
    Attempt([&] { d.Y2Equinoziale = in.equinoctialY2.value(); });
    Attempt([&] { d.X3Sustilare = in.substyleX3.value(); });
    Attempt([&] { d.Y3Sustilare = in.substyleY3.value(); });
    Attempt([&] { d.InclinazioneGradi = in.inclination.value(); });
    Attempt([&] { d.InclinazioneRad = DegreesToRadians(in.inclination.value()); });
    Attempt([&] { d.FrazioneOra = in.hourFraction.value(); });
    Attempt([&] { d.DeclinazioneSole = in.sunDeclination.value(); });
    Attempt([&] { d.Densita = in.dotSpacing.value(); });
    Attempt([&] { d.AscissaMinima = in.tableFirstAbscissa.value(); });
    Attempt([&] { d.AscissaMassima = in.tableLastAbscissa.value(); });
    d.OraVeraFuso = in.zoneTime.ticked() ? 1 : 0;
    // Runs only once latitude, declination, inclination and typed longitude are read: it compares
    // them with the transformed dial and writes LatitudineRad, which this snapshot leaves to it.
    KeepFirstDial(run, DrawnLatitude::NorthernTwin);
    // Runs after KeepFirstDial. For example, a Longitudine of 12.5 gives 27.5.
    d.LongitudineFuso = d.Longitudine + 15;
}

}  // namespace merivane
