// The compiler answers: operator==.* \(operand types are .*Sealed<int>.* and .*Sealed<int>
// A mark compares the hemisphere of the last drawing with the level plane's
// flag, which holds 1 on a transformed level plane: equal only on a
// northern drawing of one.
#include "app/dati_quadrante.h"
#include "app/run_context.h"

namespace merivane {

double MarkDeclination(const RunContext& run, double declination) {
    const DatiQuadrante& d = run.dati;
    return d.SegnoEmisfero == d.TrasformatoOrizzontale ? declination : -declination;
}

}  // namespace merivane
