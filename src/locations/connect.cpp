#include "locations/connect.h"

#include "app/run_context.h"
#include "app/session.h"
#include "locations/citta_sul_quadrante.h"
#include "locations/disegna_mondo.h"
#include "locations/stella.h"
#include "locations/world_outline.h"

namespace merivane {

void ConnectWorldLocations(Session& app, WorldOutline& outline) {
    app.services.CaricaMondo = [&outline](const RunContext& run) { CaricaMondo(run.session(), outline); };
    app.services.DisegnaMondo = [&outline](const RunContext& run) { DisegnaMondo(run.session(), outline); };
    app.services.CittaSulQuadrante = [](const RunContext& run) { CittaSulQuadrante(run.session()); };
    app.services.Stella = [](const RunContext& run, double x, double y, double r, int colour) {
        Stella(run.session(), x, y, r, colour);
    };
}

}  // namespace merivane
