// The compiler answers: no match for .*operator==.* \(operand types are .*merivane::Sealed<int>.* and .*int
// A report works out the level plane's mirror from the transformation's
// flag instead of asking the run's sky.
#include "app/dati_quadrante.h"
#include "app/run_context.h"

namespace merivane {

int LevelPlaneMirror(const RunContext& run) {
    const DatiQuadrante& d = run.dati;
    return d.QuadranteTrasformato == 1 && d.TrasformatoOrizzontale == 1 ? -1 : 1;
}

}  // namespace merivane
