/*
 * Places the full-hour figures on one day line. It reads the frame and the inputs, turns the zone
 * correction into degrees when zone time is ticked, and draws each figure that ForEachHourFigure
 * yields inside the frame, each draw attempted on its own.
 */
#include "engines/vertical/hour_figures.h"

#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/general/frame.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

void NumeriOrariPiana(const RunContext& run, HourFigure figure) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    const DialFrame frame = ReadFrame(in, d.FattoreUnita);
    // With e 0 the zone shift below is 0 degrees, leaving the hour angles unmoved.
    const int e = in.zoneTime.ticked() ? 1 : 0;
    Attempt([&] { d.DeclinazioneDigitata = in.declination.value(); });
    std::optional<double> delta;  // degrees
    Attempt([&] { delta = in.sunDeclination.value(); });
    Attempt([&] { d.Longitudine = in.longitude.value(); });
    // With no readable sun declination there is no day line, so nothing is placed.
    if (!delta) {
        return;
    }
    // The zone correction is kept in radians by the snapshot.
    const double zone = e * d.CorrezioneFuso * 180 / Pi;  // degrees
    ForEachHourFigure(d, run.sky(), *delta, zone, [&](PlanePoint p, int n) {
        if (frame.contains(p.X, p.Y)) {
            // A figure that fails is dropped and the next hour still runs.
            Attempt([&] { DrawHourFigure(run, figure, p, n); });
        }
    });
}

}  // namespace merivane
