#include "declination/connect.h"

#include "app/application.h"

namespace merivane {

void ConnectDeclinationBoard(Application& app) {
    app.services.showDeclinationBoard = [](Application& a) {
        a.frmDeclin.load();
        a.frmDeclin.show(true);
    };
}

}  // namespace merivane
