#include "engines/general/connect.h"

#include "app/application.h"
#include "engines/general/driver.h"
#include "engines/general/line_families.h"

namespace merivane {

void ConnectGeneralGenerator(Application& app) {
    app.services.GraficaDiretta = [](Application& a) { GraficaDiretta(a); };
    ConnectLineFamilies(app);
}

}  // namespace merivane
