#include "engines/vertical/hour_figures.h"

#include <optional>

#include "app/session.h"
#include "engines/general/frame.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"

namespace merivane {

void NumeriOrariPiana(Session& app, HourFigure figure) {
    DatiQuadrante& d = app.dati;
    const MDIForm1& f = app.mdiForm1;
    const DialFrame frame = ReadFrame(app);
    const int e = f.ck_Etna.value() == CheckBox::kTicked ? 1 : 0;
    Attempt([&] { d.DeclinazioneDigitata = Val(f.txtDec.text()); });
    std::optional<double> delta;  // degrees
    Attempt([&] { delta = Val(f.txtDelta.text()); });
    Attempt([&] { d.Longitudine = Val(f.txtLonG.text()); });
    if (!delta) {
        return;
    }
    // The zone correction is kept in radians by the snapshot.
    const double zone = e * d.CorrezioneFuso * 180 / Pi;  // degrees
    ForEachHourFigure(d, *delta, zone, [&](PlanePoint p, int n) {
        if (frame.contains(p.X, p.Y)) {
            Attempt([&] { DrawHourFigure(app, figure, p, n); });
        }
    });
}

}  // namespace merivane
