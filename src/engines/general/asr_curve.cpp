#include "engines/general/asr_curve.h"

#include <cmath>
#include <optional>

#include "app/application.h"
#include "engines/general/general_run.h"
#include "engines/general/line_tracing.h"
#include "engines/general/projection.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

double AsrAltitude(double phi, double delta) {
    return std::atan(1 / (1 + std::fabs(std::tan(phi - delta))));
}

void AsrCurve(Application& app, GeneralRun& run) {
    DatiQuadrante& d = app.dati;
    daZoza& plot = app.frmIX.daZoza1;
    const double phi = d.LatitudineRad;  // radians
    for (d.DeclinazioneSole = -23.445; d.DeclinazioneSole <= 23.445; d.DeclinazioneSole += 0.05) {
        const double delta = d.DeclinazioneSole * Pi / 180;
        std::optional<double> t;  // hour angle, radians, in the afternoon
        Attempt([&] {
            const double h = AsrAltitude(phi, delta);
            // cos of the hour angle at which the sun stands at altitude h.
            const double w =
                Div(std::sin(h) - std::sin(phi) * std::sin(delta), std::cos(phi) * std::cos(delta));
            if (std::fabs(w) < 1) {
                t = HalfPi - std::atan(w / Sqr(1 - w * w));
            }
        });
        if (!t) {
            continue;
        }
        PlanePoint p;
        if (!Attempt([&] { p = ProiezioneSole(d, delta, *t); })) {
            continue;
        }
        run.lastCurveSample = p;
        const bool inside = run.frame.contains(p.X, p.Y);
        if (inside &&
            PassesHorizonRule(HorizonRule::Full, p.Y, d.InclinazioneRad, d.OrdinataOrizzonte)) {
            plot.xPset(p.X, -p.Y, QBColor(7));
        }
        if (run.flat && inside) {
            plot.xPset(p.X, -p.Y, QBColor(7));
        }
    }
}

}  // namespace merivane
