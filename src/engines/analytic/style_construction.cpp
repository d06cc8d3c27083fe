#include "engines/analytic/style_construction.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/first_dial.h"
#include "app/run_context.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

PlanePoint TurnedDownTip(PlanePoint C, PlanePoint G, double SD, double SH, double a) {
    PlanePoint tip;
    const bool intersected = Attempt([&] {
        const double u = Checked(std::tan(SH - SD));
        const double w = Checked(std::tan(SD));
        const double x = Checked(Div(G.Y - C.Y - w * G.X, Div(1, u) - w) + Div(C.X, 1 - u * w));
        tip = {x, Checked(C.Y + Div(x - C.X, u))};
    });
    if (!intersected) {
        tip = {G.X - a * std::cos(SD), G.Y - a * std::sin(SD)};
    }
    return tip;
}

void OrizzonteAnalitica(const RunContext& run) {
    const DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    // A wall parallel to the equator: the style stands perpendicular to it.
    if (d.LatitudineGradi.onEquator() && d.DeclinazioneGradi == 0) {
        return;
    }
    // A style parallel to the wall has no centre.
    if (std::fabs(d.DeclinazioneGradi) == 90) {
        return;
    }
    const PlanePoint G{0, 0};  // the foot of the orthostyle
    const PlanePoint C{d.CentroX, d.CentroY};
    const PlanePoint P = TurnedDownTip(C, G, d.AngoloSustilare, d.ElevazioneStilo, d.Ortostilo);
    if (std::fabs(C.Y) < 3) {
        plot.xLine(P.X, -P.Y, C.X, -C.Y, QBColor(9));
    }
    plot.xLine(P.X, -P.Y, G.X, -G.Y, QBColor(12));
    plot.xPset(G.X, -G.Y, QBColor(15));
    // The horizon of the plane as first entered: through the foot on a wall,
    // a tan i above it on the equivalent wall of an inclined plane; that of a
    // horizontal plane lies at infinity.
    if (const std::optional<double> horizon = FirstPlaneHorizon(d, d.Ortostilo)) {
        plot.xLine(-d.PlotShiftX, -*horizon, d.PlotShiftX, -*horizon, QBColor(14));
    }
}

}  // namespace merivane
