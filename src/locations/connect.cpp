#include "locations/connect.h"

#include "app/session.h"
#include "locations/citta_sul_quadrante.h"
#include "locations/disegna_mondo.h"
#include "locations/stella.h"
#include "locations/world_outline.h"

namespace merivane {

void ConnectWorldLocations(Session& app, WorldOutline& outline) {
    app.services.CaricaMondo = [&outline](Session& a) { CaricaMondo(a, outline); };
    app.services.DisegnaMondo = [&outline](Session& a) { DisegnaMondo(a, outline); };
    app.services.CittaSulQuadrante = CittaSulQuadrante;
    app.services.Stella = Stella;
}

}  // namespace merivane
