#include "engines/general/equinoctial_line.h"

#include <optional>

#include "app/dial_inputs.h"
#include "app/session.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/general/real_sky.h"
#include "geometry/numerics.h"
#include "runtime/constants.h"

namespace merivane {

void EquinozialeDiretta(Session& app) {
    const DialInputs in = ReadDialInputs(app.mdiForm1);
    if (!in.equinoctial.ticked()) {
        return;
    }
    const DialFrame frame = ReadFrame(in, app.dati.FattoreUnita);
    const std::optional<LitSide> side = LitSideOfDial(app.dati);
    if (!side) {
        return;
    }
    LineState line;
    // The counter advances by repeated addition: 2401 samples, the last just
    // under 120 degrees. The equinox sun is up only within 90 degrees of noon,
    // so the samples hold every lit part of the line.
    for (double c = -120; c <= 120; c += 0.1) {
        const double t = FoldAngle(c * Pi / 180 + app.dati.DifferenzaLongitudine);
        line.TracciaCampione(app, frame, *side, 0, t, 9, "equinox");
    }
    line.endLine();
}

}  // namespace merivane
