#include "engines/general/asr_curve.h"

#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/general/general_run.h"
#include "engines/general/line_tracing.h"
#include "engines/general/projection.h"
#include "geometry/sun_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

void AsrCurve(const RunContext& run, GeneralRun& g) {
    const DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    const double phi = d.LatitudineRad;  // radians
    // A point is set only where its sun lights the plane: a plane facing
    // the ground (an inclination below 0) has none from a sun behind it.
    const std::optional<LitSide> side = LitSideOfDial(run);
    for (double degrees = -23.445; degrees <= 23.445; degrees += 0.05) {
        const double delta = degrees * Pi / 180;
        const std::optional<double> t = AsrHourAngle(phi, delta);  // radians, afternoon
        if (!t) {
            continue;
        }
        PlanePoint p;
        if (!Attempt([&] { p = ProiezioneSole(d, delta, *t); })) {
            continue;
        }
        if (!side || !LitProiezioneSole(d, *side, delta, *t) || !g.frame.contains(p.X, p.Y)) {
            continue;
        }
        // The lit side holds the plane's horizon on the side its lean gives,
        // also past -90 degrees, where the lit side lies above the horizon
        // line. A dial entered horizontal has no horizon on its plane: each
        // point is set once more, the first time only at or beyond the run's
        // stand-in ordinate (-1).
        if (!g.flat || PassesHorizonRule(HorizonRule::Full, p.Y, d.InclinazioneRad, g.horizon)) {
            plot.xPset(p.X, -p.Y, QBColor(7));
        }
        if (g.flat) {
            plot.xPset(p.X, -p.Y, QBColor(7));
        }
    }
}

}  // namespace merivane
