/*
 * Reads the four chosen lines of the record into a DialFrame in metres and draws that rectangle.
 * ReadFrame keeps going past an unreadable box and leaves its bound at 0, while DisegnaCornice
 * draws nothing unless all four boxes were read.
 */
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
    const double U = run.dati.FattoreUnita;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // metres
    // A corner whose box cannot be read would put the frame at a stale
    // place: the frame is then not drawn.
    bool read = Attempt([&] { x0 = in.frameX0.value() * U; });
    // The Attempt stands before "&& read" so that each remaining box is still read after a
    // failure; the other order would short-circuit and skip them.
    read = Attempt([&] { y0 = in.frameY0.value() * U; }) && read;
    read = Attempt([&] { x1 = in.frameX1.value() * U; }) && read;
    read = Attempt([&] { y1 = in.frameY1.value() * U; }) && read;
    if (read) {
        run.plot.xBox(x0, -y0, x1, -y1, QBColor(15), false, true, "Cornice");
    }
}

}  // namespace merivane
