#pragma once
// The length unit: every typed length is multiplied by the unit factor
// before it is drawn, so the drawing is in metres whatever the unit typed.


#include "app/run_context.h"

namespace merivane {

// Sets FattoreUnita from the "mm" box (0.001 when lengths are typed in
// millimetres, else 1) and returns it.
double SetUnitFactor(const RunContext& run);

}  // namespace merivane
