#include "locations/connect.h"

#include "app/application.h"
#include "locations/citta_sul_quadrante.h"
#include "locations/disegna_mondo.h"
#include "locations/stella.h"
#include "locations/world_outline.h"

namespace merivane {

void ConnectWorldLocations(Application& app) {
    app.services.CaricaMondo = CaricaMondo;
    app.services.DisegnaMondo = DisegnaMondo;
    app.services.CittaSulQuadrante = CittaSulQuadrante;
    app.services.Stella = Stella;
}

}  // namespace merivane
