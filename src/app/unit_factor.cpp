/*
 * Stores and returns the length factor: 0.001 when the millimetres box is ticked, else 1.
 */
#include "app/unit_factor.h"

#include "app/dati_quadrante.h"
#include "app/run_context.h"

namespace merivane {

double SetUnitFactor(const RunContext& run) {
    run.dati.FattoreUnita = run.in().millimetres.ticked() ? 0.001 : 1;
    return run.dati.FattoreUnita;
}

}  // namespace merivane
