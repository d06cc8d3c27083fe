#include "engines/vertical/asr_curve.h"

#include <cmath>
#include <optional>

#include "app/session.h"
#include "engines/general/projection.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/sun_geometry.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

void CurvaAsr(Session& app) {
    DatiQuadrante& d = app.dati;
    const MDIForm1& f = app.mdiForm1;
    const DialFrame frame = StartWallLine(app);
    Attempt([&] { d.DeclinazioneRad = Checked(Val(f.txtDec.text()) * Pi / 180); });
    d.horizonKnown = Attempt([&] {
        d.OrdinataOrizzonte = Checked(Val(f.TxtStilo.text()) * std::sin(d.InclinazioneRad) /
                                      std::cos(d.InclinazioneRad));
    });
    if (f.ckAsr.value() != CheckBox::kTicked || !d.horizonKnown) {
        return;
    }

    const Rgb colour = RGB(0, 193, 97);
    const double phi = d.LatitudineRad;  // radians
    for (d.DeclinazioneSole = -23.45; d.DeclinazioneSole <= 23.45; d.DeclinazioneSole += 0.05) {
        const double delta = d.DeclinazioneSole * Pi / 180;
        const std::optional<double> t = AsrHourAngle(phi, delta);  // radians, afternoon
        PlanePoint p;
        if (t && Attempt([&] { p = ProiezioneSole(d, delta, *t); }) && p.Y <= d.OrdinataOrizzonte &&
            frame.contains(p.X, p.Y)) {
            app.frmIX.daZoza1.xPset(p.X, -p.Y, colour);
        }
    }
}

}  // namespace merivane
