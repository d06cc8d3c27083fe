#include "engines/general/frame.h"

#include "app/session.h"
#include "runtime/number_reader.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

DialFrame ReadFrame(Session& app) {
    const MDIForm1& f = app.mdiForm1;
    const double U = app.dati.FattoreUnita;
    DialFrame frame;
    Attempt([&] { frame.x0 = Val(f.txtX0.text()) * U; });
    Attempt([&] { frame.x1 = Val(f.txtX1.text()) * U; });
    Attempt([&] { frame.y0 = Val(f.txtY0.text()) * U; });
    Attempt([&] { frame.y1 = Val(f.txtY1.text()) * U; });
    return frame;
}

void DisegnaCornice(Session& app) {
    DatiQuadrante& d = app.dati;
    const MDIForm1& f = app.mdiForm1;
    double x1 = 0, y1 = 0;  // metres
    // A corner whose box cannot be read would put the frame at a stale
    // place: the frame is then not drawn.
    bool read = Attempt([&] { d.RettaX1 = Val(f.txtX0.text()) * d.FattoreUnita; });
    read = Attempt([&] { d.RettaY1 = Val(f.txtY0.text()) * d.FattoreUnita; }) && read;
    read = Attempt([&] { x1 = Val(f.txtX1.text()) * d.FattoreUnita; }) && read;
    read = Attempt([&] { y1 = Val(f.txtY1.text()) * d.FattoreUnita; }) && read;
    if (read) {
        app.frmIX.daZoza1.xBox(d.RettaX1, -d.RettaY1, x1, -y1, QBColor(15), false, true, "Cornice");
    }
}

}  // namespace merivane
