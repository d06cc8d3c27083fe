#include "app/unit_factor.h"

#include "app/session.h"

namespace merivane {

double SetUnitFactor(Session& app) {
    app.dati.FattoreUnita = app.mdiForm1.ChCentimetro.value() == CheckBox::kTicked ? 0.001 : 1;
    return app.dati.FattoreUnita;
}

}  // namespace merivane
