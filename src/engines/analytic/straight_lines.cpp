/*
 * Draws the analytic engine's straight families from the run's dial state: the noon line through
 * the dial centre, whose position it also stores in CentroX and CentroY, the dotted substyle
 * through the origin, and the equinoctial line, dotted for positive latitudes and a short vertical
 * at the equator.
 */
#include "engines/analytic/straight_lines.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/analytic/angoli_fondamentali.h"
#include "engines/analytic/sampling.h"
#include "engines/analytic/wall_canvas.h"
#include "geometry/plane_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

void MeridianaAnalitica(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    // A wall facing due north: its substyle is the vertical through the foot.
    if (d.DeclinazioneGradi == 180) {
        // A substyle angle of 0 makes SustilareAnalitica, which the driver runs after this
        // routine, draw nothing for such a wall.
        d.AngoloSustilare = 0;
    }
    if (std::fabs(d.DeclinazioneGradi) == 90) {
        return;  // the style runs parallel to the wall: no centre
    }
    const AnalyticWall wall = WallOfRun(d);
    // If CentreOf throws, CentroX and CentroY keep their earlier values and no noon line is drawn.
    Attempt([&] {
        const PlanePoint centre = CentreOf(wall);
        d.CentroX = centre.X;
        d.CentroY = centre.Y;
        // Local true noon: the zone-time option does not move it.
        run.plot.xLine(centre.X, -d.PlotShiftY, centre.X, d.PlotShiftY, QBColor(4));
    });
}

void SustilareAnalitica(const RunContext& run) {
    const DatiQuadrante& d = run.dati;
    const double sd = d.AngoloSustilare;
    if (sd == 0 || SubstyleIsAPoint(d.LatitudineRad, d.DeclinazioneRad, 0)) {
        return;
    }
    // The substyle is y = -x / tan sd through the origin; for example sd = 45 degrees gives y =
    // -x.
    ForEachStep(-1, 1, 0.002, [&](double x) {
        Attempt([&] { DotOnWall(run, {x, Div(-x, std::tan(sd))}, 14); });
    });
}

void EquinozialeAnalitica(const RunContext& run) {
    const DatiQuadrante& d = run.dati;
    std::optional<SubstyleFrame> frame;
    if (!Attempt([&] { frame.emplace(WallOfRun(d)); })) {
        return;
    }
    if (d.LatitudineRad > 0) {
        ForEachStep(-3, 3, 0.001, [&](double x) {
            Attempt([&] { DotOnWall(run, {x, EquinoctialOrdinate(*frame, x)}, 10); });
        });
    }
    if (frame->sinSD() != 0 && d.LatitudineGradi.onEquator()) {
        Attempt([&] {
            const double x = Div(frame->c0(), frame->sinSD());
            run.plot.xLine(x, 0, x, 1, QBColor(10));
        });
    }
}

}  // namespace merivane
