// The compiler answers: a routine of a run sees no control nor window
// A service slot takes the main window's latitude box (the command fills it
// with txtLAT), and the routine that fills the slot reads the box.
#include <functional>

#include "app/run_context.h"
#include "plot/da_zoza.h"
#include "runtime/number_reader.h"
#include "ui/text_box.h"

namespace merivane {

using LatitudeBoxSlot = std::function<void(const RunContext&, const TextBox&)>;

void MarkTheHemisphere(const RunContext& run, const TextBox& txtLAT) {
    if (Val(txtLAT.text()) < 0) {
        run.plot.xLine(0, 0, 1, 1, 0);
    }
}

const LatitudeBoxSlot kSlot = MarkTheHemisphere;

}  // namespace merivane
