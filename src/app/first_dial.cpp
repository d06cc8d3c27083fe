#include "app/first_dial.h"

#include "app/application.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

bool boxesHoldTransformedDial(const DatiQuadrante& d) {
    const auto& written = d.TrasformazioneScritta;
    return d.LatitudineGradi == written.latitude && d.DeclinazioneGradi == written.declination &&
           d.InclinazioneGradi == written.inclination && d.LongitudineDigitata == written.longitude;
}

void endTransformedState(Application& app) {
    app.dati.QuadranteTrasformato = 0;
    app.dati.TrasformatoOrizzontale = 0;
    app.mdiForm1.CkQibla.setEnabled(true);
    app.mdiForm1.ckAlt.setEnabled(true);
    app.mdiForm1.ckAsr.setEnabled(true);
}

}  // namespace

void KeepFirstDial(Application& app) {
    DatiQuadrante& d = app.dati;
    if (d.QuadranteTrasformato != 0 && !boxesHoldTransformedDial(d)) {
        endTransformedState(app);
    }
    if (d.QuadranteTrasformato != 0) {
        return;
    }
    d.LatitudineIniziale = d.LatitudineRad;
    d.DeclinazioneIniziale = d.DeclinazioneRad;
    d.InclinazioneIniziale = d.InclinazioneRad;
    d.LongitudineIniziale = d.LongitudineDigitata;
    d.InclinazioneInizialeGradi = d.InclinazioneGradi;
    d.DifferenzaLongitudine = 0;
}

void RememberTransformedDial(Application& app) {
    const MDIForm1& f = app.mdiForm1;
    auto& written = app.dati.TrasformazioneScritta;
    Attempt([&] { written.latitude = Val(f.txtLAT.text()); });
    Attempt([&] { written.declination = Val(f.txtDec.text()); });
    Attempt([&] { written.inclination = Val(f.txtInc.text()); });
    Attempt([&] { written.longitude = Val(f.txtLonG.text()); });
}

}  // namespace merivane
