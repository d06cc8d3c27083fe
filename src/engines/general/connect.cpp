#include "engines/general/connect.h"

#include "app/application.h"
#include "engines/general/driver.h"

namespace merivane {

void ConnectGeneralGenerator(Application& app) {
    app.services.GraficaDiretta = [](Application& a) { GraficaDiretta(a); };
}

}  // namespace merivane
