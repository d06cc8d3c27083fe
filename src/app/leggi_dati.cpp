#include "app/leggi_dati.h"

#include <cmath>

#include "app/first_dial.h"
#include "app/session.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"

namespace merivane {

void LeggiDati(Session& app) {
    DatiQuadrante& d = app.dati;
    const MDIForm1& f = app.mdiForm1;
    auto value = [](const TextBox& box) { return Val(box.text()); };

    Attempt([&] { d.LatitudineGradi = value(f.txtLAT); });
    Attempt([&] { d.LatitudineRad = DialLatitudeOf(d.LatitudineGradi).drawn() * Pi / 180; });
    Attempt([&] { d.DeclinazioneGradi = value(f.txtDec); });
    Attempt([&] { d.Longitudine = value(f.txtLonG); });
    Attempt([&] { d.LongitudineDigitata = d.Longitudine; });
    Attempt([&] { d.DeclinazioneRad = d.DeclinazioneGradi * Pi / 180; });
    Attempt([&] { d.Ortostilo = value(f.TxtStilo); });
    Attempt([&] { d.RettaX0 = value(f.txtX0); });
    Attempt([&] { d.RettaY0 = value(f.txtY0); });
    Attempt([&] { d.RettaX1 = value(f.txtX1); });
    Attempt([&] { d.RettaY1 = value(f.txtY1); });
    Attempt([&] { d.X2Equinoziale = value(f.txtEqx); });
    Attempt([&] { d.Y2Equinoziale = value(f.txtEqy); });
    Attempt([&] { d.X3Sustilare = value(f.txtSusx); });
    Attempt([&] { d.Y3Sustilare = value(f.txtSusy); });
    Attempt([&] { d.InclinazioneGradi = value(f.txtInc); });
    Attempt([&] { d.InclinazioneRad = value(f.txtInc) * Pi / 180; });
    d.horizonKnown = Attempt([&] { d.OrdinataOrizzonte = value(f.txtOriz); });
    Attempt([&] { d.FrazioneOra = value(f.TxtFraz); });
    Attempt([&] { d.DeclinazioneSole = value(f.txtDelta); });
    Attempt([&] { d.Densita = value(f.txtDensity); });
    Attempt([&] { d.AscissaMinima = value(f.txtMinus); });
    Attempt([&] { d.AscissaMassima = value(f.txtMax); });
    d.OraVeraFuso = f.ck_Etna.value() == CheckBox::kTicked ? 1 : 0;
    d.ContaLetture += 1;
    KeepFirstDial(app);
    d.LongitudineFuso = d.Longitudine + 15;
}

DialLatitude TypedLatitude(const MDIForm1& f) {
    return DialLatitudeOf(Val(f.txtLAT.text()));
}

}  // namespace merivane
