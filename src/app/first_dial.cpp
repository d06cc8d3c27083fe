#include "app/first_dial.h"

#include <cmath>

#include "app/application.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

using Dial = DatiQuadrante::WrittenDial;

bool sameDial(const Dial& a, const Dial& b) {
    return a.latitude == b.latitude && a.declination == b.declination &&
           a.inclination == b.inclination && a.longitude == b.longitude;
}

// The dial as the last snapshot read it.
Dial snapshotDial(const DatiQuadrante& d) {
    return {d.LatitudineGradi, d.DeclinazioneGradi, d.InclinazioneGradi, d.LongitudineDigitata};
}

// The dial the boxes hold, read as a snapshot reads them: a box that cannot
// be read keeps its value of `unread`.
Dial readBoxes(const MDIForm1& f, Dial unread) {
    Attempt([&] { unread.latitude = Val(f.txtLAT.text()); });
    Attempt([&] { unread.declination = Val(f.txtDec.text()); });
    Attempt([&] { unread.inclination = Val(f.txtInc.text()); });
    Attempt([&] { unread.longitude = Val(f.txtLonG.text()); });
    return unread;
}

void endTransformedState(Application& app) {
    app.dati.QuadranteTrasformato = 0;
    app.dati.TrasformatoOrizzontale = 0;
    OfferRealSkyCurves(app, true);
}

}  // namespace

void KeepFirstDial(Application& app) {
    DatiQuadrante& d = app.dati;
    if (d.QuadranteTrasformato != 0 && !sameDial(snapshotDial(d), d.TrasformazioneScritta)) {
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

void EndTransformedStateOnNewDial(Application& app) {
    DatiQuadrante& d = app.dati;
    if (d.QuadranteTrasformato == 0) {
        return;
    }
    if (!sameDial(readBoxes(app.mdiForm1, snapshotDial(d)), d.TrasformazioneScritta)) {
        endTransformedState(app);
    }
}

void RememberTransformedDial(Application& app) {
    auto& written = app.dati.TrasformazioneScritta;
    written = readBoxes(app.mdiForm1, written);
}

void OfferRealSkyCurves(Application& app, bool offered) {
    MDIForm1& f = app.mdiForm1;
    for (CheckBox* box : {&f.CkQibla, &f.ckAlt, &f.ckAsr, &f.ckAz}) {
        box->setEnabled(offered);
        if (!offered) {
            box->setValue(CheckBox::kUnticked);
        }
    }
}

int TransformedHorizontalMirror(const DatiQuadrante& dati) {
    return dati.QuadranteTrasformato == 1 && dati.InclinazioneCopia == HalfPi ? -1 : 1;
}

std::optional<double> FirstPlaneHorizon(const DatiQuadrante& dati, double style) {
    if (dati.InclinazioneIniziale >= HalfPi) {
        return std::nullopt;
    }
    std::optional<double> horizon;
    Attempt([&] { horizon = Checked(style * std::tan(dati.InclinazioneIniziale)); });
    return horizon;
}

}  // namespace merivane
