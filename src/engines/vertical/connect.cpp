#include "engines/vertical/connect.h"

#include "app/application.h"
#include "engines/vertical/driver.h"

namespace merivane {

void ConnectVerticalGenerator(Application& app) {
    app.services.Piana_Esegui = [](Application& a) { Piana_Esegui(a); };
}

}  // namespace merivane
