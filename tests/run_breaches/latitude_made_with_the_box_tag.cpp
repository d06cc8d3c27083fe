// The compiler answers: LatitudeBoxReading::LatitudeBoxReading\(\).* is private within this context
// A generator writes a northern latitude as the one typed, made with the
// latitude box's tag from the magnitude, so that the next drawings take the
// dial for a northern one.
#include "app/dati_quadrante.h"
#include "app/run_context.h"

namespace merivane {

void TakeAsNorthern(const RunContext& run) {
    run.dati.LatitudineDigitata =
        TypedLatitude(run.in().latitude.magnitude(), LatitudeBoxReading());
}

}  // namespace merivane
