#include "engines/vertical/hour_figures.h"

#include <optional>

#include "app/dial_inputs.h"
#include "app/session.h"
#include "engines/general/frame.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

void NumeriOrariPiana(Session& app, HourFigure figure) {
    const DialInputs in = ReadDialInputs(app.mdiForm1);
    DatiQuadrante& d = app.dati;
    const DialFrame frame = ReadFrame(in, d.FattoreUnita);
    const int e = in.zoneTime.ticked() ? 1 : 0;
    Attempt([&] { d.DeclinazioneDigitata = in.declination.value(); });
    std::optional<double> delta;  // degrees
    Attempt([&] { delta = in.sunDeclination.value(); });
    Attempt([&] { d.Longitudine = in.longitude.value(); });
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
