#include "engines/general/frame.h"

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "plot/da_zoza.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

DialFrame ReadFrame(const DialInputs& in, double unitFactor) {
    const double U = unitFactor;
    DialFrame frame;
    Attempt([&] { frame.x0 = in.frameX0.value() * U; });
    Attempt([&] { frame.x1 = in.frameX1.value() * U; });
    Attempt([&] { frame.y0 = in.frameY0.value() * U; });
    Attempt([&] { frame.y1 = in.frameY1.value() * U; });
    return frame;
}

DialFrame ReadFrame(const RunContext& run) {
    return ReadFrame(run.in(), run.dati.FattoreUnita);
}

void DisegnaCornice(const RunContext& run, const DialInputs& in) {
    DatiQuadrante& d = run.dati;
    double x1 = 0, y1 = 0;  // metres
    // A corner whose box cannot be read would put the frame at a stale
    // place: the frame is then not drawn.
    bool read = Attempt([&] { d.RettaX1 = in.frameX0.value() * d.FattoreUnita; });
    read = Attempt([&] { d.RettaY1 = in.frameY0.value() * d.FattoreUnita; }) && read;
    read = Attempt([&] { x1 = in.frameX1.value() * d.FattoreUnita; }) && read;
    read = Attempt([&] { y1 = in.frameY1.value() * d.FattoreUnita; }) && read;
    if (read) {
        run.plot.xBox(d.RettaX1, -d.RettaY1, x1, -y1, QBColor(15), false, true, "Cornice");
    }
}

}  // namespace merivane
