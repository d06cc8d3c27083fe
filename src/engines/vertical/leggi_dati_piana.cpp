#include "engines/vertical/leggi_dati_piana.h"

#include <cmath>

#include "app/first_dial.h"
#include "app/session.h"
#include "geometry/numerics.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/sign.h"
#include "runtime/statement_guard.h"

namespace merivane {

void LeggiDatiPiana(Session& app) {
    DatiQuadrante& d = app.dati;
    const MDIForm1& f = app.mdiForm1;
    auto value = [](const TextBox& box) { return Val(box.text()); };

    Attempt([&] { d.LatitudineGradi = value(f.txtLAT); });
    Attempt([&] { d.LatitudineRad = Checked(d.LatitudineGradi * Pi / 180); });
    Attempt([&] { d.DeclinazioneGradi = value(f.txtDec); });
    Attempt([&] { d.DeclinazioneRad = Checked(d.DeclinazioneGradi * Pi / 180); });
    Attempt([&] { d.InclinazioneGradi = value(f.txtInc); });
    Attempt([&] { d.InclinazioneRad = Checked(value(f.txtInc) * Pi / 180); });
    d.SegnoLatitudine = static_cast<std::int16_t>(SignOrOne(d.LatitudineRad));
    Attempt([&] { d.SegnoLongitudine = value(f.txtLonG) < 0 ? 1 : -1; });
    Attempt([&] { d.LongitudineDigitata = value(f.txtLonG); });
    Attempt([&] { d.CorrezioneLongitudine = std::fabs(value(f.txtLonG)); });
    Attempt([&] {
        d.CorrezioneFuso = Checked((15 + d.SegnoLatitudine * value(f.txtLonG)) * Pi / 180);
    });
    Attempt([&] { d.DeclinazioneDigitata = value(f.txtDec); });
    // The wall typed past half a turn is drawn as the same wall within it;
    // the typed value stays for the data block.
    d.DeclinazioneDecimale = WallDeclinationDegrees(d.DeclinazioneDigitata);
    Attempt([&] { d.DeclinazioneRad = Checked(d.DeclinazioneDecimale * Pi / 180); });
    Attempt([&] { d.PassoOrario = Div(15, value(f.TxtFraz)); });
    Attempt([&] { d.Densita = value(f.txtDensity); });
    Attempt([&] { d.Ortostilo = value(f.TxtStilo); });
    KeepFirstDial(app);
}

}  // namespace merivane
