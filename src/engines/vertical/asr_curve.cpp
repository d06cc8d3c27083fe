#include "engines/vertical/asr_curve.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/general/projection.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/sun_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

void CurvaAsr(const RunContext& run) {
    const DialInputs& in = run.in();
    const DialFrame frame = StartWallLine(run);
    // The curve's own plane: the declination as typed, not brought within
    // half a turn.
    DatiQuadrante d = run.dati;
    Attempt([&] { d.DeclinazioneRad = Checked(in.declination.value() * Pi / 180); });
    // The points keep below the plane's horizon, a tan i in the typed
    // orthostyle's unit; none is drawn where it cannot be computed.
    std::optional<double> horizon;
    Attempt([&] {
        horizon = Checked(in.orthostyle.value() * std::sin(d.InclinazioneRad) /
                          std::cos(d.InclinazioneRad));
    });
    if (!in.asr.ticked() || !horizon) {
        return;
    }

    const Rgb colour = RGB(0, 193, 97);
    const double phi = d.LatitudineRad;  // radians
    for (double degrees = -23.45; degrees <= 23.45; degrees += 0.05) {
        const double delta = degrees * Pi / 180;
        const std::optional<double> t = AsrHourAngle(phi, delta);  // radians, afternoon
        PlanePoint p;
        if (t && Attempt([&] { p = ProiezioneSole(d, delta, *t); }) && p.Y <= *horizon &&
            frame.contains(p.X, p.Y)) {
            run.plot.xPset(p.X, -p.Y, colour);
        }
    }
}

}  // namespace merivane
