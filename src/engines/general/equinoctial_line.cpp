#include "engines/general/equinoctial_line.h"

#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/general/projection.h"
#include "geometry/numerics.h"
#include "runtime/constants.h"

namespace merivane {

void EquinozialeDiretta(const RunContext& run) {
    const DialInputs& in = run.in();
    if (!in.equinoctial.ticked()) {
        return;
    }
    const DialFrame frame = ReadFrame(in, run.dati.FattoreUnita);
    const std::optional<LitSide> side = LitSideOfDial(run);
    if (!side) {
        return;
    }
    LineState line;
    // The counter advances by repeated addition: 2401 samples, the last just
    // under 120 degrees. The equinox sun is up only within 90 degrees of noon,
    // so the samples hold every lit part of the line.
    for (double c = -120; c <= 120; c += 0.1) {
        const double t = FoldAngle(c * Pi / 180 + run.dati.DifferenzaLongitudine);
        line.TracciaCampione(run, frame, *side, 0, t, 9, "equinox");
    }
    line.endLine();
}

}  // namespace merivane
