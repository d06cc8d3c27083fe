/*
 * Wires the world-location routines into the application's services. The loader and drawer lambdas
 * capture `outline` by reference, so the outline must outlive every call made through those
 * services.
 */
#include "locations/connect.h"

#include "app/services.h"
#include "locations/citta_sul_quadrante.h"
#include "locations/disegna_mondo.h"
#include "locations/stella.h"
#include "locations/world_outline.h"

namespace merivane {

void ConnectWorldLocations(Services& services, WorldOutline& outline) {
    services.CaricaMondo = [&outline](const RunContext& run) { CaricaMondo(run, outline); };
    services.DisegnaMondo = [&outline](const RunContext& run) { DisegnaMondo(run, outline); };
    services.CittaSulQuadrante = CittaSulQuadrante;
    services.Stella = Stella;
}

}  // namespace merivane
