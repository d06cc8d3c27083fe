#pragma once
// LeggiDati: the input snapshot that copies the run's record of the main
// window's inputs into the dial state. Every generator and report takes one
// before it computes.

#include "app/run_context.h"

namespace merivane {

// Copies the record's boxes (each the leading number of its text) into the
// input fields of DatiQuadrante and counts the snapshot. A step that fails
// leaves its field as it was and the snapshot goes on with the next step.
void LeggiDati(const RunContext& run);

}  // namespace merivane
