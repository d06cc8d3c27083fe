/*
 * Hooks the declination board into the session's services: each request loads the board afresh,
 * then shows it modal.
 */
#include "declination/connect.h"

#include "app/session.h"
#include "declination/frm_declin.h"

namespace merivane {

void ConnectDeclinationBoard(Session& app, frmDeclin& board) {
    app.services.showDeclinationBoard = [&board](Session&) {
        board.load();
        board.show(true);
    };
}

}  // namespace merivane
