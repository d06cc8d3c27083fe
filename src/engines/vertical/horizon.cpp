#include "engines/vertical/horizon.h"

#include "app/session.h"
#include "engines/vertical/wall_lines.h"
#include "runtime/number_text.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

void ShowWallHorizon(Session& app, double shiftX, int colour) {
    const DatiQuadrante& d = app.dati;
    if (!d.horizonKnown) {
        return;
    }
    app.frmIX.daZoza1.xLine(-shiftX, -d.OrdinataOrizzonte, shiftX, -d.OrdinataOrizzonte,
                            QBColor(colour));
    Attempt([&] { app.mdiForm1.txtOriz.setText(Str(d.OrdinataOrizzonte)); });
}

void OrizzontePiana(Session& app) {
    WriteWallHorizon(app);
    ShowWallHorizon(app, app.frmIX.daZoza1.ShiftX(), 2);
}

}  // namespace merivane
