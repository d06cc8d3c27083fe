// The compiler answers: base operand of .*->.* has non-pointer type .*merivane::Sealed<
// A mark takes the twin from the hemisphere the transformation kept with
// the exact wall.
#include "app/dati_quadrante.h"
#include "app/run_context.h"

namespace merivane {

double MarkDeclination(const RunContext& run, double declination) {
    const int twin = run.dati.TrasformazioneEsatta->hemisphere;
    return twin * declination;
}

}  // namespace merivane
